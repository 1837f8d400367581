// The gaps game, the memory games and the poker grid.
#include <gtest/gtest.h>

#include "engine/AutoMoves.h"
#include "engine/PlayerMoves.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/SpecialFamilies.h"
#include "engine/Undo.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

// Game number that the Special fixture passes to useGame, so every test in this file starts from
// it. Each fixture then overrides the rules its family needs, so the cases depend on those
// overrides rather than on the game's own settings.
constexpr int kGolf = 7;

// Base fixture for the special families. It loads one game, turns off the win by clearing the
// tableau, lifts the tableau pile limit (-1 sets no limit, as the limit test in the legality file
// shows) and sets the in-progress flag before any test body runs.
class Special : public TableFixture {
protected:
    void SetUp() override {
        useGame(kGolf);
        rule(rule::WonWhenTableauCleared, 0);
        rule(rule::TableauMost, -1);
        s().flags.set(Flag::InProgress);
    }
    // Rebuilds row p from scratch, so laying a row a second time replaces it rather than extending
    // it; the win check below relies on that. Each real card is turned face up with '1', while gap
    // codes are written into the row with no face flag.
    void layRow(int p, std::initializer_list<int> cards) {
        std::string& row = s().piles.tableau[static_cast<size_t>(p)];
        row.clear();
        for (int c : cards) {
            appendCode(row, c);
            if (c != kGap) s().cards.setFaceFlag(c, '1');
        }
    }
};

// --- The gaps game -------------------------------------------------------------------

class Gaps : public Special {
protected:
    void SetUp() override {
        Special::SetUp();
        // Kind 32 with two rows. Fan 9 lays a row out as fixed places (see the row test in the
        // hit-test file), so a gap keeps its place and the index j counts gaps as well as cards.
        rule(rule::GameKind, 32);
        rule(rule::TableauPiles, 2);
        rule(rule::TableauFan, 9);
    }
};

// Row 0 is gap, 5♥, 2♠, gap; row 1 is 3♠, 2♥, 4♥, gap. A gap in the first place takes any two and
// nothing else. Any other gap takes only the card one rank above its left neighbour in the same
// suit: the gap after 2♠ wants 3♠, the gap after 4♥ wants 5♥.
TEST_F(Gaps, ACardEntersAGapAfterItsPredecessorATwoOnlyTheFirstPlace) {
    layRow(0, {kGap, hearts(5), spades(2), kGap});
    layRow(1, {spades(3), hearts(2), hearts(4), kGap});
    struct Case {
        int card, p, j;
        bool takes;
    };
    // Fields are card, row, place, expected. The refusals cover a two after a non-gap neighbour, a
    // five into a first place, a target place that holds a card (row 0 place 1 holds 5♥) and a
    // card of the wrong suit after 2♠.
    const Case cases[] = {
        {spades(2), 0, 0, true},  {hearts(2), 0, 0, true},  {spades(2), 0, 3, false}, {spades(2), 1, 3, false},
        {spades(3), 0, 3, true},  {hearts(5), 1, 3, true},  {hearts(5), 0, 0, false}, {spades(3), 0, 1, false},
        {hearts(4), 0, 3, false},
    };
    // The streamed card code, row and place name the failing case.
    for (const Case& c : cases) EXPECT_EQ(gapTakes(s(), c.card, c.p, c.j), c.takes) << c.card << " " << c.p << c.j;
    // A drop goes only where a position takes the card; a refused card goes back.
    EXPECT_FALSE(playerMove(s(), hearts(4), "Fila1"));
    // 'Fila1' is row 0; the only gap that takes 3♠ is row 0's last place, after 2♠.
    ASSERT_TRUE(playerMove(s(), spades(3), "Fila1"));
    EXPECT_EQ(codesOf(s().piles.tableau[0]), (std::vector<int>{kGap, hearts(5), spades(2), spades(3)}));
    // The moved card leaves a gap in its old place, so row 1 now starts with a gap and its first
    // place is open to a two.
    EXPECT_EQ(codesOf(s().piles.tableau[1]), (std::vector<int>{kGap, hearts(2), hearts(4), kGap}));
    // Only the accepted drop adds an undo step; the refused 4♥ left the log untouched.
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    // The gaps are now row 0 place 0, row 1 place 0 and row 1 place 3. 5♥ fits only after 4♥ in
    // row 1, and each two fits either first place. The list runs over the cards in row order and,
    // for each card, over its target rows in order. 3♠ and 4♥ have no gap open to them.
    const std::vector<LegalMove> legal{{hearts(5), "Fila2"}, {spades(2), "Fila1"}, {spades(2), "Fila2"},
                                       {hearts(2), "Fila1"}, {hearts(2), "Fila2"}};
    EXPECT_EQ(legalMoves(s()), legal);
}

