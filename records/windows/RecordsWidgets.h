// The pieces the statistics windows share: the win/loss pie, the block of a
// player's totals, the game and player lists, and the texts of figures.
#pragma once

#include <QGroupBox>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineState.h"

class QLabel;
class QComboBox;
class QValueAxis;

namespace tarvelle {

// A game of the choosers: built-in and customized games, sorted by name.
struct GameChoice {
    int id;
    std::string name;
};
std::vector<GameChoice> gameChoices(const EngineState& state);
// Fills a chooser with the games (each item's data its id) and selects one.
void fillGames(QComboBox* box, const std::vector<GameChoice>& games, int selected);
// Fills a chooser with the players (sorted) and selects one.
void fillPlayers(QComboBox* box, const EngineState& state, const QString& selected);

// "(33%)", or nothing without games.
QString percentLabel(std::optional<int> percent);
// A stored "yyyymmdd" in the system's short date format; blank when it is no date.
QString shortDate(const std::string& yyyymmdd);
// Seconds as hours, minutes and seconds.
QString durationText(long long seconds, int hourDigits = 1);

class TSortGrid;
// Every column as wide as its texts and its header.
void fitColumns(TSortGrid* grid);

// A chart's axis of whole numbers from low to high: a tick at every number
// over a short range, round steps over a long one.
void fitWholeNumberAxis(QValueAxis* axis, long long low, long long high);

// The disc of won (green) and lost (red) games, drawn at the share rounded
// down to a step of 2.5 points; a grey ring without games.
class PieWidget : public QWidget {
    Q_OBJECT
public:
    explicit PieWidget(QWidget* parent = nullptr);
    void setCounts(long long won, long long lost);
    QSize sizeHint() const override { return {64, 64}; }
    // The share drawn in the larger colour, none without games.
    std::optional<double> shownShare() const { return share_; }
    bool wonIsLarger() const { return wonLarger_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> share_;
    bool wonLarger_ = true;
};

// Games won, lost and in all with their percentages, and the pie.
class TotalBlock : public QGroupBox {
    Q_OBJECT
public:
    TotalBlock(const QString& title, const EngineState& state, QWidget* parent = nullptr);
    void setCounts(long long won, long long lost);
    QLabel* wonLabel() const { return won_; }
    QLabel* lostLabel() const { return lost_; }
    QLabel* totalLabel() const { return total_; }
    PieWidget* pie() const { return pie_; }

private:
    QLabel* won_;
    QLabel* lost_;
    QLabel* total_;
    PieWidget* pie_;
};

}  // namespace tarvelle
