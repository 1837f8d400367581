// Clearing every record of a deleted customized game.
#include "records/ForgetGame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "platform/Files.h"
#include "records/HiScores.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"

namespace tarvelle {

void forgetGameRecords(EngineState& state, int gameId) {
    clearStatistics(state, gameId, "", true, false);
    const std::string path = RecordsFiles(state.settings).hiScores();
    if (!files::exists(path)) return;
    // The list of each scoring system the game was ever played by: keys "01-01" to "01-20".
    std::vector<std::string> codes;
    for (const std::string& line : SectionFile(path).readSectionLines(gameSection(gameId))) {
        const size_t dash = line.find('-');
        if (dash == std::string::npos || dash == 0 || line.find('=') < dash) continue;
        std::string code = line.substr(0, dash);
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(std::move(code));
    }
    for (const std::string& code : codes) blankGameHiScores(state, gameId, code);
}

}  // namespace tarvelle
