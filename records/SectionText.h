// The text of a section file held in memory: "[name]" header lines, "key=value"
// body lines, and the edits that the records make to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelle {

struct KeyValue {
    std::string key;
    std::string value;
    bool operator==(const KeyValue&) const = default;
};

// A section is the line "[" name "]" and every line after it up to the next
// line that begins with "[". A key's line begins with the key and "=", so the
// key "Player 1" never matches the line of "Player 10". Lines end with CR LF;
// LF alone is read too. Every edit gives the bytes the program has always
// written for it, so files stay readable by older versions.
class SectionText {
public:
    SectionText() = default;
    explicit SectionText(std::string text) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }

    // The byte offset of the "[" of the section's header line.
    std::optional<size_t> findSection(std::string_view section) const;
    // The value of the key in the section, without trailing blanks.
    std::optional<std::string> readKey(std::string_view section, std::string_view key) const;
    // One pass over the section; each value as readKey gives it.
    std::vector<std::optional<std::string>> readKeys(std::string_view section,
                                                     const std::vector<std::string>& keys) const;
    // The name of every line that begins with "[", in file order.
    std::vector<std::string> listSections() const;
    // The non-empty body lines of the section.
    std::vector<std::string> readSectionLines(std::string_view section) const;

    // A new section is appended; a key of the section gets its new value in
    // its own line; a key the section lacks is added after its other lines.
    void writeKey(std::string_view section, std::string_view key, std::string_view value);
    // writeKey for several keys at once.
    void overwriteSection(std::string_view section, const std::vector<KeyValue>& pairs);
    // The section's body becomes one line per pair and an empty line; a
    // section that is not there is appended.
    void rewriteSection(std::string_view section, const std::vector<KeyValue>& pairs);
    // An empty line, the header and one line per pair at the end.
    void appendSection(std::string_view section, const std::vector<KeyValue>& pairs);
    // Every line whose characters at column (1-based) equal oldText gets them
    // replaced by newText; every line is then ended by CR LF.
    void replaceInLines(int column, std::string_view oldText, std::string_view newText);
    // Removes the lines of the section whose key is exactly the key.
    void removeKey(std::string_view section, std::string_view key);

private:
    struct Line {
        size_t start;    // first character
        size_t end;      // one past the last character, line end excluded
        size_t next;     // start of the next line
    };
    struct Body {
        size_t start;    // first body line
        size_t end;      // start of the next header line, or the end of the text
    };
    std::optional<Body> body(std::string_view section) const;
    std::optional<Line> keyLine(const Body& body, std::string_view key) const;
    Line lineAt(size_t start) const;
    std::string_view view(const Line& line) const;

    std::string text_;
};

// In memory: for every line that begins with the header text, the lines that
// follow it up to the next line that begins with "[" (empty lines included).
std::vector<std::string> extractSection(const std::vector<std::string>& lines, std::string_view header);

}  // namespace tarvelle
