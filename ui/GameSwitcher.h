// Switching games: the one operation that every way of choosing a game ends
// in, with random game and the list of games played last.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/EngineState.h"

namespace tarvelle {

class GameActions;

// What switching games asks of the main window.
class SwitchingWindow {
public:
    virtual ~SwitchingWindow() = default;
    // Asks before a game in progress is abandoned; true when it may go.
    virtual bool quitConfirmation() = 0;
    virtual bool gameCommandsEnabled() const = 0;
    virtual void enableGameCommands(bool on) = 0;
    virtual void updateTitle() = 0;
};

// Deal mode 1 deals the game number already in the settings; 2 draws a new one.
enum class DealMode { KeepNumber = 1, NewNumber = 2 };

inline constexpr int kRecentGamesKept = 5;
inline constexpr std::string_view kRecentGamesSection = "Recent Games";

class GameSwitcher {
public:
    GameSwitcher(EngineState& state, GameActions& actions, SwitchingWindow& window)
        : state_(state), actions_(actions), window_(window) {}

    // Switches to the game for the player and deals it; false when nothing
    // happened (the same game of the same player in progress, the player kept
    // the game, the game ended won or could not be prepared). With `remember`
    // the choice is written to CFG.DAT for the next start.
    bool switchGames(int id, const std::string& name, const std::string& player, bool remember, DealMode mode);

    // The deal of a chosen game number (13 digits): after the quit question and
    // the end of the game in progress (unless that was won), the number is
    // placed in the settings and the game switched to and dealt with it.
    bool playGameNumber(const std::string& number, int id, const std::string& name);

    // A built-in game drawn at random, for the current player.
    bool randomGame();

    // The games played last, newest first, at most five; ids that are no game any more are left out.
    std::vector<int> recentGames() const;

    // A deleted game leaves the games played last, and is no longer the game
    // that the next start deals.
    void forgetGame(int id);

    // After every switch that acted: the favourites submenu shows the recent games.
    std::function<void()> switched;

private:
    void rememberRecent(int id);
    void writeRecent(const std::vector<int>& ids);

    EngineState& state_;
    GameActions& actions_;
    SwitchingWindow& window_;
};

}  // namespace tarvelle
