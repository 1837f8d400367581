// The selection games: cards are selected on the table (pairs of a rank, cards
// adding up to a total, runs of the row) and a complete selection leaves for
// the second waste pile. Foundation 1 holds the selected cards in the order
// they were selected; the cards stay in their own piles meanwhile.
#pragma once

#include <vector>

#include "engine/EngineState.h"

namespace tarvelle {

// Whether the game keeps a selection in foundation 1: rule 38 is set, or the
// game kind sends presses to the selection (3, 4 and 33). Foundation 1 is
// then no pile of cards: it is not drawn, searched or kept in undo steps.
bool keepsSelection(const RuleTable& rules);

// The selected cards, in the order they were selected.
std::vector<int> selectionOf(const EngineState& state);

// The rule of the game kind (rule 47) for a selection, rule 38 being the
// target sum where the kind has one: whether it may stand, and whether it is
// complete and leaves the table.
bool selectionValid(const EngineState& state, const std::vector<int>& selection);
bool selectionComplete(const EngineState& state, const std::vector<int>& selection);

enum class SelectOutcome {
    Refused,     // the rules refuse the card: a beep, nothing changes
    Selected,    // the card joined the selection
    Deselected,  // the card was selected and no longer is
    TurnedUp,    // a face-down top card was turned up instead (kinds 25 and 26)
    Completed,   // the card completed the selection, which left the table
};

// What a press on the card would do, without doing it.
SelectOutcome selectWouldDo(const EngineState& state, int card);

// A press on a card of a selection game: toggles it in the selection, then
// discards a complete selection and refills the empty tableau piles from the
// stock (not in kind 8); ends the game when that won it.
SelectOutcome selectCard(EngineState& state, int card);

// Empties the selection (the highlight goes with it).
void clearSelection(EngineState& state);

// "Selezionate_Dest": the selected cards leave for the second waste pile,
// as one undo step; true when there was a selection.
bool discardSelection(EngineState& state);

// "Stock_To_Pile_Monte_Carlo": the cards close up towards tableau pile 1, then
// the empty piles take the stock's top cards; false when there is nothing to do.
bool closeUpAndRefillWouldAct(const EngineState& state);
bool closeUpAndRefill(EngineState& state);

// Game kind 4: a press on the stock while a card is selected pairs the
// selected card with the stock's top card when they add up to thirteen; any
// other press clears the selection and turns the stock as usual. True when
// the press paired cards.
bool stockPressWithSelection(EngineState& state);

// Game kind 4: a redeal turned the waste back into the stock; a selected card
// that went with it leaves the selection.
void dropRedealtCardFromSelection(EngineState& state);

}  // namespace tarvelle
