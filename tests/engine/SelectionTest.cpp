// The selection games: the rule of every game kind for a selection, the press
// that selects, the discard of a complete selection, the refill and the
// close-up of the tableau.
#include <gtest/gtest.h>

#include "engine/PlayerMoves.h"
#include "engine/Scoring.h"
#include "engine/SpecialFamilies.h"
#include "engine/Undo.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

constexpr int kGolf = 7;

class Selection : public TableFixture {
protected:
    // Every selection test starts on 25 tableau piles with fan 3, selection target 13,
    // WonWhenTableauCleared 0 and the game in progress; tests then override single rules.
    void SetUp() override {
        useGame(kGolf);
        rule(rule::GameKind, 7);
        rule(rule::SelectionGame, 13);
        rule(rule::TableauPiles, 25);
        rule(rule::TableauFan, 3);
        rule(rule::WonWhenTableauCleared, 0);
        s().flags.set(Flag::InProgress);
    }
    // Each card on a tableau pile of its own, the first on pile 1.
    void layEach(const std::vector<int>& cards, int first = 0) {
        // Card i goes alone onto pile first + i, replacing whatever that pile held.
        for (size_t i = 0; i < cards.size(); ++i) lay(Collection::Tableau, first + static_cast<int>(i), {cards[i]});
    }
    // The row of tableau pile 1 as the serpentine keeps it: a gap after every card.
    void layRow(const std::vector<int>& cards) {
        // Row 1 is rebuilt from empty, and each card is followed by kGap, so a row of n cards
        // holds 2n codes.
        std::string& row = s().piles.tableau[0];
        row.clear();
        for (int c : cards) {
            appendCardToSlot(s(), Collection::Tableau, 0, c, '1');
            appendCode(row, kGap);
        }
    }
    // Completed selections go onto the second waste pile, so its codes are the discarded cards in
    // the order they left.
    std::vector<int> discarded() { return codesOf(s().piles.secondWaste()); }
};

