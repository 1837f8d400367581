// The score by game kind, the win test, the end of a game and the clock.
#include <gtest/gtest.h>

#include "engine/EndOfGame.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

class Scoring : public TableFixture {
protected:
    void SetUp() override { useGame(1); }
    // Every card of suit s from ace to king on foundation s.
    void allOnFoundations() {
        for (int suit = 0; suit < 4; ++suit) {
            std::string& f = s().piles.foundations[static_cast<size_t>(suit)];
            f.clear();
            for (int r = 1; r <= 13; ++r) appendCode(f, 13 * suit + r);
        }
    }
};

// Under scoring code "01" the score starts at -52 with nothing on the foundations and reaches 208
// with all 52 cards there, which is -52 + 52 × 5; scoring code "02" gives 0 for the same full
// foundations.
TEST_F(Scoring, FiftyTwoCardsScoreFromMinus52To208) {
    s().settings.put(setting::ScoringCode, "01");
    computeScore(s());
    EXPECT_EQ(currentScore(s()), -52);
    allOnFoundations();
    computeScore(s());
    EXPECT_EQ(currentScore(s()), 208);
    EXPECT_EQ(highestReachableScore(s().rules), 208);
    s().settings.put(setting::ScoringCode, "02");
    computeScore(s());
    EXPECT_EQ(currentScore(s()), 0);
}

// The highest score of a game's rules, by game kind: what parameter 45 must hold.
TEST(HighestScore, FollowsTheScoringOfTheGameKind) {
    // Each row sets seven rule values and gives the highest score expected from them; std::nullopt
    // means highestReachableScore reports no highest score at all.
    struct Case {
        const char* what;
        int kind, cards, foundations, most, secondWaste, tableau, offset;
        std::optional<int> highest;
    };
    // Worked rows: two decks give -104 + 104 × 5 = 416, two foundations of 13 give -52 + 26 × 5 =
    // 78, an offset of 4 lifts 208 to 228, the accordion row is 208 - 5 and the gaps row is 208 -
    // 4 × 5.
    const Case cases[] = {
        {"two decks on eight foundations", 0, 104, 8, 13, 0, 10, 0, 416},
        {"foundations short of the deck", 0, 52, 2, 13, 0, 7, 0, 78},
        {"everything onto the second waste pile", 2, 52, 0, 0, 1, 7, 0, 208},
        {"a score offset", 0, 52, 4, 13, 0, 7, 4, 228},
        {"no poker grid, no score kept", 9, 52, 0, 0, 0, 8, 0, std::nullopt},
        {"the poker grid", 9, 52, 0, 0, 0, 25, 0, 725},
        {"the accordion's last card stays", 19, 52, 0, 0, 1, 1, 0, 203},
        {"the gaps rows", 32, 52, 0, 0, 0, 4, 0, 188},
        {"placed piles", 34, 52, 0, 0, 0, 13, 0, 78},
        {"empty foundations", 41, 52, 8, 13, 0, 0, 0, 88},
        {"ranks by pile", 40, 52, 0, 0, 0, 13, 0, 208},
    };
    // A fresh RuleTable for every row keeps one row's rules out of the next, and the row's label
    // is printed when its check fails.
    for (const Case& c : cases) {
        RuleTable r;
        r.set(rule::GameKind, c.kind);
        r.set(rule::DeckCards, c.cards);
        r.set(rule::Foundations, c.foundations);
        r.set(rule::FoundationMost, c.most);
        r.set(rule::SecondWastePiles, c.secondWaste);
        r.set(rule::TableauPiles, c.tableau);
        r.set(rule::ScoreOffset, c.offset);
        EXPECT_EQ(highestReachableScore(r), c.highest) << c.what;
    }
}

// Adding 3 cards adds 15 points, so -52 becomes -37; under kind 9 the same call leaves -37
// unchanged.
TEST_F(Scoring, AddToScoreCountsFiveACard) {
    s().settings.put(setting::Score, "-52");
    addToScore(s(), 3);
    EXPECT_EQ(currentScore(s()), -37);
    rule(rule::GameKind, 9);
    addToScore(s(), 3);
    EXPECT_EQ(currentScore(s()), -37);
}

// Kind 9 keeps whatever score was stored, here "17", even after computeScore sees every card on
// the foundations.
TEST_F(Scoring, KindNineNeverChangesTheScore) {
    rule(rule::GameKind, 9);
    s().settings.put(setting::Score, "17");
    allOnFoundations();
    computeScore(s());
    EXPECT_EQ(s().settings.get(setting::Score), "17");
}

