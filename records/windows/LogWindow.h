// Log statistics (TfrmStatisLog): the lines of the game log of a player and a
// game, the newest first, and the replay of a line's deal.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"

class QComboBox;
class QPushButton;

namespace tarvelle {

class RecordsWindowHooks;
class TSortGrid;

class TfrmStatisLog : public QDialog {
    Q_OBJECT
public:
    TfrmStatisLog(EngineState& state, RecordsWindowHooks& hooks, QWidget* parent = nullptr);

    void refresh();
    // Replays the deal of the selected line.
    void btnPlayClick();
    bool gameStarted() const { return gameStarted_; }

    QComboBox* players() const { return cboPlayer_; }
    QComboBox* games() const { return cboGame_; }
    TSortGrid* grid() const { return stgLog_; }
    QPushButton* playButton() const { return btnPlay_; }

private:
    EngineState& state_;
    RecordsWindowHooks& hooks_;
    QComboBox* cboPlayer_;
    QComboBox* cboGame_;
    TSortGrid* stgLog_;
    QPushButton* btnPlay_;
    bool gameStarted_ = false;
};

}  // namespace tarvelle
