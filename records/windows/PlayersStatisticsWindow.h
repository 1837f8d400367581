// Players' statistics (TfrmStatisOperat): one bar per player in a game, the
// won percentage or the average score, the highest first.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "engine/EngineState.h"

class QBarSet;
class QBarCategoryAxis;
class QChartView;
class QListWidget;
class QRadioButton;

namespace tarvelle {

// A player's bar: the name and the value.
struct PlayerBar {
    std::string player;
    long long value = 0;
    bool operator==(const PlayerBar&) const = default;
};

// The bars of a game: every player's won percentage (0 without games) or
// average score (total points over games played, truncated), the highest first.
std::vector<PlayerBar> playerBars(EngineState& state, int gameId, bool averageScore);

class TfrmStatisOperat : public QDialog {
    Q_OBJECT
public:
    TfrmStatisOperat(EngineState& state, int gameId, QWidget* parent = nullptr);

    void refresh();
    int chosenGame() const;

    QListWidget* games() const { return lstGames_; }
    QRadioButton* wonButton() const { return rbWon_; }
    QRadioButton* averageButton() const { return rbAverage_; }
    QChartView* chart() const { return chart_; }
    QBarSet* bars() const { return bars_; }
    QBarCategoryAxis* players() const { return axis_; }

private:
    EngineState& state_;
    QListWidget* lstGames_;
    QRadioButton* rbWon_;
    QRadioButton* rbAverage_;
    QChartView* chart_;
    QBarSet* bars_;
    QBarCategoryAxis* axis_;
};

}  // namespace tarvelle
