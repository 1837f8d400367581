// The action dispatcher, the drop over ranked candidates, the automatic moves,
// autoplay, turning uncovered cards and filling empty piles.
#include <gtest/gtest.h>

#include "engine/AutoMoves.h"
#include "engine/Dispatcher.h"
#include "engine/Legality.h"
#include "engine/PlayerMoves.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Undo.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

// Each test starts from Klondike, game 0, and lays its cards by hand; tests that need other rules
// switch game or set single rules on top of it.
class Dispatcher : public TableFixture {
protected:
    void SetUp() override { useGame(0); }  // Klondike
    // Dereferences the pile the state returns for this collection and slot, so the slot must exist
    // in that collection.
    std::vector<int> pile(Collection c, int slot) { return codesOf(*s().piles.pile(c, slot)); }
};

// Moving clubs(9) also carries the cards above it; the action names are 1-based, so "Fila2" is
// tableau 1 and "Dest1" is foundation 0.
TEST_F(Dispatcher, ASequenceMovesWholeAndKeepsItsOrder) {
    lay(Collection::Tableau, 0, {hearts(2), clubs(9), hearts(8), spades(7)});
    lay(Collection::Tableau, 1, {diamonds(10)});
    faceDown(hearts(2));
    ASSERT_TRUE(playerMove(s(), clubs(9), "Fila2"));
    EXPECT_EQ(pile(Collection::Tableau, 1), (std::vector<int>{diamonds(10), clubs(9), hearts(8), spades(7)}));
    // The uncovered card turned with the move, in the same undo step.
    EXPECT_FALSE(s().cards.isFaceDown(hearts(2)));
    // One step holds both the move and the turn, so a single undo puts the cards back and turns
    // hearts(2) face down again.
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    ASSERT_TRUE(undo(s()));
    EXPECT_TRUE(s().cards.isFaceDown(hearts(2)));
    EXPECT_EQ(pile(Collection::Tableau, 0), (std::vector<int>{hearts(2), clubs(9), hearts(8), spades(7)}));
}

// With autoplay checked, the action leaves the uncovered card face down even though automatic
// face-up is on; the later autoplay call is what turns it.
TEST_F(Dispatcher, WithAutoplayOnTheUncoveredCardWaitsForAutoplay) {
    s().autoplayChecked = true;
    s().settings.put(setting::AutomaticFaceUp, "Y");
    lay(Collection::Tableau, 0, {hearts(2), spades(7)});
    lay(Collection::Tableau, 1, {diamonds(8)});
    faceDown(hearts(2));
    ASSERT_TRUE(executeAction(s(), spades(7), "Fila2"));
    EXPECT_TRUE(s().cards.isFaceDown(hearts(2)));
    autoplay(s());
    EXPECT_FALSE(s().cards.isFaceDown(hearts(2)));
}

// The candidates are tried in the order given: hearts(7) on tableau 2 refuses a five, spades(6) on
// tableau 0 takes it, and clubs(6) is never tried. The second drop has only tableau 2 to try, so
// it fails.
TEST_F(Dispatcher, ADropGoesToTheFirstCandidateThatTakesIt) {
    lay(Collection::Tableau, 0, {spades(6)});
    lay(Collection::Tableau, 1, {clubs(6)});
    lay(Collection::Tableau, 2, {hearts(7)});
    lay(Collection::Tableau, 3, {diamonds(5)});
    const std::vector<PileRef> candidates{{Collection::Tableau, 2}, {Collection::Tableau, 0}, {Collection::Tableau, 1}};
    EXPECT_TRUE(drop(s(), diamonds(5), std::nullopt, candidates));
    EXPECT_EQ(pile(Collection::Tableau, 0), (std::vector<int>{spades(6), diamonds(5)}));
    EXPECT_FALSE(drop(s(), diamonds(5), std::nullopt, {{Collection::Tableau, 2}}));
}

// Foundation 0 is placed at 300,10. The first rect lies where tableau 0 was placed and misses it,
// so the drop fails. The second overlaps it, so the same ace may drop.
TEST_F(Dispatcher, AFoundationDropNeedsTheDraggedCardOverIt) {
    lay(Collection::Tableau, 0, {hearts(1)});
    s().catalogue.setFoundationPosition(0, 300, 10);
    s().catalogue.setTableauPosition(0, 10, 150);
    EXPECT_FALSE(drop(s(), hearts(1), Rect{10, 150, 81, 246}, {{Collection::Foundations, 0}}));
    EXPECT_TRUE(drop(s(), hearts(1), Rect{290, 20, 361, 116}, {{Collection::Foundations, 0}}));
}

