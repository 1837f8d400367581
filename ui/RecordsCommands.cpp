// The commands of the player's records: the Statistics menu, Players, the
// Hi-Scores window of a new result and the Game won window.
#include "ui/RecordsCommands.h"

#include <QAction>
#include <QWidget>

#include "engine/SettingsFields.h"
#include "records/HiScores.h"
#include "records/Statistics.h"
#include "records/windows/AllGamesWindow.h"
#include "records/windows/GameWonWindow.h"
#include "records/windows/HiScoresWindow.h"
#include "records/windows/LogWindow.h"
#include "records/windows/OverallWindow.h"
#include "records/windows/PlayersDialog.h"
#include "records/windows/PlayersStatisticsWindow.h"
#include "records/windows/StatisticsWindow.h"
#include "ui/GameChoice.h"
#include "ui/MainMenu.h"

namespace tarvelle {

// Opens the records windows for the main window and answers the calls those windows make back.
// Each command builds its window on the stack as a modal child of the main window and runs it to
// the end before returning. Game starts asked for by a window go through GameChoice and its
// switcher, or through the newGameCommand and restartCommand functions the main window sets. While
// an instance exists it also installs the catalogue's clearRecordsOfGame hook, which the
// destructor removes again.
RecordsCommands::RecordsCommands(EngineState& state, GameChoice& choice, QWidget* window)
    : QObject(window), state_(state), choice_(choice), window_(window), reader_(state.settings) {
    // A customized game deleted takes its statistics, log lines and hi-scores along.
    state.catalogue.hooks.clearRecordsOfGame = [&state](int id) {
        // The lambda captures the state only, not this; both clearing steps run together inside
        // guardedRecordsStep.
        guardedRecordsStep(state, [&] {
            // The deleted game's statistics and log lines go first, then its hi-scores under the
            // current scoring code.
            clearStatistics(state, id, {}, true, false);
            blankGameHiScores(state, id, state.settings.get(setting::ScoringCode));
        });
    };
}

// With the hook cleared, a game deleted after this object is gone no longer takes its records
// along.
RecordsCommands::~RecordsCommands() { state_.catalogue.hooks.clearRecordsOfGame = nullptr; }

void RecordsCommands::connectMenu(MainMenu& m) {
    // A lambda, so the triggered signal's checked flag is not passed on as the game id; the
    // defaults -1 and an empty player apply.
    connect(m.mnuGameStatistics, &QAction::triggered, this, [this] { gameStatistics(); });
    connect(m.mnuPlayersStatistics, &QAction::triggered, this, &RecordsCommands::playersStatistics);
    connect(m.mnuAllGamesStatistics, &QAction::triggered, this, &RecordsCommands::allGamesStatistics);
    connect(m.mnuLogStatistics, &QAction::triggered, this, &RecordsCommands::logStatistics);
    connect(m.mnuHiScores, &QAction::triggered, this, &RecordsCommands::hiScores);
    connect(m.mnuOverallScore, &QAction::triggered, this, &RecordsCommands::overallScore);
    connect(m.mnuPlayers, &QAction::triggered, this, &RecordsCommands::players);
}

namespace {

// The GameId setting, or -1 when it holds no number.
int currentGame(const EngineState& s) { return static_cast<int>(s.settings.getNumber(setting::GameId).value_or(-1)); }

}  // namespace

void RecordsCommands::gameStatistics(int gameId, const QString& player) {
    TfrmStatistics window(state_, *this, gameId, player, window_);
    window.exec();
}

void RecordsCommands::playersStatistics() {
    TfrmStatisOperat window(state_, currentGame(state_), window_);
    window.exec();
}

void RecordsCommands::allGamesStatistics() {
    TfrmStatisGiochi window(state_, QString::fromStdString(state_.settings.get(setting::Player)), window_);
    window.exec();
}

bool RecordsCommands::logStatistics() {
    TfrmStatisLog window(state_, *this, window_);
    window.exec();
    // Read after exec returns, while the window object still exists on the stack.
    return window.gameStarted();
}

void RecordsCommands::hiScores() {
    TfrmHiScore window(state_, currentGame(state_), window_);
    window.exec();
}

void RecordsCommands::overallScore() {
    TfrmStatisOverall window(state_, *this, window_);
    window.exec();
}

void RecordsCommands::players() {
    TfrmOperatori dialog(state_, *this, window_);
    dialog.exec();
    // A changed player reopens the game choice.
    if (dialog.playerChanged()) choice_.openGame();
}

void RecordsCommands::showGameWon() {
    TfrmGameWon window(state_, *this, window_);
    window.exec();
}

void RecordsCommands::showNewHiScore(int gameId, int rank, std::string_view message) {
    // Unlike the Hi-Scores menu command, this passes the rank and message of the new result to the
    // window.
    TfrmHiScore window(state_, gameId, window_, rank, QString::fromStdString(std::string(message)));
    window.exec();
}

bool RecordsCommands::playGame(int gameId, const std::string& gameName, const std::string& number) {
    // A non-empty number plays that numbered deal; otherwise the game is switched to for the
    // current player with a new number.
    if (!number.empty()) return choice_.switcher().playGameNumber(number, gameId, gameName);
    return choice_.switcher().switchGames(gameId, gameName, state_.settings.get(setting::Player), true,
                                          DealMode::NewNumber);
}

// False when the main window has set no newGameCommand; the same holds for restartCommand below.
bool RecordsCommands::newGame() { return newGameCommand && newGameCommand(); }

bool RecordsCommands::restartGame() { return restartCommand && restartCommand(); }

bool RecordsCommands::openGameWindow() {
    choice_.openGame();
    // The result tells whether a game is in progress once the window has closed, not whether the
    // player chose anything in it.
    return state_.flags[Flag::InProgress];
}

bool RecordsCommands::openGameNumberDialog() {
    choice_.selectGameNumber();
    return state_.flags[Flag::InProgress];
}

void RecordsCommands::playerChanged() {
    // Only the title is refreshed, and only when refreshTitle is set.
    if (refreshTitle) refreshTitle();
}

}  // namespace tarvelle
