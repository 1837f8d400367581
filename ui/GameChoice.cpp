// The commands of choosing games, of the rules and of game information.
#include "ui/GameChoice.h"

#include <QAction>
#include <QMenu>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "table/ResourceLibrary.h"
#include "ui/FavoritesDialog.h"
#include "ui/GameInfoWindow.h"
#include "ui/GameNumberDialog.h"
#include "ui/HelpWindow.h"
#include "ui/MainMenu.h"
#include "ui/OpenGameWindow.h"
#include "ui/UiText.h"

namespace tarvelle {

GameChoice::GameChoice(EngineState& state, GameActions& actions, const ResourceLibrary& library,
                       SwitchingWindow& switching, QWidget* window)
    : QObject(window),
      state_(state),
      library_(library),
      switching_(switching),
      window_(window),
      switcher_(state, actions, switching) {
    // The favourites menu is rebuilt after each switch, since its recent games section depends on
    // the games played.
    switcher_.switched = [this] { buildFavouritesMenu(); };
}

GameChoice::~GameChoice() = default;

// The callbacks are wired once, when the window is made. showStatistics is checked at each call,
// since it may be unset.
TfrmOpenGame& GameChoice::openGameWindow() {
    // Made at its first use, once the game list is loaded, and kept for the run.
    if (!openGame_) {
        openGame_ = std::make_unique<TfrmOpenGame>(state_, library_, window_);
        openGame_->showRules = [this](int id, const QString& name) { showRules(id, name); };
        openGame_->editFavourites = [this] { favouriteGames(); };
        openGame_->showHelp = [this](int topic) { showHelpTopic(topic); };
        openGame_->showStatistics = [this](int id, const QString& player) {
            if (showStatistics) showStatistics(id, player);
        };
    }
    return *openGame_;
}

// Made at first use and kept for the run, like the open-game window.
THelpWindow& GameChoice::helpWindow() {
    if (!help_) help_ = std::make_unique<THelpWindow>(state_, window_);
    return *help_;
}

void GameChoice::connectMenu(MainMenu& m) {
    // The menu is kept for buildFavouritesMenu, which does nothing until this has run. The menu
    // commands and their popup twins lead to the same handlers.
    menu_ = &m;
    connect(m.mnuOpen, &QAction::triggered, this, &GameChoice::openGame);
    connect(m.mnuSelect, &QAction::triggered, this, &GameChoice::selectGameNumber);
    connect(m.mnuRandomGame, &QAction::triggered, this, &GameChoice::randomGame);
    connect(m.mnuFavoriteGames, &QAction::triggered, this, &GameChoice::favouriteGames);
    connect(m.popFavoriteGames, &QAction::triggered, this, &GameChoice::favouriteGames);
    connect(m.mnuRules, &QAction::triggered, this, [this] { showRules(); });
    connect(m.Sommario1, &QAction::triggered, this, &GameChoice::contents);
    connect(m.mnuGameInformation, &QAction::triggered, this, &GameChoice::gameInformation);
    connect(m.popGameInformation, &QAction::triggered, this, &GameChoice::gameInformation);
}

void GameChoice::openGame() {
    TfrmOpenGame& window = openGameWindow();
    // The loop shows the window again when a saved game was asked for but none was opened.
    for (;;) {
        if (window.choose()) {
            switcher_.switchGames(window.chosenId(), window.chosenName().toStdString(),
                                  window.chosenPlayer().toStdString(), false, DealMode::NewNumber);
            return;
        }
        // Open a saved game: the window is out of the way meanwhile, and comes back when no game is in progress.
        if (!window.savedGameWanted() || !openSavedGame) break;
        if (openSavedGame()) return;
    }
    // Closed without a choice while no game is selected: nothing can be played.
    if (state_.settings.getNumber(setting::GameId).value_or(-1) < 0) switching_.enableGameCommands(false);
}

void GameChoice::selectGameNumber() {
    // records_ is dereferenced, so it must be set before this command runs.
    TfrmSelectGameNumber dialog(state_, *records_, window_);
    dialog.play = [this](const std::string& number, int id, const std::string& name) {
        switcher_.playGameNumber(number, id, name);
    };
    dialog.showHelp = [this](int topic) { showHelpTopic(topic); };
    // An unset showLog counts as false.
    dialog.showLog = [this] { return showLog && showLog(); };
    dialog.exec();
}

void GameChoice::randomGame() { switcher_.randomGame(); }

void GameChoice::favouriteGames() {
    // While the open-game window is showing, the dialog opens over it; otherwise over the main
    // window.
    TfrmFavorite dialog(state_, openGame_ && openGame_->isVisible() ? static_cast<QWidget*>(openGame_.get()) : window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // Only an accepted dialog refreshes the open-game lists and the favourites menu.
    if (openGame_) openGame_->refreshLists();
    buildFavouritesMenu();
}

void GameChoice::showRules(int id, const QString& name) { helpWindow().showRules(id, name); }

void GameChoice::showHelpTopic(int topic) { helpWindow().showTopic(topic); }

void GameChoice::contents() { helpWindow().showContents(); }

void GameChoice::gameInformation() {
    // The wait cursor covers only the building of the window, not the time it is shown.
    state_.host.setWaitCursor(true);
    TfrmAboutGame window(state_, *records_, window_);
    state_.host.setWaitCursor(false);
    window.exec();
    // Repaints the main window once the modal window has closed.
    window_->update();
}

// The recent games come first, then a favourites section that appears only once a favourite name
// resolves to a game id; names with no id are skipped. Each entry switches to its game with the
// current player setting, holding its own id and name.
void GameChoice::buildFavouritesMenu() {
    if (!menu_) return;
    QMenu* sub = menu_->mnuFavorites;
    sub->clear();
    const SettingsRecord& s = state_.settings;
    sub->setTitle(uiText(s, str::FavoritesSubmenu));
    sub->setIcon(QIcon(QPixmap::fromImage(library_.bitmap("S_TREE2"))));
    auto addGame = [&](int id, const std::string& name) {
        QAction* a = sub->addAction(QString::fromStdString(name));
        a->setIcon(QIcon(QPixmap::fromImage(library_.bitmap(typeImage(state_.catalogue.GameType(id))))));
        connect(a, &QAction::triggered, this, [this, id, name] {
            switcher_.switchGames(id, name, state_.settings.get(setting::Player), true, DealMode::NewNumber);
        });
    };
    const std::vector<int> recent = switcher_.recentGames();
    if (!recent.empty()) {
        sub->addSection(uiText(s, str::RecentGames));
        for (int id : recent) addGame(id, state_.catalogue.GameName(id));
    }
    bool first = true;
    for (const std::string& name : state_.catalogue.Favourites()) {
        const int id = state_.catalogue.GameIdOfName(name);
        if (id < 0) continue;
        if (first) {
            sub->addSection(uiText(s, str::FavoritesSubmenu));
            first = false;
        }
        addGame(id, state_.catalogue.GameName(id));
    }
    // The submenu is hidden when it ends up with no entries.
    sub->menuAction()->setVisible(!sub->isEmpty());
}

}  // namespace tarvelle
