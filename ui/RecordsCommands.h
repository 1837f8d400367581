// The commands of the player's records: the Statistics menu, Players, the
// Hi-Scores window of a new result and the Game won window. The main window
// wires its menu items here; each window lives in its own files in records/windows.
#pragma once

#include <QObject>
#include <functional>

#include "engine/EngineState.h"
#include "records/PlayerRecords.h"
#include "records/StoredRecords.h"
#include "records/windows/RecordsWindowHooks.h"

class QWidget;

namespace tarvelle {

class GameChoice;
struct MainMenu;

class RecordsCommands : public QObject, public RecordsWindowHooks, public RecordsDisplay {
    Q_OBJECT
public:
    // `window` is the main window, the parent of every window here.
    RecordsCommands(EngineState& state, GameChoice& choice, QWidget* window);
    ~RecordsCommands() override;

    void connectMenu(MainMenu& menu);

    void gameStatistics(int gameId = -1, const QString& player = {});
    void playersStatistics();
    void allGamesStatistics();
    // True when a game was started from the log.
    bool logStatistics();
    void hiScores();
    void overallScore();
    void players();
    void showGameWon();

    // What the main window does itself.
    std::function<bool()> newGameCommand;
    std::function<bool()> restartCommand;
    std::function<void()> refreshTitle;

    const RecordsReader& reader() const { return reader_; }

    // --- RecordsWindowHooks ----------------------------------------------------
    bool playGame(int gameId, const std::string& gameName, const std::string& number) override;
    bool newGame() override;
    bool restartGame() override;
    bool openGameWindow() override;
    bool openGameNumberDialog() override;
    void playerChanged() override;

    // --- RecordsDisplay ----------------------------------------------------------
    void showNewHiScore(int gameId, int rank, std::string_view message) override;

private:
    EngineState& state_;
    GameChoice& choice_;
    QWidget* window_;
    StoredRecords reader_;
};

}  // namespace tarvelle
