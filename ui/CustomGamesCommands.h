// The commands of customized games: Customize rules from the Tools menu, the
// start of a game just customized, and what deleting a customized game asks
// of the rest of the program (its records, the lists that show it). The main
// window wires its menu item here; the dialogs live in their own files.
#pragma once

#include <QObject>
#include <functional>

#include "engine/EngineState.h"

class QWidget;

namespace tarvelle {

class GameActions;
class GameChoice;
class TfrmCustomizeRules;
struct MainMenu;

class CustomGamesCommands : public QObject {
    Q_OBJECT
public:
    // `window` is the main window, the parent of the dialogs. Takes over the
    // catalogue's hooks for deleting a customized game.
    CustomGamesCommands(EngineState& state, GameActions& actions, GameChoice& choice, QWidget* window);

    void connectMenu(MainMenu& menu);

    // Tools, Customize rules: the dialog on the current game; a game made in it
    // is started (after the question when one is in progress), and deleting the
    // current game leads to the game selection window.
    void customizeRules();
    // Starts the customized game just made; false when it was not started.
    bool startCustomizedGame(int id, const QString& name);

    // What the main window does itself: end the game on the table and leave no game selected.
    std::function<void()> deselectGame;
    // The dialog before it runs; tests drive it from here.
    std::function<void(TfrmCustomizeRules&)> aboutToShow;

private:
    void gamesChanged();

    EngineState& state_;
    GameActions& actions_;
    GameChoice& choice_;
    QWidget* window_;
};

}  // namespace tarvelle
