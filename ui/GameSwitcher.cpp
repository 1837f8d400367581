// Switching games, random game and the games played last.
#include "ui/GameSwitcher.h"

#include <algorithm>

#include "engine/Configuration.h"
#include "engine/Dealing.h"
#include "engine/RuleLoading.h"
#include "engine/SettingsFields.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "ui/GameActions.h"

namespace tarvelle {

// The steps run in this order: the same game and player in progress returns false; a faulty
// customized game is refused; the quit question is asked; the game in progress is ended; the run
// counters are reset; the player is stored; the id and name are stored; the game is prepared if it
// changed; then it is dealt.
bool GameSwitcher::switchGames(int id, const std::string& name, const std::string& player, bool remember,
                               DealMode mode) {
    const auto current = state_.settings.getNumber(setting::GameId);
    const bool gameChanged = !current || *current != id;
    const bool playerChanged = player != state_.settings.get(setting::Player);
    if (!gameChanged && !playerChanged && state_.flags[Flag::InProgress]) return false;
    // A customized game that cannot be played is refused before the game in progress is given up.
    if (id >= kFirstCustomGameId)
        if (const auto fault = state_.catalogue.CustomGameFault(id)) {
            showError(state_.host, customGameFaultMessage(name, *fault));
            return false;
        }
    if (!window_.quitConfirmation()) return false;
    state_.host.setWaitCursor(true);
    // Restores the normal cursor on every return from here on, including each early false return.
    struct Restore {
        Host& host;
        ~Restore() { host.setWaitCursor(false); }
    } restore{state_.host};
    // Per the header, a true result means the ended game was won, and then no switch happens.
    if (actions_.endGame()) return false;
    if (gameChanged || playerChanged) {
        state_.settings.put(setting::RunWins, "0000");
        state_.settings.put(setting::RunLosses, "0000");
    }
    // An empty player name keeps the current player, but the run counters were still reset above.
    if (playerChanged && !player.empty()) {
        state_.settings.put(setting::Player, player);
        IniFile(configPath(state_.settings)).writeString(kPreferenceSection, "UserDefault", player);
        window_.updateTitle();
    }
    state_.settings.put(setting::GameId, formatFixed(id, 4));
    state_.settings.put(setting::GameName, name);
    // A failed preparation returns false after GameId and GameName already hold the new game.
    if (gameChanged && !prepareGame(state_)) return false;
    if (!window_.gameCommandsEnabled()) window_.enableGameCommands(true);
    StartOptions options;
    options.newNumber = mode == DealMode::NewNumber;
    const bool dealt = startGame(state_, options);
    // Stores the game id and name in the preference section of the configuration file, for the
    // next start to deal.
    if (remember)
        IniFile(configPath(state_.settings))
            .writeStrings(kPreferenceSection, {{"Game", std::to_string(id)}, {"Game_Name", name}, {"Game_TreeNum", "-30"}});
    window_.updateTitle();
    // Only a dealt game enters the games played last. The `switched` callback runs whether or not
    // the deal succeeded.
    if (dealt) rememberRecent(id);
    if (switched) switched();
    return dealt;
}

// The number is put in the settings before switching, and KeepNumber then deals that number rather
// than drawing a new one.
bool GameSwitcher::playGameNumber(const std::string& number, int id, const std::string& name) {
    if (!window_.quitConfirmation() || actions_.endGame()) return false;
    state_.settings.put(setting::GameNumber, number);
    return switchGames(id, name, state_.settings.get(setting::Player), true, DealMode::KeepNumber);
}

bool GameSwitcher::randomGame() {
    const auto& list = state_.catalogue.gameList();
    if (list.size() < 2) return false;
    // 0 to n - 2: the last id of the list is never drawn, as it never was.
    const auto most = static_cast<std::uint32_t>(list.size() - 1);
    // Ids with no game name are drawn again. After 10000 draws without success, false is returned.
    for (int tries = 0; tries < 10000; ++tries) {
        const int r = static_cast<int>(state_.random.below(most));
        const std::string name = state_.catalogue.GameName(r);
        if (name.empty()) continue;
        // A game that the screen is too narrow for is drawn again rather than refused.
        const auto entry = std::find_if(list.begin(), list.end(), [r](const GameListEntry& e) { return e.id() == r; });
        // A game whose list entry needs a wide screen is drawn again on screens narrower than 650.
        if (entry != list.end() && entry->needsWideScreen() && state_.host.screen().width < 650) continue;
        return switchGames(r, name, state_.settings.get(setting::Player), true, DealMode::NewNumber);
    }
    return false;
}

// Reads keys Game1 to Game5 in order. Unparsable ids and ids that no longer name a game are
// skipped, and a duplicate keeps only its first position.
std::vector<int> GameSwitcher::recentGames() const {
    const IniFile ini(configPath(state_.settings));
    std::vector<int> ids;
    for (int i = 1; i <= kRecentGamesKept; ++i) {
        const auto id = parseInteger(ini.readString(kRecentGamesSection, "Game" + std::to_string(i), ""));
        if (!id || state_.catalogue.GameName(static_cast<int>(*id)).empty()) continue;
        if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(static_cast<int>(*id));
    }
    return ids;
}

// Removes the id from the recent list. It also clears the preference Game key when that key holds
// this id, so the next start does not deal the deleted game.
void GameSwitcher::forgetGame(int id) {
    std::vector<int> ids = recentGames();
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    writeRecent(ids);
    IniFile ini(configPath(state_.settings));
    if (parseInteger(ini.readString(kPreferenceSection, "Game", "")) == id) ini.deleteKey(kPreferenceSection, "Game");
}

// Moves the id to the front and keeps at most five ids. For example, [3, 7, 9] with 7 becomes [7,
// 3, 9].
void GameSwitcher::rememberRecent(int id) {
    std::vector<int> ids = recentGames();
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    ids.insert(ids.begin(), id);
    if (ids.size() > kRecentGamesKept) ids.resize(kRecentGamesKept);
    writeRecent(ids);
}

// All five keys are always written, and slots beyond the list are set empty so that no stale id
// remains.
void GameSwitcher::writeRecent(const std::vector<int>& ids) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (int i = 1; i <= kRecentGamesKept; ++i)
        keys.emplace_back("Game" + std::to_string(i),
                          i <= static_cast<int>(ids.size()) ? std::to_string(ids[static_cast<size_t>(i - 1)]) : "");
    IniFile(configPath(state_.settings)).writeStrings(kRecentGamesSection, keys);
}

}  // namespace tarvelle