// Piles 1 to 4 get codes 1, 15, 9 and 4; the expected score is twenty points above the -52 start.
TEST_F(Scoring, KindThirtyFourCountsOnlyTheLeadingRun) {
    rule(rule::GameKind, 34);
    lay(Collection::Tableau, 0, {1});
    lay(Collection::Tableau, 1, {2 + 13});
    lay(Collection::Tableau, 2, {9});
    lay(Collection::Tableau, 3, {4});
    EXPECT_EQ(scoreOf(s()), -52 + 20);
}

// The kinds share one table: each rule() call keeps the cards and counters set earlier. So kind 37
// scores -2 per miss for its two misses plus the 10 from the second waste pile, and kind 41 sees
// those same three cards.
TEST_F(Scoring, OtherKinds) {
    rule(rule::GameKind, 35);
    lay(Collection::StockGroup, kSecondWaste, {1, 2, 3});
    EXPECT_EQ(scoreOf(s()), -52 + 30);
    rule(rule::GameKind, 37);
    s().counters.misses = 2;
    EXPECT_EQ(scoreOf(s()), -52 - 4 + 10);
    rule(rule::GameKind, 41);
    EXPECT_EQ(scoreOf(s()), -52 + 60);
    rule(rule::GameKind, 42);
    lay(Collection::Tableau, 0, {hearts(12), clubs(13), spades(1), spades(5)});
    EXPECT_EQ(scoreOf(s()), -52 + 15);
}

// One win case: its label, the game kind under test and the result winTest must give.
struct WinCase {
    const char* name;
    int kind;
    bool won;
};

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

// Runs the ByGameKind body once for each WinCase, on the Scoring fixture's table.
class WinTest : public Scoring, public ::testing::WithParamInterface<WinCase> {};

// Every tableau pile holds one ace; the stock, waste and reserves are empty.
TEST_P(WinTest, ByGameKind) {
    const WinCase& c = GetParam();
    rule(rule::GameKind, c.kind);
    // Pile k gets code 13 × (k % 4) + 1, plus 52 from pile 5 on; for example k = 5 gives 13 + 1 +
    // 52 = 66.
    for (int k = 0; k < 8; ++k) lay(Collection::Tableau, k, {13 * (k % 4) + 1 + (k >= 4 ? 52 : 0)});
    EXPECT_EQ(winTest(s()), c.won) << c.name;
}

// Only kind 0 counts the eight aces as cards left over; each other kind listed takes this table as
// won.
INSTANTIATE_TEST_SUITE_P(Kinds, WinTest,
                         ::testing::Values(WinCase{"ordinary: cards left on the tableau", 0, false},
                                           WinCase{"kind 9: every pile holds a card", 9, true},
                                           WinCase{"kind 27: every pile holds one card", 27, true},
                                           WinCase{"kind 31: one ace on every pile", 31, true},
                                           WinCase{"kind 21: pile 1 holds at most 4", 21, true},
                                           WinCase{"kind 41: no foundation but the first", 41, true}));

// The kinds that win by cards left where they belong, or by reaching the target score.
TEST_F(Scoring, WinsThatNeedMoreThanAnEmptyTable) {
    // Under kind 41 one card on foundation 1 still wins, but a card on foundation 2 loses.
    rule(rule::GameKind, 41);
    lay(Collection::Foundations, 0, {hearts(5)});
    EXPECT_TRUE(winTest(s()));
    lay(Collection::Foundations, 1, {hearts(6)});
    EXPECT_FALSE(winTest(s()));
    // The gaps game: every row a run from a two, closed by a gap.
    rule(rule::GameKind, 32);
    // Each of the eight rows is hearts 2, hearts 3 and then a gap code 0; swapping row 6's three
    // for a spade breaks its run and loses the game.
    for (int k = 0; k < 8; ++k) lay(Collection::Tableau, k, {hearts(2), hearts(3), 0});
    EXPECT_TRUE(winTest(s()));
    lay(Collection::Tableau, 5, {hearts(2), spades(3), 0});
    EXPECT_FALSE(winTest(s()));
    // The target stays set for every kind in the loop; a score exactly equal to the target wins
    // and one point short does not.
    rule(rule::TargetScore, 100);
    for (const int kind : {34, 35, 36, 37, 39, 40, 42}) {
        rule(rule::GameKind, kind);
        s().settings.put(setting::Score, "100");
        EXPECT_TRUE(winTest(s())) << "kind " << kind;
        s().settings.put(setting::Score, "99");
        EXPECT_FALSE(winTest(s())) << "kind " << kind;
    }
}

