// Reading CFG.DAT into the settings record at start-up.
#include "engine/Configuration.h"

#include <gtest/gtest.h>

#include "engine/HeadlessHost.h"
#include "engine/SettingsFields.h"
#include "platform/IniFile.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Each test gets its own temporary folder, a host that records the messages shown to it and a
// settings record rooted at that folder. writeConfig puts the text at DATA/CFG.DAT in that folder,
// which is where loadSettings reads it from in these tests.
struct Startup : ::testing::Test {
    testing::TempFolder dir;
    HeadlessHost host;
    SettingsRecord settings{dir.path()};
    void writeConfig(const std::string& text) { dir.write("DATA/CFG.DAT", text); }
};

// With no file at all, every listed field takes its default and the host shows nothing. Loading
// still writes a file: it names the first player as the default and fills a users list, and
// User003 holding "Player 3" shows the list goes beyond the first slot.
TEST_F(Startup, NoConfigFileGivesDefaultsAndFirstPlayers) {
    WindowPreferences window = loadSettings(settings, host);
    const std::pair<Field, const char*> expected[] = {
        {setting::BackCard, "011"},          {setting::CardSet, "001"},
        {setting::BackgroundDefault, "N"},   {setting::BackgroundColour, "-2147483633"},
        {setting::BackgroundBitmap, "0"},    {setting::BackgroundFixedColour, "32768"},
        {setting::GameId, "0001"},           {setting::Language, "20000"},
        {setting::SpeedMoveCard, "10"},      {setting::StatusBar, "N"},
        {setting::Player, "Player 1"},       {setting::RunWins, "0000"},
        {setting::RunLosses, "0000"},        {setting::ScoringCode, "01"},
        {setting::CardSize, "B"},            {setting::UndoPolicy, "0"},
        {setting::Cursor, "10"},             {setting::CardsShadowed, "Y"},
        {setting::GameName, "Freecell"},     {setting::HasCustomizedBackground, "N"},
        {setting::DoubleClickToTableaus, "N"}, {setting::ShowMainPopupMenu, "Y"},
        {setting::IrregularPiles, "N"},      {setting::RandomBackground, "N"},
        {setting::ScaleToWindow, "Y"},
    };
    // Streaming field.position makes a failure name the field by its place in the record.
    for (const auto& [field, value] : expected) EXPECT_EQ(settings.get(field), value) << field.position;
    EXPECT_TRUE(window.autoPlay);
    EXPECT_TRUE(host.messages.empty());

    IniFile cfg(configPath(settings));
    EXPECT_EQ(cfg.readString("Preference", "UserDefault", ""), "Player 1");
    EXPECT_EQ(cfg.readString("Users", "User001", ""), "Player 1");
    EXPECT_EQ(cfg.readString("Users", "User003", ""), "Player 3");
}

// Zero and non-numeric values are handled differently from a missing key. Back_Card=0 reads as
// 001, while no key at all, or -3 in a later test, gives 011. Game=0x7 ends up as 0007, padded to
// four digits. When the file names a current player, no Users list is written.
TEST_F(Startup, ZeroAndGarbageValuesFallBack) {
    writeConfig("[Preference]\r\nBack_Card=0\r\nBackground_Col=0\r\nSpeed_Move_Card=fast\r\n"
                "Game=0x7\r\nCards_Animate=N\r\nUserDefault=Anna\r\nShow_Main_PopUp_Menu=N\r\n");
    loadSettings(settings, host);
    EXPECT_EQ(settings.get(setting::BackCard), "001");
    EXPECT_EQ(settings.get(setting::BackgroundColour), "-2147483633");
    EXPECT_EQ(settings.get(setting::SpeedMoveCard), "10");
    EXPECT_EQ(settings.get(setting::GameId), "0007");
    // CardsShadowed takes its value from the Cards_Animate key, so N here turns shadows off.
    EXPECT_EQ(settings.get(setting::CardsShadowed), "N");  // follows Cards_Animate
    EXPECT_EQ(settings.get(setting::Player), "Anna");
    EXPECT_EQ(settings.get(setting::ShowMainPopupMenu), "N");
    EXPECT_FALSE(IniFile(configPath(settings)).keyExists("Users", "User001"));
}

// Negative values, and values with more digits than their field holds, take the defaults: six
// digits for a four-digit game id, seven for the language. The hex colour is accepted and stored
// in decimal, so 0xFFFFFF reads back as 16777215.
TEST_F(Startup, NumbersTooLongForTheirFieldsFallBack) {
    writeConfig("[Preference]\r\nBack_Card=5000\r\nCard=-12\r\nGame=123456\r\nLanguage=1234567\r\n"
                "Speed_Move_Card=100\r\nCursor=-10\r\nBackground_Fixed_Col=0xFFFFFF\r\n");
    loadSettings(settings, host);
    EXPECT_EQ(settings.get(setting::BackCard), "011");
    EXPECT_EQ(settings.get(setting::CardSet), "001");
    EXPECT_EQ(settings.get(setting::GameId), "0001");
    EXPECT_EQ(settings.get(setting::Language), "20000");
    EXPECT_EQ(settings.get(setting::SpeedMoveCard), "10");
    EXPECT_EQ(settings.get(setting::Cursor), "10");
    EXPECT_EQ(settings.get(setting::BackgroundFixedColour), "16777215");
}

