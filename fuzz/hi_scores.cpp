// STAT_SCR.DAT, the hi-score lists: every entry, the version stamp, and the
// list of a game as the Hi-Scores window reads it (filling an empty list).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/EngineState.h"
#include "engine/HeadlessHost.h"
#include "fuzz/FuzzFolder.h"
#include "platform/Numbers.h"
#include "records/HiScores.h"
#include "records/PlayerRecords.h"
#include "records/SectionText.h"
#include "records/StoredRecords.h"

using namespace tarvelle;

// The same bytes are written as the hi-score file and also parsed here as section text, so the
// entry parser is tried on each value and the game lookups are driven by the section names the
// input holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolder& folder = fuzz::fuzzFolder();
    folder.write("DATA/STAT_SCR.DAT", data, size);
    HeadlessHost host;
    EngineState state(host, folder.path(), folder.path());
    // Lines without "=" hold no entry; for those with one, only the part after the first "=" is
    // handed to the entry parser.
    const SectionText text(std::string(reinterpret_cast<const char*>(data), size));
    int lists = 0;
    for (const std::string& section : text.listSections()) {
        for (const std::string& line : text.readSectionLines(section)) {
            const size_t equals = line.find('=');
            if (equals != std::string::npos) (void)parseHiScoreEntry(std::string_view(line).substr(equals + 1));
        }
        const auto id = parseInteger(section);
        // The counter grows only for a valid game id, since the earlier tests cut the condition
        // short; "12" is looked up, "-3", "abc" or "10000" are not, and at most four sections per
        // input reach the lookups.
        if (!id || *id < 0 || *id > 9999 || ++lists > 4) continue;
        (void)StoredRecords(state.settings).bestScore(static_cast<int>(*id), "01");
        guardedRecordsStep(state, [&] { (void)readHiScores(state, static_cast<int>(*id), "01"); });
    }
    // Runs once, after the per-game reads, under the same guard as readHiScores.
    guardedRecordsStep(state, [&] { migrateHiScoreFile(state); });
    return 0;
}