// One scoring case: the kind, the match and miss counters, how many cards go on the second waste
// pile, the tableau rows and the expected score.
struct ScoreCase {
    const char* name;
    int kind;
    int matches, misses, secondWaste;
    std::vector<std::vector<int>> tableau;  // bottom first, 0 a gap
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class ScoreByKind : public Scoring, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreByKind, FromTheTable) {
    const ScoreCase& c = GetParam();
    rule(rule::GameKind, c.kind);
    s().settings.put(setting::ScoringCode, "01");
    // The counters are written straight into the state rather than played, so the score comes from
    // them alone.
    s().counters.matches = c.matches;
    s().counters.misses = c.misses;
    // Kind 36 counts the run turned from the ace, which reserve 1 records.
    if (c.kind == 36)
        for (int r = 1; r <= c.matches; ++r) appendCode(s().piles.reserves[0], r);
    std::string& second = s().piles.secondWaste();
    // Second-waste cards take codes 27, 28 and so on, one per count.
    for (int n = 1; n <= c.secondWaste; ++n) appendCode(second, 26 + n);
    for (size_t k = 0; k < c.tableau.size(); ++k) {
        std::string& pile = s().piles.tableau[k];
        for (int card : c.tableau[k]) appendCode(pile, card);
    }
    EXPECT_EQ(scoreOf(s()), c.score);
}