TEST_F(Gaps, TheRightPressFindsTheFirstGapAndTheRowsWin) {
    layRow(0, {hearts(2), hearts(3), kGap});
    layRow(1, {kGap, spades(2), clubs(4)});
    // The right press puts 2♠ into the first gap that takes it. Row 0's gap follows 3♥ and wants
    // 4♥, so 2♠ goes to row 1's first place.
    ASSERT_TRUE(playerRightClick(s(), spades(2)));
    EXPECT_EQ(codesOf(s().piles.tableau[1]), (std::vector<int>{spades(2), kGap, clubs(4)}));
    // No gap takes 4♣: row 0's gap wants 4♥ and row 1's gap, after 2♠, wants 3♠.
    EXPECT_FALSE(playerRightClick(s(), clubs(4)));
    // The score starts at -52 and each card in order from a row's first place adds 5. Row 0 holds
    // 2♥ 3♥ (10) and row 1 holds 2♠ (5), giving -37; 4♣ adds nothing because a gap breaks row 1.
    EXPECT_EQ(currentScore(s()), -52 + 5 * 2 + 5 * 1);
    EXPECT_FALSE(winTest(s()));
    // With 4♣ gone, each row runs unbroken from its two and only gaps follow, which is enough to
    // win.
    layRow(1, {spades(2), kGap});
    EXPECT_TRUE(winTest(s()));
}

// --- The memory games ------------------------------------------------------------

class Memory : public Special {
protected:
    void SetUp() override {
        Special::SetUp();
        rule(rule::TableauPiles, 2);
        rule(rule::TableauFan, 9);
        // The target score is raised for every memory test; the scores checked below stay far
        // under it.
        rule(rule::TargetScore, 1000);
    }
    // Lays a row as layRow does and then turns each listed card face down, so a press is what
    // reveals a card.
    void layDown(int p, std::initializer_list<int> cards) {
        layRow(p, cards);
        for (int c : cards) faceDown(c);
    }
};

TEST_F(Memory, TwinsMatchInKindThirtySevenRanksInKindThirtyNine) {
    struct Case {
        int kind, first, second;
        bool match;
    };
    // Kind 37 pairs only the same card from the two decks (code plus 52); kind 39 pairs any two
    // cards of one rank.
    const Case cases[] = {
        {37, hearts(1), hearts(1) + 52, true},
        {37, hearts(1), spades(1), false},
        {39, hearts(1), spades(1), true},
        {39, hearts(1), hearts(2), false},
    };
    for (const Case& c : cases) {
        rule(rule::GameKind, c.kind);
        // State carries over between loop rounds, so the pairs' destination and the miss counter
        // are reset here, and both rows are relaid face down below.
        s().piles.secondWaste().clear();
        s().counters.misses = 0;
        layDown(0, {c.first, clubs(9)});
        layDown(1, {c.second, clubs(10)});
        // The first press turns its card up and leaves it up while waiting for the second.
        ASSERT_TRUE(playerSelect(s(), c.first));
        EXPECT_FALSE(s().cards.isFaceDown(c.first));
        ASSERT_TRUE(playerSelect(s(), c.second));
        // A match sends both cards to the second waste and leaves a gap where the first one lay. A
        // miss adds one to the counter and turns both cards back down, as the branch below checks.
        EXPECT_EQ(cardsIn(s().piles.secondWaste()), c.match ? 2 : 0) << c.kind << " " << c.first << " " << c.second;
        EXPECT_EQ(s().counters.misses, c.match ? 0 : 1);
        if (c.match) {
            EXPECT_EQ(codesOf(s().piles.tableau[0]), (std::vector<int>{kGap, clubs(9)}));
        } else {
            EXPECT_TRUE(s().cards.isFaceDown(c.first));
            EXPECT_TRUE(s().cards.isFaceDown(c.second));
        }
    }
}

