// The player's records of finished games: what the end of a game hands over.
#pragma once

#include <string_view>

#include "engine/Host.h"

namespace tarvelle {

struct EngineState;

// The records library implements this for the program; an engine state with
// none (tests, tarvelle-cli) records nothing.
class GameRecords {
public:
    virtual ~GameRecords() = default;

    // Appends the line of a finished game to the game log (DATA\STAT_LOG.DAT).
    virtual void recordGameInLog(EngineState& state, bool won, int playingSeconds, const LocalTime& endTime,
                                 const LocalTime& endDate) = 0;

    // Updates the current player's record of the current game and the run counters.
    virtual void updateStatistics(EngineState& state, bool won) = 0;

    // Offers a finished game, won or lost, to its hi-score list and the
    // overall score; the rank reached (0-based) or -1.
    virtual int offerHiScore(EngineState& state, int gameId, std::string_view player,
                             std::string_view scoringCode, const LocalTime& endTime, const LocalTime& endDate,
                             int playingSeconds, int score, bool won) = 0;
};

}  // namespace tarvelle
