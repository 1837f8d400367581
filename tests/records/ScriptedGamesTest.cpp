// A scripted evening of games played through the engine: a win, a game given
// up, another player's game given up; the four records files afterwards are
// compared whole with files made by hand from their layouts.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Dealing.h"
#include "engine/EndOfGame.h"
#include "engine/EngineInit.h"
#include "engine/PlayerMoves.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "records/PlayerRecords.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Time passes only when the test says so: the actions' waits take none.
struct StillHost final : HeadlessHost {
    void wait(int) override {}
};

std::string fixture(const std::string& name) {
    return files::readFile(std::string(TARVELLE_RECORDS_FIXTURES) + name).value_or("missing fixture " + name);
}

class ScriptedGames : public ::testing::Test {
protected:
    testing::TempFolder folder;
    StillHost host;
    std::unique_ptr<EngineState> state;
    int digit = 0;
    PlayerRecords records{[this] { return digit++ % 9; }};

    void SetUp() override {
        folder.write("GAMES.DAT", testing::builtGamesDat());
        state = std::make_unique<EngineState>(host, folder.path(), folder.path());
        ASSERT_TRUE(initialiseEngine(*state));
        state->records = &records;
    }
    void deal(const char* player, int game, const char* number, LocalTime end, int seconds) {
        state->settings.put(setting::Player, player);
        state->settings.put(setting::GameId, formatFixed(game, 4));
        state->settings.put(setting::GameName, state->catalogue.GameName(game));
        state->settings.put(setting::GameNumber, number);
        state->autoplayChecked = false;
        ASSERT_TRUE(prepareGame(*state));
        StartOptions options;
        options.animate = false;
        options.newNumber = false;
        ASSERT_TRUE(startGame(*state, options));
        host.time = end;
        host.ticks += static_cast<std::uint32_t>(seconds) * 1000;
    }
    void play(const std::string& file) {
        std::ifstream in(std::string(TARVELLE_WINNING_LINES) + file);
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line.front() == '#') continue;
            std::istringstream words(line);
            std::string command, first, second;
            words >> command >> first >> second;
            const bool ok = command == "move" ? playerMove(*state, codeOf(first), second) : playerClick(*state, first);
            ASSERT_TRUE(ok) << line;
        }
    }
    std::string data(const std::string& name) { return folder.read("DATA/" + name); }
};

TEST_F(ScriptedGames, TheRecordsFilesHoldWhatTheLayoutsSay) {
    // Anna wins Scorpion deal 4 in 1:35 with 208 points.
    deal("Anna", 33, "0000000000004", LocalTime{2025, 6, 14, 21, 5, 30}, 95);
    play("Scorpion.txt");
    ASSERT_TRUE(state->flags[Flag::Ended]);
    // She gives up deal 5 after 30 seconds: a loss of -52 points.
    deal("Anna", 33, "0000000000005", LocalTime{2025, 6, 14, 21, 6, 40}, 30);
    EXPECT_FALSE(endOfGame(*state));
    // Bruno takes deal 4 and gives it up after 12 seconds.
    deal("Bruno", 33, "0000000000004", LocalTime{2025, 6, 15, 9, 0, 5}, 12);
    EXPECT_FALSE(endOfGame(*state));

    EXPECT_EQ(data("STAT.DAT"), fixture("STAT.DAT"));
    EXPECT_EQ(data("STAT_LOG.DAT"), fixture("STAT_LOG.DAT"));
    EXPECT_EQ(data("STAT_SCR.DAT"), fixture("STAT_SCR.DAT"));
    EXPECT_EQ(data("STAT_GLO.DAT"), fixture("STAT_GLO.DAT"));
}

}  // namespace
}  // namespace tarvelle