TEST_F(Memory, AceToKingMissesOnATwoFirstAndUndoTakesTheMissBack) {
    // Kind 36 asks for an ace first, so pressing the two counts as a miss even though a matching
    // card would follow later.
    rule(rule::GameKind, 36);
    layDown(0, {hearts(2), clubs(1)});
    layDown(1, {spades(3)});
    ASSERT_TRUE(playerSelect(s(), hearts(2)));
    EXPECT_TRUE(s().piles.reserves[0].empty());
    EXPECT_EQ(s().counters.misses, 1);
    EXPECT_TRUE(s().cards.isFaceDown(hearts(2)));
    // The score starts at -52 and each miss takes one off.
    EXPECT_EQ(currentScore(s()), -52 - 1);
    // Undo takes the miss counter back to zero, and redo counts the miss again, so the counter is
    // part of the recorded step.
    ASSERT_TRUE(undo(s(), true));
    EXPECT_EQ(s().counters.misses, 0);
    ASSERT_TRUE(redo(s(), true));
    EXPECT_EQ(s().counters.misses, 1);
    // Ace then two go up reserve 0 in order, and each placed card adds 15: 30 - 52 - 1 = -23.
    ASSERT_TRUE(playerSelect(s(), clubs(1)));
    ASSERT_TRUE(playerSelect(s(), hearts(2)));
    EXPECT_EQ(codesOf(s().piles.reserves[0]), (std::vector<int>{clubs(1), hearts(2)}));
    EXPECT_EQ(currentScore(s()), 15 * 2 - 52 - 1);
    // A face-up card takes no press; the last face-down card ends the game.
    EXPECT_FALSE(playerSelect(s(), clubs(1)));
    ASSERT_TRUE(playerSelect(s(), spades(3)));
    EXPECT_TRUE(s().flags[Flag::Ended]);
}

TEST_F(Memory, ForgetMeNotHidesTheFoundationsAndPlacesTheTwins) {
    rule(rule::GameKind, 38);
    // Twelve piles and two foundations with two decks; all twelve piles are emptied below so the
    // twins placed by the step have room.
    rule(rule::TableauPiles, 12);
    rule(rule::Foundations, 2);
    rule(rule::DeckCards, 104);
    for (int k = 0; k < 12; ++k) lay(Collection::Tableau, k, {});
    lay(Collection::Foundations, 0, {hearts(4)});
    lay(Collection::Foundations, 1, {spades(9)});
    lay(Collection::StockGroup, kStock, {hearts(4) + 52, clubs(2), spades(9) + 52});
    // The step is due while a foundation's bottom card is face up.
    ASSERT_TRUE(timedStepWouldRun(s()));
    kind38TimedStep(s());
    EXPECT_TRUE(s().cards.isFaceDown(hearts(4)));
    EXPECT_TRUE(s().cards.isFaceDown(spades(9)));
    // Only the two twins leave the stock; 2♣ matches no foundation card and stays.
    EXPECT_EQ(codesOf(s().piles.stock()), std::vector<int>{clubs(2)});
    const auto twin = pileOf(s(), hearts(4) + 52);
    ASSERT_TRUE(twin);
    // The twin lands in one of the last two of the twelve piles.
    EXPECT_GE(twin->slot, 10);
    // The single timed step leaves two undo steps in the log.
    EXPECT_EQ(s().undoLog.stepCount(), 2);
    // Once: the foundation's bottom card is face down now.
    EXPECT_FALSE(timedStepWouldRun(s()));
}

TEST_F(Memory, ForgetMeNotCountsTheTwinsPlacedUnderTheirFoundations) {
    rule(rule::GameKind, 38);
    rule(rule::TableauPiles, 10);
    rule(rule::Foundations, 10);
    rule(rule::DeckCards, 104);
    // Ten face-down foundations hold the hearts from ace to ten, one each.
    for (int f = 0; f < 10; ++f) {
        lay(Collection::Foundations, f, {hearts(f + 1)});
        faceDown(hearts(f + 1));
    }
    // The twins on piles 1 to 9 in order, the tenth place holds a stranger.
    for (int k = 0; k < 9; ++k) lay(Collection::Tableau, k, {hearts(k + 1) + 52});
    lay(Collection::Tableau, 9, {});
    // Laying pile 6 again replaces its twin with a stranger, so piles 1 to 9 hold eight twins
    // under their foundations.
    lay(Collection::Tableau, 5, {clubs(6) + 52});
    lay(Collection::Tableau, 9, {spades(1)});
    kind38CompletionCheck(s());
    // Eight matches at 10 each lift the two-deck start of -104 to -24, and the matched foundations
    // are turned face up.
    EXPECT_EQ(s().counters.matches, 8);
    EXPECT_EQ(currentScore(s()), -104 + 80);
    EXPECT_FALSE(s().cards.isFaceDown(hearts(3)));
    EXPECT_TRUE(s().flags[Flag::Ended]);
}

