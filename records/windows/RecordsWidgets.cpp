// The pieces the statistics windows share: the win/loss pie, the block of a
// player's totals, the game and player lists, and the texts of figures.
#include "records/windows/RecordsWidgets.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include "platform/Numbers.h"
#include "records/Players.h"
#include "records/StatisticsFigures.h"
#include "ui/SortGrid.h"
#include "ui/UiText.h"

namespace tarvelle {

// Game-list entries with a negative id are skipped, and custom games are appended after the rest.
// The whole list is then ordered by ASCII-lowercased name, so "apple" comes before "Banana". The
// stable sort keeps a built-in game ahead of a custom game with the same lowered name.
std::vector<GameChoice> gameChoices(const EngineState& state) {
    std::vector<GameChoice> games;
    for (const GameListEntry& e : state.catalogue.gameList())
        if (e.id() >= 0) games.push_back({e.id(), e.name()});
    for (const CustomGame& g : state.catalogue.CustomGames()) games.push_back({g.id, g.name});
    std::stable_sort(games.begin(), games.end(), [](const GameChoice& a, const GameChoice& b) {
        return toLowerAscii(a.name) < toLowerAscii(b.name);
    });
    return games;
}

void fillGames(QComboBox* box, const std::vector<GameChoice>& games, int selected) {
    for (const GameChoice& g : games) {
        box->addItem(QString::fromStdString(g.name), g.id);
        // If no game has the selected id, the box keeps Qt's default current index: the first item
        // added, when there is one.
        if (g.id == selected) box->setCurrentIndex(box->count() - 1);
    }
}

void fillPlayers(QComboBox* box, const EngineState& state, const QString& selected) {
    for (const std::string& name : playerNames(state.settings)) box->addItem(QString::fromStdString(name));
    // A selected name that is not among the stored players is appended, so it can still be shown
    // and chosen. An empty selection adds nothing.
    if (box->findText(selected) < 0 && !selected.isEmpty()) box->addItem(selected);
    box->setCurrentIndex(box->findText(selected));
}

QString percentLabel(std::optional<int> percent) { return QString::fromStdString(percentText(percent)); }

QString shortDate(const std::string& yyyymmdd) {
    const QDate date = QDate::fromString(QString::fromStdString(yyyymmdd), QStringLiteral("yyyyMMdd"));
    // Any text QDate cannot parse with the yyyyMMdd pattern gives an empty string.
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
}

QString durationText(long long seconds, int hourDigits) {
    return QString::fromStdString(playingTimeText(seconds, hourDigits));
}

// Columns first take Qt's content width. Each is then widened to at least its row-0 text, measured
// in the header's font, plus 16 pixels, and 6 more pixels are always added. Example: content width
// 50 and row-0 text 60 give max(50, 76) + 6 = 82.
void fitColumns(TSortGrid* grid) {
    grid->resizeColumnsToContents();
    const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, std::max(grid->columnWidth(c), metrics.horizontalAdvance(grid->cell(c, 0)) + 16) + 6);
}

// A null axis is ignored. high is forced above low, so 0 and 0 become 0 to 1. A range of up to 10
// units gets a tick at each whole number (0 to 4 gives 5 ticks). Longer ranges use
// applyNiceNumbers, which may widen the range to round bounds.
void fitWholeNumberAxis(QValueAxis* axis, long long low, long long high) {
    if (!axis) return;
    high = std::max(high, low + 1);
    axis->setRange(static_cast<double>(low), static_cast<double>(high));
    if (high - low <= 10) axis->setTickCount(static_cast<int>(high - low) + 1);
    else axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%d"));
}

PieWidget::PieWidget(QWidget* parent) : QWidget(parent) {
    setMinimumSize(48, 48);
    setObjectName(QStringLiteral("imgPie"));
}

// An empty share_ means no games, and wonLarger_ is then left true. update() schedules the repaint
// that draws the new counts.
void PieWidget::setCounts(long long won, long long lost) {
    const auto share = pieShare(won, lost);
    share_ = share ? std::optional<double>(share->largerShare) : std::nullopt;
    wonLarger_ = !share || share->wonIsLarger;
    update();
}

void PieWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc is a square centred in the widget, with a 2-pixel margin on every side so the pen
    // stays inside.
    const int side = std::min(width(), height()) - 4;
    const QRectF disc((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    if (!share_) {
        p.setPen(QPen(QColor(160, 160, 160), 2));
        p.setBrush(QColor(230, 230, 230));
        p.drawEllipse(disc);
        return;
    }
    const QColor green(0, 160, 0), red(210, 0, 0);
    const QColor larger = wonLarger_ ? green : red, smaller = wonLarger_ ? red : green;
    p.setPen(QPen(Qt::black, 1));
    // The whole disc is painted in the smaller colour first, and the larger share is then drawn
    // over it as a wedge.
    p.setBrush(smaller);
    p.drawEllipse(disc);
    p.setBrush(larger);
    // Qt's angles are sixteenths of a degree, counterclockwise from three o'clock.
    const int span = static_cast<int>(*share_ * 3.6 * 16);
    if (span >= 360 * 16) p.drawEllipse(disc);
    else p.drawPie(disc, 90 * 16, -span);
}

TotalBlock::TotalBlock(const QString& title, const EngineState& state, QWidget* parent) : QGroupBox(title, parent) {
    auto* grid = new QGridLayout;
    const SettingsRecord& s = state.settings;
    won_ = new QLabel(this);
    lost_ = new QLabel(this);
    total_ = new QLabel(this);
    won_->setObjectName(QStringLiteral("lblWon"));
    lost_->setObjectName(QStringLiteral("lblLost"));
    total_->setObjectName(QStringLiteral("lblTotal"));
    grid->addWidget(new QLabel(uiText(s, str::GamesWon), this), 0, 0);
    grid->addWidget(won_, 0, 1);
    grid->addWidget(new QLabel(uiText(s, str::GameLosses), this), 1, 0);
    grid->addWidget(lost_, 1, 1);
    grid->addWidget(new QLabel(uiText(s, str::TotalPlayed), this), 2, 0);
    grid->addWidget(total_, 2, 1);
    grid->setColumnStretch(1, 1);
    pie_ = new PieWidget(this);
    auto* row = new QHBoxLayout(this);
    row->addLayout(grid, 1);
    row->addWidget(pie_);
}

void TotalBlock::setCounts(long long won, long long lost) {
    // Each label shows the count followed by its percentage text, and the total is won plus lost.
    // The pie receives the same counts.
    won_->setText(QString::number(won) + QLatin1Char(' ') + percentLabel(wonPercentage(won, lost)));
    lost_->setText(QString::number(lost) + QLatin1Char(' ') + percentLabel(lostPercentage(won, lost)));
    total_->setText(QString::number(won + lost));
    pie_->setCounts(won, lost);
}

}  // namespace tarvelle