// The third argument marks a double click. A refused double click raises the flag that makes the
// engine ignore the next press.
TEST_F(Dispatcher, DoubleClicksFollowTheirSettings) {
    lay(Collection::Tableau, 0, {spades(6)});
    lay(Collection::Tableau, 1, {diamonds(5)});
    s().settings.put(setting::DoubleClickToTableaus, "N");
    EXPECT_FALSE(automaticMove(s(), diamonds(5), true, false));
    EXPECT_TRUE(s().flags[Flag::IgnoreNextPress]);
    s().settings.put(setting::DoubleClickToTableaus, "Y");
    EXPECT_TRUE(automaticMove(s(), diamonds(5), true, false));
    EXPECT_EQ(pile(Collection::Tableau, 0), (std::vector<int>{spades(6), diamonds(5)}));
}

// An ace could go out at once, yet neither the double-click path nor the right-click path moves it
// while it lies face down.
TEST_F(Dispatcher, AFaceDownCardNeverMovesAutomatically) {
    lay(Collection::Tableau, 0, {hearts(1)});
    faceDown(hearts(1));
    EXPECT_FALSE(automaticMove(s(), hearts(1), true, false));
    EXPECT_FALSE(automaticMove(s(), hearts(1), false, true));
}

// The fourth argument marks a right click. With both targets off the ace stays; allowing
// foundations alone sends it to foundation 0.
TEST_F(Dispatcher, RightClicksGoOnlyWhereTheSettingsAllow) {
    lay(Collection::Tableau, 0, {hearts(1)});
    lay(Collection::Tableau, 1, {clubs(2)});
    s().settings.put(setting::RightClickToFoundations, "N");
    s().settings.put(setting::RightClickToTableaus, "N");
    EXPECT_FALSE(automaticMove(s(), hearts(1), false, true));
    s().settings.put(setting::RightClickToFoundations, "Y");
    EXPECT_TRUE(automaticMove(s(), hearts(1), false, true));
    EXPECT_EQ(pile(Collection::Foundations, 0), std::vector<int>{hearts(1)});
}

// Until a card has reached a foundation, a tableau-to-tableau move is refused, both through
// executeAction and through playerMove. Once the ace has gone out, the same five moves.
TEST_F(Dispatcher, TheFirstMoveMustGoFromTheTableauToAFoundation) {
    rule(rule::FirstMovesToFoundations, 1);
    lay(Collection::Tableau, 0, {spades(6)});
    lay(Collection::Tableau, 1, {diamonds(5), hearts(1)});
    EXPECT_FALSE(executeAction(s(), diamonds(5), "Fila1"));
    EXPECT_FALSE(playerMove(s(), hearts(1), "Fila1"));
    EXPECT_TRUE(playerMove(s(), hearts(1), "Dest1"));
    EXPECT_TRUE(playerMove(s(), diamonds(5), "Fila1"));
}

// In FreeCell the hearts take codes 1 to 4. Autoplay keeps going until nothing more plays, so the
// ace, the two, the reserve's three and the tableau's four all go out.
TEST_F(Dispatcher, AutoplayPlaysTheReservesFirst) {
    useGame(1);  // FreeCell
    s().autoplayChecked = true;
    lay(Collection::Tableau, 0, {hearts(2), hearts(1)});
    lay(Collection::Reserves, 0, {hearts(3)});
    lay(Collection::Tableau, 1, {hearts(4)});
    EXPECT_TRUE(autoplay(s()));
    EXPECT_EQ(pile(Collection::Foundations, 0), (std::vector<int>{1, 2, 3, 4}));
    // Each card was its own step; the reserve's three went before the tableau's four.
    EXPECT_EQ(s().undoLog.stepCount(), 4);
    EXPECT_EQ(s().undoLog.steps[3][kStockSlots], "001100210031");
}

