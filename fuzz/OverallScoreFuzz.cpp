// Overall-score files of any content: the checks read them without a crash,
// and a result offered to a sound file leaves a sound file (or, when the file
// failed its checks, none at all).
#include <cstdlib>

#include "engine/EngineState.h"
#include "engine/HeadlessHost.h"
#include "fuzz/FuzzFiles.h"
#include "platform/Files.h"
#include "records/OverallScore.h"
#include "records/RecordsFiles.h"
#include "records/SectionText.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string content(fuzz::text(data, size));
    fuzz::writeData("STAT_GLO.DAT", content);
    HeadlessHost host;
    EngineState state(host, fuzz::scratchFolder(), fuzz::scratchFolder());
    OverallScore overall(state, [] { return 3; });
    const int score = size > 0 ? data[0] : 0;
    overall.offer(size > 1 ? data[1] % 40 : 0, "Anna", 100, score);
    const std::string path = RecordsFiles(state.settings).overall();
    if (auto after = files::readFile(path)) {
        const SectionText text(*after);
        for (const std::string& player : text.listSections())
            if (!overall::checkedTotals(text, player) && player == "Anna") std::abort();
    }
    overall.ranking();
    return 0;
}
