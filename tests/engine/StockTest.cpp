// The stock: turning cards, the waste redeal with its pending mark, row deals
// and the redeal of the tableau with its mixing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Dispatcher.h"
#include "engine/PlayerMoves.h"
#include "engine/Stock.h"
#include "engine/Undo.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

TEST(Mixing, SixCardsComeOutInTheRedealOrder) {
    // A B C D E F gives D A B F C E.
    EXPECT_EQ(mixForRedeal({1, 2, 3, 4, 5, 6}), (std::vector<int>{4, 1, 2, 6, 3, 5}));
    // An empty input gives an empty output.
    EXPECT_TRUE(mixForRedeal({}).empty());
    std::vector<int> many(52);
    for (int i = 0; i < 52; ++i) many[static_cast<size_t>(i)] = i + 1;
    auto mixed = mixForRedeal(many);
    // After sorting, the 52 mixed cards must equal 1 to 52, so the mix loses no card and doubles
    // none.
    std::sort(mixed.begin(), mixed.end());
    EXPECT_EQ(mixed, many);
}

class Stock : public TableFixture {
protected:
    void SetUp() override { useGame(0); }  // Klondike: one card a press, deals without limit
    // "Mazzo" is the stock's key for a click.
    bool press() { return playerClick(s(), "Mazzo"); }
    std::vector<int> stock() { return codesOf(s().piles.stock()); }
    std::vector<int> waste() { return codesOf(s().piles.waste()); }
};

TEST_F(Stock, APressTurnsUpToTheCardsOfRule21) {
    lay(Collection::StockGroup, kStock, {1, 2});
    faceDown(1);
    faceDown(2);
    // The rule asks for three but only two are there, so a press turns what the stock holds.
    rule(rule::StockTurnCount, 3);
    EXPECT_TRUE(press());
    EXPECT_TRUE(stock().empty());
    // The stock's top card, 2, is turned first, so the waste holds the two cards in reverse.
    EXPECT_EQ(waste(), (std::vector<int>{2, 1}));
    EXPECT_FALSE(s().cards.isFaceDown(1));
    EXPECT_EQ(s().undoLog.stepCount(), 1);
}

