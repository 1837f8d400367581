// Move legality: the building kinds, the empty and direction rules, the
// destination tests, the sequence rules and what may be picked up.
#include <gtest/gtest.h>

#include "engine/Legality.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

// One row of the building-kind table, passed straight into a FitQuery, so each row tests cardFits
// without the game's own rules.
struct FitCase {
    const char* name;
    bool foundation;
    // Building kind, direction, wrap, base rank, empty value and the 0-based pile index.
    int building, direction, wrap, base, empty, pile;
    // lower 0 stands for an empty pile; moving is the card being dropped.
    int lower, moving;
    bool fits;
};

// gtest prints each parameter by its name, so a failing row is named rather than dumped.
std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

constexpr int T = 0;  // tableau pile 1

// Rows whose direction is 3 show which kinds ignore direction: it shuts kind 2 but not kinds 12 or
// 34 and above. Crossing from king to ace is refused only where it passes the base: with base 1 a
// king on an ace needs wrap 1, while with base 5 an ace goes up on a king even with wrap 0. Empty
// values 13, -1 and 0 take a king, anything and nothing, and a base of -1 opens an empty pile
// despite empty value 0.
const FitCase kFitCases[] = {
    // name                                               fdn  B   D  W  O   E   k  L            M            fits
    {"same suit up: five of hearts on four of hearts",    false, 0, 1, 0, 1, 13, T, hearts(4), hearts(5), true},
    {"same suit up: not on four of diamonds",             false, 0, 1, 0, 1, 13, T, diamonds(4), hearts(5), false},
    {"same suit up: not on six of hearts",                false, 0, 1, 0, 1, 13, T, hearts(6), hearts(5), false},
    {"up or down: a five on a four",                      false, 2, 2, 0, 1, 13, T, clubs(4), hearts(5), true},
    {"up or down: a five on a six",                       false, 2, 2, 0, 1, 13, T, clubs(6), hearts(5), true},
    {"direction 3 allows nothing",                        false, 2, 3, 0, 1, 13, T, clubs(4), hearts(5), false},
    {"foundation of base 7: an ace on a king",            true,  0, 1, 0, 7, 7,  0, hearts(13), hearts(1), true},
    {"foundation of base 1: no ace on a king",            true,  0, 1, 0, 1, 1,  0, hearts(13), hearts(1), false},
    {"foundation down of base 13: nothing on an ace",     true,  0, 0, 0, 13, 13, 0, hearts(1), hearts(13), false},
    {"empty value 13 takes a king",                       false, 3, 0, 0, 1, 13, T, 0, hearts(13), true},
    {"empty value 13 takes no queen",                     false, 3, 0, 0, 1, 13, T, 0, hearts(12), false},
    {"empty value -1 takes any card",                     false, 3, 0, 0, 1, -1, T, 0, hearts(5), true},
    {"empty value 0 takes nothing",                       false, 3, 0, 0, 1, 0,  T, 0, hearts(5), false},
    {"base rank -1 opens every empty pile",               false, 3, 0, 0, -1, 0, T, 0, hearts(5), true},
    {"empty value 82 takes nothing",                      false, 2, 0, 0, 1, 82, T, 0, hearts(13), false},
    {"empty value 86 takes a single card",                false, 2, 0, 0, 1, 86, T, 0, hearts(5), true},
    {"empty value 88 takes a card from elsewhere",        false, 2, 0, 0, 1, 88, T, 0, hearts(5), true},
    {"alternate colours: red five on black six",          false, 3, 0, 0, 1, 13, T, spades(6), hearts(5), true},
    {"alternate colours: not red on red",                 false, 3, 0, 0, 1, 13, T, diamonds(6), hearts(5), false},
    {"same colour: red five on red six",                  false, 1, 0, 0, 1, 13, T, diamonds(6), hearts(5), true},
    {"different suit: five of hearts on six of spades",   false, 21, 0, 0, 1, 13, T, spades(6), hearts(5), true},
    {"different suit: not on six of hearts",              false, 21, 0, 0, 1, 13, T, hearts(6), hearts(5), false},
    {"never",                                             false, 4, 0, 0, 1, -1, T, hearts(6), hearts(5), false},
    {"always",                                            false, 12, 3, 0, 1, 0, T, hearts(2), spades(9), true},
    {"a card never goes on itself",                       false, 12, 0, 0, 1, -1, T, hearts(5), hearts(5), false},
    {"down onto the base rank without wrap: nothing",     false, 2, 0, 0, 1, 13, T, hearts(1), clubs(13), false},
    {"down with wrap: a king on an ace",                  false, 2, 0, 1, 1, 13, T, hearts(1), clubs(13), true},
    {"wrap value 2: a two on an ace",                     false, 2, 1, 2, 5, 13, T, hearts(1), clubs(2), true},
    {"wrap value 2: a queen on a king",                   false, 2, 0, 2, 5, 13, T, hearts(13), clubs(12), true},
    {"up on a king only an ace",                          false, 2, 1, 0, 5, 13, T, hearts(13), clubs(1), true},
    {"complete-run base: nothing on an ace",              false, 2, 0, 0, 83, -1, T, hearts(1), clubs(13), false},
    {"kind 14 onto an empty pile: an ace",                false, 14, 0, 0, 1, 0, T, 0, hearts(1), true},
    {"kind 15 onto an empty pile: a two",                 false, 15, 0, 0, 1, 0, T, 0, hearts(2), true},
    {"kind 16 onto an empty pile: a three",               false, 16, 0, 0, 1, 0, T, 0, hearts(3), true},
    {"kind 14 wraps: an ace on a queen",                  false, 14, 0, 0, 1, 0, T, hearts(12), clubs(1), true},
    {"kind 20: an ace on a king",                         true,  20, 1, 0, 1, 1, 0, hearts(13), clubs(1), true},
    {"kind 24: no queen on a king",                       false, 24, 0, 0, 1, 13, T, hearts(13), hearts(12), false},
    {"kind 11: no queen on a jack",                       false, 11, 1, 0, 1, 13, T, hearts(11), hearts(12), false},
    {"kind 25 up: same suit two ranks up",                false, 25, 1, 0, 1, 13, T, hearts(5), hearts(7), true},
    {"kind 25 down: same suit two ranks down",            false, 25, 0, 0, 1, 13, T, hearts(5), hearts(3), true},
    {"kind 61: a two on a king",                          false, 61, 1, 0, 1, 13, T, hearts(13), hearts(2), true},
    {"kind 28: an empty pile takes anything",             false, 28, 0, 0, 1, 0, T, 0, hearts(9), true},
    {"kind 28: on a king only a queen",                   false, 28, 0, 0, 1, 0, T, hearts(13), clubs(12), true},
    {"kind 28: no ace on a king",                         false, 28, 0, 0, 1, 0, T, hearts(13), clubs(1), false},
    {"kind 60: same suit only",                           false, 60, 0, 0, 1, 0, T, hearts(8), clubs(7), false},
    {"kind 34: one down, any suit",                       false, 34, 3, 0, 1, 13, T, hearts(6), clubs(5), true},
    {"kind 35: a king on an ace",                         false, 35, 3, 0, 1, 13, T, hearts(1), clubs(13), true},
    {"kind 37: twice the rank",                           false, 37, 3, 0, 1, 13, T, hearts(4), clubs(8), true},
    {"kind 37: twice the rank, counted modulo 13",        false, 37, 3, 0, 1, 13, T, hearts(7), clubs(1), true},
    {"kind 39: no queen",                                 false, 39, 3, 0, 1, 13, T, hearts(11), clubs(12), false},
    {"kind 39: an empty pile takes an ace",               false, 39, 3, 0, 1, 13, T, 0, clubs(1), true},
    {"kind 44: no king",                                  false, 44, 3, 0, 1, 13, T, hearts(12), clubs(13), false},
    {"kind 43: same suit two ranks up",                   false, 43, 3, 0, 1, 13, T, hearts(5), hearts(7), true},
    {"kind 56: the same rank",                            false, 56, 3, 0, 1, -1, T, hearts(5), clubs(5), true},
    {"kind 56: never onto an empty pile",                 false, 56, 3, 0, 1, -1, T, 0, clubs(5), false},
    {"kind 68: up or down, wrapping",                     false, 68, 3, 0, 1, -1, T, hearts(13), clubs(1), true},
    {"kind 69: only onto an empty tableau pile",          false, 69, 3, 0, 1, 0, T, hearts(3), clubs(4), false},
    {"kind 73: pile 4 takes a four",                      false, 73, 3, 0, 1, 0, 3, 0, clubs(4), true},
    {"kind 73: pile 4 takes no five",                     false, 73, 3, 0, 1, 0, 3, 0, clubs(5), false},
    // Kinds 31, 32 and 42 carry their own direction, whatever the pile's direction says.
    {"kind 31 goes down on a pile built up",              false, 31, 1, 0, 1, 13, T, hearts(5), hearts(4), true},
    {"kind 31: nothing on an ace",                        false, 31, 0, 1, 1, 13, T, hearts(1), hearts(13), false},
    {"kind 32 goes up on a pile built down",              false, 32, 0, 0, 1, 13, T, hearts(4), hearts(5), true},
    {"kind 32: nothing on a king",                        false, 32, 1, 1, 1, 13, T, hearts(13), hearts(1), false},
    {"kind 42 goes up on a foundation built down",        true,  42, 0, 0, 1, 1,  0, hearts(4), hearts(5), true},
    {"kind 42: same suit only",                           true,  42, 1, 0, 1, 1,  0, hearts(4), clubs(5), false},
};

