// The Game won window (TfrmGameWon): the player's totals in the game just won,
// and the ways on: a new deal, the same deal again, the statistics, another game.
#include "records/windows/GameWonWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/SettingsFields.h"
#include "records/Statistics.h"
#include "records/windows/RecordsWidgets.h"
#include "records/windows/RecordsWindowHooks.h"
#include "records/windows/StatisticsWindow.h"

namespace tarvelle {

// The constructor titles the totals block with the current game's name, stacks the buttons beside
// it, and ends with refresh(), so the won and lost counts are filled before the window is first
// shown.
TfrmGameWon::TfrmGameWon(EngineState& state, RecordsWindowHooks& hooks, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks) {
    setObjectName(QStringLiteral("frmGameWon"));
    setWindowTitle(QStringLiteral("Game won"));
    total_ = new TotalBlock(QStringLiteral("Total [") + QString::fromStdString(state.settings.get(setting::GameName)) +
                                QLatin1Char(']'),
                            state, this);
    auto* buttons = new QVBoxLayout;
    // This helper makes a button with the given object name, connects its click to a member slot
    // and adds it to the button column. It returns the button so the caller can make one of them
    // the default.
    auto add = [&](const char* name, const QString& caption, void (TfrmGameWon::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    // New game is the default button, so pressing Enter starts a new deal.
    add("btnNewGame", QStringLiteral("   New game..."), &TfrmGameWon::btnNewGameClick)->setDefault(true);
    add("btnRestart", QStringLiteral("Restart game..."), &TfrmGameWon::btnRestartClick);
    add("btnStatistics", QStringLiteral("  Statistics...     "), &TfrmGameWon::btnStatisticsClick);
    add("btnOpenGame", QStringLiteral(" Open a game..."), &TfrmGameWon::btnOpenGameClick);
    add("btnSelectGame", QStringLiteral("Select game... "), &TfrmGameWon::btnSelectGameClick);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Cancel only rejects the dialog and calls no hook.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* root = new QHBoxLayout(this);
    root->addWidget(total_, 1);
    root->addLayout(buttons);
    refresh();
}

// Looks the button up by the object name set in the constructor, for example "btnRestart". An
// unknown name gives null.
QPushButton* TfrmGameWon::button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

void TfrmGameWon::refresh() {
    // A missing game id becomes -1 and is passed to readStatistics as it is.
    const int game = static_cast<int>(state_.settings.getNumber(setting::GameId).value_or(-1));
    const Statistics st = readStatistics(state_, game, state_.settings.get(setting::Player));
    // Of the whole record, only the won and lost counts are shown.
    total_->setCounts(st.record.won, st.record.lost);
}

// The dialog is accepted before the hook runs, so the new deal starts after this window is
// dismissed. Restart uses the same order.
void TfrmGameWon::btnNewGameClick() {
    accept();
    hooks_.newGame();
}

void TfrmGameWon::btnRestartClick() {
    accept();
    hooks_.restartGame();
}

// Statistics opens modally with game -1 and an empty player. If a game was started from it, this
// window closes too. Otherwise the totals are read again, because they may have been cleared
// there.
void TfrmGameWon::btnStatisticsClick() {
    TfrmStatistics window(state_, hooks_, -1, {}, this);
    window.exec();
    if (window.gameStarted()) accept();
    else refresh();
}

// This window closes only when the hook returns true, so a cancelled choice leaves it open. The
// same holds for Select game below.
void TfrmGameWon::btnOpenGameClick() {
    if (hooks_.openGameWindow()) accept();
}

void TfrmGameWon::btnSelectGameClick() {
    if (hooks_.openGameNumberDialog()) accept();
}

}  // namespace tarvelle