TEST_F(Stock, TheWasteRedealsOnTheReleaseOfTheSecondPress) {
    lay(Collection::StockGroup, kWaste, {1, 2, 3});
    // The press marks the empty stock; the release redeals.
    EXPECT_TRUE(stockPressWouldAct(s()));
    // The first call only marks the empty stock as pending and returns false; the second call does
    // the redeal.
    EXPECT_FALSE(executeAction(s(), 0, "Mazzo_Vis"));
    EXPECT_TRUE(s().counters.redealPending);
    EXPECT_TRUE(executeAction(s(), 0, "Mazzo_Vis"));
    // The waste is turned over: its bottom card, 1, becomes the stock's top again, and the cards
    // go face down.
    EXPECT_EQ(stock(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(topCard(s().piles.stock()), 1);
    EXPECT_TRUE(waste().empty());
    EXPECT_TRUE(s().cards.isFaceDown(1));
    // The deal made at the start counts as the first, so one redeal gives 2.
    EXPECT_EQ(s().catalogue.dealsMade(), 2);
}

TEST_F(Stock, AStockDealtFaceUpIsRedealtFaceUp) {
    rule(rule::StockFaceState, 0);
    lay(Collection::StockGroup, kWaste, {1, 2});
    EXPECT_TRUE(press());
    EXPECT_FALSE(s().cards.isFaceDown(1));
    EXPECT_FALSE(s().cards.isFaceDown(2));
}

TEST_F(Stock, DealsInAllLimitTheRedeals) {
    // One deal in all leaves no redeal, so the press on the empty stock is refused and the waste
    // stays.
    rule(rule::Deals, 1);
    lay(Collection::StockGroup, kWaste, {1, 2});
    EXPECT_FALSE(stockPressWouldAct(s()));
    EXPECT_FALSE(press());
    EXPECT_EQ(waste().size(), 2u);

    rule(rule::Deals, 3);
    rule(rule::StockTurnCount, 2);
    // With two cards turned a press, the five presses go: redeal (2 deals), turn both, redeal (3
    // deals), turn both, then a refusal once dealsMade reaches rule::Deals.
    EXPECT_TRUE(press());
    EXPECT_TRUE(press());
    EXPECT_TRUE(press());
    EXPECT_TRUE(press());
    EXPECT_EQ(s().catalogue.dealsMade(), 3);
    EXPECT_FALSE(press());
    EXPECT_EQ(s().catalogue.dealsMade(), 3);
}

TEST_F(Stock, UndoingAWasteRedealTakesTheDealBack) {
    lay(Collection::StockGroup, kWaste, {1, 2});
    ASSERT_TRUE(press());
    EXPECT_EQ(s().catalogue.dealsMade(), 2);
    // Undo lowers dealsMade again and puts the waste back in its order; redo counts the deal once
    // more.
    ASSERT_TRUE(undo(s()));
    EXPECT_EQ(s().catalogue.dealsMade(), 1);
    EXPECT_EQ(waste(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(redo(s()));
    EXPECT_EQ(s().catalogue.dealsMade(), 2);
}

TEST_F(Stock, UndoingATableauRedealTakesOneDealBack) {
    rule(rule::HasWaste, 0);
    rule(rule::RedealKind, 4);
    // -1 means redeals without limit, as StockOfTheCollection shows; kind 4 gathers the tableau
    // into the stock and leaves the piles empty.
    rule(rule::Deals, -1);
    lay(Collection::Tableau, 0, {1, 2});
    lay(Collection::Tableau, 1, {3});
    ASSERT_TRUE(press());
    EXPECT_EQ(stock(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(s().catalogue.dealsMade(), 2);
    // The undo step is tagged as a tableau redeal, which lets undo and redo move the deal counter.
    EXPECT_TRUE(s().undoLog.lastEntryHas(kEventTableauRedeal));
    ASSERT_TRUE(undo(s()));
    EXPECT_EQ(s().catalogue.dealsMade(), 1);
    ASSERT_TRUE(redo(s()));
    EXPECT_EQ(s().catalogue.dealsMade(), 2);
}

struct RedealCase {
    int kind;
    std::vector<std::vector<int>> piles;  // the tableau after the redeal, bottom first
};

void PrintTo(const RedealCase& c, std::ostream* os) { *os << "kind " << c.kind; }

class RedealTheTableau : public Stock, public ::testing::WithParamInterface<RedealCase> {};

TEST_P(RedealTheTableau, ByRule14) {
    const RedealCase& c = GetParam();
    rule(rule::RedealKind, c.kind);
    rule(rule::TableauPiles, 3);
    rule(rule::TableauDeal, 2);
    rule(rule::TableauFaceUp, 2);
    lay(Collection::Tableau, 0, {1, 2});
    lay(Collection::Tableau, 1, {3, 4});
    lay(Collection::Tableau, 2, {5, 6});
    redealTableau(s());
    // From the expected piles: kinds 1 and 6 deal the mixed order two to a pile, kind 2 deals it
    // one to a pile in turn (3 5 / 2 4 / 1 6), kind 7 deals the gathered order unmixed, which
    // flips each pile, and kinds 4 and 5 leave the tableau empty.
    for (size_t k = 0; k < c.piles.size(); ++k)
        EXPECT_EQ(codesOf(s().piles.tableau[k]), c.piles[k]) << "kind " << c.kind << ", pile " << k + 1;
}

// The gathered order is 2 1 4 3 6 5 (each pile from its top down); mixed it gives 3 2 1 5 4 6.
INSTANTIATE_TEST_SUITE_P(Kinds, RedealTheTableau,
                         ::testing::Values(RedealCase{1, {{3, 2}, {1, 5}, {4, 6}}},
                                           RedealCase{2, {{3, 5}, {2, 4}, {1, 6}}},
                                           RedealCase{6, {{3, 2}, {1, 5}, {4, 6}}},
                                           RedealCase{7, {{2, 1}, {4, 3}, {6, 5}}},
                                           RedealCase{4, {{}, {}, {}}},
                                           RedealCase{5, {{}, {}, {}}}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// Kind 8 keeps the run from a two at the bottom of each pile and deals the
// rest after it; kind 9 takes the cards of the piles that do not end a row of
// seven (piles 1, 7 and 8 here) and gives each of those piles one back.
class RedealByRows : public Stock, public ::testing::WithParamInterface<RedealCase> {};

TEST_P(RedealByRows, KeepingWhatTheKindKeeps) {
    const RedealCase& c = GetParam();
    rule(rule::RedealKind, c.kind);
    rule(rule::TableauPiles, 8);
    for (int k = 0; k < 8; ++k) rule(rule::TableauDeal + k, 1);
    // Kind 8 needs piles that begin with a run from a two; kind 9 is given one card on each of the
    // eight piles.
    if (c.kind == 8) {
        lay(Collection::Tableau, 0, {hearts(2), hearts(3), spades(9)});
        lay(Collection::Tableau, 1, {clubs(5), diamonds(7)});
        lay(Collection::Tableau, 2, {hearts(4)});
    } else {
        for (int k = 0; k < 8; ++k) lay(Collection::Tableau, k, {k + 1});
    }
    redealTableau(s());
    // For kind 9 piles 1, 7 and 8 keep their own cards, and piles 2 to 6 get the mixed order 4 2 3
    // 5 6 from its end, 6 5 3 2 4.
    for (size_t k = 0; k < c.piles.size(); ++k)
        EXPECT_EQ(codesOf(s().piles.tableau[k]), c.piles[k]) << "kind " << c.kind << ", pile " << k + 1;
    // The waste is left empty after either kind of redeal.
    EXPECT_TRUE(s().piles.waste().empty());
}

// Gathered 9 7 5 4 (kind 8) and 2 3 4 5 6 (kind 9); mixed 5 9 7 4 and 4 2 3 5 6.
INSTANTIATE_TEST_SUITE_P(Kinds, RedealByRows,
                         ::testing::Values(RedealCase{8, {{hearts(2), hearts(3), 0, clubs(5), spades(9), diamonds(7), hearts(4)}, {0}, {0}}},
                                           RedealCase{9, {{1}, {6}, {5}, {3}, {2}, {4}, {7}, {8}}}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// The games whose stock redeals the tableau do so on a press of the empty stock, until the deals run out.
TEST(StockOfTheCollection, APressOnTheEmptyStockRedealsTheTableau) {
    TestEngine engine;
    ASSERT_TRUE(engine.initialise());
    EngineState& s = *engine.state;
    int games = 0;
    for (const auto& game : s.catalogue.gameList()) {
        // Each game is dealt with the same game number, so the run is the same every time.
        ASSERT_TRUE(engine.deal(game.id(), "1234567"));
        const int kind = s.rules[rule::RedealKind];
        // Only games whose stock is empty after the deal and whose kind redeals onto the tableau
        // are checked; kinds 4 and 5 leave the tableau empty.
        if (kind < 1 || kind == 4 || kind == 5 || !s.piles.stock().empty()) continue;
        SCOPED_TRACE(game.name());
        ++games;
        const std::vector<int> cards = cardsOnTable(s);
        const Piles dealt = s.piles;
        ASSERT_TRUE(playerClick(s, "Mazzo"));
        EXPECT_EQ(s.catalogue.dealsMade(), 2);
        // The cards must move, yet the cards on the table must stay the same.
        EXPECT_FALSE(s.piles == dealt);
        EXPECT_EQ(cardsOnTable(s), cards);
        // Unlimited redeals never run out: a few more presses must each redeal.
        if (s.rules[rule::Deals] == -1) {
            for (int press = 0; press < 5; ++press) ASSERT_TRUE(playerClick(s, "Mazzo"));
            // The deal, the first redeal and five more make 7.
            EXPECT_EQ(s.catalogue.dealsMade(), 7);
            EXPECT_EQ(cardsOnTable(s), cards);
            continue;
        }
        while (s.catalogue.dealsMade() < s.rules[rule::Deals]) ASSERT_TRUE(playerClick(s, "Mazzo"));
        EXPECT_FALSE(playerClick(s, "Mazzo"));
    }
    // At least two games must qualify, or the loop would check nothing.
    EXPECT_GE(games, 2);
}

TEST_F(Stock, KindSixKeepsWhatIsLeftOnTheLastPile) {
    rule(rule::RedealKind, 6);
    rule(rule::TableauPiles, 2);
    rule(rule::TableauDeal, 1);
    lay(Collection::Tableau, 0, {1, 2});
    lay(Collection::Tableau, 1, {3});
    redealTableau(s());
    // The redeal keeps all three cards; pile 1 takes one, so the other two stay on the last pile.
    EXPECT_EQ(cardsIn(s().piles.tableau[0]) + cardsIn(s().piles.tableau[1]), 3);
    EXPECT_EQ(cardsIn(s().piles.tableau[0]), 1);
}

TEST_F(Stock, TheTripleReserveDealIsOneStepThatTheCounterFollows) {
    rule(rule::HasWaste, 0);
    rule(rule::Reserves, 2);
    rule(rule::ReserveRowDeal, 4);
    rule(rule::ReserveRowDeal + 1, 4);
    lay(Collection::StockGroup, kStock, {1, 2, 3, 4, 5});
    const TableSnapshot before = buildSnapshot(s());
    ASSERT_TRUE(playerClick(s(), "Mazzo"));
    // Three cards come off the stock from its top down, 5 4 3; the second press finds only two
    // left, 2 1.
    EXPECT_EQ(codesOf(s().piles.reserves[0]), (std::vector<int>{5, 4, 3}));
    // The counter goes up by one for each press, and undo sets it back.
    EXPECT_EQ(s().counters.specialCounter, 1);
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    ASSERT_TRUE(playerClick(s(), "Mazzo"));
    EXPECT_EQ(codesOf(s().piles.reserves[1]), (std::vector<int>{2, 1}));
    EXPECT_EQ(s().counters.specialCounter, 2);
    ASSERT_TRUE(undo(s()));
    ASSERT_TRUE(undo(s()));
    EXPECT_EQ(buildSnapshot(s()), before);
    EXPECT_EQ(s().counters.specialCounter, 0);
}

TEST_F(Stock, AfterTheFirstMoveEmptyPilesFillFromTheStock) {
    rule(rule::FillFromStockAfterFirstMove, 1);
    lay(Collection::Tableau, 0, {spades(6)});
    lay(Collection::Tableau, 1, {diamonds(5)});
    lay(Collection::StockGroup, kStock, {1, 2, 3, 4, 5, 6, 7});
    // Moving the five leaves pile 2 empty; piles 2 to 7 then take one stock card each, and the
    // move and the fills are one undo step.
    ASSERT_TRUE(playerMove(s(), diamonds(5), "Fila1"));
    for (int k = 1; k < 7; ++k) EXPECT_EQ(cardsIn(s().piles.tableau[static_cast<size_t>(k)]), 1) << k;
    EXPECT_EQ(s().undoLog.stepCount(), 1);
}

TEST_F(Stock, RowDealsWaitForTheGapsToBeFilled) {
    useGame(3);  // Spider
    for (int k = 0; k < 10; ++k) lay(Collection::Tableau, k, {k + 1});
    lay(Collection::StockGroup, kStock, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51});
    // One press deals one card to each of the ten piles, taking ten of the twelve.
    EXPECT_TRUE(playerClick(s(), "Mazzo"));
    for (int k = 0; k < 10; ++k) EXPECT_EQ(cardsIn(s().piles.tableau[static_cast<size_t>(k)]), 2);
    EXPECT_EQ(cardsIn(s().piles.stock()), 2);
    EXPECT_EQ(s().undoLog.stepCount(), 1);
    // An empty pile blocks the next row deal: the press is refused and the player is told why.
    s().piles.tableau[4].clear();
    EXPECT_FALSE(stockPressWouldAct(s()));
    EXPECT_FALSE(playerClick(s(), "Mazzo"));
    EXPECT_EQ(engine.host.messages.back().text, "Fill in any gaps in the tableau before dealing.");
}

}  // namespace
}  // namespace tarvelle
