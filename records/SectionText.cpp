// The text of a section file held in memory: "[name]" header lines, "key=value"
// body lines, and the edits that the records make to them.
#include "records/SectionText.h"

#include "platform/Files.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

std::string headerOf(std::string_view section) { return "[" + std::string(section) + "]"; }

std::string keyPrefix(std::string_view key) { return std::string(key) + "="; }

std::string pairLines(const std::vector<KeyValue>& pairs) {
    std::string out;
    for (const KeyValue& p : pairs) out += p.key + "=" + p.value + "\r\n";
    return out;
}

}  // namespace

// A Line's end excludes the newline and a carriage return before it, while next points past the
// newline. For example, in "A=1\r\nB" the line at 0 gives end 3 and next 5.
SectionText::Line SectionText::lineAt(size_t start) const {
    size_t newline = text_.find('\n', start);
    if (newline == std::string::npos) {
        // A last line cut short loses its carriage return all the same.
        const size_t end = text_.size() > start && text_.back() == '\r' ? text_.size() - 1 : text_.size();
        return Line{start, end, text_.size()};
    }
    size_t end = newline;
    if (end > start && text_[end - 1] == '\r') --end;
    return Line{start, end, newline + 1};
}

std::string_view SectionText::view(const Line& line) const {
    return std::string_view(text_).substr(line.start, line.end - line.start);
}

// Walks the text line by line. A header line may have trailing blanks, but nothing before its "[".
std::optional<size_t> SectionText::findSection(std::string_view section) const {
    const std::string header = headerOf(section);
    for (size_t at = 0; at < text_.size();) {
        const Line line = lineAt(at);
        if (trimRight(view(line)) == header) return line.start;
        at = line.next;
    }
    return std::nullopt;
}

// The body runs from the line after the header to the first line starting with "[", or to the end
// of the text.
std::optional<SectionText::Body> SectionText::body(std::string_view section) const {
    const auto header = findSection(section);
    if (!header) return std::nullopt;
    const size_t start = lineAt(*header).next;
    size_t at = start;
    while (at < text_.size() && text_[at] != '[') at = lineAt(at).next;
    return Body{start, at};
}

// Returns the first body line that starts with "key=". Later duplicates of the key are ignored.
std::optional<SectionText::Line> SectionText::keyLine(const Body& b, std::string_view key) const {
    const std::string prefix = keyPrefix(key);
    for (size_t at = b.start; at < b.end;) {
        const Line line = lineAt(at);
        if (view(line).starts_with(prefix)) return line;
        at = line.next;
    }
    return std::nullopt;
}

std::optional<std::string> SectionText::readKey(std::string_view section, std::string_view key) const {
    const auto b = body(section);
    if (!b) return std::nullopt;
    const auto line = keyLine(*b, key);
    if (!line) return std::nullopt;
    // The value is everything after "key=", trimmed on the right.
    return std::string(trimRight(view(*line).substr(key.size() + 1)));
}

std::vector<std::optional<std::string>> SectionText::readKeys(std::string_view section,
                                                              const std::vector<std::string>& keys) const {
    std::vector<std::optional<std::string>> values(keys.size());
    const auto b = body(section);
    if (!b) return values;
    size_t found = 0;
    // The loop ends early once every key has a value, and the first match for each key wins.
    for (size_t at = b->start; at < b->end && found < keys.size();) {
        const Line line = lineAt(at);
        const std::string_view text = view(line);
        for (size_t k = 0; k < keys.size(); ++k) {
            if (values[k] || !text.starts_with(keyPrefix(keys[k]))) continue;
            values[k] = std::string(trimRight(text.substr(keys[k].size() + 1)));
            ++found;
        }
        at = line.next;
    }
    return values;
}

// Every line starting with "[" counts. The name drops the first and last character, so "[Game12]"
// gives "Game12" and a lone "[" gives an empty name.
std::vector<std::string> SectionText::listSections() const {
    std::vector<std::string> names;
    for (size_t at = 0; at < text_.size();) {
        const Line line = lineAt(at);
        const std::string_view text = view(line);
        if (text.starts_with('[')) names.emplace_back(text.size() >= 2 ? text.substr(1, text.size() - 2) : "");
        at = line.next;
    }
    return names;
}

