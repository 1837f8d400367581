// Cards that leave by themselves (four of a kind, ten in a row, the partner
// of game kind 30), the accordion's drop and the clock's automatic step.
#include <gtest/gtest.h>

#include "engine/Dispatcher.h"
#include "engine/Legality.h"
#include "engine/PlayerMoves.h"
#include "engine/Scoring.h"
#include "engine/SpecialFamilies.h"
#include "engine/Undo.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

constexpr int kFreeCell = 1;

class Removals : public TableFixture {
protected:
    void SetUp() override {
        useGame(kFreeCell);
        rule(rule::Reserves, 0);
        s().flags.set(Flag::InProgress);
    }
    std::vector<int> discarded() { return codesOf(s().piles.secondWaste()); }
};

// Three sevens lie over the heart two on pile 0, and the diamond seven is moved onto them.
// Afterwards pile 0 keeps only the two. The second waste gets the moved card first, then the
// pile's sevens from the top down: diamonds, spades, clubs, hearts.
TEST_F(Removals, ThreeSevensAndASeventhSevenGoAtOnce) {
    rule(rule::GameKind, 29);
    // Piles 0 to 7 all get building rule 56, so whichever of them a test moves to follows the same
    // rule.
    for (int k = 0; k < 8; ++k) rule(rule::TableauBuilding + k, 56);
    lay(Collection::Tableau, 0, {hearts(2), hearts(7), clubs(7), spades(7)});
    lay(Collection::Tableau, 1, {diamonds(7)});
    ASSERT_TRUE(playerMove(s(), diamonds(7), "Fila1"));
    EXPECT_EQ(codesOf(s().piles.tableau[0]), std::vector<int>{hearts(2)});
    EXPECT_EQ(discarded(), (std::vector<int>{diamonds(7), spades(7), clubs(7), hearts(7)}));
    // Three of a kind on another card stay.
    lay(Collection::Tableau, 2, {diamonds(3), hearts(9), clubs(9)});
    lay(Collection::Tableau, 3, {spades(9)});
    ASSERT_TRUE(playerMove(s(), spades(9), "Fila3"));
    // The count is 4 because only three nines meet: the diamond three, the two nines below it and
    // the spade nine moved on top.
    EXPECT_EQ(cardsIn(s().piles.tableau[2]), 4);
}

// Piles 0 to 8 hold one card of the row each. The tenth card, the spade eight, waits on pile 12
// above the diamond four, while pile 9 is empty.
TEST_F(Removals, TenInARowLeavesWithTheBottomsOfTheOtherPiles) {
    rule(rule::TableauPiles, 13);
    rule(rule::TableauMost, -1);
    for (int k = 0; k < 10; ++k) {
        rule(rule::TableauBuilding + k, 69);
        rule(rule::TableauEmpty + k, -1);
    }
    // A joker stands for the ace between the king and the two.
    const int joker = 105;
    // Both jokers are laid: one before the king and one between the king and the heart two.
    const int row[] = {joker, spades(13), joker, hearts(2), clubs(3), clubs(4), hearts(5), hearts(6), hearts(7), spades(8)};
    for (int k = 0; k < 9; ++k) lay(Collection::Tableau, k, {row[k]});
    lay(Collection::Tableau, 10, {diamonds(1), clubs(8)});
    lay(Collection::Tableau, 11, {});
    lay(Collection::Tableau, 12, {diamonds(4), row[9]});
    // The row is not yet whole: pile 9 is still empty and its card sits on pile 12.
    EXPECT_FALSE(tenInARow(s()));
    ASSERT_TRUE(executeAction(s(), row[9], "Fila10"));
    // The streamed k names the pile that kept a card.
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(s().piles.tableau[static_cast<size_t>(k)].empty()) << k;
    // Two of piles 11 to 25 hold cards: their bottom cards follow the row.
    EXPECT_EQ(codesOf(s().piles.tableau[10]), std::vector<int>{clubs(8)});
    EXPECT_TRUE(s().piles.tableau[12].empty());
    // The 12 cards are the ten of the row plus the bottom cards of piles 10 and 12, the diamond
    // ace and the diamond four; pile 11 is empty and gives none.
    EXPECT_EQ(cardsIn(s().piles.secondWaste()), 12);
    // The move and every card removed with it form a single step, so the one undo below puts the
    // spade eight back on top of pile 12.
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    ASSERT_TRUE(undo(s(), true));
    EXPECT_EQ(topCard(s().piles.tableau[12]), row[9]);
    // A row that does not run up stays.
    lay(Collection::Tableau, 3, {hearts(3)});
    lay(Collection::Tableau, 9, {spades(8)});
    EXPECT_FALSE(tenInARow(s()));
}

TEST_F(Removals, AJackOnItsFoundationBringsItsAceAlong) {
    rule(rule::GameKind, 30);
    rule(rule::Foundations, 8);
    // Only foundations 4 to 7 take base 11, the jack's rank; "Dest7" below is foundations[6].
    for (int f = 4; f < 8; ++f) {
        rule(rule::FoundationBuilding + f, 62);
        rule(rule::FoundationBase + f, 11);
    }
    lay(Collection::Tableau, 0, {clubs(1)});
    lay(Collection::Tableau, 1, {clubs(11)});
    ASSERT_TRUE(playerMove(s(), clubs(11), "Dest7"));
    // The club ace shown on pile 0 goes along to foundations[2], and both moves make one undo
    // step.
    EXPECT_EQ(topCard(s().piles.foundations[2]), clubs(1));
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    // Without its ace shown the jack may not go.
    lay(Collection::Tableau, 2, {spades(1), hearts(5)});
    lay(Collection::Tableau, 3, {spades(11)});
    EXPECT_FALSE(mayDrop(s(), spades(11), "Dest8"));
}

