// What the windows of the records ask of the main window: starting games and
// opening the windows that choose one.
#pragma once

#include <string>

namespace tarvelle {

class RecordsWindowHooks {
public:
    virtual ~RecordsWindowHooks() = default;
    // After the quit question and the end of the game in progress (a game that
    // turns out won stops here), the game becomes current for the current
    // player and is dealt: with the given number, or a new one when it is
    // empty. True when a game was started.
    virtual bool playGame(int gameId, const std::string& gameName, const std::string& number) = 0;
    // The New game command: a new deal of the current game.
    virtual bool newGame() = 0;
    // The Restart game command.
    virtual bool restartGame() = 0;
    // The Open a game window and the Select a game number dialog; true when a game was started.
    virtual bool openGameWindow() = 0;
    virtual bool openGameNumberDialog() = 0;
    // The current player changed: the title and the run counters follow.
    virtual void playerChanged() = 0;
};

}  // namespace tarvelle