class CardFits : public TableFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CardFits, ByBuildingKind) {
    // Game 1 supplies the piles the rows are laid on; its own rules do not reach cardFits, which
    // reads only the query.
    useGame(1);
    const FitCase& c = GetParam();
    FitQuery q;
    q.lower = c.lower;
    q.moving = c.moving;
    q.emptyValue = c.empty;
    q.pile = c.pile;
    q.wrap = c.wrap;
    q.foundation = c.foundation;
    q.building = c.building;
    q.direction = c.direction;
    q.base = c.base;
    // The lower card lies on the pile so that the rules that look at the pile see it.
    if (c.lower) lay(c.foundation ? Collection::Foundations : Collection::Tableau, c.pile, {c.lower});
    EXPECT_EQ(cardFits(s(), q), c.fits);
}

INSTANTIATE_TEST_SUITE_P(Rules, CardFits, ::testing::ValuesIn(kFitCases));

class Legality : public TableFixture {
protected:
    void SetUp() override { useGame(1); }
};

// A run of four in alternating colours on pile 1, a jack on pile 2, piles 3-7
// holding a card each and pile 8 empty; two free cells of four are empty.
void layFreeCellRun(Legality& t, EngineState& s) {
    (void)t;
    // Appends each card face up onto its slot, so the lay order below is bottom to top.
    auto lay = [&](Collection c, int slot, std::initializer_list<int> cards) {
        for (int card : cards) appendCardToSlot(s, c, slot, card, '1');
    };
    lay(Collection::Tableau, 0, {clubs(10), hearts(9), spades(8), diamonds(7)});
    lay(Collection::Tableau, 1, {hearts(11)});
    // Piles 3 to 7 hold the clubs from three to seven, leaving pile 8 as the only empty pile.
    for (int k = 2; k < 7; ++k) lay(Collection::Tableau, k, {clubs(1 + k)});
    // Reserves 1 and 2 are filled, so cells 3 and 4 are the two empty ones.
    lay(Collection::Reserves, 0, {spades(1)});
    lay(Collection::Reserves, 1, {spades(2)});
}