// --- Poker ----------------------------------------------------------------------------

TEST(PokerHand, NamesAndPoints) {
    struct Case {
        std::array<int, 5> cards;
        int points;
        const char* name;
    };
    // Points by hand: pair 2, two pair 5, three of a kind 10, straight 15, flush 20, full house
    // 25, four of a kind 50, straight flush 75, royal flush 100, nothing 0 with an empty name.
    // A-2-3-4-K of one suit counts as a straight flush, but the same ranks in mixed suits score
    // nothing at all.
    const Case cases[] = {
        {{hearts(1), hearts(2), hearts(3), hearts(4), hearts(13)}, 75, "Straight Flush"},
        {{hearts(1), clubs(2), hearts(3), hearts(4), hearts(13)}, 0, ""},
        {{spades(10), spades(11), spades(12), spades(13), spades(1)}, 100, "Royal Flush"},
        {{spades(10), hearts(11), spades(12), spades(13), spades(1)}, 15, "Straight"},
        {{spades(5), hearts(6), spades(7), clubs(8), spades(9)}, 15, "Straight"},
        {{spades(5), spades(6), spades(7), spades(8), spades(9)}, 75, "Straight Flush"},
        {{spades(2), spades(6), spades(7), spades(8), spades(9)}, 20, "Flush"},
        {{spades(2), hearts(2), clubs(2), diamonds(2), spades(9)}, 50, "Four of a Kind"},
        {{spades(2), hearts(2), clubs(2), diamonds(9), spades(9)}, 25, "Full House"},
        {{spades(2), hearts(2), clubs(2), diamonds(9), spades(8)}, 10, "Three of a Kind"},
        {{spades(2), hearts(2), clubs(8), diamonds(9), spades(8)}, 5, "Two Pair"},
        {{spades(2), hearts(2), clubs(7), diamonds(9), spades(8)}, 2, "One Pair"},
        {{spades(2), hearts(3), clubs(4), diamonds(5), spades(7)}, 0, ""},
    };
    // A hand compares equal only when both its points and its name match.
    for (const Case& c : cases) EXPECT_EQ(evaluatePokerHand(c.cards), (PokerHand{c.points, c.name})) << c.name;
}

// Kind 9 with 25 piles forms a five-by-five grid: row 1 is places 0-4 and column 1 is places 0, 5,
// 10, 15 and 20.
TEST_F(Special, TheCardThatCompletesARowAndAColumnScoresBoth) {
    rule(rule::GameKind, 9);
    rule(rule::TableauPiles, 25);
    for (int k = 0; k < 25; ++k) lay(Collection::Tableau, k, {});
    // Row 1 holds four aces, column 1 four twos; the card at their corner completes both.
    const int aces[] = {hearts(1), clubs(1), spades(1), diamonds(1)};
    const int twos[] = {hearts(2), clubs(2), spades(2), diamonds(2)};
    for (int i = 0; i < 4; ++i) {
        lay(Collection::Tableau, 1 + i, {aces[i]});
        lay(Collection::Tableau, 5 * (1 + i), {twos[i]});
    }
    // Before the corner is filled, no row or column holds five cards, so nothing scores.
    EXPECT_EQ(scorePokerGrid(s(), 0).total, 0);
    lay(Collection::Tableau, 0, {spades(13)});
    const PokerScore score = scorePokerGrid(s(), spades(13));
    // K♠ with the four aces is four of a kind (50), and with the four twos it is four of a kind
    // again (50), for 100 in total.
    EXPECT_EQ(score.total, 100);
    // The row hand is listed before the column hand, each with the five places it covers.
    ASSERT_EQ(score.placed.size(), 2u);
    EXPECT_EQ(score.placed[0].hand.name, "Four of a Kind");
    EXPECT_EQ(score.placed[0].places, (std::array<int, 5>{0, 1, 2, 3, 4}));
    EXPECT_EQ(score.placed[1].places, (std::array<int, 5>{0, 5, 10, 15, 20}));
    // The score follows the grid; the game is won once every place holds a card.
    updatePokerScore(s());
    EXPECT_EQ(currentScore(s()), 100);
    // Sixteen places are still empty, so the full score does not win.
    EXPECT_FALSE(s().flags[Flag::Won]);
}

}  // namespace
}  // namespace tarvelle
