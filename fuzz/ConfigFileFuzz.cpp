// CFG.DAT as the start reads it into the settings record (mending choices out
// of range), with the players, the favourites and the recent game numbers.
#include <cstddef>
#include <cstdint>

#include "engine/Configuration.h"
#include "engine/HeadlessHost.h"
#include "engine/MainGame.h"
#include "fuzz/FuzzFiles.h"
#include "platform/IniFile.h"
#include "records/Players.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeData("CFG.DAT", fuzz::text(data, size));
    HeadlessHost host;
    SettingsRecord settings(fuzz::scratchFolder());
    (void)loadSettings(settings, host);
    // A second start reads what the first one wrote back, and changes nothing more.
    SettingsRecord again(fuzz::scratchFolder());
    (void)loadSettings(again, host);
    TMainGame catalogue(host, settings);
    (void)catalogue.Favourites();
    (void)catalogue.RecentGameNumbers();
    (void)playerNames(settings);
    const IniFile ini(configPath(settings));
    for (const std::string& key : ini.readKeys(kPreferenceSection))
        (void)ini.readInteger(kPreferenceSection, key, 0);
    return 0;
}
