// GAMES.DAT as the program reads it: the start's check of every listed game,
// the rule table of each game, the values of other games and the game groups.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/EngineState.h"
#include "engine/HeadlessHost.h"
#include "engine/RuleLoading.h"
#include "engine/SettingsFields.h"
#include "fuzz/FuzzFiles.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeProgramFile("GAMES.DAT", fuzz::text(data, size));
    HeadlessHost host;
    EngineState state(host, fuzz::scratchFolder(), fuzz::scratchFolder());
    if (!loadGameList(state)) return 0;
    for (const GameListEntry& entry : state.catalogue.gameList()) {
        const int id = entry.id();
        if (id < 0) continue;
        (void)entry.name();
        (void)entry.type();
        state.settings.put(setting::GameId, std::to_string(id));
        if (!loadRuleTable(state)) std::abort();  // the start vouched for every listed game
        (void)readParametersOfGame(state, id, {1, 13, 21, 45, 112, 287, 371, 372, 373});
        for (GameGroup group : {GameGroup::Selected, GameGroup::Original, GameGroup::Children})
            (void)isInGameGroup(state, group, id);
    }
    return 0;
}
