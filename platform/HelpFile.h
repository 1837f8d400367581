// The help file tarvelle.hlp: topics by number, each with a title, its
// paragraphs and, for the rules of a game (topic 3000 + game id), the lines
// made from the game's rule values.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelle {

inline constexpr int kRulesTopicBase = 3000;
inline constexpr int kContentsTopic = 1;
inline constexpr std::string_view kHelpFileName = "tarvelle.hlp";

struct HelpTopic {
    int number = 0;
    std::string title;
    std::string heading;                  // the contents heading it is listed under
    std::vector<std::string> keywords;    // entries of the index besides the title
    std::vector<std::string> paragraphs;
    std::vector<std::string> rules;       // the lines made from the rule values
};

struct HelpFile {
    std::vector<HelpTopic> topics;
    const HelpTopic* find(int number) const;
};

// The file as text, lines ended by CR LF.
std::string formatHelpFile(const HelpFile& file);

// Reads the text of a help file; nullopt, with the reason, when it is not one.
// Damaged lines inside a good file are passed over.
std::optional<HelpFile> parseHelpFile(std::string_view text, std::string* error = nullptr);
std::optional<HelpFile> readHelpFile(const std::string& path, std::string* error = nullptr);

}  // namespace tarvelle
