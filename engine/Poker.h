// Poker hands and the scoring of the poker grid (game kind 9): the tableau is
// a grid of five rows of five piles, and every full row and column scores as a
// poker hand.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/EngineState.h"

namespace tarvelle {

struct PokerHand {
    int points = 0;
    std::string name;  // empty for a hand that scores nothing
    bool operator==(const PokerHand&) const = default;
};

// The hand of five card codes: "Royal Flush" 100, "Straight Flush" 75, "Four
// of a Kind" 50, "Full House" 25, "Flush" 20, "Straight" 15, "Three of a Kind"
// 10, "Two Pair" 5, "One Pair" 2, anything else 0 without a name.
PokerHand evaluatePokerHand(const std::array<int, 5>& cards);

// A scoring hand of the grid: its five slots (5 x row + column).
struct GridHand {
    PokerHand hand;
    std::array<int, 5> places{};
};

struct PokerScore {
    int total = 0;
    // The scoring hands that hold the card just placed, rows first.
    std::vector<GridHand> placed;
};

// Every full row, then every full column, of the grid: the total of their
// points, and the hands that hold `placedCard` (0 for none).
PokerScore scorePokerGrid(const EngineState& state, int placedCard);

// Game kind 9 after an action: the score becomes the grid's total and the
// game is won once every pile of the grid holds a card.
void updatePokerScore(EngineState& state);

}  // namespace tarvelle
