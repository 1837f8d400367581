// Hi-scores: the made-up lists, ranking a result, the twenty entries kept,
// clearing, and the window that a new entry opens.
#include "records/HiScores.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/SettingsFields.h"
#include "records/OverallScore.h"
#include "records/PlayerRecords.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"
#include "records/StoredRecords.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Each case gives a highest score, a card count and the twenty scores expected back. For example,
// two decks and no highest score fall from 104 by 6 over thirteen ranks to 32, then by 5 to 2,
// then stay at 1. A highest score of 40 on one deck starts at 20, falls by 2 to 2, then stays at
// 1.
TEST(DefaultHiScores, FollowTheHighestScoreAndTheDeck) {
    using Scores = std::array<int, kHiScoreRanks>;
    const std::tuple<int, int, Scores> cases[] = {
        // Down by 3 to rank 13, then by 2; a highest score from 92 on counts as one deck.
        {-1, 52, {52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 19, 16, 14, 12, 10, 8, 6, 4, 2}},
        {208, 52, {52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 19, 16, 14, 12, 10, 8, 6, 4, 2}},
        {416, 104, {52, 49, 46, 43, 40, 37, 34, 31, 28, 25, 22, 19, 16, 14, 12, 10, 8, 6, 4, 2}},
        // Two decks without a highest score: by 6, then by 5, never below 1.
        {-1, 104, {104, 98, 92, 86, 80, 74, 68, 62, 56, 50, 44, 38, 32, 27, 22, 17, 12, 7, 2, 1}},
        // A small highest score starts at half of it and goes down by 2.
        {40, 52, {20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {0, 52, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    // The streamed highest score and card count name the failing case, because the arrays alone do
    // not show which row it was.
    for (const auto& [highest, cards, scores] : cases)
        EXPECT_EQ(defaultHiScores(highest, cards), scores) << highest << " " << cards;
}

// The fixture gives a fresh engine and folder per test. Its overall score draws every random digit
// as 4, so stored forms come out the same each run.
struct HiScores : ::testing::Test {
    testing::TestEngine engine;
    EngineState& s() { return *engine.state; }
    OverallScore overall{*engine.state, [] { return 4; }};
    // This single moment serves as the start and end of every offered result and as the host
    // clock, so made-up entries are dated 20250501.
    const LocalTime when{2025, 5, 1, 20, 30, 0};
    // The game number put here is what a real entry stores, as Anna's line shows, while made-up
    // entries carry zeros.
    void SetUp() override {
        ASSERT_TRUE(engine.initialise());
        s().settings.put(setting::GameId, "0000");
        s().settings.put(setting::GameName, "Klondike");
        s().settings.put(setting::GameNumber, "0000000000042");
        engine.host.time = when;
    }
    // Returns the 0-based rank the result took, or -1 when it did not enter the list. "01" is the
    // list key that also prefixes stored keys such as "01-20".
    int offer(const char* player, int score, int seconds, bool won = true, int game = 0) {
        return offerHiScore(s(), overall, game, player, "01", when, when, seconds, score, won);
    }
    // Splits each stored line at its first '=' into the key and the padded entry, in file order,
    // so index 0 is the top rank.
    std::vector<KeyValue> stored(int game = 0) {
        std::vector<KeyValue> out;
        for (const std::string& line : SectionFile(engine.folder.file("DATA/STAT_SCR.DAT")).readSectionLines(
                 gameSection(game))) {
            const size_t eq = line.find('=');
            out.push_back({line.substr(0, eq), line.substr(eq + 1)});
        }
        return out;
    }
};

TEST_F(HiScores, ANewListIsMadeUpAndTheFirstResultRanksIntoIt) {
    const HiScoreList list = readHiScores(s(), 0, "01");
    const HiScoreEntry first = parseHiScoreEntry(list[0]);
    EXPECT_EQ(first.score, 52);
    EXPECT_EQ(first.seconds, 260);
    EXPECT_EQ(first.player, "* Alma");
    EXPECT_EQ(first.gameNumber, "000000000000000");
    EXPECT_EQ(first.date, "20250501");
    EXPECT_TRUE(first.won);
    EXPECT_EQ(list[0], "000052 000260 20250501 20:30:00 * Alma                         000000000000000 Won  x");
    // 49 is rank 2's score; a shorter time than its 245 seconds ranks above it.
    EXPECT_EQ(offer("Anna", 49, 200), 1);
    // Anna's equal score in less time pushes the made-up 49 entry down to index 2, and Bruno's
    // longer time lands below it. Two insertions push the last two made-up entries out, so twenty
    // remain.
    EXPECT_EQ(offer("Bruno", 49, 300), 3);
    const auto entries = stored();
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries[1].value, "000049 000200 20250501 20:30:00 Anna                           0000000000042   Won  x");
    // The entry layout puts the player at character 32: six-digit score, space, six-digit seconds,
    // space, eight-digit date, space, eight-character time, space.
    EXPECT_EQ(entries[2].value.substr(32, 7), "* Bruno");
    EXPECT_EQ(entries[3].value.substr(32, 5), "Bruno");
    EXPECT_EQ(entries[19].key, "01-20");
    EXPECT_EQ(entries[19].value.substr(32, 7), "* Sven ");  // * Tina and * Ugo went
    EXPECT_EQ(entries[19].value.size(), 85u);
    // The game information window's best result is the top of the list.
    const BestScore best = StoredRecords(s().settings).bestScore(0, "01");
    EXPECT_TRUE(best.present);
    EXPECT_EQ(best.points, 52);
    EXPECT_EQ(best.player, "* Alma");
    EXPECT_FALSE(StoredRecords(s().settings).bestScore(9, "01").present);
}

TEST_F(HiScores, ALostGameWithAHighScoreEntersAsLost) {
    // A lost result scoring 100 still beats every made-up score and takes rank 0. The entry's
    // closing field then reads Lost instead of Won.
    EXPECT_EQ(offer("Anna", 100, 900, false), 0);
    EXPECT_EQ(stored()[0].value.substr(79), "Lost x");
    // A loss of -52 ranks below the lowest made-up score of 2 and is not entered.
    EXPECT_EQ(offer("Anna", -52, 10, false), -1);
}

TEST_F(HiScores, AfterClearingEverythingAListStaysEmptyUntilRealResultsArrive) {
    offer("Anna", 100, 60);
    // An empty player with both flags set clears everything, including the overall score file.
    // After that, an unplayed game's list reads as empty entries instead of being made up.
    clearHiScoresFor(s(), overall, 0, "", true, true);
    EXPECT_FALSE(std::filesystem::exists(engine.folder.file("DATA/STAT_GLO.DAT")));
    EXPECT_TRUE(parseHiScoreEntry(readHiScores(s(), 3, "01")[0]).empty);
    // With only empty entries below it, even a lost -40 takes the top rank, and the rank after it
    // stays empty.
    EXPECT_EQ(offer("Bruno", -40, 60, false, 3), 0);
    EXPECT_EQ(stored(3)[0].value.substr(32, 5), "Bruno");
    EXPECT_TRUE(parseHiScoreEntry(stored(3)[1].value).empty);
}

TEST_F(HiScores, ClearingAPlayerTakesTheGameOutOfTheOverallScore) {
    offer("Anna", 150, 60);
    offer("Bruno", 120, 60);
    // Anna's 150 in game 0 plus 30 in game 1 make 180 overall, against Bruno's 120.
    offer("Anna", 30, 60, true, 1);
    ASSERT_EQ(overall.ranking().size(), 2u);
    clearHiScoresFor(s(), overall, 0, "anna", false, false);  // names are exact: nobody
    EXPECT_EQ(overall.ranking()[0].score, 180);
    // Removing Anna from game 0 closes up the list and adds an empty entry at the end. It also
    // drops her game 0 best, leaving 30, which now ranks below Bruno's 120.
    clearHiScoresFor(s(), overall, 0, "Anna", false, false);
    const auto entries = stored();
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries[0].value.substr(32, 5), "Bruno");
    EXPECT_EQ(entries[19].value, emptyHiScoreEntry());
    const auto ranking = overall.ranking();
    ASSERT_EQ(ranking.size(), 2u);
    EXPECT_EQ(ranking[0].player, "Bruno");
    EXPECT_EQ(ranking[1].player, "Anna");
    EXPECT_EQ(ranking[1].score, 30);
}

// Records each new-entry window as "game:rank:message", so the test can count how many opened.
struct ShownLists final : RecordsDisplay {
    std::vector<std::string> shown;
    void showNewHiScore(int game, int rank, std::string_view message) override {
        shown.push_back(std::to_string(game) + ":" + std::to_string(rank) + ":" + std::string(message));
    }
};

TEST_F(HiScores, ANewEntryOpensTheWindowUnlessSwitchedOff) {
    PlayerRecords records([] { return 0; });
    ShownLists display;
    records.setDisplay(&display);
    // Rank 0 opens the window once, and its message takes the game name from the settings.
    EXPECT_EQ(records.offerHiScore(s(), 0, "Anna", "01", when, when, 60, 200, true), 0);
    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0], "0:0:Congratulations! Your score has made the Klondike Hi-Scores list!");
    // With the confirmation switched off, a result that still ranks 0 opens no window. A result
    // that does not enter opens none either.
    s().settings.put(setting::ConfirmEnterHiScores, "N");
    EXPECT_EQ(records.offerHiScore(s(), 0, "Anna", "01", when, when, 60, 201, true), 0);
    EXPECT_EQ(records.offerHiScore(s(), 0, "Anna", "01", when, when, 60, -52, false), -1);
    EXPECT_EQ(display.shown.size(), 1u);
}

}  // namespace
}  // namespace tarvelle
