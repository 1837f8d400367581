// The stored form of GAMES.DAT: the character shift, its sections, the game list
// and the rule columns.
#include "engine/GamesFile.h"

#include <array>

#include "platform/Numbers.h"

namespace tarvelle::gamesfile {

// Codes 32 to 127 pair up under this shift and map back onto each other. For example '0' (48)
// gains 48 and becomes 96, and 96 loses 48 and becomes '0' again.
char shiftChar(char c) {
    const int code = static_cast<unsigned char>(c);
    return static_cast<char>(code >= 80 ? code - 48 : code + 48);
}

// The copy has the same length as the input, so a column offset measured in the stored text is
// also valid in the shifted text.
std::string shift(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = shiftChar(c);
    return out;
}

// Any line starting with "[" ends the current section. An unknown header leaves no section open,
// so its lines are dropped, as are the lines before the first header. A header seen twice appends
// to the same vector. Only [Sect1] and [Sect2] record that they were seen, even when they hold no
// lines.
Sections splitSections(const std::vector<std::string>& lines) {
    Sections s;
    std::vector<std::string>* current = nullptr;
    for (const auto& line : lines) {
        if (!line.empty() && line[0] == '[') {
            current = nullptr;
            if (line.starts_with("[Sect1]")) {
                current = &s.gameList;
                s.hasGameList = true;
            } else if (line.starts_with("[Sect2]")) {
                current = &s.rules;
                s.hasRules = true;
            } else if (line.starts_with("[SectS]")) {
                current = &s.selected;
            } else if (line.starts_with("[SectO]")) {
                current = &s.original;
            } else if (line.starts_with("[SectK]")) {
                current = &s.children;
            }
            continue;
        }
        // Lines are kept in stored form; callers shift them as they read.
        if (current) current->push_back(line);
    }
    return s;
}

// The whole line is shifted first, so the marker at position 7 is tested in the shifted text. A
// line of seven characters or fewer has no marker and is returned shifted.
std::optional<std::string> gameListLine(std::string_view stored) {
    std::string plain = shift(stored);
    if (plain.size() > 7 && plain[7] == '9') return std::nullopt;
    return plain;
}

// Column c starts at 16 + 11 * c. For example, column 2 starts at 38 and reads up to 10
// characters; substr stops early at the end of the line. A line whose length is at most that start
// holds no value.
std::optional<long long> ruleValue(std::string_view storedLine, int column) {
    if (column < 0) return std::nullopt;
    const size_t first = kFirstValue + kColumnWidth * static_cast<size_t>(column);
    if (storedLine.size() <= first) return std::nullopt;
    std::string text = shift(storedLine.substr(first, kValueWidth));
    auto value = parseInteger(trimRight(text));
    if (!value) return std::nullopt;
    return *value;
}

// The four index digits are read from the stored text without shifting, unlike the values.
std::optional<int> ruleIndex(std::string_view storedLine) {
    if (storedLine.size() < 4 || !isDigits(storedLine.substr(0, 4))) return std::nullopt;
    return static_cast<int>(*parseInteger(storedLine.substr(0, 4)));
}

// Each line is shifted, trimmed and parsed. Lines that do not parse, or whose value lies outside 0
// to 99999, are skipped without error. The order of the section and any repeated ids are kept.
std::vector<int> groupIds(const std::vector<std::string>& storedLines) {
    std::vector<int> ids;
    for (const auto& line : storedLines) {
        auto id = parseInteger(trimRight(shift(line)));
        if (id && *id >= 0 && *id < 100000) ids.push_back(static_cast<int>(*id));
    }
    return ids;
}

// Line numbers in messages count from 1 and include empty lines, which are skipped. Loading stops
// at the first bad line, but the values already set in `rules` stay set.
std::optional<LoadError> loadRuleColumn(const Sections& file, int column, RuleTable& rules) {
    if (!file.hasRules) return LoadError{"the section [Sect2] is missing"};
    if (column < 0) return LoadError{"the game has no rule column"};
    int lineNumber = 0;
    for (const auto& line : file.rules) {
        ++lineNumber;
        if (line.empty()) continue;
        auto index = ruleIndex(line);
        if (!index || *index >= kRuleCount)
            return LoadError{"rule line " + std::to_string(lineNumber) + " has no valid parameter index"};
        auto value = ruleValue(line, column);
        if (!value)
            return LoadError{"the value of parameter " + std::to_string(*index) + " is missing or not a number"};
        rules.set(*index, *value);
    }
    return std::nullopt;
}

// Once loadRuleColumn succeeds, every non-empty line has an index below kRuleCount, so `present`
// is indexed within range. Index 0 is never required.
std::optional<LoadError> loadRecord(const Sections& file, int column, RuleTable& rules) {
    if (auto error = loadRuleColumn(file, column, rules)) return error;
    std::array<bool, kRuleCount> present{};
    for (const auto& line : file.rules)
        if (auto index = ruleIndex(line)) present[static_cast<size_t>(*index)] = true;
    for (int index = 1; index < kRuleCount; ++index)
        if (!present[static_cast<size_t>(index)])
            return LoadError{"parameter " + std::to_string(index) + " is missing"};
    return std::nullopt;
}

}  // namespace tarvelle::gamesfile
