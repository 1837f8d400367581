// The demo player (Ctrl+D): the game goes back to its deal and the demo bar
// steps through the moves made; the player's clock stands still meanwhile.
#pragma once

#include <functional>

#include "engine/EngineState.h"

class QAction;

namespace tarvelle {

class DemoBar;
class GameActions;
class QtHost;
class TableWidget;

class DemoPlayer {
public:
    // `demo` is the checkable Demo command.
    DemoPlayer(EngineState& state, QtHost& host, GameActions& actions, TableWidget& table, DemoBar& bar, QAction* demo);

    // The Demo command: on after the quit question, off back to the game.
    void toggle();
    // The bar moved from step `from` to step `to`.
    void goTo(int from, int to);

    // What the demo asks of the main window.
    std::function<bool()> quitConfirmation;
    std::function<void()> layOutTopBand, showScore, commandsChanged, refreshClock, repaintWindow;

private:
    EngineState& state_;
    QtHost& host_;
    GameActions& actions_;
    TableWidget& table_;
    DemoBar& bar_;
    QAction* demo_;
};

}  // namespace tarvelle