// A choice outside its range takes its default, and the file is mended so
// that it says what the program uses; a choice in range stays as it is.
TEST_F(Startup, ChoicesOutOfRangeFallBackAndAreWrittenBack) {
    // used is the value in the record after loading, zero-padded where the field is numeric (27
    // becomes 027). written is the file's value, unpadded (27 stays 27).
    struct Case {
        const char* key;
        const char* stored;
        Field field;
        const char* used;
        const char* written;  // what the file holds afterwards
    };
    // The cases come in pairs around each boundary. Back_Card keeps 27 but not 28. Card keeps 5
    // but not 6 or 0. Cursor keeps 15 but not 16. Speed keeps 0 but not 51. Undo keeps 2 but not
    // 3. Background_bmp keeps 257 but not 1000 or text.
    const Case cases[] = {
        {"Back_Card", "28", setting::BackCard, "011", "11"},
        {"Back_Card", "-3", setting::BackCard, "011", "11"},
        {"Back_Card", "27", setting::BackCard, "027", "27"},
        {"Card", "6", setting::CardSet, "001", "1"},
        {"Card", "0", setting::CardSet, "001", "1"},
        {"Card", "5", setting::CardSet, "005", "5"},
        {"Card_Size", "X", setting::CardSize, "B", "B"},
        {"Card_Size", "L", setting::CardSize, "L", "L"},
        {"Background_bmp", "1000", setting::BackgroundBitmap, "0", "0"},
        {"Background_bmp", "abc", setting::BackgroundBitmap, "0", "0"},
        {"Background_bmp", "257", setting::BackgroundBitmap, "257", "257"},
        {"Cursor", "16", setting::Cursor, "10", "10"},
        {"Cursor", "15", setting::Cursor, "15", "15"},
        {"Speed_Move_Card", "51", setting::SpeedMoveCard, "10", "10"},
        {"Speed_Move_Card", "0", setting::SpeedMoveCard, "0", "0"},
        {"Undo_Enabled", "3", setting::UndoPolicy, "0", "0"},
        {"Undo_Enabled", "2", setting::UndoPolicy, "2", "2"},
    };
    // Each case rewrites the file and loads into a fresh record, so no value from the previous
    // case can carry over into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.stored);
        writeConfig("[Preference]\r\n" + std::string(c.key) + "=" + c.stored + "\r\n");
        SettingsRecord fresh{dir.path()};
        loadSettings(fresh, host);
        EXPECT_EQ(fresh.get(c.field), c.used);
        EXPECT_EQ(IniFile(configPath(fresh)).readString("Preference", c.key, ""), c.written);
    }
}

// With the current player empty, the first non-empty listed player becomes current and is written
// back as UserDefault. The empty User001 stays present and empty, which the "missing" default
// tells apart from a removed key.
TEST_F(Startup, ListedPlayersSurviveALostCurrentPlayer) {
    writeConfig("[Preference]\r\nUserDefault=\r\n[Users]\r\nUser001=\r\nUser002=Anna\r\nUser003=Bob\r\n");
    loadSettings(settings, host);
    EXPECT_EQ(settings.get(setting::Player), "Anna");
    IniFile cfg(configPath(settings));
    EXPECT_EQ(cfg.readString("Preference", "UserDefault", ""), "Anna");
    EXPECT_EQ(cfg.readString("Users", "User002", ""), "Anna");
    EXPECT_EQ(cfg.readString("Users", "User003", ""), "Bob");
    EXPECT_EQ(cfg.readString("Users", "User001", "missing"), "");
}

TEST_F(Startup, BinaryGarbageFileYieldsDefaults) {
    // The explicit length of 22 keeps every byte after the embedded zero byte. Without it, the
    // string would stop at that byte.
    writeConfig(std::string("\x01\xff[Pref\0erence\n=\n==x\n[", 22));
    loadSettings(settings, host);
    EXPECT_EQ(settings.get(setting::CardSize), "B");
    EXPECT_EQ(settings.get(setting::Player), "Player 1");
}

// On an 8-bit screen, loading shows one advice message and picks card set 003. With the box
// ticked, the next load still shows the message once. After that the Show_Messages key holds N, so
// the third load adds nothing.
TEST_F(Startup, FewColoursAdviceShowsUntilSwitchedOff) {
    host.screenInfo.bitsPerPixel = 8;
    loadSettings(settings, host);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(settings.get(setting::CardSet), "003");
    host.tickDontShowAgain = true;
    loadSettings(settings, host);
    EXPECT_EQ(host.messages.size(), 2u);
    loadSettings(settings, host);
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(IniFile(configPath(settings)).readString("Show_Messages", "Screen_Under_256_Colors", ""), "N");
}

}  // namespace
}  // namespace tarvelle
