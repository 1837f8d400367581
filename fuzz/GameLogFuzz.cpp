// Game log lines of any text: a line read is written back in its width and
// reads the same again; the lost games of any log keep one line per number.
#include <cstdlib>
#include <set>

#include "engine/RecordsReader.h"
#include "fuzz/FuzzFiles.h"
#include "platform/Files.h"
#include "records/GameLog.h"
#include "records/StoredRecords.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    for (const std::string& line : files::splitLines(fuzz::text(data, size))) {
        const auto entry = parseLogLine(line);
        if (!entry) continue;
        const std::string stored = formatLogLine(*entry);
        if (stored.size() != 147) std::abort();
        const auto again = parseLogLine(stored);
        if (!again || formatLogLine(*again) != stored) std::abort();
    }
    fuzz::writeData("STAT_LOG.DAT", fuzz::text(data, size));
    SettingsRecord settings(fuzz::scratchFolder());
    const auto log = StoredRecords(settings).gameLog();
    for (int game : {0, 1, 33}) {
        std::set<std::string> numbers;
        for (const GameLogEntry& e : lostGames(log, game))
            if (e.won || e.gameId != game || !numbers.insert(e.gameNumber).second) std::abort();
    }
    return 0;
}
