// STAT_GLO.DAT, the overall score: the ranking with its checks (a file that
// fails them is deleted with a message) and each ranked player's details.
#include <cstddef>
#include <cstdint>

#include "engine/EngineState.h"
#include "engine/HeadlessHost.h"
#include "fuzz/FuzzFolder.h"
#include "records/OverallScore.h"
#include "records/PlayerRecords.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::fuzzFolder();
    folder.write("DATA/STAT_GLO.DAT", data, size);
    HeadlessHost host;
    EngineState state(host, folder.path(), folder.path());
    guardedRecordsStep(state, [&] {
        OverallScore overall(state, [] { return 5; });
        int players = 0;
        for (const OverallRank& rank : overall.ranking())
            if (++players <= 4) (void)overall.details(rank.player);
    });
    return 0;
}