TEST_F(Legality, FreeCellFormulaCountsEmptyCellsAndPiles) {
    // Rule 11 = -5 adds its counts: empty cells plus empty piles plus one gives 2 + 1 + 1 = 4 onto
    // a card.
    rule(rule::MoveSize, -5);
    layFreeCellRun(*this, s());
    // Two empty cells and one empty pile: four cards onto a card, three into the empty pile.
    EXPECT_TRUE(mayPickUp(s(), clubs(10), "Fila1"));
    EXPECT_TRUE(mayDrop(s(), clubs(10), "Fila2"));
    // Moving into pile 8, that empty pile no longer counts: 2 + 1 = 3, so the run of four is
    // refused while the three cards from the nine fit.
    EXPECT_FALSE(mayDrop(s(), clubs(10), "Fila8"));
    EXPECT_TRUE(mayDrop(s(), hearts(9), "Fila8"));
    lay(Collection::Reserves, 2, {spades(3)});
    // A third filled cell leaves 1 + 1 + 1 = 3, so the run of four cannot even be picked up.
    EXPECT_FALSE(mayPickUp(s(), clubs(10), "Fila1"));
}

TEST_F(Legality, SequenceSizeByRuleEleven) {
    layFreeCellRun(*this, s());
    const MovingCards four = movingCards(s(), clubs(10));
    ASSERT_EQ(four.count, 4);
    struct Case {
        int value;
        bool allowed;
    };
    // A positive value caps the run: 3 refuses four cards and 4 takes them. Under -4, (2 + 1) × 2
    // = 6 cards may move. -1 and -13 take the run, while 0, -6, -7 and -12 refuse it.
    for (const Case c : {Case{-1, true}, Case{-12, false}, Case{-13, true}, Case{3, false}, Case{4, true},
                         Case{0, false}, Case{-6, false}, Case{-7, false}, Case{-4, true}}) {
        rule(rule::MoveSize, c.value);
        EXPECT_EQ(sequenceSizeAllowed(s(), four, false), c.allowed) << "rule 11 = " << c.value;
    }
    rule(rule::MoveSize, -12);
    lay(Collection::Tableau, 7, {spades(13), hearts(12)});
    // Rule 11 = -12 refuses the clubs run but takes a run led by a king.
    EXPECT_TRUE(sequenceSizeAllowed(s(), movingCards(s(), spades(13)), false));
}

