// All games statistics (TfrmStatisGiochi): a player's totals, current session
// or series in every game, in one grid.
#include "records/windows/AllGamesWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/SettingsFields.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"
#include "records/StatisticsFigures.h"
#include "records/windows/RecordsWidgets.h"
#include "ui/SortGrid.h"
#include "ui/UiText.h"

namespace tarvelle {

TfrmStatisGiochi::TfrmStatisGiochi(EngineState& state, const QString& player, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmStatisGiochi"));
    setWindowTitle(QStringLiteral("All games statistics"));
    const SettingsRecord& s = state.settings;
    cboPlayer_ = new QComboBox(this);
    cboPlayer_->setObjectName(QStringLiteral("cboPlayer"));
    // The list of players is filled before its change signal is connected, so filling it starts no
    // refresh.
    fillPlayers(cboPlayer_, state, player);
    auto* playerLabel = new QLabel(QStringLiteral("&Player:"), this);
    playerLabel->setBuddy(cboPlayer_);

    auto* values = new QGroupBox(QStringLiteral("Statistics values: "), this);
    rbTotal_ = new QRadioButton(QStringLiteral("&Total"), values);
    rbSession_ = new QRadioButton(QStringLiteral("&Current session"), values);
    rbSeries_ = new QRadioButton(QStringLiteral("&Series"), values);
    // Total is checked before the toggled signals are connected, so that choice alone does not
    // refresh the grid.
    rbTotal_->setChecked(true);
    auto* valuesRow = new QHBoxLayout(values);
    for (QRadioButton* b : {rbTotal_, rbSession_, rbSeries_}) {
        valuesRow->addWidget(b);
        // Switching buttons toggles two of them; only the one turned on refreshes, so each switch
        // refreshes once.
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) refresh();
        });
    }

    // Four columns, and one header row above one empty data row.
    stgGames_ = new TSortGrid(4, 2, this);
    stgGames_->setObjectName(QStringLiteral("stgGames"));
    stgGames_->setCell(0, 0, uiText(s, str::ColumnStatGame));
    stgGames_->setCell(1, 0, uiText(s, str::SeriesWon));
    stgGames_->setCell(2, 0, uiText(s, str::SeriesLost));
    stgGames_->setCell(3, 0, QStringLiteral("% Won"));
    stgGames_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);

    auto* close = new QPushButton(uiText(s, str::Close), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* top = new QHBoxLayout;
    top->addWidget(playerLabel);
    top->addWidget(cboPlayer_, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addWidget(values);
    root->addWidget(stgGames_, 1);
    root->addWidget(close, 0, Qt::AlignRight);
    resize(460, 520);

    // refresh is called once by hand, after every control it reads exists.
    connect(cboPlayer_, &QComboBox::currentIndexChanged, this, &TfrmStatisGiochi::refresh);
    refresh();
}

QRadioButton* TfrmStatisGiochi::valuesButton(Values values) const {
    switch (values) {
        case Values::Total: return rbTotal_;
        case Values::CurrentSession: return rbSession_;
        case Values::Series: return rbSeries_;
    }
    return rbTotal_;
}

// Checking a button that was not checked refreshes the grid through its toggled signal.
void TfrmStatisGiochi::showValues(Values values) { valuesButton(values)->setChecked(true); }

void TfrmStatisGiochi::refresh() {
    // The grid goes back to the header and one empty row, so a file that fails to open leaves an
    // empty grid.
    stgGames_->setGridRowCount(2);
    for (int c = 0; c < 4; ++c) stgGames_->setCell(c, 1, {});
    const std::string player = cboPlayer_->currentText().toStdString();
    // Without a game in the settings, current is -1.
    const int current = static_cast<int>(state_.settings.getNumber(setting::GameId).value_or(-1));
    std::vector<GameChoice> games = gameChoices(state_);
    // Run counters exist only for the current game, so the current-session view lists only that
    // game.
    if (rbSession_->isChecked())
        std::erase_if(games, [&](const GameChoice& g) { return g.id != current; });

    // One opening of STAT.DAT serves the whole grid.
    SectionFile(RecordsFiles(state_.settings).statistics(), &state_.host).ensureVersionStamp();
    // The file is opened once after the version stamp is ensured. On failure, a message is shown
    // and the grid keeps its empty row.
    const std::string path = RecordsFiles(state_.settings).statistics();
    const SectionReader reader(path);
    if (!reader.isOpen()) {
        showInformation(state_.host, "Open error: " + path);
        return;
    }
    // One row per game, plus the header row.
    stgGames_->setGridRowCount(static_cast<int>(games.size()) + 1);
    int row = 1;
    for (const GameChoice& g : games) {
        const StatRecord r =
            parseStatRecord(reader.readKey(gameSection(g.id), player).value_or(std::string(kEmptyStatRecord)));
        long long first = r.won, second = r.lost;
        if (rbSession_->isChecked()) {
            // readStatistics returns counters only when this player is the one in the settings;
            // for other players both columns read 0.
            const Statistics st = readStatistics(state_, g.id, player);
            first = st.runWon;
            second = st.runLost;
        } else if (rbSeries_->isChecked()) {
            // For Series, the columns show the longest winning and losing streaks.
            first = r.longestWinning;
            second = r.longestLosing;
        }
        stgGames_->setCell(0, row, QString::fromStdString(g.name));
        stgGames_->setCell(1, row, QString::number(first));
        stgGames_->setCell(2, row, QString::number(second));
        // The percentage is taken from the two columns shown, whichever view they come from. With
        // no games it shows 0.
        stgGames_->setCell(3, row, QString::number(wonPercentage(first, second).value_or(0)));
        ++row;
    }
    // The figures take what they need; the game's name has the rest of the width.
    fitColumns(stgGames_);
}

}  // namespace tarvelle
