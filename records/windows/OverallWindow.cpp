// The Overall score window (TfrmStatisOverall) and its details
// (TfrmStatisOverallDetails): the players ranked across the whole collection,
// and one player's best score in every game.
#include "records/windows/OverallWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "records/HiScores.h"
#include "records/OverallScore.h"
#include "records/windows/ClearValuesWindow.h"
#include "records/windows/RecordsWidgets.h"
#include "records/windows/RecordsWindowHooks.h"
#include "ui/SortGrid.h"
#include "ui/UiText.h"

namespace tarvelle {

TfrmStatisOverall::TfrmStatisOverall(EngineState& state, RecordsWindowHooks& hooks, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks) {
    setObjectName(QStringLiteral("frmStatisOverall"));
    setWindowTitle(QStringLiteral("Overall score"));
    // The grid has four columns. Column 0 is fixed at 34 pixels and the player column stretches to
    // fill the width.
    stgPlayers_ = new TSortGrid(4, 2, this);
    stgPlayers_->setObjectName(QStringLiteral("stgPlayers"));
    const char* headers[] = {"N.", "Player", "Score", "Time"};
    for (int c = 0; c < 4; ++c) stgPlayers_->setCell(c, 0, QString::fromLatin1(headers[c]));
    stgPlayers_->setColumnWidth(0, 34);
    stgPlayers_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    btnDetails_ = new QPushButton(QStringLiteral("&Details..."), this);
    btnDetails_->setObjectName(QStringLiteral("btnDetails"));
    connect(btnDetails_, &QPushButton::clicked, this, &TfrmStatisOverall::btnDetailsClick);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnDetails_);
    buttons->addWidget(close);
    auto* root = new QVBoxLayout(this);
    root->addWidget(stgPlayers_, 1);
    root->addLayout(buttons);
    resize(480, 400);

    // Right-clicking the window pops up a menu whose one action is Clear values.
    popup_ = new QMenu(this);
    QAction* clear = popup_->addAction(QStringLiteral("Clear values..."));
    clear->setObjectName(QStringLiteral("mnuClearValues"));
    connect(clear, &QAction::triggered, this, &TfrmStatisOverall::mnuClearValuesClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](QPoint at) { popup_->popup(mapToGlobal(at)); });
    refresh();
}

// The ranking is recomputed from OverallScore on every refresh. The N. column is the 1-based
// position in the order the ranking returns.
void TfrmStatisOverall::refresh() {
    const std::vector<OverallRank> ranking = OverallScore(state_).ranking();
    // The grid keeps at least two rows. With nobody ranked, it shows one blank row.
    stgPlayers_->setGridRowCount(std::max<int>(2, static_cast<int>(ranking.size()) + 1));
    // Row 1 is blanked first, so the previous ranking does not stay visible when the new one is
    // empty.
    for (int c = 0; c < 4; ++c) stgPlayers_->setCell(c, 1, {});
    int row = 1;
    for (const OverallRank& r : ranking) {
        stgPlayers_->setCell(0, row, QString::number(row));
        stgPlayers_->setCell(1, row, QString::fromStdString(r.player));
        stgPlayers_->setCell(2, row, QString::number(r.score));
        stgPlayers_->setCell(3, row, durationText(r.seconds, 2));
        ++row;
    }
    fitColumns(stgPlayers_);
    // Details is disabled when the ranking is empty.
    btnDetails_->setEnabled(!ranking.empty());
}

void TfrmStatisOverall::btnDetailsClick() {
    const int row = stgPlayers_->cursorRow();
    // The player name is taken from column 1. The header row and the blank row left by an empty
    // ranking both return early.
    if (row < 1 || stgPlayers_->cell(1, row).isEmpty()) return;
    TfrmStatisOverallDetails details(state_, hooks_, stgPlayers_->cell(1, row), this);
    details.exec();
    // When a game is started from the details, the start is passed up and this window closes, so
    // its own caller can also close.
    if (details.gameStarted()) {
        gameStarted_ = true;
        accept();
    }
}

// The ranking is read again after the clear dialog closes, whether or not anything was cleared.
void TfrmStatisOverall::mnuClearValuesClick() {
    TfrmClearValues window(state_, this);
    window.exec();
    refresh();
}

