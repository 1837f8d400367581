// STAT.DAT, the players' statistics: every record, and the record of a player
// in a game as the statistics and game choice windows read it from the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/EngineState.h"
#include "engine/HeadlessHost.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Numbers.h"
#include "records/PlayerRecords.h"
#include "records/SectionText.h"
#include "records/Statistics.h"
#include "records/StoredRecords.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::fuzzFolder();
    folder.write("DATA/STAT.DAT", data, size);
    HeadlessHost host;
    EngineState state(host, folder.path(), folder.path());
    // The input is read a second time as section text, so the record parser and the lookups run on
    // exactly the players and sections the input names.
    const SectionText text(std::string(reinterpret_cast<const char*>(data), size));
    int lookups = 0;
    for (const std::string& section : text.listSections()) {
        for (const std::string& line : text.readSectionLines(section)) {
            const size_t equals = line.find('=');
            // Only lines with "=" carry a record; the part after the first "=" goes to the parser.
            if (equals == std::string::npos) continue;
            (void)parseStatRecord(std::string_view(line).substr(equals + 1));
            const auto id = parseInteger(section);
            // The counter grows only for lines in a section named by an integer from 0 to 9999, so
            // at most eight of them reach the lookups per input.
            if (!id || *id < 0 || *id > 9999 || ++lookups > 8) continue;
            // The key before "=" is the player name handed to both lookups.
            const std::string player = line.substr(0, equals);
            guardedRecordsStep(state, [&] { (void)readStatistics(state, static_cast<int>(*id), player); });
            (void)StoredRecords(state.settings).totals(static_cast<int>(*id), player);
        }
    }
    return 0;
}