// Rule 11 = -4: (empty free cells + 1) x 2^(empty piles that take any card),
// the empty destination not counted. The run is K Q J 10 9 8 7 of spades and
// hearts on pile 1; the last `count` cards of it move (into a king-only pile
// the run is only as long as the cards that move).
struct RunLimitCase {
    const char* name;
    int emptyCells;      // of FreeCell's four
    int emptyAnyPiles;   // empty piles that take any card
    int emptyKingPiles;  // empty piles that only a king may fill
    int count;
    bool toEmptyPile;    // else onto a card that the run's bottom card fits
    bool allowed;
};

std::ostream& operator<<(std::ostream& out, const RunLimitCase& c) { return out << c.name; }

// Traced with the formula: 4 cells and no piles give 5 × 1 = 5, so 5 fits and 6 does not. 2 cells
// and 1 pile give 3 × 2 = 6. 0 cells and 2 piles give 1 × 4 = 4. Into one of the empty piles, it
// drops out of the count: 2 cells and 1 pile give 3, and 1 cell and 2 piles give 2 × 2 = 4.
// King-only piles never double, so 1 cell gives 2.
const RunLimitCase kRunLimitCases[] = {
    {"no room: one card more than the cells", 4, 0, 0, 5, false, true},
    {"no room: two more than the cells", 4, 0, 0, 6, false, false},
    {"one empty pile doubles", 2, 1, 0, 6, false, true},
    {"one empty pile doubles, no more", 2, 1, 0, 7, false, false},
    {"two empty piles double twice", 0, 2, 0, 4, false, true},
    {"two empty piles double twice, no more", 0, 2, 0, 5, false, false},
    {"into an empty pile it does not count", 2, 1, 0, 3, true, true},
    {"into an empty pile, one too many", 2, 1, 0, 4, true, false},
    {"into one of two empty piles", 1, 2, 0, 4, true, true},
    {"into one of two empty piles, one too many", 1, 2, 0, 5, true, false},
    {"king-only piles hold nothing on the way", 1, 0, 2, 2, false, true},
    {"king-only piles do not double", 1, 0, 2, 3, false, false},
    {"a king-led run into a king-only pile", 1, 0, 2, 2, true, true},
    {"a king-led run into a king-only pile, too long", 1, 0, 2, 3, true, false},
};

class StandardRunLimit : public TableFixture, public ::testing::WithParamInterface<RunLimitCase> {
protected:
    void SetUp() override { useGame(1); }
};

