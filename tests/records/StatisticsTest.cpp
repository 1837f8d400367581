// Statistics and the game log: the record of a player in a game, the run
// counters, the log line, clearing and renaming, and the lost games of the log.
#include "records/Statistics.h"

#include <gtest/gtest.h>

#include "engine/SettingsFields.h"
#include "records/GameLog.h"
#include "records/StoredRecords.h"
#include "records/StatisticsFigures.h"
#include "records/RecordsFiles.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Each test starts from an initialised engine whose current game is 0012, player Anna, and deal
// number 4711 padded to 13 digits.
struct Records : ::testing::Test {
    testing::TestEngine engine;
    EngineState& s() { return *engine.state; }
    void SetUp() override {
        ASSERT_TRUE(engine.initialise());
        s().settings.put(setting::GameId, "0012");
        s().settings.put(setting::GameName, "Baker's Game");
        s().settings.put(setting::Player, "Anna");
        s().settings.put(setting::GameNumber, "0000000004711");
    }
    // updateStatistics takes the score from the Score setting, so the setting has to be written
    // first.
    void finish(bool won, int score) {
        s().settings.put(setting::Score, std::to_string(score));
        updateStatistics(s(), won);
    }
    std::string stat() { return engine.folder.read("DATA/STAT.DAT"); }
};

// The record holds six fields of 6 digits and two of 12. After one win of 120 the six count fields
// are 1 0 1 0 1 0. The run counter in the settings becomes "0001".
TEST_F(Records, TheFirstGameWonMakesTheFileTheSectionAndTheRecord) {
    finish(true, 120);
    EXPECT_EQ(stat(), "[Version]\r\nVersion=0300\r\n\r\n[0012]\r\n"
                      "Anna=000001 000000 000001 000000 000001 000000 000000000120 000000000000\r\n");
    EXPECT_EQ(s().settings.get(setting::RunWins), "0001");
    EXPECT_EQ(s().settings.get(setting::RunLosses), "0000");
}

TEST_F(Records, StreaksFollowWinsAndLosses) {
    finish(true, 10);
    finish(true, 20);
    finish(false, -40);
    finish(true, 5);
    const Statistics st = readStatistics(s(), 12, "Anna");
    // After win, win, loss, win the record counts 3 won and 1 lost, a longest winning streak of 2,
    // a longest losing streak of 1, a current streak of 1 win, and a score of 10 + 20 - 40 + 5 =
    // -5. runWon and runLost count every win and loss, 3 and 1, not a streak.
    EXPECT_EQ(st.record, (StatRecord{3, 1, 2, 1, 1, 0, -5}));
    EXPECT_EQ(st.runWon, 3);
    EXPECT_EQ(st.runLost, 1);
    // Only the current player in the current game has run counters.
    EXPECT_EQ(readStatistics(s(), 12, "Bruno").record, StatRecord{});
    EXPECT_EQ(readStatistics(s(), 12, "Bruno").runWon, 0);
    EXPECT_EQ(readStatistics(s(), 13, "Anna").runWon, 0);
    // A negative score takes one of its twelve places for the minus sign.
    EXPECT_NE(stat().find("Anna=000003 000001 000002 000001 000001 000000 -00000000005 000000000000\r\n"),
              std::string::npos);
}

TEST(StatRecordText, AFieldThatIsNoNumberEndsTheRecord) {
    // Fields are read in order, and the first field that is not a plain 6-digit number ends the
    // reading, leaving it and every later field at zero. A minus sign ends a count field, but the
    // score field accepts one. A short or empty text gives zeros, and the eighth field may be
    // missing.
    const std::pair<std::string_view, StatRecord> cases[] = {
        {"000003 000001 000002 000001 000001 000000 000000000120 000000000000", {3, 1, 2, 1, 1, 0, 120}},
        {"000003 0000x1 000002 000001 000001 000000 000000000120 000000000000", {3, 0, 0, 0, 0, 0, 0}},
        {"000003 000001 ****** 000001 000001 000000 000000000120 000000000000", {3, 1, 0, 0, 0, 0, 0}},
        {"000003 -00001 000002 000001 000001 000000 000000000120 000000000000", {3, 0, 0, 0, 0, 0, 0}},
        {"000003 000001 0000", {3, 1, 0, 0, 0, 0, 0}},
        {"", {}},
        {"000003 000001 000002 000001 000001 000000 -00000000120", {3, 1, 2, 1, 1, 0, -120}},
    };
    for (const auto& [text, record] : cases) EXPECT_EQ(parseStatRecord(text), record) << text;
    EXPECT_EQ(formatStatRecord({}), kEmptyStatRecord);
}

