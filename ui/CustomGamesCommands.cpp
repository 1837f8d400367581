// The commands of customized games.
#include "ui/CustomGamesCommands.h"

#include <QAction>
#include <QWidget>

#include "engine/SettingsFields.h"
#include "records/ForgetGame.h"
#include "records/Statistics.h"
#include "ui/CustomizeRulesDialog.h"
#include "ui/GameActions.h"
#include "ui/GameChoice.h"
#include "ui/MainMenu.h"
#include "ui/OpenGameWindow.h"
#include "ui/UiText.h"

namespace tarvelle {

CustomGamesCommands::CustomGamesCommands(EngineState& state, GameActions& actions, GameChoice& choice, QWidget* window)
    : QObject(window), state_(state), actions_(actions), choice_(choice), window_(window) {
    // The hooks capture this, so they work only while this object lives; it is parented to the
    // main window.
    CatalogueHooks& hooks = state_.catalogue.hooks;
    hooks.endAndDeselectCurrentGame = [this] {
        // If the main window has not set deselectGame, the hook does nothing.
        if (deselectGame) deselectGame();
    };
    // Every record of the id goes, so that a new game given the same id starts with none.
    hooks.clearRecordsOfGame = [this](int id) {
        forgetGameRecords(state_, id);
        choice_.switcher().forgetGame(id);
    };
    hooks.gamesChanged = [this] { gamesChanged(); };
}

void CustomGamesCommands::connectMenu(MainMenu& m) {
    connect(m.mnuCustomizeRules, &QAction::triggered, this, &CustomGamesCommands::customizeRules);
}

void CustomGamesCommands::gamesChanged() {
    // The run counters are reset first; then the customized-games list is refreshed and the
    // favourites menu is rebuilt from it.
    resetRunCounters(state_);
    choice_.refreshCustomizedGames();
    choice_.buildFavouritesMenu();
}

void CustomGamesCommands::customizeRules() {
    // A missing GameId counts as -1, so with no game selected the dialog does not open.
    if (state_.settings.getNumber(setting::GameId).value_or(-1) < 0) return;
    TfrmCustomizeRules dialog(state_, window_);
    dialog.showHelp = [this](int topic) { choice_.showHelpTopic(topic); };
    if (aboutToShow) aboutToShow(dialog);
    dialog.exec();
    // The list is refreshed whatever way the dialog was closed, since games may have been saved or
    // deleted before Cancel.
    choice_.refreshCustomizedGames();
    if (dialog.deletedCurrentGame()) {
        // The return means that a deleted current game sends the player to game selection and
        // never also starts a newly created one.
        choice_.openGame();
        return;
    }
    if (dialog.createdId()) startCustomizedGame(*dialog.createdId(), dialog.createdName());
}

bool CustomGamesCommands::startCustomizedGame(int id, const QString& name) {
    // The main window is repainted before the question box appears over it.
    window_->repaint();
    if (state_.flags[Flag::InProgress] && !state_.flags[Flag::Won]) {
        // The question is built from two table texts with the game's name between them and "\r"
        // before the second sentence.
        const std::string question = messageText(state_.settings, str::StartNewGameNow) + name.toStdString() + "\r" +
                                     messageText(state_.settings, str::QuitCurrentForNew);
        if (!askWarningYesNo(state_.host, question)) return false;
        // A game that turned out won shows its own end; the new game waits.
        if (actions_.endGame()) return false;
    }
    // The result of the switch is passed back, so a refused switch also yields false.
    return choice_.switcher().switchGames(id, name.toStdString(), state_.settings.get(setting::Player), true,
                                          DealMode::NewNumber);
}

}  // namespace tarvelle
