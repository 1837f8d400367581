// The card counter's grid: which cards show, face up or down, by the side watched.
#include "engine/CardCounter.h"

#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;
using C = CounterCell;

class CardCounter : public TableFixture {
protected:
    void SetUp() override { useGame(0); }  // Klondike: a stock and a waste
    C cell(const std::array<C, kCounterCells>& cells, int code) { return cells[static_cast<size_t>(code - 1)]; }
    std::array<C, kCounterCells> cells(CounterSides sides, bool inverted = false) {
        return counterCells(s(), {sides, inverted});
    }
};

TEST_F(CardCounter, EachSideShowsItsOwnPilesOnly) {
    lay(Collection::StockGroup, kStock, {hearts(1), hearts(2)});
    lay(Collection::StockGroup, kWaste, {hearts(3), hearts(4)});
    lay(Collection::Tableau, 0, {spades(5), spades(6)});
    lay(Collection::Foundations, 0, {clubs(1)});
    faceDown(spades(5));
    // The stock counts as face down whatever its cards' flags say; the waste is face up.
    const auto stock = cells(CounterSides::StockOnly);
    EXPECT_EQ(cell(stock, hearts(1)), C::Down);
    EXPECT_EQ(cell(stock, hearts(4)), C::Up);
    EXPECT_EQ(cell(stock, spades(6)), C::None);
    EXPECT_EQ(cell(stock, clubs(1)), C::None);
    const auto tableau = cells(CounterSides::TableauOnly);
    EXPECT_EQ(cell(tableau, hearts(1)), C::None);
    EXPECT_EQ(cell(tableau, spades(5)), C::Down);
    EXPECT_EQ(cell(tableau, spades(6)), C::Up);
    EXPECT_EQ(cell(tableau, clubs(1)), C::Up);
    const auto both = cells(CounterSides::Both);
    EXPECT_EQ(cell(both, hearts(1)), C::Down);
    EXPECT_EQ(cell(both, spades(6)), C::Up);
    // A card in no pile of the table (played out of the game) shows none.
    EXPECT_EQ(cell(both, diamonds(9)), C::None);
    // Inverted swaps up and down, never "none".
    const auto inverted = cells(CounterSides::Both, true);
    EXPECT_EQ(cell(inverted, hearts(1)), C::Up);
    EXPECT_EQ(cell(inverted, spades(6)), C::Down);
    EXPECT_EQ(cell(inverted, diamonds(9)), C::None);
}

// A waste without a stock is a face-down pile whose top card shows; a card
// leaving it for another side clears its cell and uncovers the next.
TEST_F(CardCounter, AWasteWithoutAStockShowsOnlyItsTopCard) {
    rule(rule::HasStock, 0);
    rule(rule::HasWaste, 1);
    lay(Collection::StockGroup, kWaste, {hearts(7), hearts(8), hearts(9)});
    auto grid = cells(CounterSides::StockOnly);
    EXPECT_EQ(cell(grid, hearts(7)), C::Down);
    EXPECT_EQ(cell(grid, hearts(8)), C::Down);
    EXPECT_EQ(cell(grid, hearts(9)), C::Up);
    lay(Collection::StockGroup, kWaste, {hearts(7), hearts(8)});
    lay(Collection::Foundations, 0, {hearts(9)});
    grid = cells(CounterSides::StockOnly);
    EXPECT_EQ(cell(grid, hearts(9)), C::None);
    EXPECT_EQ(cell(grid, hearts(8)), C::Up);
    // A game with neither a stock nor a plain waste shows no waste at all.
    rule(rule::HasWaste, 0);
    EXPECT_EQ(cell(cells(CounterSides::StockOnly), hearts(8)), C::None);
}

TEST_F(CardCounter, TheGridHasACellForEveryCardOfTheDeckAndNoMore) {
    rule(rule::DeckCards, 40);
    lay(Collection::Tableau, 0, {105, kGap, hearts(1)});  // a joker and a gap have no cell
    const auto grid = counterCells(s(), {}, true);
    EXPECT_EQ(cell(grid, hearts(1)), C::Up);
    EXPECT_EQ(cell(grid, 40), C::None);
    EXPECT_EQ(cell(grid, 41), C::Blank);
    EXPECT_EQ(cell(grid, 104), C::Blank);
    // Without the cards (no game in play) only the empty grid.
    EXPECT_EQ(cell(counterCells(s(), {}, false), hearts(1)), C::None);
    rule(rule::DeckCards, 104);
    EXPECT_EQ(cell(counterCells(s(), {}, false), 104), C::None);
}

}  // namespace
}  // namespace tarvelle
