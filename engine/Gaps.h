// The gaps game (game kind 32): each tableau pile is a row of positions, a
// position holds a card or a gap, and a card moves into a gap whose left
// neighbour is the card one rank below it in its suit (a two into the first
// position of a row).
#pragma once

#include <optional>
#include <vector>

#include "engine/EngineState.h"
#include "engine/HitTest.h"

namespace tarvelle {

// Whether the card may enter position j (0-based) of tableau pile p (0-based).
bool gapTakes(const EngineState& state, int card, int p, int j);

// The card moves into position j of pile p and leaves a gap behind, as one
// undo step; with `animate` it glides there from its place. False when the
// position does not take it.
bool gapMove(EngineState& state, int card, int p, int j, bool animate);

// The first gap of the table, pile by pile and each from the left, that takes
// the card receives it (the right press).
bool gapAutoMove(EngineState& state, int card);
bool gapAutoMoveWouldAct(const EngineState& state, int card);

// A drop onto pile p: the positions whose place touches the dragged rectangle
// are offered from the left, every position when no rectangle is known; the
// first that takes the card receives it.
bool gapDrop(EngineState& state, int card, const std::optional<Rect>& dragged, int p);

// The piles (0-based) that have a position taking the card now.
std::vector<int> gapPilesFor(const EngineState& state, int card);

}  // namespace tarvelle
