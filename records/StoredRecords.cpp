// The records as the windows that choose and describe games read them: the
// game log, a player's totals in a game and the top of its hi-score list.
#include "records/StoredRecords.h"

#include "platform/Numbers.h"
#include "records/GameLog.h"
#include "records/HiScores.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"

namespace tarvelle {

std::vector<GameLogEntry> StoredRecords::gameLog() const {
    std::vector<GameLogEntry> out;
    for (const LogEntry& e : readGameLog(RecordsFiles(settings_).log()))
        out.push_back({e.gameNumber, e.gameId.value_or(-1), e.gameName, e.won, e.date, e.time, e.player});
    return out;
}

GameTotals StoredRecords::totals(int gameId, std::string_view player) const {
    const auto stored = SectionReader(RecordsFiles(settings_).statistics()).readKey(gameSection(gameId), trimRight(player));
    const StatRecord r = parseStatRecord(stored.value_or(std::string(kEmptyStatRecord)));
    return {static_cast<int>(r.won), static_cast<int>(r.lost)};
}

BestScore StoredRecords::bestScore(int gameId, std::string_view scoringCode) const {
    const auto stored =
        SectionReader(RecordsFiles(settings_).hiScores()).readKey(gameSection(gameId), hiScoreKey(scoringCode, 1));
    const HiScoreEntry e = parseHiScoreEntry(stored.value_or(""));
    if (e.empty || !e.score) return {};
    return {true, *e.score, e.seconds.value_or(0), e.date, e.player};
}

}  // namespace tarvelle
