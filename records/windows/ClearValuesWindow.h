// Clearing the records: Clear values (TfrmClearValues), which clears
// everything or opens Clear statistics (TfrmStatisCanc) for the statistics or
// for the hi-scores of a player and a game.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"

class QComboBox;
class QRadioButton;
class QStackedWidget;

namespace tarvelle {

class TfrmStatisCanc : public QDialog {
    Q_OBJECT
public:
    enum class Clears { Statistics, HiScores };

    TfrmStatisCanc(EngineState& state, Clears clears, QWidget* parent = nullptr);

    QComboBox* players() const { return cboPlayer_; }
    QComboBox* games() const { return cboGame_; }
    // Asks, clears and says so; the window closes when it cleared.
    void accept() override;

private:
    EngineState& state_;
    Clears clears_;
    QComboBox* cboPlayer_;
    QComboBox* cboGame_;
};

class TfrmClearValues : public QDialog {
    Q_OBJECT
public:
    enum class Choice { All, StatisticsOnly, HiScoresOnly };

    explicit TfrmClearValues(EngineState& state, QWidget* parent = nullptr);

    void choose(Choice choice);
    QRadioButton* choiceButton(Choice choice) const;
    void accept() override;

private:
    EngineState& state_;
    QRadioButton* rbAll_;
    QRadioButton* rbStatistics_;
    QRadioButton* rbHiScores_;
    QStackedWidget* pages_;
};

}  // namespace tarvelle
