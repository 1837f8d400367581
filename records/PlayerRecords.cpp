// The player's records of finished games: the game log, statistics, the
// hi-score lists and the overall score, as the end of a game hands them over.
#include "records/PlayerRecords.h"

#include "engine/EngineState.h"
#include "engine/SettingsFields.h"
#include "records/GameLog.h"
#include "records/HiScores.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"

namespace tarvelle {

// Only SectionFileError is caught and shown through the host's error message. Any other exception
// passes on to the caller, and whatever the step had already done stays done.
void guardedRecordsStep(EngineState& state, const std::function<void()>& step) {
    try {
        step();
    } catch (const SectionFileError& e) {
        showError(state.host, e.what());
    }
}

void PlayerRecords::recordGameInLog(EngineState& state, bool won, int playingSeconds, const LocalTime& endTime,
                                    const LocalTime& endDate) {
    // The call is qualified with tarvelle:: so that it reaches the namespace function of the same
    // name and not this member again.
    guardedRecordsStep(state, [&] { tarvelle::recordGameInLog(state, won, playingSeconds, endTime, endDate); });
}

void PlayerRecords::updateStatistics(EngineState& state, bool won) {
    guardedRecordsStep(state, [&] { tarvelle::updateStatistics(state, won); });
}

int PlayerRecords::offerHiScore(EngineState& state, int gameId, std::string_view player,
                                std::string_view scoringCode, const LocalTime& endTime, const LocalTime& endDate,
                                int playingSeconds, int score, bool won) {
    // The rank stays -1 when the step throws, so a records file that could not be opened never
    // opens the Hi-Scores window.
    int rank = -1;
    guardedRecordsStep(state, [&] {
        // A fresh OverallScore is built for each offer, given this object's digits: random ones
        // when none were passed to the constructor.
        OverallScore overall(state, digits_);
        rank = tarvelle::offerHiScore(state, overall, gameId, player, scoringCode, endTime, endDate,
                                      playingSeconds, score, won);
    });
    // The window shows only for a rank of 0 or more, with a display set and the confirmation
    // setting anything but "N". The rank is returned either way.
    if (rank >= 0 && display_ && state.settings.get(setting::ConfirmEnterHiScores) != "N")
        display_->showNewHiScore(gameId, rank,
                                 "Congratulations! Your score has made the " + state.settings.get(setting::GameName) +
                                     " " + "Hi-Scores list!");
    return rank;
}

}  // namespace tarvelle