// After the ace leaves the tableau two twos of hearts could follow it: the
// reserve's goes, as the reserves play first after every tableau card.
TEST_F(Dispatcher, AfterATableauCardTheReservesPlayFirst) {
    useGame(1);  // FreeCell
    s().autoplayChecked = true;
    lay(Collection::Tableau, 0, {hearts(1)});
    // Adding 52 gives the second deck's two of hearts. It staying on tableau 1 shows that the
    // reserve's copy was the one played.
    lay(Collection::Tableau, 1, {52 + hearts(2)});
    lay(Collection::Reserves, 0, {hearts(2)});
    EXPECT_TRUE(autoplay(s()));
    EXPECT_EQ(pile(Collection::Foundations, 0), (std::vector<int>{hearts(1), hearts(2)}));
    EXPECT_EQ(pile(Collection::Tableau, 1), (std::vector<int>{52 + hearts(2)}));
}

// A base of 92 on every foundation leaves autoplay with no move, so it returns false. The player
// may still place the ace by hand.
TEST_F(Dispatcher, AutoplayLeavesTheFirstCardOfOpenFoundationsToThePlayer) {
    useGame(1);
    s().autoplayChecked = true;
    for (int f = 0; f < 4; ++f) rule(rule::FoundationBase + f, 92);
    lay(Collection::Tableau, 0, {hearts(1)});
    EXPECT_FALSE(autoplay(s()));
    EXPECT_TRUE(playerMove(s(), hearts(1), "Dest1"));
}

// Canfield's reserve gives its top card first: clubs(4) goes to tableau 0, then clubs(3) to
// tableau 2. Tableau 1 is skipped because it holds a card, tableau 3 stays empty once the reserve
// runs out, and the waste card is not used.
TEST_F(Dispatcher, AutoFillBySource) {
    useGame(6);  // Canfield: empty piles fill from reserve 1
    lay(Collection::Reserves, 0, {clubs(3), clubs(4)});
    lay(Collection::StockGroup, kWaste, {diamonds(7)});
    lay(Collection::Tableau, 1, {hearts(9)});
    EXPECT_TRUE(autoFill(s()));
    EXPECT_EQ(pile(Collection::Tableau, 0), std::vector<int>{clubs(4)});
    EXPECT_EQ(pile(Collection::Tableau, 2), std::vector<int>{clubs(3)});
    EXPECT_TRUE(s().piles.tableau[3].empty());
    // With source 3 the fill comes from the stock, and the card is turned face up as it lands.
    rule(rule::AutoFillSource, 3);
    lay(Collection::StockGroup, kStock, {spades(9)});
    faceDown(spades(9));
    EXPECT_TRUE(autoFill(s()));
    EXPECT_EQ(pile(Collection::Tableau, 3), std::vector<int>{spades(9)});
    EXPECT_FALSE(s().cards.isFaceDown(spades(9)));
}

// Rule 22 = 6 fills the empty piles that end a row of seven from the waste,
// 7 fills piles 11 and on from the stock.
TEST_F(Dispatcher, AutoFillOfTheRowEndsAndTheLastPiles) {
    struct Case {
        int value;
        std::vector<int> filled;  // the piles that took a card, 0-based
    };
    // Five cards are laid, but only four piles qualify in each case, so exactly those four take a
    // card and one card stays behind.
    for (const Case& c : {Case{6, {0, 6, 7, 13}}, Case{7, {10, 11, 12, 13}}}) {
        useGame(0);
        rule(rule::TableauPiles, 14);
        rule(rule::AutoFillSource, c.value);
        lay(Collection::StockGroup, c.value == 6 ? kWaste : kStock, {clubs(1), clubs(2), clubs(3), clubs(4), clubs(5)});
        EXPECT_TRUE(autoFill(s()));
        std::vector<int> filled;
        for (int k = 0; k < 14; ++k)
            if (!s().piles.tableau[static_cast<size_t>(k)].empty()) filled.push_back(k);
        EXPECT_EQ(filled, c.filled) << "rule 22 = " << c.value;
    }
}

// The deal clears the Ended flag; without that, autoplay after a finished game would not run
// again.
TEST_F(Dispatcher, AutoplayRunsAgainInTheNextGame) {
    s().flags.set(Flag::Ended);
    ASSERT_TRUE(engine.deal(0, "5"));
    EXPECT_FALSE(s().flags[Flag::Ended]);
    s().autoplayChecked = true;
    s().piles.clear();
    lay(Collection::Tableau, 0, {hearts(1)});
    EXPECT_TRUE(autoplay(s()));
}