TEST_P(StandardRunLimit, CountsFreeCellsAndOpenPiles) {
    const RunLimitCase& c = GetParam();
    rule(rule::MoveSize, -4);
    std::vector<int> run{spades(13), hearts(12), spades(11), hearts(10), spades(9), hearts(8), spades(7)};
    // Only a run led by its king goes into a pile that only a king may fill.
    if (c.toEmptyPile && c.emptyKingPiles > 0) run.resize(static_cast<size_t>(c.count));
    for (int card : run) appendCardToSlot(s(), Collection::Tableau, 0, card, '1');
    // Piles 2-8: the empty ones last, the rest holding one low diamond each.
    const int empties = c.emptyAnyPiles + c.emptyKingPiles;
    // Piles 2 to 8 minus the empties hold one low diamond each, so they are not empty and do not
    // count.
    for (int k = 1; k < 8 - empties; ++k) lay(Collection::Tableau, k, {diamonds(k)});
    // The any-card empties come first and the king-only empties last, so pile 8 is king-only
    // whenever a case has any.
    for (int k = 8 - empties; k < 8; ++k)
        rule(rule::TableauEmpty + k, k < 8 - c.emptyKingPiles ? -1 : 13);
    // Cells 1 up to emptyCells stay empty and the rest are filled with spades.
    for (int n = c.emptyCells; n < 4; ++n) lay(Collection::Reserves, n, {spades(1 + n)});

    // The bottom moving card sits count cards from the end of the run: count 5 starts at J♠.
    const int bottom = run[run.size() - static_cast<size_t>(c.count)];
    int target = 7;  // the last pile is empty whenever a case moves into one
    if (!c.toEmptyPile) {
        // A card of the other colour one rank up, on pile 2.
        const int onto = isRed(bottom) ? clubs(rank(bottom) + 1) : diamonds(rank(bottom) + 1);
        lay(Collection::Tableau, 1, {onto});
        target = 1;
    }
    const MovingCards m = movingCards(s(), bottom);
    ASSERT_EQ(m.count, c.count);
    // A run is allowed only if it may be picked up and may also be dropped on the target.
    const bool allowed = mayPickUp(s(), m) && mayDrop(s(), m, {Collection::Tableau, target});
    EXPECT_EQ(allowed, c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardRunLimit, ::testing::ValuesIn(kRunLimitCases));

TEST_F(Legality, ASequenceNeverGoesBackOnItsOwnPile) {
    layFreeCellRun(*this, s());
    // Neither the whole run nor its last card may be dropped back on the pile it came from.
    EXPECT_FALSE(mayDrop(s(), hearts(9), "Fila1"));
    EXPECT_FALSE(mayDrop(s(), diamonds(7), "Fila1"));
}

TEST_F(Legality, AMovedSequenceMustBeBuilt) {
    // 9♥ then 8♦ puts two reds together, so the run is not built in alternating colours.
    lay(Collection::Tableau, 0, {clubs(10), hearts(9), diamonds(8)});
    lay(Collection::Tableau, 1, {hearts(11)});
    rule(rule::MoveSize, -1);
    // With no size limit, the unbuilt run still cannot be picked up.
    EXPECT_FALSE(mayPickUp(s(), clubs(10), "Fila1"));
    EXPECT_FALSE(sequenceIsBuilt(s(), clubs(10), 1));
    // Rule 2 = 0 drops the building check, so the same run counts as built.
    rule(rule::MovedSequenceBuilt, 0);
    EXPECT_TRUE(sequenceIsBuilt(s(), clubs(10), 1));
    // Rule 2 = 10 checks the suit alone, without the direction.
    rule(rule::MovedSequenceBuilt, 10);
    lay(Collection::Tableau, 2, {hearts(7), hearts(6)});
    // 7♥ and 6♥ share a suit, which is all that value 10 checks.
    EXPECT_TRUE(sequenceIsBuilt(s(), hearts(7), 1));
}

TEST_F(Legality, FaceDownCardsAreTurnedNotPickedUp) {
    lay(Collection::Tableau, 0, {clubs(9), hearts(8)});
    lay(Collection::Tableau, 1, {hearts(10)});
    faceDown(hearts(10));
    faceDown(clubs(9));
    // A face-down card takes nothing dropped on it.
    EXPECT_FALSE(mayDrop(s(), hearts(8), "Fila2"));
    EXPECT_FALSE(mayPickUp(s(), clubs(9), "Fila1"));
    EXPECT_FALSE(mayPickUp(s(), hearts(10), "Fila2"));
    // Only the face-up top card comes off; the face-down cards stay.
    EXPECT_TRUE(mayPickUp(s(), hearts(8), "Fila1"));
}

TEST_F(Legality, FoundationsTakeOneCardAtATime) {
    lay(Collection::Tableau, 0, {hearts(2), spades(1)});
    // The two lies under the ace, so lifting it would carry two cards onto a foundation.
    EXPECT_FALSE(mayDrop(s(), hearts(2), "Dest1"));
    EXPECT_TRUE(mayDrop(s(), spades(1), "Dest1"));
    rule(rule::FoundationBuilding, 10);
    lay(Collection::Tableau, 1, {hearts(12)});
    // Under building kind 10, an empty foundation takes the queen and no longer the ace.
    EXPECT_TRUE(mayDrop(s(), hearts(12), "Dest1"));
    EXPECT_FALSE(mayDrop(s(), spades(1), "Dest1"));
}

TEST_F(Legality, ReserveKinds) {
    lay(Collection::Tableau, 0, {hearts(13)});
    lay(Collection::Tableau, 1, {hearts(5)});
    struct Case {
        int kind;
        bool king, five;
    };
    // Fields are the kind of reserve 2, whether it takes the king and whether it takes the five.
    // Kind 4 takes nothing; kinds 8 and 9 take the king alone while reserve 1 is empty; kinds 13
    // and 0 take both.
    for (const Case c : {Case{4, false, false}, Case{8, true, false}, Case{13, true, true}, Case{9, true, false},
                         Case{0, true, true}}) {
        rule(rule::ReserveKind + 1, c.kind);
        EXPECT_EQ(mayDrop(s(), hearts(13), "Appogg2"), c.king) << "kind " << c.kind;
        EXPECT_EQ(mayDrop(s(), hearts(5), "Appogg2"), c.five) << "kind " << c.kind;
    }
    // Kind 8 counts reserve 1, whichever reserve is the target.
    rule(rule::ReserveKind + 1, 8);
    lay(Collection::Reserves, 0, {clubs(1), clubs(2), clubs(3)});
    // Three cards in reserve 1 are enough for kind 8 to refuse the king.
    EXPECT_FALSE(mayDrop(s(), hearts(13), "Appogg2"));
    // Kind 13 counts the cards of reserve 1 up to five.
    rule(rule::ReserveKind + 1, 13);
    // Reserve 1 is relaid with four clubs, and kind 13 still takes the five; a fifth club then
    // refuses it.
    lay(Collection::Reserves, 0, {clubs(1), clubs(2), clubs(3), clubs(4)});
    EXPECT_TRUE(mayDrop(s(), hearts(5), "Appogg2"));
    lay(Collection::Reserves, 0, {clubs(1), clubs(2), clubs(3), clubs(4), clubs(5)});
    EXPECT_FALSE(mayDrop(s(), hearts(5), "Appogg2"));
    // A free cell holds one card.
    rule(rule::ReserveKind + 1, 0);
    lay(Collection::Reserves, 1, {clubs(9)});
    // Reserve 2 now holds one card, so a free cell of kind 0 refuses a second.
    EXPECT_FALSE(mayDrop(s(), hearts(5), "Appogg2"));
}

struct GridCase {
    const char* name;
    int building, from, to, between;  // piles 0-based in a grid three wide; between: a pile that holds a card, or -1
    bool fits;
};

// Names the case in test listings rather than dumping its bytes.
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// Grid cells 0 1 2 / 3 4 5 / 6 7 8: kind 70 steps to a neighbour, kind 71 jumps over a card.
class GridMoves : public Legality, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridMoves, IntoAnEmptyCell) {
    const GridCase& c = GetParam();
    rule(rule::TableauPiles, 9);
    rule(rule::GridWidth, 3);
    // Every cell gets the building kind, so the rule is read from the target cell whichever it is.
    for (int k = 0; k < 9; ++k) rule(rule::TableauBuilding + k, c.building);
    lay(Collection::Tableau, c.from, {hearts(5)});
    // A card on the between cell is what kind 71 jumps over; -1 leaves every other cell empty.
    if (c.between >= 0) lay(Collection::Tableau, c.between, {clubs(9)});
    EXPECT_EQ(mayDrop(s(), hearts(5), pileKey({Collection::Tableau, c.to})), c.fits);
}

