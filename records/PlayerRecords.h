// The player's records of finished games: the game log, statistics and hi-score lists.
#pragma once

#include "engine/GameRecords.h"

namespace tarvelle {

class PlayerRecords final : public GameRecords {
public:
    void recordGameInLog(EngineState& state, bool won, int playingSeconds, const LocalTime& endTime,
                         const LocalTime& endDate) override;
    void updateStatistics(EngineState& state, bool won) override;
    int offerHiScore(EngineState& state, int gameId, std::string_view player, std::string_view scoringCode,
                     const LocalTime& endTime, const LocalTime& endDate, int playingSeconds, int score) override;
};

}  // namespace tarvelle
