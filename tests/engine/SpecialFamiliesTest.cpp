// The press rules of the games that play tableau cards onto the second waste
// pile, and the removal of complete runs of thirteen to their foundations.
#include <gtest/gtest.h>

#include "engine/PlayerMoves.h"
#include "engine/Scoring.h"
#include "engine/SpecialFamilies.h"
#include "engine/Undo.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

// The game number handed to useGame for the Golf tests below; kSpider plays the same part for the
// complete-run tests.
constexpr int kGolf = 7;
constexpr int kSpider = 3;

// One row of the press table: kind goes into rule::GameKind, discardTop is laid on the second
// waste over a ten of clubs, card is laid on tableau pile 1 over a jack of diamonds, and expected
// is what a left press on that pile must return.
struct PressCase {
    const char* name;
    int kind;
    int discardTop;  // 0: the second waste pile is empty
    int card;
    PressRule expected;
};

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

// Read together, the rows say: kind 2 takes one rank up or down in any suit, refuses the same rank
// or a two-rank gap, and does not wrap between ace and king; kind 15 wraps both ways; kind 12
// takes a king on an ace and one up but not three up; kind 0 has no rule of its own.
const PressCase kPressCases[] = {
    {"one up, another suit", 2, hearts(5), spades(6), PressRule::Taken},
    {"one down", 2, hearts(5), clubs(4), PressRule::Taken},
    {"two up", 2, hearts(5), hearts(7), PressRule::Refused},
    {"same rank", 2, hearts(5), diamonds(5), PressRule::Refused},
    {"ace on a two", 2, clubs(2), hearts(1), PressRule::Taken},
    {"queen on a king", 2, clubs(13), hearts(12), PressRule::Taken},
    {"ace on a king, kind 2", 2, clubs(13), hearts(1), PressRule::Refused},
    {"king on an ace, kind 2", 2, clubs(1), hearts(13), PressRule::Refused},
    {"ace on a king, kind 15", 15, clubs(13), hearts(1), PressRule::Taken},
    {"king on an ace, kind 15", 15, clubs(1), hearts(13), PressRule::Taken},
    {"two up, kind 15", 15, clubs(1), hearts(3), PressRule::Refused},
    {"king on an ace, kind 12", 12, clubs(1), spades(13), PressRule::Taken},
    {"one up, kind 12", 12, clubs(8), spades(9), PressRule::Taken},
    {"three up, kind 12", 12, clubs(8), spades(11), PressRule::Refused},
    {"an empty discard pile takes any card", 2, 0, spades(9), PressRule::Taken},
    {"an ordinary kind has no press rule", 0, hearts(5), spades(6), PressRule::Generic},
};

class DiscardPilePress : public TableFixture, public ::testing::WithParamInterface<PressCase> {
protected:
    // Golf supplies the second waste pile; each case then swaps in its own kind.
    void SetUp() override { useGame(kGolf); }
};

