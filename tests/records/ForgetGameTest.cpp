// A deleted customized game leaves no record: its statistics, its log lines and
// its hi-score lists of every scoring system go, and another game's stay.
#include "records/ForgetGame.h"

#include "platform/Files.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include "engine/SettingsFields.h"
#include "records/GameLog.h"
#include "records/HiScores.h"
#include "records/OverallScore.h"
#include "records/RecordsFiles.h"
#include "records/Statistics.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Every finished game uses the same fixed time as both its start and its end.
struct ForgetGame : ::testing::Test {
    testing::TestEngine engine;
    EngineState& s() { return *engine.state; }
    const LocalTime when{2025, 5, 1, 20, 30, 0};

    void SetUp() override { ASSERT_TRUE(engine.initialise()); }

    // A game of the player ended, in the statistics, the log and the list of the scoring code.
    void finish(int game, const char* player, const char* code, bool won, int score) {
        // The game id is stored as a four-digit field. Game 0 is named Klondike and any other game
        // My Klondike. Each call then updates the statistics, the game log and the hi-score list
        // of the given scoring code, in that order.
        s().settings.put(setting::GameId, formatFixed(game, 4));
        s().settings.put(setting::GameName, game == 0 ? "Klondike" : "My Klondike");
        s().settings.put(setting::Player, player);
        s().settings.put(setting::ScoringCode, code);
        s().settings.put(setting::GameNumber, "0000000000042");
        updateStatistics(s(), won);
        recordGameInLog(s(), won, 100, when, when);
        OverallScore overall(s(), [] { return 4; });
        offerHiScore(s(), overall, game, player, code, when, when, 100, score, won);
    }
    // Scans the hi-score list of one game and scoring code for an entry of the player.
    bool inHiScores(int game, const char* code, const char* player) {
        for (const std::string& e : readHiScores(s(), game, code))
            if (parseHiScoreEntry(e).player == player) return true;
        return false;
    }
};

// The custom game receives id 8000. Ann and Bob leave records under two scoring codes, and Ann
// plays Klondike as well. After forgetting, both players' statistics for 8000 are zero, and both
// hi-score lists have lost their entries. Only Klondike's line is left in the log.
TEST_F(ForgetGame, EveryRecordOfTheGameGoesAndNoOther) {
    s().settings.put(setting::GameId, "0000");
    ASSERT_EQ(s().catalogue.WriteCustomGame("My Klondike", 3, -1, 1), 8000);
    finish(8000, "Ann", "01", true, 500);
    finish(8000, "Bob", "02", false, 300);
    finish(0, "Ann", "01", true, 400);
    ASSERT_TRUE(inHiScores(8000, "01", "Ann"));
    ASSERT_TRUE(inHiScores(8000, "02", "Bob"));

    forgetGameRecords(s(), 8000);

    for (const char* player : {"Ann", "Bob"}) {
        const StatRecord r = readStatistics(s(), 8000, player).record;
        EXPECT_EQ(r.won + r.lost, 0) << player;
    }
    EXPECT_FALSE(inHiScores(8000, "01", "Ann"));
    EXPECT_FALSE(inHiScores(8000, "02", "Bob"));
    const auto log = readGameLog(RecordsFiles(s().settings).log());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].gameId, 0);
    // Klondike keeps its own.
    EXPECT_EQ(readStatistics(s(), 0, "Ann").record.won, 1);
    EXPECT_TRUE(inHiScores(0, "01", "Ann"));
}

// Forgetting a game with no records must not create the hi-score file.
TEST_F(ForgetGame, NothingRecordedIsNothingToForget) {
    forgetGameRecords(s(), 8000);
    EXPECT_FALSE(files::exists(RecordsFiles(s().settings).hiScores()));
}

}  // namespace
}  // namespace tarvelle
