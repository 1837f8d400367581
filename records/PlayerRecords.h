// The player's records of finished games: the game log, statistics, the
// hi-score lists and the overall score, as the end of a game hands them over.
#pragma once

#include <functional>
#include <string_view>

#include "engine/GameRecords.h"
#include "records/OverallScore.h"

namespace tarvelle {

// What the records show on the screen: the Hi-Scores window when a result
// enters a list. The window program provides it; without it nothing shows.
class RecordsDisplay {
public:
    virtual ~RecordsDisplay() = default;
    virtual void showNewHiScore(int gameId, int rank, std::string_view message) = 0;
};

class PlayerRecords final : public GameRecords {
public:
    explicit PlayerRecords(MixingDigits digits = {}) : digits_(std::move(digits)) {}

    void setDisplay(RecordsDisplay* display) { display_ = display; }

    void recordGameInLog(EngineState& state, bool won, int playingSeconds, const LocalTime& endTime,
                         const LocalTime& endDate) override;
    void updateStatistics(EngineState& state, bool won) override;
    int offerHiScore(EngineState& state, int gameId, std::string_view player, std::string_view scoringCode,
                     const LocalTime& endTime, const LocalTime& endDate, int playingSeconds, int score,
                     bool won) override;

private:
    MixingDigits digits_;
    RecordsDisplay* display_ = nullptr;
};

// Runs a step of the records; a records file that must exist and does not is
// reported to the player instead of ending the program.
void guardedRecordsStep(EngineState& state, const std::function<void()>& step);

}  // namespace tarvelle