TEST_P(DiscardPilePress, TheSecondWastesTopCardDecides) {
    const PressCase& c = GetParam();
    rule(rule::GameKind, c.kind);
    // Turned off so the kind's rank rule alone decides; with Golf's own setting a king on the
    // discard pile refuses even a queen, as NothingFollowsAKing shows.
    rule(rule::DiscardClosedByKing, 0);
    // With discardTop 0 nothing is laid and the pile stays as the fixture left it, which the table
    // treats as empty; otherwise the ten beneath shows that only the top card is compared.
    if (c.discardTop != 0) lay(Collection::StockGroup, kSecondWaste, {clubs(10), c.discardTop});
    lay(Collection::Tableau, 0, {diamonds(11), c.card});
    // "Fila1" is the key of tableau pile 1, the one laid at index 0; the false asks about the left
    // button.
    EXPECT_EQ(specialPressRule(s(), c.card, "Fila1", false), c.expected);
    // A covered card never counts, and the right button keeps its own meaning.
    if (c.kind != 0) {
        EXPECT_EQ(specialPressRule(s(), diamonds(11), "Fila1", false), PressRule::Nothing);
        EXPECT_EQ(specialPressRule(s(), c.card, "Fila1", true), PressRule::Generic);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DiscardPilePress, ::testing::ValuesIn(kPressCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

class GolfPlay : public TableFixture {
protected:
    void SetUp() override { useGame(kGolf); }
};

TEST_F(GolfPlay, AClickOnATopCardPlaysItOntoTheDiscardPileAsOneStep) {
    lay(Collection::StockGroup, kSecondWaste, {hearts(5)});
    lay(Collection::StockGroup, kStock, {clubs(2)});
    lay(Collection::Tableau, 0, {spades(9), diamonds(6)});
    lay(Collection::Tableau, 1, {clubs(7)});
    // Only pile 1 can be clicked: its six of diamonds is one up from the five of hearts, while
    // pile 2's seven is two away; the stock is listed because it still holds a card.
    EXPECT_EQ(legalClicks(s()), (std::vector<std::string>{"Mazzo", "Fila1"}));
    ASSERT_TRUE(playerClick(s(), "Fila1"));
    EXPECT_EQ(topCard(s().piles.secondWaste()), diamonds(6));
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    // Now the seven of clubs fits, and a refused press beeps and changes nothing.
    const int beeps = engine.host.beeps;
    // Pile 1's top is now the nine of spades, three ranks from the six on the discard pile.
    EXPECT_FALSE(playerClick(s(), "Fila1"));
    EXPECT_EQ(engine.host.beeps, beeps + 1);
    ASSERT_TRUE(playerClick(s(), "Fila2"));
    // One undo takes back only the seven's press, leaving the earlier six where it went.
    ASSERT_TRUE(undo(s()));
    EXPECT_EQ(topCard(s().piles.secondWaste()), diamonds(6));
    EXPECT_EQ(codesOf(s().piles.tableau[1]), std::vector<int>{clubs(7)});
}

// Golf's own rules are kept here, so a king on the discard pile closes it to every card, while a
// king may still go on a queen.
TEST_F(GolfPlay, NothingFollowsAKing) {
    struct Case {
        int discardTop, card;
        PressRule expected;
    };
    const Case cases[] = {
        {clubs(13), hearts(12), PressRule::Refused},
        {clubs(13), hearts(1), PressRule::Refused},
        {clubs(12), hearts(13), PressRule::Taken},
        {clubs(12), hearts(11), PressRule::Taken},
    };
    for (const Case& c : cases) {
        // Both piles are laid afresh for each case, so the cases do not build on each other.
        lay(Collection::StockGroup, kSecondWaste, {c.discardTop});
        lay(Collection::Tableau, 0, {c.card});
        EXPECT_EQ(specialPressRule(s(), c.card, "Fila1", false), c.expected)
            << c.card << " on " << c.discardTop;
    }
}

// rule35 is rule::WonWhenTableauCleared; the stock keeps two cards in every case, so only the
// cleared tableau with the rule on counts as a win.
TEST_F(GolfPlay, ClearingTheTableauWinsWithCardsLeftInTheStock) {
    struct Case {
        int rule35;
        bool cardLeftOnTableau;
        bool won;
    };
    for (const Case c : {Case{1, false, true}, Case{1, true, false}, Case{0, false, false}}) {
        rule(rule::WonWhenTableauCleared, c.rule35);
        lay(Collection::StockGroup, kStock, {clubs(2), spades(9)});
        lay(Collection::StockGroup, kSecondWaste, {hearts(5)});
        // Both piles are emptied on each pass, so the queen from the case before is gone.
        lay(Collection::Tableau, 0, {});
        lay(Collection::Tableau, 1, {});
        if (c.cardLeftOnTableau) lay(Collection::Tableau, 1, {spades(12)});
        EXPECT_EQ(winTest(s()), c.won) << "rule 35 = " << c.rule35 << ", card left " << c.cardLeftOnTableau;
    }
}

TEST_F(GolfPlay, TheLastCardEndsTheGameAsWon) {
    lay(Collection::StockGroup, kSecondWaste, {hearts(5)});
    lay(Collection::Tableau, 0, {diamonds(6)});
    ASSERT_TRUE(playerClick(s(), "Fila1"));
    EXPECT_TRUE(winTest(s()));
    // Winning on a press also closes the game: Ended is set and InProgress cleared.
    EXPECT_TRUE(s().flags[Flag::Ended]);
    EXPECT_FALSE(s().flags[Flag::InProgress]);
}

// --- Complete runs ------------------------------------------------------------------

// A run of one suit from the king at the bottom to the ace at the top.
std::vector<int> runOf(int (*suit)(int), bool kingOnTop = false) {
    std::vector<int> run;
    // Without kingOnTop the king comes first, at index 0; with it the rank is 14 - r, so r = 13
    // gives the ace first and r = 1 the king last.
    for (int r = 13; r >= 1; --r) run.push_back(suit(kingOnTop ? 14 - r : r));
    return run;
}

class CompleteRun : public TableFixture {
protected:
    void SetUp() override { useGame(kSpider); }
    // Clears the pile before appending, so put replaces a pile's cards in any collection,
    // foundations included.
    void put(Collection c, int slot, const std::vector<int>& cards) {
        s().piles.pile(c, slot)->clear();
        for (int card : cards) appendCardToSlot(s(), c, slot, card, '1');
    }
    void layRun(int k, const std::vector<int>& cards) { put(Collection::Tableau, k, cards); }
    int onFoundation(int f) { return cardsIn(s().piles.foundations[static_cast<size_t>(f)]); }
};

TEST_F(CompleteRun, TheMoveThatCompletesARunSendsItToTheFirstEmptyFoundation) {
    // Foundation 1 is already taken by a hearts run, so the spade run must pass over it to
    // foundation 2, index 1.
    put(Collection::Foundations, 0, runOf(hearts));
    // The clubs four lies beneath the spades from king to two; the ace dropped onto them completes
    // the thirteen.
    std::vector<int> pile{clubs(4)};
    for (int card : runOf(spades)) pile.push_back(card);
    pile.pop_back();  // the ace comes from pile 2
    layRun(0, pile);
    // Face down so the test can see it turned up once the run leaves.
    faceDown(clubs(4));
    lay(Collection::Tableau, 1, {diamonds(9), spades(1)});
    ASSERT_TRUE(playerMove(s(), spades(1), "Fila1"));
    EXPECT_EQ(onFoundation(1), 13);
    EXPECT_EQ(bottomCard(s().piles.foundations[1]), spades(1));
    EXPECT_EQ(topCard(s().piles.foundations[1]), spades(13));
    // The card below the run turned up, and all of it was one move.
    EXPECT_EQ(codesOf(s().piles.tableau[0]), std::vector<int>{clubs(4)});
    EXPECT_FALSE(s().cards.isFaceDown(clubs(4)));
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    ASSERT_TRUE(undo(s()));
    EXPECT_EQ(onFoundation(1), 0);
    // Undo brings back the clubs four and the twelve spades; the ace goes back to pile 2.
    EXPECT_EQ(cardsIn(s().piles.tableau[0]), 13);
    EXPECT_EQ(topCard(s().piles.tableau[1]), spades(1));
}

TEST_F(CompleteRun, MovingACardOffARunUncoversIt) {
    std::vector<int> pile = runOf(diamonds);
    pile.push_back(clubs(5));
    layRun(2, pile);
    lay(Collection::Tableau, 3, {hearts(6)});
    // "Fila4" is tableau index 3; taking the five of clubs off leaves the diamond run whole and
    // face up at the top of pile 3.
    ASSERT_TRUE(playerMove(s(), clubs(5), "Fila4"));
    EXPECT_EQ(onFoundation(0), 13);
    EXPECT_TRUE(s().piles.tableau[2].empty());
}

struct RunCase {
    const char* name;
    // Written into rule::FoundationBase for all eight foundations.
    int base;
    int building;  // of the tableau pile
    std::vector<int> pile;
    int faceDownAt;  // index in the pile, -1 for none
    bool removed;
};

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class CompleteRunRule : public CompleteRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(CompleteRunRule, OnlyAWholeFaceUpRunLeaves) {
    const RunCase& c = GetParam();
    for (int f = 0; f < 8; ++f) rule(rule::FoundationBase + f, c.base);
    rule(rule::TableauBuilding, c.building);
    layRun(0, c.pile);
    if (c.faceDownAt >= 0) faceDown(c.pile[static_cast<size_t>(c.faceDownAt)]);
    // Called straight on pile 1, with no move, so only the run rule is tested.
    completeRunCheck(s(), 0);
    EXPECT_EQ(onFoundation(0), c.removed ? 13 : 0);
    // All thirteen cards leave or none do; the run laid over a card keeps that one card, 14 - 13 =
    // 1.
    EXPECT_EQ(cardsIn(s().piles.tableau[0]), static_cast<int>(c.pile.size()) - (c.removed ? 13 : 0));
}

std::vector<int> mixedRun() {
    std::vector<int> run = runOf(spades);
    // Index 6 holds rank 13 - 6 = 7, so the seven of spades gives way to the seven of hearts: same
    // rank, another suit.
    run[6] = hearts(7);
    return run;
}

std::vector<int> alternatingRun() {
    std::vector<int> run;
    // Odd ranks are clubs and even ranks hearts, so the run goes king of clubs, queen of hearts,
    // jack of clubs and so on down to the ace of clubs.
    for (int r = 13; r >= 1; --r) run.push_back(r % 2 ? clubs(r) : hearts(r));
    return run;
}

std::vector<int> withoutKing(std::vector<int> run) {
    // Drops index 0, the king, leaving twelve cards from queen to ace.
    run.erase(run.begin());
    return run;
}

std::vector<int> withCardBelow(std::vector<int> run) {
    // The three of hearts goes beneath the king; its case faces it down at index 0.
    run.insert(run.begin(), hearts(3));
    return run;
}

// Base 83 takes a face-up one-suit run with the ace on top, base 95 wants the king on top, and
// base 82 takes alternating colours, refusing a one-suit run only when tableau building is 3.
INSTANTIATE_TEST_SUITE_P(
    Runs, CompleteRunRule,
    ::testing::Values(RunCase{"one suit", 83, 2, runOf(spades), -1, true},
                      RunCase{"below other cards", 83, 2, withCardBelow(runOf(spades)), 0, true},
                      RunCase{"one card face down", 83, 2, runOf(spades), 5, false},
                      RunCase{"another suit inside", 83, 2, mixedRun(), -1, false},
                      RunCase{"twelve cards", 83, 2, withoutKing(runOf(spades)), -1, false},
                      RunCase{"base 95 wants the king on top", 95, 2, runOf(clubs, true), -1, true},
                      RunCase{"base 95 refuses the ace on top", 95, 2, runOf(clubs), -1, false},
                      RunCase{"base 82 alternating colours", 82, 3, alternatingRun(), -1, true},
                      RunCase{"base 82 one suit on alternating piles", 82, 3, runOf(clubs), -1, false},
                      RunCase{"base 82 on any-suit piles", 82, 2, alternatingRun(), -1, true}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(CompleteRun, ColoursOfBaseEightyTwoFoundationsStayBalanced) {
    // Foundations 1 to 4 use base 82 and the others base 1, so foundation 3, index 2, is the first
    // empty base-82 one.
    for (int f = 0; f < 4; ++f) rule(rule::FoundationBase + f, 82);
    for (int f = 4; f < 8; ++f) rule(rule::FoundationBase + f, 1);
    rule(rule::TableauBuilding, 2);
    // Two of the four start red: a third red run waits, a black one goes.
    lay(Collection::Foundations, 0, {hearts(1)});
    lay(Collection::Foundations, 1, {diamonds(1)});
    // Adding 52 takes the hearts from the second deck, as card codes repeat suit and rank every
    // 52, so the run shares no codes with the aces already laid.
    layRun(0, runOf(+[](int r) { return hearts(r) + 52; }));
    completeRunCheck(s(), 0);
    EXPECT_EQ(onFoundation(2), 0);
    layRun(0, runOf(clubs));
    completeRunCheck(s(), 0);
    // The clubs run is black, so it goes to foundation 3, which the red run left empty.
    EXPECT_EQ(onFoundation(2), 13);
}

}  // namespace
}  // namespace tarvelle