TEST_F(Records, AnUnreadableRecordIsWrittenBackWithItsZeros) {
    // "0000x1" stops the reading at won 4. A loss of -52 then gives lost 1, a longest and current
    // losing streak of 1, and a score of -52.
    engine.folder.write("DATA/STAT.DAT", "[Version]\r\nVersion=0300\r\n\r\n[0012]\r\nAnna=000004 0000x1 garbage\r\n");
    finish(false, -52);
    EXPECT_EQ(stat(), "[Version]\r\nVersion=0300\r\n\r\n[0012]\r\n"
                      "Anna=000004 000001 000000 000001 000000 000001 -00000000052 000000000000\r\n");
}

TEST_F(Records, TheLogLineOfALostGame) {
    s().settings.put(setting::Score, "-37");
    // The log line is 147 characters of fixed width followed by CR LF, so 149 bytes. The game name
    // and the player are padded with spaces, and the seconds are padded to six digits.
    recordGameInLog(s(), false, 75, LocalTime{2025, 3, 9, 14, 5, 7}, LocalTime{2025, 3, 9, 14, 5, 7});
    const std::string expected =
        "20250309 14:05:07 000075 0012 Baker's Game                                       "
        "Anna                           Lost 01 -37    0000000004711   0450\r\n";
    EXPECT_EQ(engine.folder.read("DATA/STAT_LOG.DAT"), expected);
    EXPECT_EQ(expected.size(), 149u);
    // parseLogLine and formatLogLine work on the 147 characters without the line end and give back
    // the same text.
    const auto entry = parseLogLine(expected.substr(0, 147));
    ASSERT_TRUE(entry);
    EXPECT_EQ(*entry, (LogEntry{"20250309", "14:05:07", 75, 12, "Baker's Game", "Anna", false, "01", "-37",
                                "0000000004711"}));
    EXPECT_EQ(formatLogLine(*entry), expected.substr(0, 147));
}

// A hand-made fixture of two games and three players, cleared four ways.
struct Clearing : Records {
    const std::string anna0 = "Anna=000002 000001 000002 000001 000000 000001 000000000100 000000000000";
    const std::string bruno0 = "Bruno=000005 000000 000005 000000 000005 000000 000000001000 000000000000";
    const std::string anna1 = "Anna=000001 000000 000001 000000 000001 000000 000000000050 000000000000";
    const std::string annaEmpty = "Anna=" + std::string(kEmptyStatRecord);
    const std::string brunoEmpty = "Bruno=" + std::string(kEmptyStatRecord);
    // Every entry of this log is a win of 208, and only the game and the player change from one
    // entry to the next.
    std::string logLine(int game, const char* player) {
        LogEntry e{"20250101", "10:00:00", 60, game, "Game", player, true, "01", "208", "0000000000001"};
        return formatLogLine(e);
    }
    void SetUp() override {
        Records::SetUp();
        engine.folder.write("DATA/STAT.DAT", "[Version]\r\nVersion=0300\r\n\r\n[0000]\r\n" + anna0 + "\r\n" + bruno0 +
                                                 "\r\n\r\n[0001]\r\n" + anna1 + "\r\n");
        // The last line is no log entry, and every kind of clearing keeps it.
        engine.folder.write("DATA/STAT_LOG.DAT", logLine(0, "Anna") + "\r\n" + logLine(0, "Bruno") + "\r\n" +
                                                     logLine(1, "Anna") + "\r\nshort line\r\n");
        s().settings.put(setting::GameId, "0000");
        // Game 0000 is current and the run counter holds 3, so each test can see whether the
        // counters are reset.
        s().settings.put(setting::RunWins, "0003");
    }
    std::string statWith(const std::string& a0, const std::string& b0, const std::string& a1) {
        return "[Version]\r\nVersion=0300\r\n\r\n[0000]\r\n" + a0 + "\r\n" + b0 + "\r\n\r\n[0001]\r\n" + a1 + "\r\n";
    }
};

