// Reading and writing the help file: a header line, then one bracketed
// section per topic with its "Key=value" lines.
#include "platform/HelpFile.h"

#include "platform/Files.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

// Must be the first non-blank line of the file, compared after trailing blanks are removed.
constexpr std::string_view kHeader = "[Tarvelle help 1]";
constexpr std::string_view kTopicStart = "[Topic ";
// A topic number has at most this many digits: more is a damaged file.
constexpr size_t kMostDigits = 6;

// Values hold no line breaks: a stray one in the source becomes a blank.
std::string oneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

}  // namespace

// The first topic with the number, or null; the pointer lasts only until topics changes.
const HelpTopic* HelpFile::find(int number) const {
    for (const HelpTopic& t : topics)
        if (t.number == number) return &t;
    return nullptr;
}

std::string formatHelpFile(const HelpFile& file) {
    // Every topic writes its header and Title line; Heading only when set, then keywords,
    // paragraphs and rules in order, the same keys parseHelpFile reads back.
    std::vector<std::string> lines{std::string(kHeader)};
    for (const HelpTopic& t : file.topics) {
        lines.push_back(std::string(kTopicStart) + std::to_string(t.number) + "]");
        lines.push_back("Title=" + oneLine(t.title));
        if (!t.heading.empty()) lines.push_back("Heading=" + oneLine(t.heading));
        for (const auto& k : t.keywords) lines.push_back("Keyword=" + oneLine(k));
        for (const auto& p : t.paragraphs) lines.push_back("Text=" + oneLine(p));
        for (const auto& r : t.rules) lines.push_back("Rule=" + oneLine(r));
    }
    return files::joinLines(lines);
}

std::optional<HelpFile> parseHelpFile(std::string_view text, std::string* error) {
    const std::vector<std::string> lines = files::splitLines(text);
    size_t i = 0;
    while (i < lines.size() && trim(lines[i]).empty()) ++i;
    if (i == lines.size() || trimRight(lines[i]) != kHeader) {
        if (error) *error = "not a help file of this program";
        return std::nullopt;
    }
    HelpFile file;
    HelpTopic* topic = nullptr;
    for (++i; i < lines.size(); ++i) {
        const std::string_view line = trimRight(lines[i]);
        // A header such as "[Topic 3012]" gives the digits "3012".
        if (line.starts_with(kTopicStart) && line.ends_with("]")) {
            const std::string_view digits = line.substr(kTopicStart.size(), line.size() - kTopicStart.size() - 1);
            // Cleared before the checks, so lines after a damaged or repeated header are not added
            // to the topic before it.
            topic = nullptr;
            // Six digits keep the number within 999999, well inside int, and isDigits guarantees
            // parseInteger gives a value.
            if (!isDigits(digits) || digits.size() > kMostDigits) continue;
            const int number = static_cast<int>(*parseInteger(digits));
            // The first topic of a number stands; a later one is passed over.
            if (file.find(number)) continue;
            // The pointer is taken only after the push, since growing the vector can move the
            // topics already in it.
            file.topics.emplace_back();
            file.topics.back().number = number;
            topic = &file.topics.back();
            continue;
        }
        // Lines before the first good header or under a skipped one are dropped.
        if (!topic) continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string value(line.substr(equals + 1));
        // Keys match exactly and with case; a later Title or Heading replaces an earlier one, the
        // other keys add entries, and unknown keys are ignored.
        if (key == "Title") topic->title = value;
        else if (key == "Heading") topic->heading = value;
        else if (key == "Keyword") topic->keywords.push_back(value);
        else if (key == "Text") topic->paragraphs.push_back(value);
        else if (key == "Rule") topic->rules.push_back(value);
    }
    // A topic without a title gets one from its number, e.g. "Topic 12".
    for (HelpTopic& t : file.topics)
        if (t.title.empty()) t.title = "Topic " + std::to_string(t.number);
    return file;
}

std::optional<HelpFile> readHelpFile(const std::string& path, std::string* error) {
    // A file that cannot be read reports "cannot read " with its path.
    const auto text = files::readFile(path);
    if (!text) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    return parseHelpFile(*text, error);
}

}  // namespace tarvelle
