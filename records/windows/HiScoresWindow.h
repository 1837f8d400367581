// The Hi-Scores window (TfrmHiScore): the twenty best results of a game, to
// browse, or opened by a result that entered the list.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"

class QComboBox;
class QLabel;
class QMenu;

namespace tarvelle {

class TSortGrid;

class TfrmHiScore : public QDialog {
    Q_OBJECT
public:
    // To browse the list of a game; with a new row (0-based) and its message,
    // for a result that just entered it.
    TfrmHiScore(EngineState& state, int gameId, QWidget* parent = nullptr, int newRow = -1,
                const QString& message = {});

    void refresh();
    int chosenGame() const;
    void mnuClearValuesClick();

    QComboBox* games() const { return cboGame_; }
    QLabel* title() const { return lblTitle_; }
    TSortGrid* grid() const { return stgScores_; }
    QMenu* popupMenu() const { return popup_; }

private:
    EngineState& state_;
    QComboBox* cboGame_;
    QLabel* lblTitle_;
    TSortGrid* stgScores_;
    QMenu* popup_;
    QString message_;
    int newRow_;
};

}  // namespace tarvelle
