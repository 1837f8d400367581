// What the records keep of a customized game that the player deletes: it all
// goes, so that a new game given the same id starts with none of it.
#pragma once

namespace tarvelle {

struct EngineState;

// Empties every player's statistics of the game, removes its lines from the
// game log, and blanks its hi-score list of every scoring system.
void forgetGameRecords(EngineState& state, int gameId);

}  // namespace tarvelle
