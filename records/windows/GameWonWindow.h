// The Game won window (TfrmGameWon): the player's totals in the game just won,
// and the ways on: a new deal, the same deal again, the statistics, another game.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"

class QPushButton;

namespace tarvelle {

class RecordsWindowHooks;
class TotalBlock;

class TfrmGameWon : public QDialog {
    Q_OBJECT
public:
    TfrmGameWon(EngineState& state, RecordsWindowHooks& hooks, QWidget* parent = nullptr);

    void refresh();
    void btnNewGameClick();
    void btnRestartClick();
    void btnStatisticsClick();
    void btnOpenGameClick();
    void btnSelectGameClick();

    TotalBlock* total() const { return total_; }
    QPushButton* button(const char* name) const;

private:
    EngineState& state_;
    RecordsWindowHooks& hooks_;
    TotalBlock* total_;
};

}  // namespace tarvelle
