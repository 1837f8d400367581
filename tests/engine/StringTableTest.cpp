// The string table: texts by language base and offset.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvelle
