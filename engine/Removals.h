// Cards that leave the table by themselves: four of a kind, ten in a row, the
// partner card of game kind 30; and the foundations put back in order.
#pragma once

#include "engine/EngineState.h"

namespace tarvelle {

// Game kind 29, after a move or a row deal onto tableau pile k (0-based):
// four cards of one rank on top of the pile go to the second waste pile,
// top card first, each as an undo step of its own.
void fourOfAKindCheck(EngineState& state, int k);

// Tableau building kind 69 (on pile 1): when tableau piles 1 to 10 hold one
// card each and the ten run up by one rank (a king followed by an ace, a
// joker standing for the rank the run needs), they go to the second waste
// pile, and, with at most eight of piles 11 to 25 still holding cards, the
// bottom card of each of those piles and of each reserve follows them. All of
// it joins the undo step of the move that completed the row.
void tenInARowCheck(EngineState& state);
// Whether the ten cards of piles 1 to 10 form such a run (each pile one card).
bool tenInARow(const EngineState& state);

// Game kind 30: a jack or king played to foundation f (0-based) brings its
// ace or queen along to foundation f - 4, as part of the same undo step.
void followUpKind30(EngineState& state, int card, int f);

// Rule 29: the cards of foundation f (0-based) are put back in rank order.
void rearrangeFoundation(EngineState& state, int f);

// Game kind 23: a tableau card may go to a foundation only while the drops
// onto tableau piles (event 001 of the undo log) are a multiple of twenty, or
// the waste is empty.
bool kind23AllowsFoundationMove(const EngineState& state);

// The turn counter of game kind 23: k of 20.
int kind23TurnCount(const EngineState& state);

}  // namespace tarvelle