// All the data is filled once here. There is no refresh, so the window shows the records as they
// were when it opened.
TfrmStatisOverallDetails::TfrmStatisOverallDetails(EngineState& state, RecordsWindowHooks& hooks,
                                                   const QString& player, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks) {
    setObjectName(QStringLiteral("frmStatisOverallDetails"));
    setWindowTitle(QStringLiteral("Overall score (details)"));
    lblTitle_ = new QLabel(QStringLiteral("Overall score details [") + player + QLatin1Char(']'), this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle_->font();
    bold.setBold(true);
    lblTitle_->setFont(bold);
    lblTotals_ = new QLabel(this);
    lblTotals_->setObjectName(QStringLiteral("lblTotals"));
    stgGames_ = new TSortGrid(4, 2, this);
    stgGames_->setObjectName(QStringLiteral("stgGames"));
    const char* headers[] = {"Game", "Score", "Max", "Time"};
    for (int c = 0; c < 4; ++c) stgGames_->setCell(c, 0, QString::fromLatin1(headers[c]));
    stgGames_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* note = new QLabel(QStringLiteral("'Max = Yes'") + QLatin1Char(' ') + QStringLiteral("Max score for the Game"),
                            this);
    auto* play = new QPushButton(QStringLiteral("&Play this game"), this);
    play->setObjectName(QStringLiteral("btnPlay"));
    connect(play, &QPushButton::clicked, this, &TfrmStatisOverallDetails::btnPlayClick);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(note, 1);
    buttons->addWidget(play);
    buttons->addWidget(close);
    auto* root = new QVBoxLayout(this);
    root->addWidget(lblTitle_);
    root->addWidget(lblTotals_);
    root->addWidget(stgGames_, 1);
    root->addLayout(buttons);
    resize(560, 560);

    // The totals are found by scanning the ranking for this player. A player who is not ranked
    // shows a score of 0 and a zero time.
    OverallScore overall(state);
    long long score = 0, seconds = 0;
    for (const OverallRank& r : overall.ranking())
        if (r.player == player.toStdString()) score = r.score, seconds = r.seconds;
    lblTotals_->setText(QStringLiteral("Score: ") + QString::number(score) + QStringLiteral("    Time: ") +
                        durationText(seconds, 2));
    std::vector<OverallDetail> details = overall.details(player.toStdString());
    // The games are sorted by their catalogue names, ignoring case. The sort is stable, so rows
    // with equal names keep the order details returned.
    std::stable_sort(details.begin(), details.end(), [&](const OverallDetail& a, const OverallDetail& b) {
        return QString::fromStdString(state.catalogue.GameName(a.gameId))
                   .compare(QString::fromStdString(state.catalogue.GameName(b.gameId)), Qt::CaseInsensitive) < 0;
    });
    stgGames_->setGridRowCount(std::max<int>(2, static_cast<int>(details.size()) + 1));
    int row = 1;
    for (const OverallDetail& d : details) {
        stgGames_->setCell(0, row, QString::fromStdString(state.catalogue.GameName(d.gameId)));
        // A zero score or zero time is shown as a blank cell.
        stgGames_->setCell(1, row, d.score != 0 ? QString::number(d.score) : QString());
        // Max is Yes when the score is nonzero and at least highestScoreOf the game. For example,
        // a score of 500 against a highest of 500 gives Yes, and 0 never does.
        const bool max = d.score != 0 && d.score >= highestScoreOf(state, d.gameId);
        stgGames_->setCell(2, row, max ? QStringLiteral("Yes") : QString());
        stgGames_->setCell(3, row, d.seconds != 0 ? durationText(d.seconds) : QString());
        ++row;
    }
}

void TfrmStatisOverallDetails::btnPlayClick() {
    const int row = stgGames_->cursorRow();
    if (row < 1) return;
    // The game is looked up by the name in column 0. An unknown name does nothing, and the game is
    // started with an empty game number.
    const int id = state_.catalogue.GameIdOfName(stgGames_->cell(0, row).toStdString());
    if (id < 0) return;
    if (hooks_.playGame(id, state_.catalogue.GameName(id), {})) {
        gameStarted_ = true;
        accept();
    }
}

}  // namespace tarvelle
