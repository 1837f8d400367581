// The string table: texts by language base and offset.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/SettingsFields.h"
#include "engine/SettingsRecord.h"
#include "engine/StringTable.h"

namespace tarvelle {
namespace {

TEST(StringTable, LooksUpTheBasePlusTheOffset) {
    EXPECT_EQ(stringText(kDefaultLanguage, str::Won), "Won");
    EXPECT_EQ(stringText(kDefaultLanguage, str::Lost), "Lost");
    EXPECT_EQ(stringText(kDefaultLanguage, str::OpenAGame), "Open a game");
    // A language the program does not carry reads the default one; an unknown offset reads nothing.
    EXPECT_EQ(stringText(31000, str::SelectAGame), "Select a game");
    EXPECT_EQ(stringText(kDefaultLanguage, 99), "");
}

TEST(StringTable, AccessMarksComeOff) {
    EXPECT_EQ(withoutAccessMark("Pla&yer:"), "Player:");
    EXPECT_EQ(withoutAccessMark("Tom && Jerry&"), "Tom & Jerry");
}

// The offsets of every name of the header's enum, counted as the compiler counts them.
std::map<std::string, int> offsetsOfTheHeader() {
    std::ifstream in(TARVELLE_STRING_TABLE_HEADER);
    std::stringstream text;
    text << in.rdbuf();
    const std::string header = text.str();
    const auto begin = header.find("enum Text : int {");
    const auto end = header.find("};", begin);
    std::map<std::string, int> offsets;
    if (begin == std::string::npos || end == std::string::npos) return offsets;
    std::istringstream body(header.substr(begin, end - begin));
    const std::regex entry(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\s*(?:=\s*(\d+))?\s*,)");
    int next = 0;
    for (std::string line; std::getline(body, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, entry)) continue;
        const int offset = m[2].matched ? std::stoi(m[2].str()) : next;
        offsets[m[1].str()] = offset;
        next = offset + 1;
    }
    return offsets;
}

// Every text the program names has words: a name whose entry is missing, or
// an entry that the lookup by halves cannot find, reads as nothing on screen.
TEST(StringTable, EveryNamedTextIsThere) {
    const auto offsets = offsetsOfTheHeader();
    ASSERT_GT(offsets.size(), 250u);
    // The counting agrees with the compiler's.
    EXPECT_EQ(offsets.at("Lost"), str::Lost);
    EXPECT_EQ(offsets.at("HintExit"), str::HintExit);
    EXPECT_EQ(offsets.at("CannotLoadLibrary"), str::CannotLoadLibrary);
    for (const auto& [name, offset] : offsets)
        EXPECT_FALSE(stringText(kDefaultLanguage, offset).empty()) << name << " (offset " << offset << ") has no text";
}

TEST(StringTable, TextsFollowTheLanguageSettingAndFillTheirPlaceholders) {
    SettingsRecord settings;
    settings.put(setting::Language, "20000");
    EXPECT_EQ(languageBase(settings), 20000);
    EXPECT_EQ(textOf(settings, str::RestartQuestion, {"0000000000042"}), "Restart this game?\rGame number: 0000000000042");
    EXPECT_EQ(textOf(settings, str::RulesUnreadable, {"Golf", "a value is missing"}),
              "The rules of Golf cannot be read from GAMES.DAT: a value is missing.\rThe game cannot be played; "
              "reinstall the program to repair the file.");
    // An argument's own "%1" is copied as it stands; a placeholder without an argument stays.
    EXPECT_EQ(textOf(settings, str::FileNotFound, {"/tmp/%1%2.gam"}), "File not found: /tmp/%1%2.gam");
    EXPECT_EQ(textOf(settings, str::FileNotFound), "File not found: %1");
    // A language the program does not carry, or no number at all, reads the default language.
    settings.put(setting::Language, "31000");
    EXPECT_EQ(textOf(settings, str::GameIsLost), "The game is lost.");
    settings.put(setting::Language, "abc");
    EXPECT_EQ(languageBase(settings), kDefaultLanguage);
    EXPECT_EQ(textOf(settings, str::DemoPrior), "Previous 3 moves");
}

}  // namespace
}  // namespace tarvelle
