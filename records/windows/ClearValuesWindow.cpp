// Clearing the records: Clear values (TfrmClearValues), which clears
// everything or opens Clear statistics (TfrmStatisCanc) for the statistics or
// for the hi-scores of a player and a game.
#include "records/windows/ClearValuesWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "engine/SettingsFields.h"
#include "records/HiScores.h"
#include "records/OverallScore.h"
#include "records/PlayerRecords.h"
#include "records/Statistics.h"
#include "records/windows/RecordsWidgets.h"

namespace tarvelle {

namespace {

// These entries go at index 0 of their lists, and accept tests the index, not the text.
const QString kAllPlayers = QStringLiteral("[All players]");
const QString kAllGames = QStringLiteral("[All games]");

// OK goes to the dialog's accept, which both windows override so that they ask and clear before
// closing.
QDialogButtonBox* okCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace

TfrmStatisCanc::TfrmStatisCanc(EngineState& state, Clears clears, QWidget* parent)
    : QDialog(parent), state_(state), clears_(clears) {
    setObjectName(QStringLiteral("frmStatisCanc"));
    setWindowTitle(QStringLiteral("Clear statistics"));
    const SettingsRecord& s = state.settings;
    cboPlayer_ = new QComboBox(this);
    cboPlayer_->setObjectName(QStringLiteral("cboPlayer"));
    // "[All players]" goes first, so the index-0 test in accept stands for every player.
    cboPlayer_->addItem(kAllPlayers);
    fillPlayers(cboPlayer_, state, QString::fromStdString(s.get(setting::Player)));
    cboGame_ = new QComboBox(this);
    cboGame_->setObjectName(QStringLiteral("cboGame"));
    // The game list carries game ids as item data; the all-games entry carries -1, and accept
    // passes it on as the game.
    cboGame_->addItem(kAllGames, -1);
    fillGames(cboGame_, gameChoices(state), static_cast<int>(s.getNumber(setting::GameId).value_or(-1)));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("For player:"), this), 0, 0);
    grid->addWidget(cboPlayer_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("For game:"), this), 1, 0);
    grid->addWidget(cboGame_, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(grid);
    root->addWidget(new QLabel(QStringLiteral("Select (All players) and (All games) to delete all"), this));
    root->addWidget(okCancel(this));
    resize(420, 160);
}

void TfrmStatisCanc::accept() {
    const bool statistics = clears_ == Clears::Statistics;
    // Index 0 is the "[All …]" entry of each list.
    const bool allPlayers = cboPlayer_->currentIndex() == 0, allGames = cboGame_->currentIndex() == 0;
    // The question names the chosen player and game texts, with "\r" between the two lines.
    const std::string question = std::string(statistics ? "Are you sure you want to clear the statistics"
                                                        : "Are you sure you want to clear the Hi-Scores") +
                                 " " + "for player:" + " " + cboPlayer_->currentText().toStdString() + "\r" +
                                 "for game:" + " " + cboGame_->currentText().toStdString() + "?";
    // Answering no returns early and leaves the window open.
    if (!askWarningYesNo(state_.host, question)) return;
    const int game = cboGame_->currentData().toInt();
    // With all players chosen, this is the "[All players]" text; clearStatistics ignores the name
    // when allPlayers is set.
    const std::string player = cboPlayer_->currentText().toStdString();
    guardedRecordsStep(state_, [&] {
        if (statistics) {
            clearStatistics(state_, game, player, allPlayers, allGames);
        } else {
            OverallScore overall(state_);
            clearHiScoresFor(state_, overall, game, player, allPlayers, allGames);
        }
    });
    // This runs for hi-score clearing too, with the same test clearStatistics uses for the run
    // counters.
    if (allPlayers || allGames || state_.settings.getNumber(setting::GameId) == game) resetRunCounters(state_);
    showInformation(state_.host, statistics ? "Statistics have been cleared." : "Hi-Scores have been cleared.");
    QDialog::accept();
}

TfrmClearValues::TfrmClearValues(EngineState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("frmClearValues"));
    setWindowTitle(QStringLiteral("Clear values"));
    auto* group = new QGroupBox(QStringLiteral("Clear values "), this);
    rbAll_ = new QRadioButton(QStringLiteral("&All values (Statistics and Hi-Scores)"), group);
    rbStatistics_ = new QRadioButton(QStringLiteral("&Statistics values only"), group);
    rbHiScores_ = new QRadioButton(QStringLiteral("&Hi-Scores values only"), group);
    rbAll_->setChecked(true);
    auto* choices = new QVBoxLayout(group);
    pages_ = new QStackedWidget(this);
    // The descriptions are in the order of the buttons below, so page index and button order
    // agree.
    const QString descriptions[] = {
        QStringLiteral("Clears the statistics, the game log, the Hi-Scores and the Overall Score of all players in "
                       "all games."),
        QStringLiteral("Clears the statistics and the game log of a player, or of all players, in a game or in all "
                       "games."),
        QStringLiteral("Clears the Hi-Scores of a player, or of all players, in a game or in all games; the player "
                       "loses those games' part of the Overall Score."),
    };
    int page = 0;
    for (QRadioButton* b : {rbAll_, rbStatistics_, rbHiScores_}) {
        choices->addWidget(b);
        auto* text = new QLabel(descriptions[page], pages_);
        text->setWordWrap(true);
        pages_->addWidget(text);
        // page is captured by value, so each button shows its own description.
        connect(b, &QRadioButton::toggled, this, [this, page](bool on) {
            if (on) pages_->setCurrentIndex(page);
        });
        ++page;
    }
    // Page 0 is the first page added, so it already matches the checked All button.
    auto* root = new QVBoxLayout(this);
    root->addWidget(group);
    root->addWidget(pages_);
    root->addWidget(okCancel(this));
    resize(440, 260);
}

QRadioButton* TfrmClearValues::choiceButton(Choice choice) const {
    switch (choice) {
        case Choice::All: return rbAll_;
        case Choice::StatisticsOnly: return rbStatistics_;
        case Choice::HiScoresOnly: return rbHiScores_;
    }
    return rbAll_;
}

// Checking the button switches the description page through its toggled signal.
void TfrmClearValues::choose(Choice choice) { choiceButton(choice)->setChecked(true); }

void TfrmClearValues::accept() {
    if (rbStatistics_->isChecked() || rbHiScores_->isChecked()) {
        // TfrmStatisCanc runs modally, and this window closes afterwards, whatever was answered
        // there.
        TfrmStatisCanc window(state_,
                              rbStatistics_->isChecked() ? TfrmStatisCanc::Clears::Statistics
                                                         : TfrmStatisCanc::Clears::HiScores,
                              this);
        window.exec();
        QDialog::accept();
        return;
    }
    Host& host = state_.host;
    // Clearing everything needs two yes answers; any other answer returns and keeps the window
    // open.
    if (host.showMessage(MessageKind::Confirmation, {},
                         "Are you sure you want to clear the Statistics, the Hi-Scores and the Overall Score for all "
                         "players and all games?",
                         MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    if (!askWarningYesNo(host,
                         "Please confirm to delete ALL your values \r(Statistics, Hi-Scores, Overall Score) \rfor all "
                         "players and all games."))
        return;
    guardedRecordsStep(state_, [&] {
        // With all players and all games, the game id and player are not used. The statistics file
        // keeps only its version section, and every log line is removed.
        clearStatistics(state_, -1, {}, true, true);
        resetRunCounters(state_);
        clearAllHiScores(state_);
    });
    showInformation(host, "Statistics, Hi-Scores and Overall Score have been cleared.");
    QDialog::accept();
}

}  // namespace tarvelle
