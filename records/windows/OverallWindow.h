// The Overall score window (TfrmStatisOverall) and its details
// (TfrmStatisOverallDetails): the players ranked across the whole collection,
// and one player's best score in every game.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"

class QLabel;
class QMenu;
class QPushButton;

namespace tarvelle {

class RecordsWindowHooks;
class TSortGrid;

// This window lists the ranked players. It is opened modally, and after exec the caller reads
// gameStarted to learn whether a game was started from the details.
class TfrmStatisOverall : public QDialog {
    Q_OBJECT
public:
    TfrmStatisOverall(EngineState& state, RecordsWindowHooks& hooks, QWidget* parent = nullptr);

    void refresh();
    void btnDetailsClick();
    void mnuClearValuesClick();
    // This is true only after a details window reported a started game, and in that case the
    // dialog has been accepted.
    bool gameStarted() const { return gameStarted_; }

    TSortGrid* grid() const { return stgPlayers_; }
    QPushButton* detailsButton() const { return btnDetails_; }
    QMenu* popupMenu() const { return popup_; }

private:
    EngineState& state_;
    RecordsWindowHooks& hooks_;
    TSortGrid* stgPlayers_;
    QPushButton* btnDetails_;
    QMenu* popup_;
    bool gameStarted_ = false;
};

// This window shows one player's scores per game. It is filled once in its constructor and can
// start a game.
class TfrmStatisOverallDetails : public QDialog {
    Q_OBJECT
public:
    TfrmStatisOverallDetails(EngineState& state, RecordsWindowHooks& hooks, const QString& player,
                             QWidget* parent = nullptr);

    void btnPlayClick();
    // This is set only when Play succeeded; the dialog is then accepted.
    bool gameStarted() const { return gameStarted_; }

    QLabel* title() const { return lblTitle_; }
    QLabel* totals() const { return lblTotals_; }
    TSortGrid* grid() const { return stgGames_; }

private:
    EngineState& state_;
    RecordsWindowHooks& hooks_;
    QLabel* lblTitle_;
    QLabel* lblTotals_;
    TSortGrid* stgGames_;
    bool gameStarted_ = false;
};

}  // namespace tarvelle
