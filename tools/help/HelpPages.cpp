// Rules pages from game definitions.
#include "tools/help/HelpPages.h"

#include <algorithm>

#include "engine/StringTable.h"
#include "engine/GameCategories.h"
#include "tools/help/RulesDescription.h"

namespace tarvelle::help {

namespace {

// The rules text's lines joined into paragraphs; a blank line ends one.
std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    size_t start = 0;
    // Runs once more at start == size, so a last line without a newline still counts. Example: a,
    // b, a blank line and c give the paragraphs "a b" and "c"; trailing spaces and carriage
    // returns are dropped, and leading spaces are kept.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (line.empty()) {
            if (!current.empty()) out.push_back(current);
            current.clear();
        } else {
            if (!current.empty()) current += ' ';
            current += line;
        }
        start = end + 1;
    }
    if (!current.empty()) out.push_back(current);
    return out;
}

}  // namespace

// The topic number is kRulesTopicBase plus the id; the heading is the caption of the category for
// the game's type, the last one if several match, else the all-games caption, and it is also the
// page's only keyword.
HelpTopic rulesPage(const gamedefs::GameDefinition& game) {
    HelpTopic t;
    t.number = kRulesTopicBase + game.id;
    t.title = game.name;
    for (const TypeCategory& c : typeCategories())
        if (c.type == game.type) t.heading = std::string(stringText(kDefaultLanguage, c.caption));
    if (t.heading.empty()) t.heading = std::string(stringText(kDefaultLanguage, str::AllGames));
    t.keywords.push_back(t.heading);
    t.paragraphs = paragraphs(game.help);
    t.rules = describeRules(game.values);
    return t;
}

// Rules pages for shown games are added after the written topics, in id order.
HelpFile helpFile(const HelpFile& written, std::vector<gamedefs::GameDefinition> games) {
    HelpFile file = written;
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    for (const auto& g : games)
        if (!g.hidden) file.topics.push_back(rulesPage(g));
    return file;
}

}  // namespace tarvelle::help