TEST_F(Clearing, OneGameOfOnePlayer) {
    // The key of Anna stays with an empty record, and only her log entry for game 0 goes. Game 0
    // is the current game of the current player, so RunWins drops to "0000".
    clearStatistics(s(), 0, "Anna", false, false);
    EXPECT_EQ(stat(), statWith(annaEmpty, bruno0, anna1));
    EXPECT_EQ(engine.folder.read("DATA/STAT_LOG.DAT"),
              logLine(0, "Bruno") + "\r\n" + logLine(1, "Anna") + "\r\nshort line\r\n");
    EXPECT_EQ(s().settings.get(setting::RunWins), "0000");
}

TEST_F(Clearing, AllGamesOfOnePlayer) {
    // The game 7 passed here is ignored, because all games are cleared.
    clearStatistics(s(), 7, "Anna", false, true);
    EXPECT_EQ(stat(), statWith(annaEmpty, bruno0, annaEmpty));
    EXPECT_EQ(engine.folder.read("DATA/STAT_LOG.DAT"), logLine(0, "Bruno") + "\r\nshort line\r\n");
}

TEST_F(Clearing, OneGameOfAllPlayersKeepsThePlayersListed) {
    // Every player of game 0 keeps a key with an empty record, and every log entry of game 0 goes.
    clearStatistics(s(), 0, "", true, false);
    EXPECT_EQ(stat(), statWith(annaEmpty, brunoEmpty, anna1));
    EXPECT_EQ(engine.folder.read("DATA/STAT_LOG.DAT"), logLine(1, "Anna") + "\r\nshort line\r\n");
}

