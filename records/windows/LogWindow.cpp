// Log statistics (TfrmStatisLog): the lines of the game log of a player and a
// game, the newest first, and the replay of a line's deal.
#include "records/windows/LogWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Numbers.h"
#include "records/GameLog.h"
#include "records/RecordsFiles.h"
#include "records/windows/RecordsWidgets.h"
#include "records/windows/RecordsWindowHooks.h"
#include "ui/SortGrid.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// These are the first items of the two choosers. Index 0 in either chooser means no filter.
const QString kAllPlayers = QStringLiteral("[All players]");
const QString kAllGames = QStringLiteral("[All games]");

}  // namespace

TfrmStatisLog::TfrmStatisLog(EngineState& state, RecordsWindowHooks& hooks, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks) {
    setObjectName(QStringLiteral("frmStatisLog"));
    setWindowTitle(QStringLiteral("Log statistics"));
    const SettingsRecord& s = state.settings;
    cboPlayer_ = new QComboBox(this);
    cboPlayer_->setObjectName(QStringLiteral("cboPlayer"));
    cboPlayer_->addItem(kAllPlayers);
    fillPlayers(cboPlayer_, state, kAllPlayers);
    cboGame_ = new QComboBox(this);
    cboGame_->setObjectName(QStringLiteral("cboGame"));
    // The All games item carries -1 as its data. Index 0 is then set explicitly, so the window
    // opens with no filter.
    cboGame_->addItem(kAllGames, -1);
    fillGames(cboGame_, gameChoices(state), -1);
    cboGame_->setCurrentIndex(0);

    // The grid starts with eight columns and two rows: the header row and one data row, which
    // stays even when nothing matches.
    stgLog_ = new TSortGrid(8, 2, this);
    stgLog_->setObjectName(QStringLiteral("stgLog"));
    // Seven headers come from the UI text. The eighth, Game number, is fixed text.
    const int headers[] = {str::LogDate, str::LogStart, str::LogTime, str::LogGame,
                           str::LogWonLost, str::LogScore, str::LogPlayer};
    for (int c = 0; c < 7; ++c) stgLog_->setCell(c, 0, uiText(s, headers[c]));
    stgLog_->setCell(7, 0, QStringLiteral("Game number"));

    btnPlay_ = new QPushButton(QStringLiteral("&Play"), this);
    btnPlay_->setObjectName(QStringLiteral("btnPlay"));
    connect(btnPlay_, &QPushButton::clicked, this, &TfrmStatisLog::btnPlayClick);
    auto* close = new QPushButton(uiText(s, str::Close), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* choosers = new QGridLayout;
    choosers->addWidget(new QLabel(QStringLiteral("Player:"), this), 0, 0);
    choosers->addWidget(cboPlayer_, 0, 1);
    choosers->addWidget(new QLabel(QStringLiteral("Game:"), this), 0, 2);
    choosers->addWidget(cboGame_, 0, 3);
    choosers->setColumnStretch(1, 1);
    choosers->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnPlay_);
    buttons->addWidget(close);
    auto* root = new QVBoxLayout(this);
    root->addLayout(choosers);
    root->addWidget(stgLog_, 1);
    root->addLayout(buttons);
    resize(780, 460);

    // Both choosers are connected only after they are filled, so filling them does not trigger
    // refresh. Afterwards, changing either chooser rebuilds the grid.
    connect(cboPlayer_, &QComboBox::currentIndexChanged, this, &TfrmStatisLog::refresh);
    connect(cboGame_, &QComboBox::currentIndexChanged, this, &TfrmStatisLog::refresh);
    refresh();
}

void TfrmStatisLog::refresh() {
    // Each refresh reads the whole log file again.
    const std::vector<LogEntry> log = readGameLog(RecordsFiles(state_.settings).log());
    const bool allPlayers = cboPlayer_->currentIndex() == 0, allGames = cboGame_->currentIndex() == 0;
    // The chooser texts are right-trimmed before they are compared. The comparison with an entry's
    // player or game name is otherwise exact.
    const std::string player = cboPlayer_->currentText().toStdString();
    const std::string game = cboGame_->currentText().toStdString();
    std::vector<const LogEntry*> shown;
    // Iterating from the end of the log puts its last entries first. The pointers collected here
    // point into log, which lives only until this function returns.
    for (auto e = log.rbegin(); e != log.rend(); ++e)
        if ((allPlayers || e->player == trimRight(player)) && (allGames || e->gameName == trimRight(game)))
            shown.push_back(&*e);
    // The grid keeps at least two rows. For example, 3 matches give 4 rows, and 0 matches still
    // leave one blank data row.
    stgLog_->setGridRowCount(std::max<int>(2, static_cast<int>(shown.size()) + 1));
    // Row 1 is blanked first, so an earlier result does not stay visible when nothing matches.
    for (int c = 0; c < 8; ++c) stgLog_->setCell(c, 1, {});
    const SettingsRecord& s = state_.settings;
    int row = 1;
    for (const LogEntry* e : shown) {
        stgLog_->setCell(0, row, shortDate(e->date));
        // The Start column shows only the first five characters of the time.
        stgLog_->setCell(1, row, QString::fromStdString(e->time.substr(0, 5)));
        stgLog_->setCell(2, row, durationText(e->seconds));
        stgLog_->setCell(3, row, QString::fromStdString(e->gameName));
        stgLog_->setCell(4, row, uiText(s, e->won ? str::Won : str::Lost));
        stgLog_->setCell(5, row, QString::fromStdString(e->score));
        stgLog_->setCell(6, row, QString::fromStdString(e->player));
        stgLog_->setCell(7, row, QString::fromStdString(e->gameNumber));
        ++row;
    }
    fitColumns(stgLog_);
    // Play is disabled when no line is shown.
    btnPlay_->setEnabled(!shown.empty());
}

void TfrmStatisLog::btnPlayClick() {
    // The game name is read from column 3 and the deal number from column 7 of the cursor row. The
    // header row or no cursor returns early.
    const int row = stgLog_->cursorRow();
    if (row < 1) return;
    const std::string name = stgLog_->cell(3, row).toStdString();
    const std::string number = stgLog_->cell(7, row).toStdString();
    const int id = state_.catalogue.GameIdOfName(name);
    // An unknown game name or a line with no game number does nothing.
    if (id < 0 || number.empty()) return;
    // gameStarted_ is set only when the hook reports a start. Callers read it after exec to decide
    // whether to close as well.
    if (hooks_.playGame(id, state_.catalogue.GameName(id), number)) {
        gameStarted_ = true;
        accept();
    }
}

}  // namespace tarvelle
