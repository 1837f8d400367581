// The records as the windows that choose and describe games read them: the
// game log, a player's totals in a game and the top of its hi-score list.
#pragma once

#include "engine/RecordsReader.h"
#include "engine/SettingsRecord.h"

namespace tarvelle {

class StoredRecords final : public RecordsReader {
public:
    // The files of the DATA folder that the settings name; reading creates none.
    explicit StoredRecords(const SettingsRecord& settings) : settings_(settings) {}

    std::vector<GameLogEntry> gameLog() const override;
    GameTotals totals(int gameId, std::string_view player) const override;
    BestScore bestScore(int gameId, std::string_view scoringCode) const override;

private:
    const SettingsRecord& settings_;
};

}  // namespace tarvelle
