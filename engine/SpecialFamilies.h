// The special game families: what a press on a card means in them, and the
// hooks the moves of the table call after a move. The rules themselves live
// in Selection (the selection games), Removals (cards that leave by
// themselves), Gaps (the gaps game), Memory (the memory games) and Poker.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/CompleteRuns.h"
#include "engine/EngineState.h"
#include "engine/Gaps.h"
#include "engine/HitTest.h"
#include "engine/Memory.h"
#include "engine/Poker.h"
#include "engine/Removals.h"
#include "engine/Selection.h"

namespace tarvelle {

// A complete run of thirteen on top of tableau pile k (0-based) leaves for the
// first empty foundation whose base value is 82, 83 or 95, card by card, as
// part of the undo step of the move that completed it.
void completeRunCheck(EngineState& state, int k);

// Game kind 19: a card dropped onto a card of the row one place before it
// (three places, counting cards) of its rank or suit covers it; the covered
// card goes to the second waste pile. Nullopt for the other kinds.
std::optional<bool> kind19Drop(EngineState& state, int card, const std::optional<Rect>& dragged,
                               const std::vector<PileRef>& candidates);
// Game kind 19: the cards of the row that the card may cover now.
std::vector<int> kind19Targets(const EngineState& state, int card);

// Game kind 40: the automatic step after a move onto tableau pile k (0-based):
// a card on the pile of its rank goes under the pile and the next card turns up.
void kind40AutomaticStep(EngineState& state, int k);
// Game kind 42: the card counts after a move onto a tableau pile.
void kind42RefreshCounts(EngineState& state);

// What a press on a tableau card comes to by the press rules of the special game kinds.
enum class PressRule {
    Generic,      // the kind has no press rule of its own: the ordinary press applies
    Nothing,      // the press does nothing
    Refused,      // the press beeps and changes nothing
    Taken,        // kinds 2, 12 and 15: the card goes to the second waste pile
    Select,       // kinds 3, 4 and 33: the card goes to the selection
    Drag,         // kinds 32 and 40: the card starts a drag
    MemoryTurn,   // kinds 36, 37 and 39: the face-down card turns
    GapAutoMove,  // kind 32, right button: the card goes to the first gap that takes it
};
PressRule specialPressRule(const EngineState& state, int card, std::string_view key, bool rightButton);
// Kinds 2, 12 and 15: whether the second waste pile's top card lets the card
// come onto it: one rank above or below, any suit; in kinds 12 and 15 a king
// and an ace follow each other, in kind 2 they do not; with rule 26 set
// nothing follows a king. An empty second waste pile takes any card.
bool discardPileTakes(const EngineState& state, int card);
// Kinds 2, 12 and 15: the taken card glides to the second waste pile and is
// moved there ("Waste"); the end of the game runs when that won it.
bool playOntoDiscardPile(EngineState& state, int card);
// The press rules of the special game kinds on a tableau card, carried out;
// true when the press was handled (false: the ordinary press applies).
bool specialPress(EngineState& state, int card, std::string_view key, bool rightButton);

// A press on a card as the pointer gives it: in a selection game the card
// goes to the selection (a tableau card; the waste's top card in kind 4; a
// foundation's top card in kind 41), elsewhere a tableau card follows the
// press rules of its kind. True when the game took the press (a selection, a
// deselection, a special press); a refused press beeps.
bool pressCard(EngineState& state, int card, bool rightButton = false);
// Whether the game would take that press now; changes nothing.
bool pressWouldBeTaken(const EngineState& state, int card, bool rightButton = false);
// Whether a left press on the card goes to the selection of a selection game
// (or to the waste's top card in game kind 4) rather than to the pile rules.
bool selectsOnPress(const EngineState& state, int card);

}  // namespace tarvelle
