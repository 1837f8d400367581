// Players' statistics (TfrmStatisOperat): one bar per player in a game, the
// won percentage or the average score, the highest first.
#include "records/windows/PlayersStatisticsWindow.h"

#include <QBarCategoryAxis>
#include <QHorizontalBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "records/Players.h"
#include "records/Statistics.h"
#include "records/StatisticsFigures.h"
#include "records/windows/RecordsWidgets.h"
#include "ui/UiText.h"

namespace tarvelle {

// Builds one bar for each name from playerNames, using that player's stored statistics for gameId.
// The list is returned highest value first. Because stable_sort keeps ties in their original
// order, players with equal values stay in the order playerNames gave them.
std::vector<PlayerBar> playerBars(EngineState& state, int gameId, bool averageScore) {
    std::vector<PlayerBar> bars;
    for (const std::string& player : playerNames(state.settings)) {
        const StatRecord r = readStatistics(state, gameId, player).record;
        // Games played is won plus lost. With none played, the average branch yields 0 rather than
        // dividing by zero.
        const long long games = r.won + r.lost;
        // Integer division truncates: 250 points over 3 games gives 83. An empty result from
        // wonPercentage becomes 0.
        const long long value = averageScore ? (games > 0 ? r.totalPoints / games : 0)
                                             : wonPercentage(r.won, r.lost).value_or(0);
        bars.push_back({player, value});
    }
    std::stable_sort(bars.begin(), bars.end(), [](const PlayerBar& a, const PlayerBar& b) { return a.value > b.value; });
    return bars;
}

// Preselects the row whose stored id equals gameId. If no game has that id (for example -1), the
// first row is chosen, so a non-empty list always has a current game for refresh.
TfrmStatisOperat::TfrmStatisOperat(EngineState& state, int gameId, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmStatisOperat"));
    setWindowTitle(QStringLiteral("Players' statistics"));
    lstGames_ = new QListWidget(this);
    lstGames_->setObjectName(QStringLiteral("lstGames"));
    // Each item keeps its game id in Qt::UserRole, which chosenGame reads back.
    for (const GameChoice& g : gameChoices(state)) {
        auto* item = new QListWidgetItem(QString::fromStdString(g.name), lstGames_);
        item->setData(Qt::UserRole, g.id);
        if (g.id == gameId) lstGames_->setCurrentItem(item);
    }
    if (!lstGames_->currentItem() && lstGames_->count() > 0) lstGames_->setCurrentRow(0);

    auto* values = new QGroupBox(QStringLiteral("Series values "), this);
    rbWon_ = new QRadioButton(QStringLiteral("% Games &won"), values);
    rbAverage_ = new QRadioButton(QStringLiteral("&Average score"), values);
    rbWon_->setChecked(true);
    auto* valuesRow = new QVBoxLayout(values);
    valuesRow->addWidget(rbWon_);
    valuesRow->addWidget(rbAverage_);

    // A single unnamed set holds every player's value. refresh empties and refills it, together
    // with the category axis, instead of building a new series.
    bars_ = new QBarSet(QString());
    bars_->setColor(QColor(0, 120, 200));
    // Lying bars: a name of thirty characters reads whole beside its bar.
    auto* series = new QHorizontalBarSeries;
    series->append(bars_);
    series->setLabelsVisible(true);
    auto* chart = new QChart;
    chart->addSeries(series);
    axis_ = new QBarCategoryAxis;
    chart->addAxis(axis_, Qt::AlignLeft);
    series->attachAxis(axis_);
    auto* axisValues = new QValueAxis;
    axisValues->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axisValues, Qt::AlignBottom);
    series->attachAxis(axisValues);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart_ = new QChartView(chart, this);
    chart_->setObjectName(QStringLiteral("chtPlayers"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumSize(360, 260);

    auto* close = new QPushButton(uiText(state.settings, str::Close), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* left = new QVBoxLayout;
    left->addWidget(lstGames_, 1);
    left->addWidget(values);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(chart_, 3);
    auto* root = new QVBoxLayout(this);
    root->addLayout(body, 1);
    root->addWidget(close, 0, Qt::AlignRight);
    resize(760, 440);

    // These connections come after the preselection and after bars_ and axis_ exist, because
    // refresh uses all of them. The explicit refresh below draws the first game.
    connect(lstGames_, &QListWidget::currentRowChanged, this, &TfrmStatisOperat::refresh);
    // Only the won button is watched. The two radio buttons share a parent, so toggling one
    // toggles the other, and this one signal fires for either choice.
    connect(rbWon_, &QRadioButton::toggled, this, &TfrmStatisOperat::refresh);
    refresh();
}

// Returns -1 when no row is current, which happens only when the list is empty.
int TfrmStatisOperat::chosenGame() const {
    return lstGames_->currentItem() ? lstGames_->currentItem()->data(Qt::UserRole).toInt() : -1;
}

void TfrmStatisOperat::refresh() {
    const auto bars = playerBars(state_, chosenGame(), rbAverage_->isChecked());
    // Both the values and the names are cleared, so a game with fewer players leaves no stale bars
    // or labels.
    bars_->remove(0, bars_->count());
    axis_->clear();
    QStringList names;
    // low starts at 0 and high at 1, so the axis always includes zero and spans at least one unit,
    // even when every value is 0 or there are no players.
    long long low = 0, high = 1;
    // Lying bars stack from the bottom up: the lowest first puts the highest on top.
    for (auto b = bars.rbegin(); b != bars.rend(); ++b) {
        names << QString::fromStdString(b->player);
        bars_->append(static_cast<double>(b->value));
        low = std::min(low, b->value);
        high = std::max(high, b->value);
    }
    axis_->append(names);
    // The won percentage axis always ends at 100, while the average score axis ends at the largest
    // value: averages of 12 and 40 give 0 to 40. The value axis is found as the chart's first
    // horizontal axis, the one added at the bottom.
    fitWholeNumberAxis(qobject_cast<QValueAxis*>(chart_->chart()->axes(Qt::Horizontal).value(0)), low,
                       rbAverage_->isChecked() ? high : 100);
}

}  // namespace tarvelle
