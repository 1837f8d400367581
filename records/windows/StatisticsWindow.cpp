// The Statistics window (TfrmStatistics): a player's totals, current session
// and series in a game, and the way to every other statistics window.
#include "records/windows/StatisticsWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

#include "engine/SettingsFields.h"
#include "records/StatisticsFigures.h"
#include "records/windows/AllGamesWindow.h"
#include "records/windows/ClearValuesWindow.h"
#include "records/windows/HiScoresWindow.h"
#include "records/windows/LogWindow.h"
#include "records/windows/OverallWindow.h"
#include "records/windows/PlayersStatisticsWindow.h"
#include "records/windows/RecordsWidgets.h"
#include "ui/UiText.h"

namespace tarvelle {

// Shows "Current" followed by the streak count and its singular or plural word. A winning streak
// is checked first, so it wins if both counters are positive. With neither, only the word is
// shown.
QString currentStreakText(const SettingsRecord& s, const StatRecord& r) {
    QString text = uiText(s, str::Current);
    if (r.currentWinning > 0)
        return text + QStringLiteral(": ") + QString::number(r.currentWinning) + QLatin1Char(' ') +
               uiText(s, r.currentWinning == 1 ? str::StreakWonOne : str::StreakWonMany);
    if (r.currentLosing > 0)
        return text + QStringLiteral(": ") + QString::number(r.currentLosing) + QLatin1Char(' ') +
               uiText(s, r.currentLosing == 1 ? str::StreakLostOne : str::StreakLostMany);
    return text;
}

TfrmStatistics::TfrmStatistics(EngineState& state, RecordsWindowHooks& hooks, int gameId, const QString& player,
                               QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks) {
    setObjectName(QStringLiteral("frmStatistics"));
    const SettingsRecord& s = state.settings;
    // A negative gameId means the game stored in settings, or -1 when none is stored. fillGames
    // then matches nothing and the first game stays selected.
    const int game = gameId >= 0 ? gameId : static_cast<int>(s.getNumber(setting::GameId).value_or(-1));

    cboPlayer_ = new QComboBox(this);
    cboPlayer_->setObjectName(QStringLiteral("cboPlayer"));
    // An empty player means the current player stored in settings.
    fillPlayers(cboPlayer_, state, player.isEmpty() ? QString::fromStdString(s.get(setting::Player)) : player);
    cboGame_ = new QComboBox(this);
    cboGame_->setObjectName(QStringLiteral("cboGame"));
    fillGames(cboGame_, gameChoices(state), game);
    auto* choosers = new QGridLayout;
    auto* playerLabel = new QLabel(QStringLiteral("&Player:"), this);
    playerLabel->setBuddy(cboPlayer_);
    auto* gameLabel = new QLabel(QStringLiteral("&Game:"), this);
    gameLabel->setBuddy(cboGame_);
    choosers->addWidget(playerLabel, 0, 0);
    choosers->addWidget(cboPlayer_, 0, 1);
    choosers->addWidget(gameLabel, 1, 0);
    choosers->addWidget(cboGame_, 1, 1);
    choosers->setColumnStretch(1, 1);

    // One block shows the stored totals, and the other shows the session counts (runWon, runLost)
    // that refresh reads alongside them.
    total_ = new TotalBlock(QStringLiteral("Total "), state, this);
    total_->setObjectName(QStringLiteral("grpTotal"));
    session_ = new TotalBlock(QStringLiteral("Current session "), state, this);
    session_->setObjectName(QStringLiteral("grpSession"));

    // The series: the longest winning and losing streaks side by side.
    won_ = new QBarSet(uiText(s, str::SeriesWon));
    // Each set holds exactly one bar. append(0) creates index 0, which refresh later overwrites
    // with replace.
    won_->setColor(QColor(0, 160, 0));
    won_->append(0);
    lost_ = new QBarSet(uiText(s, str::SeriesLost));
    lost_->setColor(QColor(210, 0, 0));
    lost_->append(0);
    auto* bars = new QBarSeries;
    bars->append(won_);
    bars->append(lost_);
    bars->setLabelsVisible(true);
    auto* chart = new QChart;
    chart->addSeries(bars);
    auto* axisX = new QBarCategoryAxis;
    // A single blank category puts the two sets side by side in one unlabelled group.
    axisX->append(QStringLiteral(" "));
    chart->addAxis(axisX, Qt::AlignBottom);
    bars->attachAxis(axisX);
    auto* axisY = new QValueAxis;
    axisY->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axisY, Qt::AlignLeft);
    bars->attachAxis(axisY);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chart_ = new QChartView(chart, this);
    chart_->setObjectName(QStringLiteral("chtSeries"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumSize(240, 200);
    lblSeriesWon_ = new QLabel(this);
    lblSeriesLost_ = new QLabel(this);
    lblCurrent_ = new QLabel(this);
    lblCurrent_->setObjectName(QStringLiteral("lblCurrent"));
    auto* seriesBox = new QGroupBox(QStringLiteral("Series "), this);
    seriesBox->setObjectName(QStringLiteral("grpSeries"));
    auto* seriesLayout = new QVBoxLayout(seriesBox);
    seriesLayout->addWidget(chart_, 1);
    auto* seriesFigures = new QGridLayout;
    seriesFigures->addWidget(new QLabel(uiText(s, str::SeriesWon) + QLatin1Char(':'), this), 0, 0);
    seriesFigures->addWidget(lblSeriesWon_, 0, 1);
    seriesFigures->addWidget(new QLabel(uiText(s, str::SeriesLost) + QLatin1Char(':'), this), 1, 0);
    seriesFigures->addWidget(lblSeriesLost_, 1, 1);
    seriesFigures->setColumnStretch(1, 1);
    seriesLayout->addLayout(seriesFigures);
    seriesLayout->addWidget(lblCurrent_);

    // Builds one side button wired to a member slot. setAutoDefault(false) keeps a button from
    // becoming the dialog's default button when it takes focus.
    auto button = [this](const char* name, const QString& caption, void (TfrmStatistics::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(button("btnAllGames", QStringLiteral("A&ll games..."), &TfrmStatistics::btnAllGamesClick));
    buttons->addWidget(button("btnPlayers", QStringLiteral("Pla&yers' statistics..."), &TfrmStatistics::btnPlayersClick));
    buttons->addWidget(button("btnLog", QStringLiteral("Log s&tatistics"), &TfrmStatistics::btnLogClick));
    buttons->addWidget(button("btnHiScores", QStringLiteral("  &Hi-Scores..."), &TfrmStatistics::btnHiScoresClick));
    buttons->addWidget(button("btnOverall", QStringLiteral("O&verall score..."), &TfrmStatistics::btnOverallClick));
    buttons->addStretch(1);
    auto* close = new QPushButton(uiText(s, str::Close), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);

    auto* left = new QVBoxLayout;
    left->addLayout(choosers);
    left->addWidget(total_);
    left->addWidget(session_);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 3);
    middle->addWidget(seriesBox, 2);
    auto* root = new QHBoxLayout(this);
    root->addLayout(middle, 1);
    root->addLayout(buttons);

    // A right-click anywhere on the dialog opens this menu at the click. mapToGlobal converts the
    // widget position into the screen position popup needs.
    popup_ = new QMenu(this);
    QAction* clear = popup_->addAction(QStringLiteral("Clear values..."));
    clear->setObjectName(QStringLiteral("mnuClearValues"));
    connect(clear, &QAction::triggered, this, &TfrmStatistics::mnuClearValuesClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](QPoint at) { popup_->popup(mapToGlobal(at)); });

    // These connections come after the boxes are filled, so filling them does not call refresh
    // before the blocks and the chart exist. The explicit refresh below shows the first figures.
    connect(cboPlayer_, &QComboBox::currentIndexChanged, this, &TfrmStatistics::refresh);
    connect(cboGame_, &QComboBox::currentIndexChanged, this, &TfrmStatistics::refresh);
    resize(720, 380);
    refresh();
}

// The data is the game id stored by fillGames. An empty box gives an invalid variant, so the
// result is 0.
int TfrmStatistics::chosenGame() const { return cboGame_->currentData().toInt(); }
QString TfrmStatistics::chosenPlayer() const { return cboPlayer_->currentText(); }

// Rereads the statistics of the chosen game and player and updates the title, both total blocks,
// the two streak bars and their texts.
void TfrmStatistics::refresh() {
    setWindowTitle(QStringLiteral("Statistics [") + cboGame_->currentText() + QLatin1Char(']'));
    const Statistics st = readStatistics(state_, chosenGame(), chosenPlayer().toStdString());
    const StatRecord& r = st.record;
    total_->setCounts(r.won, r.lost);
    session_->setCounts(st.runWon, st.runLost);
    won_->replace(0, static_cast<double>(r.longestWinning));
    lost_->replace(0, static_cast<double>(r.longestLosing));
    // The vertical axis runs from 0 to the longer streak: streaks of 3 and 7 give 0 to 7, with a
    // tick at each number.
    fitWholeNumberAxis(qobject_cast<QValueAxis*>(chart_->chart()->axes(Qt::Vertical).value(0)), 0,
                       std::max(r.longestWinning, r.longestLosing));
    // These percentages compare the two longest streaks with each other, not games won and lost.
    lblSeriesWon_->setText(QString::number(r.longestWinning) + QLatin1Char(' ') +
                           percentLabel(wonPercentage(r.longestWinning, r.longestLosing)));
    lblSeriesLost_->setText(QString::number(r.longestLosing) + QLatin1Char(' ') +
                            percentLabel(lostPercentage(r.longestWinning, r.longestLosing)));
    lblCurrent_->setText(currentStreakText(state_.settings, r));
}

// If a child window started a game, this window closes with accept and records gameStarted_.
// Otherwise it stays open and rereads the figures, which the child may have changed.
void TfrmStatistics::afterChild(bool started) {
    if (started) {
        gameStarted_ = true;
        accept();
    } else {
        refresh();
    }
}

// Opens with the chosen player, then rereads the figures once the modal window closes.
void TfrmStatistics::btnAllGamesClick() {
    TfrmStatisGiochi window(state_, chosenPlayer(), this);
    window.exec();
    refresh();
}

// No refresh follows, because the players' window only reads statistics.
void TfrmStatistics::btnPlayersClick() {
    TfrmStatisOperat window(state_, chosenGame(), this);
    window.exec();
}

// The log and overall windows receive the hooks so they can start a game. afterChild then decides
// whether this window closes.
void TfrmStatistics::btnLogClick() {
    TfrmStatisLog window(state_, hooks_, this);
    window.exec();
    afterChild(window.gameStarted());
}

void TfrmStatistics::btnHiScoresClick() {
    TfrmHiScore window(state_, chosenGame(), this);
    window.exec();
    refresh();
}

void TfrmStatistics::btnOverallClick() {
    TfrmStatisOverall window(state_, hooks_, this);
    window.exec();
    afterChild(window.gameStarted());
}

// Clearing values can change the figures shown, so they are reread afterwards.
void TfrmStatistics::mnuClearValuesClick() {
    TfrmClearValues window(state_, this);
    window.exec();
    refresh();
}

}  // namespace tarvelle