TEST_F(Removals, TheTurnCounterCountsDropsByTwenties) {
    rule(rule::GameKind, 23);
    lay(Collection::StockGroup, kWaste, {hearts(2), hearts(3), hearts(4)});
    // Each step is recorded first and then given the tableau drop event, so the event belongs to
    // that step. After 19 such steps, foundation moves are still barred.
    for (int i = 0; i < 19; ++i) {
        recordStep(s(), LogDirection::Undo);
        setStepEvent(s(), kEventTableauDrop);
    }
    EXPECT_FALSE(kind23AllowsFoundationMove(s()));
    EXPECT_EQ(kind23TurnCount(s()), 19);
    recordStep(s(), LogDirection::Undo);
    setStepEvent(s(), kEventTableauDrop);
    EXPECT_TRUE(kind23AllowsFoundationMove(s()));
}

// --- The accordion (game kind 19) ---------------------------------------------------

class Accordion : public Removals {
protected:
    // The accordion is one fanned row on tableau pile 0.
    void SetUp() override {
        Removals::SetUp();
        rule(rule::GameKind, 19);
        rule(rule::TableauPiles, 1);
        rule(rule::TableauFan, 8);
    }
    // Each card is appended to the slot and followed by a gap code, so the row string alternates
    // cards and gaps.
    void layRow(const std::vector<int>& cards) {
        std::string& row = s().piles.tableau[0];
        row.clear();
        for (int c : cards) {
            appendCardToSlot(s(), Collection::Tableau, 0, c, '1');
            appendCode(row, kGap);
        }
    }
    // Gap codes are dropped so that tests compare only the cards in order.
    std::vector<int> row() {
        std::vector<int> cards;
        for (int c : codesOf(s().piles.tableau[0]))
            if (c != kGap) cards.push_back(c);
        return cards;
    }
};

TEST_F(Accordion, ACardCoversTheCardOneOrThreePlacesBackOfItsSuitOrRank) {
    // Indices 0 to 4. The diamond five, at 3, has the heart five at 0 three places back. The
    // diamond jack, at 4, has the diamond five one back. The spade two, at 2, shares neither suit
    // nor rank with the club nine one back and has no card three back.
    layRow({hearts(5), clubs(9), spades(2), diamonds(5), diamonds(11)});
    EXPECT_EQ(kind19Targets(s(), diamonds(5)), std::vector<int>{hearts(5)}) << "three back, the same rank";
    EXPECT_EQ(kind19Targets(s(), diamonds(11)), std::vector<int>{diamonds(5)}) << "one back, the same suit";
    EXPECT_TRUE(kind19Targets(s(), spades(2)).empty()) << "two back does not count";
    ASSERT_TRUE(playerMove(s(), diamonds(5), "Fila1"));
    // The diamond five takes the heart five's place at the front, and the covered card goes to the
    // second waste.
    EXPECT_EQ(row(), (std::vector<int>{diamonds(5), clubs(9), spades(2), diamonds(11)}));
    EXPECT_EQ(codesOf(s().piles.secondWaste()), std::vector<int>{hearts(5)});
    EXPECT_EQ(currentScore(s()), 5 - 52);
    // The spade two is still at index 2 with the club nine before it, so it has no target and the
    // move fails.
    EXPECT_FALSE(playerMove(s(), spades(2), "Fila1"));
}

TEST_F(Accordion, TheLastCardLeftWins) {
    // Two cards are left, and the heart nine covers the heart five one place back by suit. The
    // single card left ends the game.
    layRow({hearts(5), hearts(9)});
    EXPECT_FALSE(winTest(s()));
    ASSERT_TRUE(playerMove(s(), hearts(9), "Fila1"));
    EXPECT_EQ(row(), std::vector<int>{hearts(9)});
    EXPECT_TRUE(s().flags[Flag::Ended]);
}

// --- The clock (game kind 40) ------------------------------------------------------

TEST_F(Removals, TheClockTucksACardUnderItsPileAndTurnsTheNext) {
    rule(rule::GameKind, 40);
    rule(rule::TableauPiles, 13);
    rule(rule::TableauMost, -1);
    for (int k = 0; k < 13; ++k) rule(rule::TableauBuilding + k, 73);
    // All 13 piles are emptied before two of them are laid.
    for (int k = 0; k < 13; ++k) lay(Collection::Tableau, k, {});
    // Pile 4 holds three face-down cards. Pile 12 holds the face-down heart ace under the face-up
    // heart five that gets moved.
    lay(Collection::Tableau, 4, {clubs(9), diamonds(5), spades(3)});
    faceDown(clubs(9));
    faceDown(diamonds(5));
    faceDown(spades(3));
    lay(Collection::Tableau, 12, {hearts(1), hearts(5)});
    faceDown(hearts(1));
    ASSERT_TRUE(playerMove(s(), hearts(5), "Fila5"));
    // The five went under, the three came up; a five turned up again would have gone under too.
    EXPECT_EQ(codesOf(s().piles.tableau[4]), (std::vector<int>{hearts(5), clubs(9), diamonds(5), spades(3)}));
    EXPECT_FALSE(s().cards.isFaceDown(spades(3)));
    EXPECT_TRUE(s().cards.isFaceDown(diamonds(5)));
    EXPECT_EQ(currentScore(s()), -52 + 5);
    // The face-down ace on pile 13 gives no press action, while the three just turned up on pile 5
    // can be dragged.
    EXPECT_EQ(specialPressRule(s(), hearts(1), "Fila13", false), PressRule::Nothing);
    EXPECT_EQ(specialPressRule(s(), spades(3), "Fila5", false), PressRule::Drag);
}

}  // namespace
}  // namespace tarvelle