// One rule case: kind and target are written to the GameKind and SelectionGame rules, and complete
// is checked only when valid holds.
struct RuleCase {
    const char* name;
    int kind, target;
    std::vector<int> cards;
    bool valid, complete;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Kinds whose rule looks at the cards alone: each lies on a pile of its own, face up.
const RuleCase kCardRules[] = {
    {"tens: two pips make ten", 1, 10, {hearts(3), clubs(7)}, true, true},
    {"tens: a third pip", 1, 10, {hearts(3), clubs(2), spades(5)}, false, false},
    {"tens: four queens", 1, 10, {hearts(12), clubs(12), spades(12), diamonds(12)}, true, true},
    {"tens: three tens wait", 1, 10, {hearts(10), clubs(10), spades(10)}, true, false},
    {"tens: a king with a queen", 1, 10, {hearts(13), clubs(12)}, false, false},
    {"tens: a ten with a pip", 1, 10, {hearts(10), clubs(5)}, false, false},
    {"fifteens: three pips make fifteen", 1, 15, {hearts(3), clubs(7), spades(5)}, true, true},
    {"fifteens: pips short of fifteen", 1, 15, {hearts(3), clubs(7)}, true, false},
    {"kind 3: six and eight", 3, 0, {hearts(6), clubs(8)}, true, true},
    {"kind 3: six and seven", 3, 0, {hearts(6), clubs(7)}, true, false},
    {"kind 3: a third card", 3, 0, {hearts(6), clubs(7), spades(1)}, false, false},
    {"kind 4: a king alone", 4, 0, {hearts(13)}, true, true},
    {"kind 4: queen and ace", 4, 0, {hearts(12), spades(1)}, true, true},
    {"kind 7: the target of rule 38", 7, 11, {hearts(4), spades(7)}, true, true},
    {"kind 7: another sum", 7, 11, {hearts(4), spades(8)}, true, false},
    {"kind 0 selects any number", 0, 12, {hearts(4), spades(5), clubs(3)}, true, true},
    {"elevens: two pips", 17, 0, {hearts(10), spades(1)}, true, true},
    {"elevens: jack, queen and king", 17, 0, {hearts(11), spades(12), clubs(13)}, true, true},
    {"elevens: two jacks", 17, 0, {hearts(11), spades(11)}, false, false},
    {"elevens: a jack with a pip", 17, 0, {hearts(11), spades(5)}, false, false},
    {"eighteens: a single ace", 18, 0, {hearts(1)}, true, true},
    {"eighteens: an ace with others", 18, 0, {hearts(1), spades(8)}, false, false},
    {"eighteens: a picture and eighteen", 18, 0, {hearts(11), spades(9), clubs(5), diamonds(4)}, true, true},
    {"eighteens: a picture and seventeen", 18, 0, {hearts(11), spades(9), clubs(5), diamonds(3)}, true, false},
    {"eighteens: two pictures", 18, 0, {hearts(11), spades(12)}, false, false},
    {"eighteens: a rank twice", 18, 0, {hearts(9), spades(9)}, false, false},
    {"nines: two pips", 24, 0, {hearts(4), spades(5)}, true, true},
    {"nines: ten, jack, queen, king", 24, 0, {hearts(10), spades(11), clubs(12), diamonds(13)}, true, true},
    {"nines: two tens", 24, 0, {hearts(10), spades(10)}, false, false},
    {"kind 25: a pair", 25, 0, {hearts(4), spades(4)}, true, true},
    {"kind 25: two ranks", 25, 0, {hearts(4), spades(5)}, false, false},
    {"kind 26: two pips", 26, 0, {hearts(4), spades(7)}, true, true},
};

class CardRule : public Selection, public ::testing::WithParamInterface<RuleCase> {};

// The cards are laid one per pile before the check, so selectionValid sees each card face up and
// on top.
TEST_P(CardRule, ValidAndComplete) {
    const RuleCase& c = GetParam();
    rule(rule::GameKind, c.kind);
    rule(rule::SelectionGame, c.target);
    layEach(c.cards);
    EXPECT_EQ(selectionValid(s(), c.cards), c.valid);
    if (c.valid) {
        EXPECT_EQ(selectionComplete(s(), c.cards), c.complete);
    }
}

// Replaces every character that is not a letter or digit with '_', so "kind 3: six and eight"
// becomes "kind_3__six_and_eight"; two labels that map to the same name would clash as test names.
std::string caseName(const char* name) {
    std::string out;
    for (const char* c = name; *c; ++c) out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return out;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CardRule, ::testing::ValuesIn(kCardRules),
                         [](const auto& info) { return caseName(info.param.name); });

// From the kind 8 cases, pile 1 touches pile 2 and, diagonally, pile 7, while pile 5 does not
// touch pile 6 because they end one row and start the next.
TEST_F(Selection, GridKindsLookAtWhereTheCardsLie) {
    struct Case {
        const char* what;
        int kind;
        std::vector<std::pair<int, int>> cards;  // pile, card
        bool valid, complete;
    };
    const Case cases[] = {
        {"kind 8: kings side by side", 8, {{0, hearts(13)}, {1, spades(13)}}, true, true},
        {"kind 8: kings on a diagonal", 8, {{0, hearts(13)}, {6, spades(13)}}, true, true},
        {"kind 8: kings that do not touch", 8, {{0, hearts(13)}, {2, spades(13)}}, false, false},
        {"kind 8: a row's end and the next row's start", 8, {{4, hearts(13)}, {5, spades(13)}}, false, false},
        {"kind 8: touching, two ranks", 8, {{0, hearts(13)}, {1, spades(12)}}, false, false},
        {"kind 33: first column to last", 33,
         {{0, hearts(5)}, {1, spades(6)}, {2, clubs(6)}, {3, hearts(7)}, {4, spades(8)}, {5, hearts(9)}, {6, clubs(8)}},
         true, true},
        {"kind 33: starting in the second column", 33, {{1, hearts(5)}}, false, false},
        {"kind 33: a rank two away", 33, {{0, hearts(5)}, {1, spades(7)}}, false, false},
        {"kind 33: king to ace", 33, {{7, hearts(13)}, {1, spades(1)}}, true, false},
    };
    for (const Case& c : cases) {
        rule(rule::GameKind, c.kind);
        // All 25 piles are emptied first, so no card from the previous case stays on the grid.
        for (int k = 0; k < 25; ++k) lay(Collection::Tableau, k, {});
        std::vector<int> cards;
        for (auto [pile, card] : c.cards) {
            lay(Collection::Tableau, pile, {card});
            cards.push_back(card);
        }
        EXPECT_EQ(selectionValid(s(), cards), c.valid) << c.what;
        if (c.valid) {
            EXPECT_EQ(selectionComplete(s(), cards), c.complete) << c.what;
        }
    }
}

// Under kinds 14 and 16 the nines lie under a two on pile 1, so they can't be selected; the two
// twos on top both complete and are valid.
TEST_F(Selection, KindsFourteenAndSixteenTakeOnlyTopCards) {
    for (int kind : {14, 16}) {
        rule(rule::GameKind, kind);
        lay(Collection::Tableau, 0, {hearts(9), clubs(2)});
        lay(Collection::Tableau, 1, {spades(9)});
        lay(Collection::Tableau, 2, {diamonds(2)});
        EXPECT_FALSE(selectionValid(s(), {hearts(9), spades(9)})) << kind;
        EXPECT_TRUE(selectionComplete(s(), {clubs(2), diamonds(2)})) << kind;
        EXPECT_TRUE(selectionValid(s(), {clubs(2), diamonds(2)})) << kind;
    }
}

// Each case rebuilds row 1 with layRow. The decade sums show that pictures count ten: K + 4 + 6 =
// 20 completes, and J + Q + K = 30 completes too.
TEST_F(Selection, RowKindsTakeRunsOfTheRow) {
    struct Case {
        const char* what;
        int kind;
        std::vector<int> row, cards;
        bool valid, complete;
    };
    const Case cases[] = {
        {"decade: three cards make twenty", 20, {hearts(2), spades(13), clubs(4), diamonds(6)},
         {spades(13), clubs(4), diamonds(6)}, true, true},
        {"decade: a broken run", 20, {hearts(2), spades(13), clubs(4), diamonds(6)}, {hearts(2), clubs(4)}, false, false},
        {"decade: a single ten", 20, {hearts(10)}, {hearts(10)}, true, false},
        {"decade: thirty", 20, {hearts(11), spades(12), clubs(13)}, {hearts(11), spades(12), clubs(13)}, true, true},
        {"kind 21: two between a pair", 21, {hearts(5), spades(2), clubs(9), diamonds(5)}, {spades(2), clubs(9)}, true,
         true},
        {"kind 21: one between one suit", 21, {hearts(5), spades(2), hearts(9)}, {spades(2)}, true, true},
        {"kind 21: no match around", 21, {hearts(5), spades(2), clubs(9), diamonds(6)}, {spades(2), clubs(9)}, true,
         false},
        {"kind 21: three cards", 21, {hearts(5), spades(2), clubs(9), diamonds(6), hearts(1)},
         {spades(2), clubs(9), diamonds(6)}, false, false},
        {"kind 22: the queen of hearts stays", 22, {hearts(5), hearts(12), clubs(5)}, {hearts(12)}, false, false},
        {"kind 23: fourteen", 23, {hearts(5), spades(9), clubs(3)}, {hearts(5), spades(9)}, true, true},
        {"kind 23: fifteen", 23, {hearts(6), spades(9)}, {hearts(6), spades(9)}, true, false},
        {"kind 41: pips equal a jack", 41, {hearts(5), spades(6), clubs(11)}, {hearts(5), spades(6), clubs(11)}, true,
         true},
        {"kind 41: a picture first", 41, {clubs(11), hearts(5)}, {clubs(11)}, false, false},
    };
    for (const Case& c : cases) {
        rule(rule::GameKind, c.kind);
        layRow(c.row);
        EXPECT_EQ(selectionValid(s(), c.cards), c.valid) << c.what;
        if (c.valid) {
            EXPECT_EQ(selectionComplete(s(), c.cards), c.complete) << c.what;
        }
    }
}

// --- The press ---------------------------------------------------------------------

TEST_F(Selection, ASixAndAnEightLeaveTogetherAsOneStep) {
    // The six and the eight leave for the second waste pile as a single undo step, and undoing it
    // brings the six back to pile 1 with no card selected.
    rule(rule::GameKind, 3);
    layEach({hearts(6), clubs(8), spades(7)});
    EXPECT_EQ(selectCard(s(), hearts(6)), SelectOutcome::Selected);
    EXPECT_EQ(selectionOf(s()), std::vector<int>{hearts(6)});
    EXPECT_EQ(selectCard(s(), clubs(8)), SelectOutcome::Completed);
    EXPECT_EQ(discarded(), (std::vector<int>{hearts(6), clubs(8)}));
    EXPECT_TRUE(selectionOf(s()).empty());
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    ASSERT_TRUE(undo(s(), true));
    EXPECT_TRUE(discarded().empty());
    EXPECT_EQ(topCard(s().piles.tableau[0]), hearts(6));
    EXPECT_TRUE(selectionOf(s()).empty());
}

// Selecting and deselecting write no undo step; only a completed discard does.
TEST_F(Selection, APairThatDoesNotCompleteStaysUntilPressedAgain) {
    rule(rule::GameKind, 3);
    layEach({hearts(6), clubs(7), spades(1)});
    ASSERT_EQ(selectCard(s(), hearts(6)), SelectOutcome::Selected);
    ASSERT_EQ(selectCard(s(), clubs(7)), SelectOutcome::Selected);
    // A third card is refused with a beep and not selected.
    const int beeps = engine.host.beeps;
    EXPECT_EQ(selectCard(s(), spades(1)), SelectOutcome::Refused);
    EXPECT_EQ(engine.host.beeps, beeps + 1);
    EXPECT_EQ(selectionOf(s()), (std::vector<int>{hearts(6), clubs(7)}));
    EXPECT_EQ(selectCard(s(), hearts(6)), SelectOutcome::Deselected);
    EXPECT_EQ(selectionOf(s()), std::vector<int>{clubs(7)});
    EXPECT_EQ(s().undoLog.stepCount(), 0);
    // The selected card still lies where it lay: foundation 1 is no pile of it.
    EXPECT_EQ(pileOf(s(), clubs(7)), (PileRef{Collection::Tableau, 1}));
}

// The spade king on pile 3 doesn't touch the heart king on pile 1 and is refused; the club king on
// pile 7 lies diagonal to it and completes the pair.
TEST_F(Selection, KingsThatDoNotTouchStaySelectedInMonteCarlo) {
    rule(rule::GameKind, 8);
    for (int k = 0; k < 25; ++k) lay(Collection::Tableau, k, {});
    lay(Collection::Tableau, 0, {hearts(13)});
    lay(Collection::Tableau, 2, {spades(13)});
    lay(Collection::Tableau, 6, {clubs(13)});
    lay(Collection::StockGroup, kStock, {hearts(2)});
    EXPECT_EQ(selectCard(s(), hearts(13)), SelectOutcome::Selected);
    EXPECT_EQ(selectCard(s(), spades(13)), SelectOutcome::Refused);
    EXPECT_EQ(selectCard(s(), clubs(13)), SelectOutcome::Completed);
    // Kind 8 does not refill: its stock press closes up the tableau instead.
    EXPECT_TRUE(s().piles.tableau[0].empty());
    EXPECT_EQ(cardsIn(s().piles.stock()), 1);
}

// After the fours leave, the stock's two diamonds fill the two emptied piles, and the refill
// belongs to the same single undo step as the discard.
TEST_F(Selection, EmptyPilesRefillFromTheStockAfterADiscard) {
    rule(rule::GameKind, 16);
    layEach({hearts(4), clubs(4), spades(9)});
    lay(Collection::StockGroup, kStock, {diamonds(1), diamonds(2)});
    selectCard(s(), hearts(4));
    selectCard(s(), clubs(4));
    EXPECT_EQ(codesOf(s().piles.tableau[0]), std::vector<int>{diamonds(2)});
    EXPECT_EQ(codesOf(s().piles.tableau[1]), std::vector<int>{diamonds(1)});
    EXPECT_TRUE(s().piles.stock().empty());
    EXPECT_EQ(s().undoLog.stepCount(), 1);
}

// Kind 4 lays two side-by-side piles with fan 4; the seven on pile 1 stays covered until both
// cards of pile 2 have left.
TEST_F(Selection, SideBySidePilesKeepGapsWhereCardsLeft) {
    rule(rule::GameKind, 4);
    rule(rule::SelectionGame, 0);
    rule(rule::TableauFan, 4);
    rule(rule::TableauPiles, 2);
    lay(Collection::Tableau, 0, {hearts(7)});
    lay(Collection::Tableau, 1, {clubs(6), spades(12)});
    lay(Collection::StockGroup, kWaste, {diamonds(1)});
    // The seven is covered by the row below: the press beeps.
    EXPECT_EQ(specialPressRule(s(), hearts(7), "Fila1", false), PressRule::Refused);
    // pressCard returns false for the covered seven, matching the Refused rule.
    EXPECT_FALSE(pressCard(s(), hearts(7)));
    ASSERT_TRUE(pressCard(s(), clubs(6)));
    ASSERT_TRUE(pressCard(s(), clubs(6)));  // deselected
    // Queen 12 plus the waste's ace 1 makes 13, so the queen leaves a gap and the waste gives up
    // its card.
    ASSERT_TRUE(pressCard(s(), spades(12)));
    ASSERT_TRUE(pressCard(s(), diamonds(1)));  // the waste's top card completes thirteen
    EXPECT_EQ(codesOf(s().piles.tableau[1]), (std::vector<int>{clubs(6), kGap}));
    EXPECT_TRUE(s().piles.waste().empty()) << "the waste's card leaves without a gap";
    // One card of the row below still covers the seven.
    EXPECT_EQ(specialPressRule(s(), hearts(7), "Fila1", false), PressRule::Refused);
    // The six is selected again so that the stock press can pair it: six plus the stock's seven
    // makes 13.
    ASSERT_TRUE(pressCard(s(), clubs(6)));
    lay(Collection::StockGroup, kStock, {spades(7)});
    ASSERT_TRUE(playerClick(s(), "Mazzo"));
    EXPECT_EQ(codesOf(s().piles.tableau[1]), (std::vector<int>{kGap, kGap}));
    EXPECT_TRUE(s().piles.stock().empty()) << "the stock's top card paired with the selected six";
    EXPECT_EQ(specialPressRule(s(), hearts(7), "Fila1", false), PressRule::Select);
}

// Six plus the stock's nine makes 15, not 13, so the stock press drops the selection and turns the
// nine onto the waste.
TEST_F(Selection, AStockPressWithoutAPairClearsTheSelectionAndTurns) {
    rule(rule::GameKind, 4);
    rule(rule::SelectionGame, 0);
    rule(rule::TableauFan, 4);
    rule(rule::TableauPiles, 1);
    rule(rule::HasWaste, 1);
    rule(rule::StockTurnsWhen, 0);
    lay(Collection::Tableau, 0, {clubs(6)});
    lay(Collection::StockGroup, kStock, {spades(9)});
    ASSERT_TRUE(pressCard(s(), clubs(6)));
    ASSERT_TRUE(playerClick(s(), "Mazzo"));
    EXPECT_TRUE(selectionOf(s()).empty());
    EXPECT_EQ(topCard(s().piles.waste()), spades(9));
}

// Kind 21 takes the two and the nine lying between the two fives; their slots vanish from the row,
// and each card left keeps one gap after it.
TEST_F(Selection, TheSerpentineClosesUpBehindADiscard) {
    rule(rule::GameKind, 21);
    rule(rule::SelectionGame, 1);
    rule(rule::TableauFan, 8);
    rule(rule::TableauPiles, 1);
    layRow({hearts(5), spades(2), clubs(9), diamonds(5), hearts(1)});
    ASSERT_EQ(selectCard(s(), spades(2)), SelectOutcome::Selected);
    ASSERT_EQ(selectCard(s(), clubs(9)), SelectOutcome::Completed);
    EXPECT_EQ(codesOf(s().piles.tableau[0]), (std::vector<int>{hearts(5), kGap, diamonds(5), kGap, hearts(1), kGap}));
}

// Pressing a face-down top card turns it up instead of selecting it, and the face-down nine under
// the spade four is refused. Once the fours pair off, the uncovered nine turns up.
TEST_F(Selection, FaceDownCardsTurnUpInsteadAndUncoveredOnesTurnWithTheDiscard) {
    rule(rule::GameKind, 25);
    lay(Collection::Tableau, 0, {hearts(3), hearts(4)});
    lay(Collection::Tableau, 1, {clubs(9), spades(4)});
    faceDown(hearts(4));
    faceDown(clubs(9));
    EXPECT_EQ(selectCard(s(), hearts(4)), SelectOutcome::TurnedUp);
    EXPECT_FALSE(s().cards.isFaceDown(hearts(4)));
    EXPECT_EQ(selectCard(s(), clubs(9)), SelectOutcome::Refused) << "a covered face-down card";
    selectCard(s(), hearts(4));
    EXPECT_EQ(selectCard(s(), spades(4)), SelectOutcome::Completed);
    EXPECT_FALSE(s().cards.isFaceDown(clubs(9)));
}

// The stock press moves the three and the eight forward to piles 1 and 2, fills piles 3 and 4 from
// the stock and leaves pile 5 empty once the stock runs out.
TEST_F(Selection, MonteCarloClosesUpAndRefills) {
    rule(rule::GameKind, 8);
    for (int k = 0; k < 25; ++k) lay(Collection::Tableau, k, {});
    lay(Collection::Tableau, 1, {hearts(3)});
    lay(Collection::Tableau, 4, {spades(8)});
    lay(Collection::StockGroup, kStock, {clubs(1), clubs(2)});
    ASSERT_TRUE(playerClick(s(), "Mazzo"));
    EXPECT_EQ(topCard(s().piles.tableau[0]), hearts(3));
    EXPECT_EQ(topCard(s().piles.tableau[1]), spades(8));
    EXPECT_EQ(topCard(s().piles.tableau[2]), clubs(2));
    EXPECT_EQ(topCard(s().piles.tableau[3]), clubs(1));
    EXPECT_TRUE(s().piles.tableau[4].empty());
    // With the stock empty only a close-up is work: the cards lie in front already.
    EXPECT_FALSE(closeUpAndRefillWouldAct(s()));
    EXPECT_FALSE(playerClick(s(), "Mazzo"));
}

// legalSelects lists cards in pile order and includes already selected cards, since pressing one
// again deselects it.
TEST_F(Selection, LegalSelectsListEveryTakenPressDeselectionsIncluded) {
    rule(rule::GameKind, 3);
    rule(rule::TableauPiles, 3);
    layEach({hearts(6), clubs(8), spades(7)});
    EXPECT_EQ(legalSelects(s()), (std::vector<int>{hearts(6), clubs(8), spades(7)}));
    selectCard(s(), hearts(6));
    // The six may be deselected, the eight completes, the seven joins.
    EXPECT_EQ(legalSelects(s()), (std::vector<int>{hearts(6), clubs(8), spades(7)}));
    // Once six and seven are selected the eight would be a third card, so it drops out of the
    // list.
    selectCard(s(), spades(7));
    EXPECT_EQ(legalSelects(s()), (std::vector<int>{hearts(6), spades(7)}));
    EXPECT_TRUE(playerSelect(s(), spades(7)));
    // playerSelect refuses kCardCodes, which the test uses as a code it must not select.
    EXPECT_FALSE(playerSelect(s(), kCardCodes));
}

}  // namespace
}  // namespace tarvelle