std::vector<std::string> SectionText::readSectionLines(std::string_view section) const {
    std::vector<std::string> lines;
    const auto b = body(section);
    if (!b) return lines;
    for (size_t at = b->start; at < b->end;) {
        const Line line = lineAt(at);
        // Empty lines are left out, but lines of blanks are kept.
        if (line.end > line.start) lines.emplace_back(view(line));
        at = line.next;
    }
    return lines;
}

namespace {

// An edit starts on a line of its own even when the file's last line was cut short.
void endLastLine(std::string& text) {
    if (!text.empty() && text.back() != '\n') text += "\r\n";
}

}  // namespace

void SectionText::writeKey(std::string_view section, std::string_view key, std::string_view value) {
    overwriteSection(section, {KeyValue{std::string(key), std::string(value)}});
}

void SectionText::overwriteSection(std::string_view section, const std::vector<KeyValue>& pairs) {
    endLastLine(text_);
    // A missing section is appended whole, with all of the pairs.
    if (!findSection(section)) return appendSection(section, pairs);
    std::vector<KeyValue> missing;
    for (const KeyValue& p : pairs) {
        // The body is looked up again for each pair, because an earlier replacement can shift the
        // offsets in the text.
        const auto line = keyLine(*body(section), p.key);
        if (!line) {
            missing.push_back(p);
            continue;
        }
        // The old value gives way whole, whatever its length, so the line never
        // keeps a tail of it nor runs into the next one.
        const size_t from = line->start + p.key.size() + 1;
        text_.replace(from, line->end - from, p.value);
    }
    // When every key is present, the section's blank lines are left untouched.
    if (missing.empty()) return;
    const Body b = *body(section);
    std::string lines;
    // Example: a body "A=1\r\n\r\n" with pairs A=2 and B=3. A is replaced in place, then the body
    // is rebuilt from its nonblank lines as "A=2\r\nB=3\r\n", followed by a closing blank line.
    for (size_t at = b.start; at < b.end;) {
        const Line line = lineAt(at);
        if (!trim(view(line)).empty()) lines += std::string(view(line)) + "\r\n";
        at = line.next;
    }
    text_.replace(b.start, b.end - b.start, lines + pairLines(missing) + "\r\n");
}

// Every key already in the body is dropped in favour of the pairs, which are followed by a blank
// line.
void SectionText::rewriteSection(std::string_view section, const std::vector<KeyValue>& pairs) {
    endLastLine(text_);
    const auto b = body(section);
    if (!b) return appendSection(section, pairs);
    text_.replace(b->start, b->end - b->start, pairLines(pairs) + "\r\n");
}

// A blank line goes before the header. No check is made for an existing header of that name, and
// later lookups find the first one.
void SectionText::appendSection(std::string_view section, const std::vector<KeyValue>& pairs) {
    endLastLine(text_);
    text_ += "\r\n" + headerOf(section) + "\r\n" + pairLines(pairs);
}

// Column 1 is a line's first character. In every line, headers included, where oldText starts at
// that column, it is replaced once. A column below 1 changes nothing.
void SectionText::replaceInLines(int column, std::string_view oldText, std::string_view newText) {
    if (column < 1) return;
    const size_t at = static_cast<size_t>(column - 1);
    std::vector<std::string> lines = files::splitLines(text_);
    for (std::string& line : lines)
        if (line.size() >= at + oldText.size() && std::string_view(line).substr(at, oldText.size()) == oldText)
            line.replace(at, oldText.size(), newText);
    text_ = files::joinLines(lines);
}

// Removes every line of that key, line end included. The body is looked up afresh after each
// erase, because the offsets move.
void SectionText::removeKey(std::string_view section, std::string_view key) {
    while (true) {
        const auto b = body(section);
        if (!b) return;
        const auto line = keyLine(*b, key);
        if (!line) return;
        text_.erase(line->start, line->next - line->start);
    }
}

// The header is matched as a prefix of a line. Every section whose header matches adds its lines,
// up to the next line starting with "[", in file order.
std::vector<std::string> extractSection(const std::vector<std::string>& lines, std::string_view header) {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!std::string_view(lines[i]).starts_with(header)) continue;
        for (size_t j = i + 1; j < lines.size() && !lines[j].starts_with('['); ++j) out.push_back(lines[j]);
    }
    return out;
}

}  // namespace tarvelle
