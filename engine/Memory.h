// The memory games: face-down cards turned by presses (game kinds 36, 37 and
// 39), and the game of kind 38 whose cards hide after ten seconds and whose
// twins are placed by the player.
#pragma once

#include "engine/EngineState.h"

namespace tarvelle {

bool isMemoryTurnKind(int kind);  // 36, 37, 39

// Whether a press on the card turns it: a face-down tableau card of a memory
// game, while fewer than two tableau cards are face up (kinds 37 and 39).
bool memoryTurnWouldAct(const EngineState& state, int card);

// The press on a face-down card: it turns up and the kind's rule follows
// (kind 36: the run from the ace grows or is missed; kinds 37 and 39: a
// second card matches and the pair leaves, or both turn back). Then the score
// and the win test; the game ends when no face-down card is left.
bool memoryTurn(EngineState& state, int card);

// A miss: the miss counter goes up and every face-up tableau card turns face down.
void missTurnBack(EngineState& state);

// The matches of the memory game as its score counts them: kind 36 the run
// in reserve 1 from the ace, kinds 37 and 39 the pairs on the second waste
// pile, kind 38 the twins placed under their foundations once all ten are.
int memoryMatches(const EngineState& state);

// The other deck's card of the same suit and rank.
int twinOf(int card);

// Game kind 38, by the clock tick after ten seconds: while foundation 1's
// bottom card is face up and tableau pile 1 empty, the foundation cards turn
// face down and their twins come face up onto empty tableau piles from index
// 10 on, each at a place drawn at random.
bool timedStepWouldRun(const EngineState& state);
void kind38TimedStep(EngineState& state);

// Game kind 38, after a move onto a tableau pile: once piles 1 to 10 hold
// cards the foundations turn up, the matches show and the game ends.
void kind38CompletionCheck(EngineState& state);

}  // namespace tarvelle
