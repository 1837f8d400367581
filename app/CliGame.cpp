/*
 * Validates number arguments for the tool and brings up the engine for its commands.
 * startDealtGame first checks its arguments. It then starts the engine, because the catalogue can
 * name a game only after that. Next it writes the game id, name and number into the settings and
 * prepares and starts the game with no animation and no fresh number. Every failure path returns
 * status 2, and each one except a damaged GAMES.DAT prints its reason through cliFailure.
 */
#include "app/CliGame.h"

#include <string>

#include "app/CliHost.h"
#include "engine/Dealing.h"
#include "engine/EngineInit.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "records/RecordsFiles.h"

namespace tarvelle {

std::optional<long long> cliNumber(std::string_view text, long long most) {
    // Longer text is refused before parsing, because any 18 digits fit in a long long and the
    // parse cannot overflow.
    if (!isDigits(text) || text.size() > 18) return std::nullopt;
    auto v = parseInteger(text);
    if (!v || *v > most) return std::nullopt;
    return *v;
}

bool isGameNumber(std::string_view text) { return isDigits(text) && text.size() <= 13; }

bool startEngine(EngineState& state) {
    if (!files::exists(state.gamesDatPath())) {
        cliFailure("cannot find " + state.gamesDatPath());
        return false;
    }
    // A damaged GAMES.DAT: the engine has said so on standard error.
    if (!initialiseEngine(state)) return false;
    cleanRecordsFolder(state.settings);
    return true;
}

int startDealtGame(EngineState& state, std::string_view game, std::string_view gameNumber) {
    auto id = cliNumber(game, 9999);
    if (!id) return cliFailure("GAME must be a game id: " + std::string(game));
    if (!isGameNumber(gameNumber))
        return cliFailure("the game number must be 1 to 13 digits: " + std::string(gameNumber));
    // Both arguments are checked before the engine starts, so a malformed id or number fails
    // without GAMES.DAT being read.
    if (!startEngine(state)) return 2;
    const std::string name = state.catalogue.GameName(static_cast<int>(*id));
    if (name.empty()) return cliFailure("no game has the id " + std::string(game));
    // The id is stored in a fixed width of four digits, as formatFixed(*id, 4) writes it.
    state.settings.put(setting::GameId, formatFixed(*id, 4));
    state.settings.put(setting::GameName, name);
    state.settings.put(setting::GameNumber, gameNumber);
    // Autoplay is cleared before the deal so that no card moves on its own after dealing.
    state.autoplayChecked = false;
    if (!prepareGame(state)) return cliFailure("the rules of " + name + " cannot be loaded");
    StartOptions options;
    options.animate = false;
    options.newNumber = false;
    if (!startGame(state, options)) return cliFailure("the game " + name + " cannot be started");
    return 0;
}

}  // namespace tarvelle
