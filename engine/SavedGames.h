// Saving and opening games, holding a game at exit and resuming it at the
// next start, and the snapshot position: all in the saved-game file.
#pragma once

#include <optional>
#include <string>

#include "engine/EngineState.h"

namespace tarvelle {

enum class LoadMode { Open = 1, Resume = 3 };

enum class LoadOutcome {
    Loaded,   // the saved game is on the table
    Refused,  // the file was missing or damaged: the player was told, nothing changed
    Kept,     // the player kept the game in progress, or it ended won
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Kept;
    std::string reason;    // why a file was refused
    bool damaged = false;  // the file itself was refused, not the game it holds
};

// Writes the game in progress to the file, replacing it whole (a crash leaves
// the old file or the new one). The reason when nothing was written.
std::optional<std::string> saveGameTo(EngineState& state, const std::string& path);

// Opens a saved game in place of the game in progress. The file is read and
// checked whole first: a damaged one is refused with a message that names it,
// and the game in progress stays exactly as it was. Then the quit question
// and the end of the game in progress, then the saved game with its undo
// history. Resuming deletes the held file once it is taken.
LoadResult loadGame(EngineState& state, const std::string& path, LoadMode mode);

// DATA\Stat_eNN.dat.
std::string heldGamePath(const EngineState& state, int number);

// Saves the game in progress as the first free held game and ends it without
// a result; false, after telling the player, when it could not be written.
bool holdGame(EngineState& state);

// Resumes the held game of the lowest number; false when none was resumed.
bool resumeHeldGame(EngineState& state);

// Writes the position to a new temporary file named at settings position 701,
// replacing the snapshot before, and enables Undo to snapshot.
bool takeSnapshot(EngineState& state);

// Asks "Undo to snapshot?", then puts the snapshot's table, undo log, score
// and deals back; the clock, the redo log and the player stay.
bool undoToSnapshot(EngineState& state);

}  // namespace tarvelle
