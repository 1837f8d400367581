// The Hi-Scores window (TfrmHiScore): the twenty best results of a game, to
// browse, or opened by a result that entered the list.
#include "records/windows/HiScoresWindow.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "platform/Numbers.h"
#include "records/HiScores.h"
#include "records/PlayerRecords.h"
#include "records/windows/ClearValuesWindow.h"
#include "records/windows/RecordsWidgets.h"
#include "ui/SortGrid.h"
#include "ui/UiText.h"

namespace tarvelle {

// A negative newRow means the window is only for browsing. A value of 0 or more, with its message,
// marks a result that just entered the list.
TfrmHiScore::TfrmHiScore(EngineState& state, int gameId, QWidget* parent, int newRow, const QString& message)
    : QDialog(parent), state_(state), message_(message), newRow_(newRow) {
    setObjectName(QStringLiteral("frmHiScore"));
    setWindowTitle(QStringLiteral("Hi-Scores"));
    cboGame_ = new QComboBox(this);
    cboGame_->setObjectName(QStringLiteral("cboGame"));
    // The combo items carry game ids as their data, and gameId is the one selected at start.
    fillGames(cboGame_, gameChoices(state), gameId);
    auto* gameLabel = new QLabel(QStringLiteral("&Game:"), this);
    gameLabel->setBuddy(cboGame_);
    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle_->font();
    bold.setBold(true);
    lblTitle_->setFont(bold);
    lblTitle_->setWordWrap(true);

    // The grid has seven columns and a fixed height: one header row plus kHiScoreRanks rows.
    // Because the size never changes, refresh only overwrites cells.
    stgScores_ = new TSortGrid(7, kHiScoreRanks + 1, this);
    stgScores_->setObjectName(QStringLiteral("stgScores"));
    const char* headers[] = {"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"};
    for (int c = 0; c < 7; ++c) stgScores_->setCell(c, 0, QString::fromLatin1(headers[c]));

    auto* close = new QPushButton(uiText(state.settings, str::Close), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* top = new QHBoxLayout;
    top->addWidget(gameLabel);
    top->addWidget(cboGame_, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(lblTitle_);
    root->addWidget(stgScores_, 1);
    root->addWidget(close, 0, Qt::AlignRight);
    resize(760, 580);

    // Right-clicking the window pops up a menu whose one action is Clear values.
    popup_ = new QMenu(this);
    QAction* clear = popup_->addAction(QStringLiteral("Clear values..."));
    clear->setObjectName(QStringLiteral("mnuClearValues"));
    connect(clear, &QAction::triggered, this, &TfrmHiScore::mnuClearValuesClick);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](QPoint at) { popup_->popup(mapToGlobal(at)); });

    // Picking another game drops the new-entry message and highlight, because both belong to the
    // game the window was opened for.
    connect(cboGame_, &QComboBox::currentIndexChanged, this, [this] {
        message_.clear();
        newRow_ = -1;
        refresh();
    });
    refresh();
    // The sound played depends on whether a new entry is highlighted.
    if (newRow_ >= 0) playSound(state, "Scores", setting::SoundsNewHiScores);
    else playSound(state, "Hi-Scor", setting::SoundsHiScores);
}

// The game id comes from the item data, not from the displayed text.
int TfrmHiScore::chosenGame() const { return cboGame_->currentData().toInt(); }

void TfrmHiScore::refresh() {
    // When a message is set, it replaces the default "Hi-Scores [game]" title.
    lblTitle_->setText(message_.isEmpty() ? QStringLiteral("Hi-Scores [") + cboGame_->currentText() + QLatin1Char(']')
                                          : message_);
    HiScoreList list;
    // The read goes through guardedRecordsStep. If the step does not assign list, list stays
    // default-constructed.
    guardedRecordsStep(state_, [&] { list = readHiScores(state_, chosenGame(), state_.settings.get(setting::ScoringCode)); });
    const SettingsRecord& s = state_.settings;
    // Every rank row is rewritten, empty entries included, so values left from another game are
    // overwritten. Row is rank + 1 because row 0 holds the headers.
    for (int rank = 0; rank < kHiScoreRanks; ++rank) {
        const HiScoreEntry e = parseHiScoreEntry(list[static_cast<size_t>(rank)]);
        const int row = rank + 1;
        stgScores_->setCell(0, row, QString::fromStdString(formatFixed(row, 2)));
        stgScores_->setCell(1, row, QString::fromStdString(e.player));
        // Score and time are shown only when the parsed entry has them and is not empty. W/L is
        // blank for an empty entry.
        stgScores_->setCell(2, row, e.score && !e.empty ? QString::number(*e.score) : QString());
        stgScores_->setCell(3, row, e.seconds && !e.empty ? durationText(*e.seconds) : QString());
        stgScores_->setCell(4, row, e.empty ? QString() : uiText(s, e.won ? str::Won : str::Lost));
        stgScores_->setCell(5, row, shortDate(e.date));
        stgScores_->setCell(6, row, QString::fromStdString(e.gameNumber));
    }
    fitColumns(stgScores_);
    // newRow_ is 0-based, so adding 1 skips the header row and puts the cursor on the new entry.
    if (newRow_ >= 0) stgScores_->goToCell(0, newRow_ + 1);
}

// Once values are cleared, the message and highlight no longer fit, so both are reset. The list is
// read again even if the clear dialog was cancelled.
void TfrmHiScore::mnuClearValuesClick() {
    TfrmClearValues window(state_, this);
    window.exec();
    message_.clear();
    newRow_ = -1;
    refresh();
}

}  // namespace tarvelle
