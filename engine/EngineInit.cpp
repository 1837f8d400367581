// Engine initialisation at start-up: flags, settings, card table, piles, game
// list, random seed and housekeeping of the data folder.
#include "engine/EngineInit.h"

#include <cstdlib>

#include "engine/RuleLoading.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

// Appends '/' unless the folder already ends with one. An empty folder stays empty rather than
// becoming the root.
std::string withSeparator(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

void housekeeping(const std::string& folder) {
    // The marker file is written only when it is absent, so an existing one is never rewritten.
    const std::string marker = folder + "TARV0450.DAT";
    if (!files::exists(marker)) files::replaceLines(marker, {"Tarvelle version: 04.50"});
    // Each listed number names a TARVnnnn.DAT file in the data folder, and removal is attempted at
    // every start.
    for (const char* old : {"0150", "0200", "0300", "0310", "0320", "0330", "0340", "0350", "0360",
                            "0370", "0400", "0410", "0420", "0430", "0440"})
        files::removeFile(folder + "TARV" + old + ".DAT");
    const std::string images = folder + "IMAGES\\";
    // Each group of picture deletions runs only while its first file still exists, so once it is
    // gone later starts skip the loop. This group covers the 101 numbers 0 to 100, formatted at
    // width 4.
    if (files::exists(images + "GAME0000.BMP"))
        for (int i = 0; i <= 100; ++i) files::removeFile(images + "GAME" + formatFixed(i, 4) + ".BMP");
    // Three prefixes, each with the 26 numbers 0 to 25 at width 3.
    if (files::exists(images + "WB001.BMP"))
        for (const char* prefix : {"WB", "WM", "WP"})
            for (int i = 0; i <= 25; ++i) files::removeFile(images + prefix + formatFixed(i, 3) + ".BMP");
    // For each suit letter: CB numbers 1 to 5, plus one CM003 file and one CL003 file, which makes
    // 28 removals in all.
    if (files::exists(images + "CB001C.BMP")) {
        for (const char* suit : {"C", "D", "H", "S"}) {
            for (int i = 1; i <= 5; ++i) files::removeFile(images + "CB" + formatFixed(i, 3) + suit + ".BMP");
            files::removeFile(images + "CM003" + suit + ".BMP");
            files::removeFile(images + "CL003" + suit + ".BMP");
        }
    }
    files::removeFile(folder + "TARVELLE.DLL");
}

}  // namespace

// The program folder wins when it is writable. Otherwise XDG_DATA_HOME counts only when it starts
// with '/'. Failing that, a non-empty HOME plus .local/share is used, and with neither, the
// temporary folder. For example, HOME=/home/p gives /home/p/.local/share/tarvelle/, which is
// created before it is returned.
std::string chooseDataFolder(const std::string& programFolder) {
    if (files::isWritableDirectory(programFolder)) return withSeparator(programFolder);
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = std::string(home) + "/.local/share";
    else base = files::tempFolder();
    std::string folder = withSeparator(base) + "tarvelle/";
    files::makeDirectory(folder);
    return folder;
}

std::optional<WindowPreferences> initialiseEngine(EngineState& state) {
    // These six flags always start cleared; Demo and Ended are left as they are.
    for (Flag f : {Flag::HoldAndExit, Flag::IgnoreNextPress, Flag::InProgress, Flag::Won,
                   Flag::WinningAnimation, Flag::ClockRunning})
        state.flags.clear(f);
    state.flags.set(Flag::FirstActivationPending);

    WindowPreferences window = loadSettings(state.settings, state.host);
    state.autoplayChecked = window.autoPlay;
    // The shadow depth is 0 only when the setting is exactly "N"; any other value gives 9.
    state.shadowDepth = state.settings.get(setting::CardsShadowed) == "N" ? 0 : 9;

    state.cards.fill();
    state.piles.clear();
    state.savedPiles.clear();

    // Without a game list, the function stops here, before the id check, the seeding and the
    // housekeeping.
    if (!loadGameList(state)) return std::nullopt;

    // A game id that names no game, built-in or customized, leaves no game chosen.
    const auto id = state.settings.getNumber(setting::GameId);
    // A valid id lies from 0 to kLastCustomGameId and has a non-empty name in the catalogue.
    // Anything else, including an unreadable id, resets both the id and the name.
    if (!id || *id < 0 || *id > kLastCustomGameId || state.catalogue.GameName(static_cast<int>(*id)).empty()) {
        state.settings.put(setting::GameId, "-1");
        state.settings.put(setting::GameName, "");
    }

    state.host.reloadCardImages();
    const LocalTime now = state.host.localTime();
    // The tick count, scaled by a constant, is added to the time of day in seconds. Two starts
    // therefore seed differently unless both parts repeat.
    state.random.setSeed(state.host.tickCount() * 2654435761u +
                         static_cast<std::uint32_t>(now.hour * 3600 + now.minute * 60 + now.second));

    // Runs after loadSettings, because dataFolder reads the folder from the settings.
    housekeeping(state.dataFolder());

    // The one-run markers start fresh at each initialisation.
    state.run = RunMarkers{};
    state.counters.redealPending = false;
    return window;
}

}  // namespace tarvelle
