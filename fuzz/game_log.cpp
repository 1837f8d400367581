// STAT_LOG.DAT, the game log: every line as the records read it, and the log
// and lost games as the game choice windows read them.
#include <cstddef>
#include <cstdint>

#include "engine/SettingsRecord.h"
#include "fuzz/FuzzFolder.h"
#include "records/GameLog.h"
#include "records/StoredRecords.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::fuzzFolder();
    const std::string path = folder.write("DATA/STAT_LOG.DAT", data, size);
    for (const LogEntry& entry : readGameLog(path)) (void)formatLogLine(entry);
    const SettingsRecord settings(folder.path());
    const std::vector<GameLogEntry> log = StoredRecords(settings).gameLog();
    int games = 0;
    for (const GameLogEntry& entry : log)
        if (++games <= 8) (void)lostGames(log, entry.gameId);
    return 0;
}
