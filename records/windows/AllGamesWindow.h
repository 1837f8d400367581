// All games statistics (TfrmStatisGiochi): a player's totals, current session
// or series in every game, in one grid.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"

class QComboBox;
class QRadioButton;

namespace tarvelle {

class TSortGrid;

class TfrmStatisGiochi : public QDialog {
    Q_OBJECT
public:
    enum class Values { Total, CurrentSession, Series };

    TfrmStatisGiochi(EngineState& state, const QString& player, QWidget* parent = nullptr);

    void refresh();
    void showValues(Values values);

    QComboBox* players() const { return cboPlayer_; }
    TSortGrid* grid() const { return stgGames_; }
    QRadioButton* valuesButton(Values values) const;

private:
    EngineState& state_;
    QComboBox* cboPlayer_;
    QRadioButton* rbTotal_;
    QRadioButton* rbSession_;
    QRadioButton* rbSeries_;
    TSortGrid* stgGames_;
};

}  // namespace tarvelle
