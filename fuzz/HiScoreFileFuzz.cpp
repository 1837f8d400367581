// STAT_SCR.DAT read from the disk: the list of a game as the Hi-Scores window
// reads it (filling an empty list), the best score of the game choice, and the
// version stamp. HiScoreFuzz takes the lists themselves.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/EngineState.h"
#include "engine/HeadlessHost.h"
#include "fuzz/FuzzFiles.h"
#include "platform/Numbers.h"
#include "records/HiScores.h"
#include "records/PlayerRecords.h"
#include "records/SectionText.h"
#include "records/StoredRecords.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeData("STAT_SCR.DAT", fuzz::text(data, size));
    HeadlessHost host;
    EngineState state(host, fuzz::scratchFolder(), fuzz::scratchFolder());
    const SectionText text{std::string(fuzz::text(data, size))};
    int lists = 0;
    for (const std::string& section : text.listSections()) {
        for (const std::string& line : text.readSectionLines(section)) {
            const size_t equals = line.find('=');
            if (equals != std::string::npos) (void)parseHiScoreEntry(std::string_view(line).substr(equals + 1));
        }
        const auto id = parseInteger(section);
        if (!id || *id < 0 || *id > 9999 || ++lists > 4) continue;
        (void)StoredRecords(state.settings).bestScore(static_cast<int>(*id), "01");
        guardedRecordsStep(state, [&] { (void)readHiScores(state, static_cast<int>(*id), "01"); });
    }
    guardedRecordsStep(state, [&] { migrateHiScoreFile(state); });
    return 0;
}
