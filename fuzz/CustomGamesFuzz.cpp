// GAM_CUST.DAT, the customized games: the list, each game's base and
// override, and the next free id.
#include <cstddef>
#include <cstdint>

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
        (void)catalogue.GameName(game.id);
        (void)catalogue.GameType(game.id);
        (void)catalogue.GameIdOfName(game.name);
    }
    (void)catalogue.NextCustomGameId();
    (void)catalogue.AllGameNames();
    return 0;
}
