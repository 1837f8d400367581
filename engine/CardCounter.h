// What the card counter window shows: for every card of the deck whether it
// lies in the part of the table the player watches, face up or face down.
#pragma once

#include <array>

namespace tarvelle {

struct EngineState;

inline constexpr int kCounterCells = 104;

// A cell of the grid: Blank beyond the deck, None for a card not in a watched
// pile, Up and Down for one that is (swapped when the grid is inverted).
enum class CounterCell : char { Blank, None, Up, Down };

// The stock side is the stock and the waste; the tableau side every other pile.
enum class CounterSides { Both, StockOnly, TableauOnly };

struct CounterOptions {
    CounterSides sides = CounterSides::Both;
    bool inverted = false;
};

// Card code c is at index c - 1. With `withCards` false only the empty grid of
// the deck (no game in play); jokers and gaps have no cell.
std::array<CounterCell, kCounterCells> counterCells(const EngineState& state, CounterOptions options,
                                                    bool withCards = true);

}  // namespace tarvelle
