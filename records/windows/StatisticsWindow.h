// The Statistics window (TfrmStatistics): a player's totals, current session
// and series in a game, and the way to every other statistics window.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"
#include "records/Statistics.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QChartView;
class QBarSet;

namespace tarvelle {

class RecordsWindowHooks;
class TotalBlock;

// The text of the current streak: "Current: 2 won", "Current: 1 lost", or
// "Current" alone when there is none.
QString currentStreakText(const SettingsRecord& settings, const StatRecord& record);

class TfrmStatistics : public QDialog {
    Q_OBJECT
public:
    // Preset to the game and player; by default the current ones.
    TfrmStatistics(EngineState& state, RecordsWindowHooks& hooks, int gameId = -1, const QString& player = {},
                   QWidget* parent = nullptr);

    // Reads the records again for the chosen player and game.
    void refresh();
    int chosenGame() const;
    QString chosenPlayer() const;
    // A game was started from one of the windows opened here: the window closed.
    bool gameStarted() const { return gameStarted_; }

    QComboBox* players() const { return cboPlayer_; }
    QComboBox* games() const { return cboGame_; }
    TotalBlock* total() const { return total_; }
    TotalBlock* session() const { return session_; }
    QChartView* series() const { return chart_; }
    QBarSet* seriesWon() const { return won_; }
    QBarSet* seriesLost() const { return lost_; }
    QLabel* seriesWonLabel() const { return lblSeriesWon_; }
    QLabel* seriesLostLabel() const { return lblSeriesLost_; }
    QLabel* currentStreak() const { return lblCurrent_; }
    QMenu* popupMenu() const { return popup_; }

    void btnAllGamesClick();
    void btnPlayersClick();
    void btnLogClick();
    void btnHiScoresClick();
    void btnOverallClick();
    void mnuClearValuesClick();

private:
    // After a window opened here: close too when it started a game.
    void afterChild(bool started);

    EngineState& state_;
    RecordsWindowHooks& hooks_;
    QComboBox* cboPlayer_;
    QComboBox* cboGame_;
    TotalBlock* total_;
    TotalBlock* session_;
    QChartView* chart_;
    QBarSet* won_;
    QBarSet* lost_;
    QLabel* lblSeriesWon_;
    QLabel* lblSeriesLost_;
    QLabel* lblCurrent_;
    QMenu* popup_;
    bool gameStarted_ = false;
};

}  // namespace tarvelle