TEST_F(Clearing, EverythingLeavesTheVersionAndAnEmptyLog) {
    clearStatistics(s(), 0, "", true, true);
    // Only the Version section remains, and the log is left as an empty file.
    EXPECT_EQ(stat(), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(engine.folder.read("DATA/STAT_LOG.DAT"), "");
}

TEST_F(Clearing, AnotherGameKeepsTheRunCounters) {
    // Clearing game 1 does not touch the counters of the current game 0000.
    clearStatistics(s(), 1, "Anna", false, false);
    EXPECT_EQ(s().settings.get(setting::RunWins), "0003");
}

TEST_F(Clearing, RenamingFollowsOnlyTheExactName) {
    engine.folder.write("DATA/STAT.DAT", "[Version]\r\nVersion=0300\r\n\r\n[0000]\r\n" + anna0 +
                                             "\r\nAnna 10=x\r\nCarla=stale\r\n\r\n[0001]\r\nCarla=kept\r\n");
    engine.folder.write("DATA/STAT_SCR.DAT", "[0000]\r\n01-01=000208 000100 20250101 10:00:00 Anna" +
                                                 std::string(26, ' ') + " 0000000000001   Won  x\r\n");
    // Only a key named exactly "Anna" is renamed, so "Anna 10" stays. The earlier Carla in the
    // same section is removed, while the Carla in [0001] is kept. In the hi-score line the name
    // field keeps its width.
    renamePlayerInFiles(s(), "Anna", "Carla");
    // Carla's stale record, left by a deleted player of that name, would hide the renamed one.
    EXPECT_EQ(stat(), "[Version]\r\nVersion=0300\r\n\r\n[0000]\r\nCarla=" + anna0.substr(5) +
                          "\r\nAnna 10=x\r\n\r\n[0001]\r\nCarla=kept\r\n");
    EXPECT_EQ(readGameLog(RecordsFiles(s().settings).log())[0].player, "Carla");
    EXPECT_EQ(readGameLog(RecordsFiles(s().settings).log())[1].player, "Bruno");
    EXPECT_NE(engine.folder.read("DATA/STAT_SCR.DAT").find(" Carla    "), std::string::npos);
}

// The lost games of the game number dialog, from the log as the stored records give it.
TEST_F(Records, ANumberLostTwiceIsListedOnceAndOneLaterWonNotAtAll) {
    // Five deals of game 0012 on days 1 to 5 follow the order lost, lost, lost again, won, lost.
    // After them comes a loss in game 0004, which lostGames leaves out because it is filtered by
    // game.
    const std::pair<const char*, bool> games[] = {{"0000000000001", false}, {"0000000000002", false},
                                                  {"0000000000001", false}, {"0000000000002", true},
                                                  {"0000000000003", false}};
    int day = 1;
    for (const auto& [number, won] : games) {
        s().settings.put(setting::GameNumber, number);
        const LocalTime end{2025, 1, day++, 12, 0, 0};
        recordGameInLog(s(), won, 10, end, end);
    }
    s().settings.put(setting::GameId, "0004");
    recordGameInLog(s(), false, 10, LocalTime{2025, 2, 1}, LocalTime{2025, 2, 1});
    const StoredRecords records(s().settings);
    ASSERT_EQ(records.gameLog().size(), 6u);
    const auto lost = lostGames(records.gameLog(), 12);
    // 0002 was lost and then won, so it is not listed. 0001 was lost twice and appears once,
    // carrying the date of its first loss, and 0003 comes before it in the list.
    ASSERT_EQ(lost.size(), 2u);
    EXPECT_EQ(lost[0].gameNumber, "0000000000003");
    EXPECT_EQ(lost[1].gameNumber, "0000000000001");
    EXPECT_EQ(lost[1].date, "20250101");
    EXPECT_EQ(lost[1].player, "Anna");
    // The log holds a win, yet totals still show 0 won. This shows that recordGameInLog wrote only
    // the log, and that totals do not count log entries.
    EXPECT_EQ(records.totals(12, "Anna").won, 0);
}

}  // namespace
}  // namespace tarvelle

namespace tarvelle {
namespace {

TEST(StatisticsFigures, PercentagesRoundHalfUpAndThePieStepsDown) {
    struct Case {
        long long won, lost;
        std::string wonText, lostText;
        std::optional<double> share;
        bool wonLarger;
    };
    // The won percentage rounds half up, and the lost percentage is 100 minus that. 0/0 gives no
    // text and no pie. In these cases the larger share of the pie falls to the multiple of 2.5
    // below it: 2 of 3 is 66.7 and gives 65.0. A 50/50 tie counts as won being larger.
    const Case cases[] = {
        {1, 2, "(33%)", "(67%)", 65.0, false},
        {1, 1, "(50%)", "(50%)", 50.0, true},
        {0, 0, "", "", std::nullopt, true},
        {1, 7, "(13%)", "(87%)", 87.5, false},   // 12.5 rounds up; lost is 100 less that
        {39, 1, "(98%)", "(2%)", 97.5, true},     // only exactly 100 fills the disc
        {5, 0, "(100%)", "(0%)", 100.0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(percentText(wonPercentage(c.won, c.lost)), c.wonText) << c.won << "/" << c.lost;
        EXPECT_EQ(percentText(lostPercentage(c.won, c.lost)), c.lostText) << c.won << "/" << c.lost;
        const auto pie = pieShare(c.won, c.lost);
        EXPECT_EQ(pie ? std::optional<double>(pie->largerShare) : std::nullopt, c.share) << c.won << "/" << c.lost;
        if (pie) {
            EXPECT_EQ(pie->wonIsLarger, c.wonLarger);
        }
    }
    // 3725 seconds are 1 h 2 min 5 s. A second argument of 2 pads the hours to two digits, so 59
    // gives "00:00:59".
    EXPECT_EQ(playingTimeText(3725), "1:02:05");
    EXPECT_EQ(playingTimeText(59, 2), "00:00:59");
    EXPECT_EQ(playingTimeText(36000), "10:00:00");
}

}  // namespace
}  // namespace tarvelle
