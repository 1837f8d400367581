// The card counter's grid, drawn from the table as it stands.
#include "engine/CardCounter.h"

#include <algorithm>
#include <string_view>

#include "engine/EngineState.h"

namespace tarvelle {

namespace {

using Cells = std::array<CounterCell, kCounterCells>;

void mark(Cells& cells, int code, bool faceUp, bool inverted) {
    // Codes outside 1..104 are ignored. The cell is Up when faceUp differs from inverted, so an
    // inverted face-up card shows Down.
    if (code < 1 || code > kCounterCells) return;
    cells[static_cast<size_t>(code - 1)] = faceUp != inverted ? CounterCell::Up : CounterCell::Down;
}

void markPile(Cells& cells, const EngineState& s, std::string_view pile, bool inverted) {
    // A face flag of '1' counts as face up.
    for (int code : codesOf(pile))
        if (code != kGap) mark(cells, code, s.cards.faceFlag(code) == '1', inverted);
}

}  // namespace

Cells counterCells(const EngineState& s, CounterOptions o, bool withCards) {
    Cells cells;
    const int deck = std::clamp(s.rules[rule::DeckCards], 0, kCounterCells);
    // DeckCards is clamped to 0..104. A 52-card deck leaves cells 0..51 None and 52..103 Blank,
    // before any card is marked.
    for (int i = 0; i < kCounterCells; ++i) cells[static_cast<size_t>(i)] = i < deck ? CounterCell::None : CounterCell::Blank;
    if (!withCards) return cells;
    const RuleTable& r = s.rules;
    if (o.sides != CounterSides::TableauOnly) {
        // The stock is face down to the player whatever its cards' flags say.
        for (int code : codesOf(s.piles.stock()))
            if (code != kGap) mark(cells, code, false, o.inverted);
        std::vector<int> waste = codesOf(s.piles.waste());
        std::erase(waste, kGap);
        // With both a stock and a waste every waste card is face up. A waste without a stock is
        // handled below. Any other combination leaves the waste cards unmarked.
        if (r[rule::HasStock] == 1 && r[rule::HasWaste] == 1) {
            for (int code : waste) mark(cells, code, true, o.inverted);
        } else if (r[rule::HasStock] == 0 && r[rule::HasWaste] == 1 && !waste.empty()) {
            // A waste without a stock is a face-down pile whose top card shows.
            for (size_t i = 0; i + 1 < waste.size(); ++i) mark(cells, waste[i], false, o.inverted);
            mark(cells, waste.back(), true, o.inverted);
        }
    }
    if (o.sides != CounterSides::StockOnly) {
        // Piles are marked in order, so a code found in more than one pile keeps the last mark.
        for (int k = 0; k < r.tableauPiles(); ++k) markPile(cells, s, s.piles.tableau[static_cast<size_t>(k)], o.inverted);
        for (int k = 0; k < r.foundations(); ++k) markPile(cells, s, s.piles.foundations[static_cast<size_t>(k)], o.inverted);
        for (int k = 0; k < r.reserves(); ++k) markPile(cells, s, s.piles.reserves[static_cast<size_t>(k)], o.inverted);
        // The second waste is counted on the tableau side.
        markPile(cells, s, s.piles.secondWaste(), o.inverted);
    }
    return cells;
}

}  // namespace tarvelle