// The index-based generator names each case, since gtest names allow only letters, digits and
// underscores and the case names hold spaces and colons.
INSTANTIATE_TEST_SUITE_P(Kinds, GridMoves,
                         ::testing::Values(GridCase{"kind 70: to the cell beside", 70, 4, 5, -1, true},
                                           GridCase{"kind 70: to the cell below", 70, 1, 4, -1, true},
                                           GridCase{"kind 70: not across a corner", 70, 0, 4, -1, false},
                                           GridCase{"kind 70: not onto a card", 70, 4, 5, 5, false},
                                           GridCase{"kind 71: over a card in the row", 71, 0, 2, 1, true},
                                           GridCase{"kind 71: not over an empty cell", 71, 0, 2, -1, false},
                                           GridCase{"kind 71: over a card in the column", 71, 1, 7, 4, true},
                                           GridCase{"kind 71: two columns on but a row down", 71, 0, 5, 1, false},
                                           GridCase{"kind 71: not two cells away", 71, 0, 1, -1, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Kind 29 on a foundation of two decks: ace up to king, a second king, then down.
TEST_F(Legality, UpToTheKingThenASecondKingThenDown) {
    rule(rule::FoundationBuilding, 29);
    struct Case {
        int held;    // hearts of the first deck from the ace up, then of the second deck from the king down
        int moving;  // a heart of the second deck
        bool fits;
    };
    auto secondDeck = [](int r) { return 52 + hearts(r); };
    // Each case gives the count of hearts held and the rank of the moving second-deck heart. Three
    // held (A 2 3) take a four but not a two. Twelve held take a king. Thirteen held take the
    // second king but not a queen. After the second king the foundation goes down: a queen fits
    // but not a jack, and on that queen a jack fits.
    for (const Case c : {Case{3, 4, true}, Case{3, 2, false}, Case{12, 13, true}, Case{13, 13, true},
                         Case{13, 12, false}, Case{14, 12, true}, Case{14, 11, false}, Case{15, 11, true}}) {
        std::string& f = s().piles.foundations[0];
        f.clear();
        // Held counts above thirteen come from the second deck going down: 14 gives its king (27 -
        // 14 = 13), and 15 adds its queen.
        for (int n = 1; n <= c.held; ++n) appendCode(f, n <= 13 ? hearts(n) : secondDeck(27 - n));
        // The moving card is relaid alone on pile 1 each round, replacing the last round's card.
        lay(Collection::Tableau, 0, {secondDeck(c.moving)});
        EXPECT_EQ(mayDrop(s(), secondDeck(c.moving), "Dest1"), c.fits) << c.held << " held, moving " << c.moving;
    }
}

TEST_F(Legality, WhatMayBePickedUp) {
    lay(Collection::StockGroup, kWaste, {hearts(4), hearts(5)});
    lay(Collection::Foundations, 0, {clubs(1)});
    lay(Collection::Foundations, 1, {spades(1), spades(2)});
    lay(Collection::Reserves, 0, {diamonds(3), diamonds(4)});
    EXPECT_TRUE(mayPickUp(s(), hearts(5), "Mazzo_Vis"));
    // Only the waste's top card may be picked up, and waste kind 2 refuses even that.
    EXPECT_FALSE(mayPickUp(s(), hearts(4), "Mazzo_Vis"));
    rule(rule::WasteKind, 2);
    EXPECT_FALSE(mayPickUp(s(), hearts(5), "Mazzo_Vis"));
    rule(rule::FoundationTakeBack, 2);
    EXPECT_FALSE(mayPickUp(s(), clubs(1), "Dest1"));
    // Under take-back 2, a foundation's lone ace stays put while the two lying on an ace may
    // leave; value 0 refuses both.
    EXPECT_TRUE(mayPickUp(s(), spades(2), "Dest2"));
    rule(rule::FoundationTakeBack, 0);
    EXPECT_FALSE(mayPickUp(s(), spades(2), "Dest2"));
    EXPECT_TRUE(mayPickUp(s(), diamonds(4), "Appogg1"));
    EXPECT_FALSE(mayPickUp(s(), diamonds(3), "Appogg1"));
    rule(rule::ReservePickUp, -11);
    // With value -11, the reserve's lower card may be picked up too, but only from the reserve it
    // lies in.
    EXPECT_TRUE(mayPickUp(s(), diamonds(3), "Appogg1"));
    EXPECT_FALSE(mayPickUp(s(), diamonds(3), "Appogg2"));
}

TEST_F(Legality, BeforeTheFirstMoveOnlyTableauToFoundation) {
    rule(rule::FirstMovesToFoundations, 1);
    lay(Collection::Tableau, 0, {hearts(1)});
    lay(Collection::Tableau, 1, {hearts(3)});
    lay(Collection::Reserves, 0, {spades(1)});
    // Before any move is made, only tableau-to-foundation drops and pick-ups are allowed, so the
    // reserve ace cannot be picked up.
    EXPECT_TRUE(mayDrop(s(), hearts(1), "Dest1"));
    EXPECT_FALSE(mayDrop(s(), hearts(1), "Appogg2"));
    EXPECT_FALSE(mayPickUp(s(), spades(1), "Appogg1"));
    // With one move counted, the drop to a reserve and the pick-up from a reserve both open.
    s().catalogue.setMovesMade(1);
    EXPECT_TRUE(mayDrop(s(), hearts(1), "Appogg2"));
    EXPECT_TRUE(mayPickUp(s(), spades(1), "Appogg1"));
}

TEST_F(Legality, ColourBalanceOfEmptyValue85) {
    // All four foundations use empty value 85; the two started ones hold red aces.
    for (int k = 0; k < 4; ++k) rule(rule::FoundationBase + k, 85);
    rule(rule::FoundationBuilding, 0);
    lay(Collection::Foundations, 1, {hearts(1)});
    lay(Collection::Foundations, 2, {diamonds(1)});
    lay(Collection::Tableau, 0, {clubs(1)});
    lay(Collection::Tableau, 1, {hearts(1) + 52});
    // Two red aces are started: a third red one breaks the balance, a black one keeps it.
    EXPECT_TRUE(mayDrop(s(), clubs(1), "Dest1"));
    EXPECT_FALSE(mayDrop(s(), hearts(1) + 52, "Dest1"));
}

TEST_F(Legality, KindsThatLookAtWhereTheCardComesFrom) {
    // Pile 2 has building kind 17. It takes the six from reserve 1 onto its 9♣ but refuses the
    // five from pile 1; kind 19 refuses the reserve's six as well.
    rule(rule::TableauBuilding + 1, 17);
    lay(Collection::Tableau, 0, {hearts(5)});
    lay(Collection::Reserves, 0, {hearts(6)});
    lay(Collection::Tableau, 1, {clubs(9)});
    EXPECT_FALSE(mayDrop(s(), hearts(5), "Fila2"));
    EXPECT_TRUE(mayDrop(s(), hearts(6), "Fila2"));
    rule(rule::TableauBuilding + 1, 19);
    EXPECT_FALSE(mayDrop(s(), hearts(6), "Fila2"));
}

TEST_F(Legality, WasteRestrictionsOfRule34) {
    lay(Collection::Tableau, 0, {hearts(1)});
    lay(Collection::StockGroup, kStock, {spades(9)});
    rule(rule::WasteRestriction, 1);
    // While the stock still holds a card, rule 34 = 1 refuses even an ace going to a foundation;
    // with the stock empty, the ace may go.
    EXPECT_FALSE(mayDrop(s(), hearts(1), "Dest1"));
    s().piles.stock().clear();
    EXPECT_TRUE(mayDrop(s(), hearts(1), "Dest1"));
    // Rule 34 = 3: the waste's top card goes only to the next pile in turn.
    rule(rule::WasteRestriction, 3);
    // Piles 2 and 3 use kind 12, which the fit table shows takes anything, so only rule 34 decides
    // the drop.
    rule(rule::TableauBuilding + 1, 12);
    rule(rule::TableauBuilding + 2, 12);
    lay(Collection::StockGroup, kWaste, {clubs(5), clubs(6)});
    lay(Collection::Tableau, 1, {hearts(7)});
    EXPECT_TRUE(mayDrop(s(), clubs(6), "Fila3"));
    // With the waste's top card, pile 3 is accepted here while pile 2 is refused; the 5♣ beneath
    // the top card is refused everywhere.
    EXPECT_FALSE(mayDrop(s(), clubs(6), "Fila2"));
    EXPECT_FALSE(mayDrop(s(), clubs(5), "Fila3"));
}

// A pile takes a card while it holds fewer than its limit; -1 sets no limit
// on a tableau pile, and a limit of 0 takes nothing.
TEST_F(Legality, PileLimitsOfRules31And32) {
    struct Case {
        int most, holding;
        bool foundationTakes, tableauTakes;
    };
    // Fields are the limit, the cards already held, and whether the foundation and the tableau
    // take one more. Limits 13 and 2 take a second card, 1 refuses it, and 0 refuses even the
    // first. Under -1 the foundation refuses and the tableau takes.
    for (const Case c : {Case{13, 1, true, true}, Case{2, 1, true, true}, Case{1, 1, false, false},
                         Case{0, 0, false, false}, Case{-1, 1, false, true}}) {
        rule(rule::FoundationMost, c.most);
        rule(rule::TableauMost, c.most);
        s().piles.foundations[0].clear();
        s().piles.tableau[0].clear();
        if (c.holding > 0) {
            lay(Collection::Foundations, 0, {spades(1)});
            lay(Collection::Tableau, 0, {hearts(3)});
        }
        // The moving cards wait on piles 2 and 3: 2♠ fits the foundation's ace, and 2♣ fits the
        // tableau's 3♥. With no cards held, an ace and a king go to the empty piles instead.
        lay(Collection::Tableau, 1, {c.holding > 0 ? spades(2) : spades(1)});
        lay(Collection::Tableau, 2, {c.holding > 0 ? clubs(2) : spades(13)});
        const int toFoundation = c.holding > 0 ? spades(2) : spades(1);
        const int toTableau = c.holding > 0 ? clubs(2) : spades(13);
        EXPECT_EQ(mayDrop(s(), toFoundation, "Dest1"), c.foundationTakes) << "limit " << c.most;
        EXPECT_EQ(mayDrop(s(), toTableau, "Fila1"), c.tableauTakes) << "limit " << c.most;
    }
}

TEST_F(Legality, GridColumnsGiveCardsBottomUp) {
    rule(rule::GridRows, 2);
    // Two rows of four: piles 1 and 5 form column 1, with pile 5 in the lower row.
    rule(rule::GridColumns, 4);
    lay(Collection::Tableau, 0, {hearts(5)});
    lay(Collection::Tableau, 4, {hearts(6)});
    EXPECT_FALSE(columnIsFree(s(), 0));
    EXPECT_FALSE(mayPickUp(s(), hearts(5), "Fila1"));
    // Cards leave a column from the bottom row up, so 5♥ waits until 6♥ below it is gone.
    EXPECT_TRUE(mayPickUp(s(), hearts(6), "Fila5"));
}

}  // namespace
}  // namespace tarvelle
