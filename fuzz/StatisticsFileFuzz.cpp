// STAT.DAT read from the disk: the record of a player in a game as the
// statistics and game choice windows read it. StatRecordFuzz takes the records
// themselves, SectionFileFuzz the readers of sections.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/EngineState.h"
#include "engine/HeadlessHost.h"
#include "fuzz/FuzzFiles.h"
#include "platform/Numbers.h"
#include "records/PlayerRecords.h"
#include "records/SectionText.h"
#include "records/Statistics.h"
#include "records/StoredRecords.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeData("STAT.DAT", fuzz::text(data, size));
    HeadlessHost host;
    EngineState state(host, fuzz::scratchFolder(), fuzz::scratchFolder());
    const SectionText text{std::string(fuzz::text(data, size))};
    int lookups = 0;
    for (const std::string& section : text.listSections()) {
        for (const std::string& line : text.readSectionLines(section)) {
            const size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            (void)parseStatRecord(std::string_view(line).substr(equals + 1));
            const auto id = parseInteger(section);
            if (!id || *id < 0 || *id > 9999 || ++lookups > 8) continue;
            const std::string player = line.substr(0, equals);
            guardedRecordsStep(state, [&] { (void)readStatistics(state, static_cast<int>(*id), player); });
            (void)StoredRecords(state.settings).totals(static_cast<int>(*id), player);
        }
    }
    return 0;
}