// Test names come from the kind alone, so no two cases may share a kind. Worked: kind 36 gives 3 ×
// 15 - 52 - 2 = -9, and kind 39 puts 4 cards away as two pairs, 2 × 7 = 14.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScoreByKind,
    ::testing::Values(ScoreCase{"ordinary: five a card on the discard pile as on a foundation", 0, 0, 0, 4, {}, -52 + 20},
                      ScoreCase{"kind 32: five a card of each run from a two", 32, 0, 0, 0,
                                {{hearts(2), hearts(3), hearts(4), 0}, {clubs(2), spades(3), 0}, {hearts(5), 0}}, -52 + 20},
                      ScoreCase{"kind 36: fifteen a match, one off a miss", 36, 3, 2, 0, {}, 45 - 52 - 2},
                      ScoreCase{"kind 38: ten a match", 38, 3, 2, 0, {}, -52 + 30},
                      ScoreCase{"kind 39: seven a pair put away, one off a miss", 39, 0, 2, 4, {}, -52 - 2 + 14},
                      ScoreCase{"kind 40: five a card on the pile of its rank", 40, 0, 0, 0,
                                {{hearts(1), clubs(5)}, {clubs(2), hearts(2)}, {hearts(9)}}, -52 + 15}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// The ordinary game on an empty table is won. A reserve card blocks the win, and so does a gap
// code 0 on pile 3, yet kind 4 wins with that gap still there.
TEST_F(Scoring, TheOrdinaryGameIsWonWithAnEmptyTable) {
    EXPECT_TRUE(winTest(s()));
    lay(Collection::Reserves, 0, {1});
    EXPECT_FALSE(winTest(s()));
    s().piles.reserves[0].clear();
    lay(Collection::Tableau, 2, {0});
    EXPECT_FALSE(winTest(s()));
    rule(rule::GameKind, 4);
    EXPECT_TRUE(winTest(s()));
}

class Ending : public Scoring {};

// A score of 120 against a target of 100 makes endOfGame return true while the Won flag stays
// clear. The second call returns false because the game has already ended.
TEST_F(Ending, ATargetScoreDecidesTheResultAlsoWhenThePlayerQuits) {
    rule(rule::TargetScore, 100);
    s().settings.put(setting::Score, "120");
    EXPECT_TRUE(endOfGame(s()));
    EXPECT_FALSE(s().flags[Flag::InProgress]);
    EXPECT_TRUE(s().flags[Flag::Ended]);
    EXPECT_FALSE(s().flags[Flag::Won]);
    EXPECT_FALSE(s().flags[Flag::ClockRunning]);
    EXPECT_FALSE(endOfGame(s()));
}

// The memory games (kinds 36 to 39) show their result window at the end; no other kind does.
TEST_F(Ending, OnlyTheMemoryGamesShowTheirResult) {
    struct Case {
        int kind;
        int pointsPerMatch;  // 0: no result window
    };
    // For each kind the host's result list is emptied and InProgress is set again, because the
    // previous endOfGame cleared it.
    for (const Case c : {Case{35, 0}, Case{36, 15}, Case{37, 10}, Case{38, 10}, Case{39, 7}, Case{40, 0}}) {
        engine.host.memoryResults.clear();
        rule(rule::GameKind, c.kind);
        s().flags.set(Flag::InProgress);
        s().counters.misses = 3;
        endOfGame(s());
        // A points value of 0 marks a kind that must add no result window.
        if (c.pointsPerMatch == 0) {
            EXPECT_TRUE(engine.host.memoryResults.empty()) << "kind " << c.kind;
            continue;
        }
        ASSERT_EQ(engine.host.memoryResults.size(), 1u) << "kind " << c.kind;
        EXPECT_EQ(engine.host.memoryResults[0].pointsPerMatch, c.pointsPerMatch) << "kind " << c.kind;
        EXPECT_EQ(engine.host.memoryResults[0].misses, 3) << "kind " << c.kind;
    }
}

// With a card left on the tableau the game ends lost: the result is false, but Ended is still set.
TEST_F(Ending, AnUnwonGameEndsLost) {
    lay(Collection::Tableau, 0, {1});
    EXPECT_FALSE(endOfGame(s()));
    EXPECT_TRUE(s().flags[Flag::Ended]);
}

// What the end of a game hands to the player's records.
struct RecordsSeen final : GameRecords {
    std::string calls;
    int gameId = 0;
    int score = 0;
    void recordGameInLog(EngineState&, bool won, int, const LocalTime&, const LocalTime&) override {
        calls += won ? "log:won " : "log:lost ";
    }
    void updateStatistics(EngineState&, bool won) override { calls += won ? "stats:won " : "stats:lost "; }
    int offerHiScore(EngineState&, int id, std::string_view, std::string_view, const LocalTime&, const LocalTime&,
                     int, int points, bool won) override {
        calls += won ? "hiscore:won" : "hiscore:lost";
        gameId = id;
        score = points;
        return -1;
    }
};

TEST_F(Ending, TheResultGoesToThePlayersRecordsOnce) {
    RecordsSeen records;
    // The records object is local to the test, so it must outlive every endOfGame call made here.
    s().records = &records;
    s().settings.put(setting::GameId, "0001");
    allOnFoundations();
    s().flags.set(Flag::Won);
    computeScore(s());
    EXPECT_TRUE(endOfGame(s()));
    // The log comes first, then the statistics, then the high-score offer; the GameId setting
    // "0001" arrives as 1.
    EXPECT_EQ(records.calls, "log:won stats:won hiscore:won");
    EXPECT_EQ(records.gameId, 1);
    EXPECT_EQ(records.score, currentScore(s()));
    // The second endOfGame adds nothing to calls, so the records are written only once per game.
    EXPECT_FALSE(endOfGame(s()));
    EXPECT_EQ(records.calls, "log:won stats:won hiscore:won");
}

TEST_F(Ending, TheSnapshotFileGoesWithTheGame) {
    // The snapshot file is created in the engine's folder and named in the settings, and
    // undoToSnapshot is set; ending the game deletes the file and clears both.
    const std::string snapshot = engine.folder.file("~so1.tmp");
    engine.folder.write("~so1.tmp", "x");
    s().settings.put(setting::SnapshotFile, snapshot);
    s().commands.undoToSnapshot = true;
    endOfGame(s());
    EXPECT_FALSE(files::exists(snapshot));
    EXPECT_EQ(s().settings.get(setting::SnapshotFile), "");
    EXPECT_FALSE(s().commands.undoToSnapshot);
}

// A won game quits with no question. An unwon one asks "Quit this game?" and refuses when the host
// disagrees, and during the winning animation the quit is refused as well.
TEST_F(Ending, QuittingAWonGameAsksNothing) {
    s().settings.put(setting::ConfirmQuitGame, "Y");
    s().flags.set(Flag::Won);
    const size_t shown = engine.host.messages.size();
    EXPECT_TRUE(confirmQuit(s()));
    EXPECT_EQ(engine.host.messages.size(), shown);
    s().flags.clear(Flag::Won);
    engine.host.agree = false;
    EXPECT_FALSE(confirmQuit(s()));
    EXPECT_EQ(engine.host.messages.back().text, "Quit this game?");
    s().flags.set(Flag::WinningAnimation);
    EXPECT_FALSE(confirmQuit(s()));
}

// clockText writes h:mm:ss. elapsedSeconds reads "1:02:03" as 3600 + 120 + 3 = 3723 and gives 0
// for a text of two fields or one that is not numeric.
TEST(Clock, LabelsAndSeconds) {
    EXPECT_EQ(clockText(0), "0:00:00");
    EXPECT_EQ(clockText(3 * 3600 + 7 * 60 + 9), "3:07:09");
    EXPECT_EQ(elapsedSeconds("1:02:03"), 3723);
    EXPECT_EQ(elapsedSeconds("12:00"), 0);
    EXPECT_EQ(elapsedSeconds("a:b:c"), 0);
}

// The host's ticks count milliseconds. Five seconds run before the pause, the 60 seconds spent
// paused are dropped and 2 more follow the resume, so the clock shows 7 seconds.
TEST_F(Ending, PausingMovesTheClockStartOn) {
    s().clock.start = engine.host.ticks;
    s().flags.set(Flag::ClockRunning);
    engine.host.ticks += 5000;
    pauseClock(s());
    EXPECT_EQ(s().clock.elapsedText, "0:00:05");
    engine.host.ticks += 60000;
    resumeClock(s());
    engine.host.ticks += 2000;
    updateClock(s());
    EXPECT_EQ(s().clock.elapsedText, "0:00:07");
}

}  // namespace
}  // namespace tarvelle
