// Shows one window of the records on the screen, on the DATA folder of a
// program folder, for a person to look at (and take a picture of):
//     show-records-window PROGRAM_FOLDER statistics|allgames|players-statistics|log|hiscores|
//                         newhiscore|overall|details PLAYER|clear-statistics|clear-values|gamewon|players
#include <QApplication>
#include <iostream>

#include "engine/EngineInit.h"
#include "engine/HeadlessHost.h"
#include "engine/SettingsFields.h"
#include "records/windows/AllGamesWindow.h"
#include "records/windows/ClearValuesWindow.h"
#include "records/windows/GameWonWindow.h"
#include "records/windows/HiScoresWindow.h"
#include "records/windows/LogWindow.h"
#include "records/windows/OverallWindow.h"
#include "records/windows/PlayersDialog.h"
#include "records/windows/PlayersStatisticsWindow.h"
#include "records/windows/RecordsWindowHooks.h"
#include "records/windows/StatisticsWindow.h"

using namespace tarvelle;

namespace {

// Every request to play, deal, restart or open a game window returns false, and a change of player
// is ignored, so a window shown alone never starts a game.
struct NoGames final : RecordsWindowHooks {
    bool playGame(int, const std::string&, const std::string&) override { return false; }
    bool newGame() override { return false; }
    bool restartGame() override { return false; }
    bool openGameWindow() override { return false; }
    bool openGameNumberDialog() override { return false; }
    void playerChanged() override {}
};

}  // namespace

int main(int argc, char** argv) {
    // QApplication is made before any dialog and before the arguments are checked, because the
    // widgets need it to exist.
    QApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: show-records-window PROGRAM_FOLDER WINDOW [PLAYER]\n";
        return 2;
    }
    std::string folder = argv[1];
    // The folder is made to end in "/", so that names can be added to it directly.
    if (folder.back() != '/') folder += '/';
    HeadlessHost host;
    EngineState state(host, folder, folder);
    if (!initialiseEngine(state)) return 2;
    NoGames hooks;
    const std::string window = argv[2];
    // Falls back to game 0 when the settings hold no number for the game id.
    const int game = static_cast<int>(state.settings.getNumber(setting::GameId).value_or(0));
    // The game's name, as switching to the game would put it.
    state.settings.put(setting::GameName, state.catalogue.GameName(game));
    const QString player = QString::fromStdString(state.settings.get(setting::Player));
    // Each window name creates one dialog. "newhiscore" shows the hi-score window with a message
    // of congratulation built from the game's name. "details" takes the player from the third
    // argument, read in the local 8-bit encoding, or uses the current player when that argument is
    // missing.
    std::unique_ptr<QDialog> dialog;
    if (window == "statistics") dialog = std::make_unique<TfrmStatistics>(state, hooks);
    else if (window == "allgames") dialog = std::make_unique<TfrmStatisGiochi>(state, player);
    else if (window == "players-statistics") dialog = std::make_unique<TfrmStatisOperat>(state, game);
    else if (window == "log") dialog = std::make_unique<TfrmStatisLog>(state, hooks);
    else if (window == "hiscores") dialog = std::make_unique<TfrmHiScore>(state, game);
    else if (window == "newhiscore")
        dialog = std::make_unique<TfrmHiScore>(state, game, nullptr, 0,
                                               QStringLiteral("Congratulations! Your score has made the ") +
                                                   QString::fromStdString(state.settings.get(setting::GameName)) +
                                                   QStringLiteral(" Hi-Scores list!"));
    else if (window == "overall") dialog = std::make_unique<TfrmStatisOverall>(state, hooks);
    else if (window == "details")
        dialog = std::make_unique<TfrmStatisOverallDetails>(state, hooks, argc > 3 ? QString::fromLocal8Bit(argv[3]) : player);
    else if (window == "clear-statistics")
        dialog = std::make_unique<TfrmStatisCanc>(state, TfrmStatisCanc::Clears::Statistics);
    else if (window == "clear-values") dialog = std::make_unique<TfrmClearValues>(state);
    else if (window == "gamewon") dialog = std::make_unique<TfrmGameWon>(state, hooks);
    else if (window == "players") dialog = std::make_unique<TfrmOperatori>(state, hooks);
    // An unknown window name leaves dialog empty, which gives the same exit code 2 as a usage
    // error.
    if (!dialog) {
        std::cerr << "no such window: " << window << "\n";
        return 2;
    }
    // The dialog is shown without a modal loop, and the program ends with the exit code of the
    // application's event loop.
    dialog->show();
    return app.exec();
}