// Codes are 13 × suit + rank, so suit 0 is hearts. Foundation 0 lacks only its king, and every
// other foundation is complete.
TEST_F(Dispatcher, TheWinningDropEndsTheGame) {
    useGame(1);
    for (int suit = 0; suit < 4; ++suit) {
        std::string& f = s().piles.foundations[static_cast<size_t>(suit)];
        for (int r = 1; r <= (suit == 0 ? 12 : 13); ++r) appendCode(f, 13 * suit + r);
    }
    lay(Collection::Tableau, 3, {hearts(13)});
    // The move that completes the last foundation ends the game at once: it sets Ended and clears
    // InProgress and ClockRunning.
    ASSERT_TRUE(playerMove(s(), hearts(13), "Dest1"));
    EXPECT_TRUE(s().flags[Flag::Ended]);
    EXPECT_FALSE(s().flags[Flag::InProgress]);
    EXPECT_FALSE(s().flags[Flag::ClockRunning]);
    EXPECT_TRUE(winTest(s()));
}

// A joker, code 105, lies over the ace on foundation 0. Both a two and a three are accepted there.
// The two drops under the joker, which stays on top.
TEST_F(Dispatcher, JokersGiveTheirPlaceToTheCardTheyStandFor) {
    rule(rule::FoundationBuilding, 72);
    rule(rule::FoundationBase, 1);
    lay(Collection::Foundations, 0, {hearts(1), 105});
    lay(Collection::Tableau, 0, {clubs(2)});
    lay(Collection::Tableau, 1, {diamonds(3)});
    EXPECT_TRUE(mayDrop(s(), diamonds(3), "Dest1"));
    EXPECT_TRUE(mayDrop(s(), clubs(2), "Dest1"));
    ASSERT_TRUE(executeAction(s(), clubs(2), "Dest1"));
    EXPECT_EQ(pile(Collection::Foundations, 0), (std::vector<int>{hearts(1), clubs(2), 105}));
}

// The face-down top card is the only legal click. After it turns, clicking it again does nothing.
TEST_F(Dispatcher, APressOnAFaceDownTopCardTurnsIt) {
    lay(Collection::Tableau, 0, {hearts(1)});
    faceDown(hearts(1));
    EXPECT_EQ(legalClicks(s()), std::vector<std::string>{"Fila1"});
    EXPECT_TRUE(playerClick(s(), "Fila1"));
    EXPECT_FALSE(s().cards.isFaceDown(hearts(1)));
    EXPECT_FALSE(playerClick(s(), "Fila1"));
}

// With waste moves set to 2, hearts(6) is taken as a neighbour of the waste's five, but clubs(4)
// is not.
TEST_F(Dispatcher, TheWasteTakesItsNeighboursWhenTheRulesAllow) {
    rule(rule::WasteMovesAllowed, 2);
    lay(Collection::StockGroup, kWaste, {hearts(5)});
    lay(Collection::Tableau, 0, {hearts(6)});
    lay(Collection::Tableau, 1, {clubs(4)});
    EXPECT_TRUE(wasteTakes(s(), hearts(6)));
    EXPECT_FALSE(wasteTakes(s(), clubs(4)));
    EXPECT_TRUE(playerMove(s(), hearts(6), "Mazzo_Vis"));
    // After this rule is set, the second deck's five of hearts is refused by the waste.
    rule(rule::WasteMovesForbidden, 4);
    lay(Collection::Tableau, 2, {hearts(5) + 52});
    EXPECT_FALSE(wasteTakes(s(), hearts(5) + 52));
}

// None of these actions finds its card on the table, and an unknown action name is refused as
// well.
TEST_F(Dispatcher, AnActionWithoutItsCardDoesNothing) {
    EXPECT_FALSE(executeAction(s(), hearts(1), "Dest1"));
    EXPECT_FALSE(executeAction(s(), hearts(1), "Fila1"));
    EXPECT_FALSE(executeAction(s(), hearts(1), "Frobnicate"));
    // Acting on code 0 fails too. The pile keeps both its positions and no undo step is recorded.
    lay(Collection::Tableau, 1, {0, hearts(2)});
    EXPECT_FALSE(executeAction(s(), 0, "Dest1"));
    EXPECT_EQ(positions(s().piles.tableau[1]), 2);
    EXPECT_EQ(s().undoLog.stepCount(), 0);
}

}  // namespace
}  // namespace tarvelle
