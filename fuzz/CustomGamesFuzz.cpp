// GAM_CUST.DAT, the customized games: the list, each game's base and
// override with the check of its values, and the next free id.
#include <cstddef>
#include <cstdint>

#include "engine/CustomRules.h"
#include "engine/HeadlessHost.h"
#include "engine/MainGame.h"
#include "fuzz/FuzzFiles.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeData("GAM_CUST.DAT", fuzz::text(data, size));
    HeadlessHost host;
    SettingsRecord settings(fuzz::scratchFolder());
    TMainGame catalogue(host, settings);
    for (const CustomGame& game : catalogue.CustomGames()) {
        (void)catalogue.CustomGameInfo(game.id);
        (void)catalogue.CustomGameFault(game.id);
        (void)overrideFault(game.overrideText);
        (void)catalogue.GameName(game.id);
        (void)catalogue.GameType(game.id);
        (void)catalogue.GameIdOfName(game.name);
    }
    (void)catalogue.NextCustomGameId();
    (void)catalogue.AllGameNames();
    return 0;
}
