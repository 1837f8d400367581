// The commands on the game on the table: New game, Restart game, Hold and
// exit, Undo, Redo, Snapshot position, Undo to snapshot, Quit game and
// Autoplay. The main window wires its menu items and buttons here and owns the
// table they act on.
#pragma once

#include <QObject>
#include <functional>

#include "engine/EngineState.h"

namespace tarvelle {

class GameActions;
class QtHost;
class TableWidget;
struct MainMenu;

class TableCommands : public QObject {
    Q_OBJECT
public:
    TableCommands(EngineState& state, QtHost& host, GameActions& actions, MainMenu& menu, TableWidget& table,
                  QObject* parent);

    // Connects the menu items of these commands.
    void connectMenu();

    void newGame();
    void restartGame();
    void holdAndExit();
    void undo();
    void redo();
    void snapshotPosition();
    void undoToSnapshot();
    void quitGame();
    // Follows the Autoplay item's tick: on, it plays what it can at once.
    void autoplay();

    // What the commands ask of the main window.
    std::function<bool()> quitConfirmation;
    std::function<void()> showScore;
    std::function<void()> closeWindow;
    // Quit game took the game off the table: the commands that need one follow.
    std::function<void()> tableCleared;
    // The player goes on by choosing the next game.
    std::function<void()> chooseGame;
    // Both autoplay buttons stay down while autoplay is on.
    std::function<void(bool on)> showAutoplay;

private:
    void afterUndoOrRedo();

    EngineState& state_;
    QtHost& host_;
    GameActions& actions_;
    MainMenu& menu_;
    TableWidget& table_;
};

}  // namespace tarvelle
