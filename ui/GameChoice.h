// The commands that choose a game and tell about it: Open a game, Select a
// game number, Random game, the favourites and their submenu, the rules, the
// help's contents and game information. The main window wires its menu items
// here; each window lives in its own files.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "engine/EngineState.h"
#include "engine/RecordsReader.h"
#include "ui/GameSwitcher.h"

class QWidget;

namespace tarvelle {

class GameActions;
class ResourceLibrary;
class TfrmOpenGame;
class THelpWindow;
struct MainMenu;

class GameChoice : public QObject {
    Q_OBJECT
public:
    // `window` is the main window: the parent of every window here, and what switching games asks of.
    GameChoice(EngineState& state, GameActions& actions, const ResourceLibrary& library, SwitchingWindow& switching,
               QWidget* window);
    ~GameChoice() override;

    // Connects the menu items of these commands.
    void connectMenu(MainMenu& menu);

    void openGame();
    void selectGameNumber();
    void randomGame();
    void favouriteGames();
    void showRules(int id = -1, const QString& name = {});
    void showHelpTopic(int topic);
    void contents();
    void gameInformation();
    // The Game menu's submenu: the games played last, then the favourites.
    void buildFavouritesMenu();

    // The statistics windows that the Open a game window and the game number dialog open.
    std::function<void(int id, const QString& player)> showStatistics;
    std::function<bool()> showLog;

    // The records of finished games that the windows read; none until the records supply them.
    void setRecords(const RecordsReader* records) { records_ = records ? records : &noRecords_; }

    // The Open a game window's Open a saved game: true when a game is in progress afterwards.
    std::function<bool()> openSavedGame;

    GameSwitcher& switcher() { return switcher_; }
    TfrmOpenGame& openGameWindow();
    THelpWindow& helpWindow();

private:
    EngineState& state_;
    const ResourceLibrary& library_;
    SwitchingWindow& switching_;
    QWidget* window_;
    MainMenu* menu_ = nullptr;
    GameSwitcher switcher_;
    RecordsReader noRecords_;
    const RecordsReader* records_ = &noRecords_;
    std::unique_ptr<TfrmOpenGame> openGame_;
    std::unique_ptr<THelpWindow> help_;
};

}  // namespace tarvelle
