// The game number dialog: its three pages and the checks of OK.
#include "ui/GameNumberDialog.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/SettingsFields.h"
#include "platform/Numbers.h"
#include "ui/SortGrid.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// The help topic that the Help button asks for.
constexpr int kHelpTopic = 1006;
// The cap on the rows of the previous games page; the grid also has one header row.
constexpr int kPreviousRows = 100;

// Every game name, built-in and customized, with the current game selected.
void fillGameChooser(QComboBox* box, const EngineState& state) {
    for (const std::string& name : state.catalogue.AllGameNames()) box->addItem(QString::fromStdString(name));
    // MatchFixedString compares without regard to case. A name not in the list gives -1, which
    // leaves the chooser with no current item.
    const int current = box->findText(QString::fromStdString(state.settings.get(setting::GameName)), Qt::MatchFixedString);
    box->setCurrentIndex(current);
}

}  // namespace

// The pages are added in a fixed order: 0 typed or picked number, 1 previous games, 2 lost games.
// Both accept and the currentChanged handler rely on these indexes.
TfrmSelectGameNumber::TfrmSelectGameNumber(EngineState& state, const RecordsReader& records, QWidget* parent)
    : QDialog(parent), state_(state), records_(records) {
    const SettingsRecord& s = state.settings;
    setObjectName(QStringLiteral("frmSelectGameNumber"));
    setWindowTitle(uiText(s, str::SelectGameNumber));
    pages_ = new QTabWidget(this);

    auto* first = new QWidget;
    auto* firstLayout = new QVBoxLayout(first);
    cboNumbers_ = new QComboBox(first);
    cboNumbers_->setObjectName(QStringLiteral("cboNumbers"));
    cboNumbers_->setEditable(true);
    cboNumbers_->setInsertPolicy(QComboBox::NoInsert);
    // Thirteen characters is the full length that accept pads every number to.
    cboNumbers_->lineEdit()->setMaxLength(13);
    // Empty recent numbers are skipped. The edit text is then set to the settings' number even if
    // it is not among the items.
    for (const std::string& n : state.catalogue.RecentGameNumbers())
        if (!n.empty()) cboNumbers_->addItem(QString::fromStdString(n));
    cboNumbers_->setEditText(QString::fromStdString(s.get(setting::GameNumber)));
    auto* numberLabel = new QLabel(uiText(s, str::GameNumberBox), first);
    numberLabel->setBuddy(cboNumbers_);
    cboGames_ = new QComboBox(first);
    cboGames_->setObjectName(QStringLiteral("cboGames"));
    fillGameChooser(cboGames_, state);
    auto* gameLabel = new QLabel(uiText(s, str::GameBox), first);
    gameLabel->setBuddy(cboGames_);
    firstLayout->addWidget(numberLabel);
    firstLayout->addWidget(cboNumbers_);
    firstLayout->addWidget(gameLabel);
    firstLayout->addWidget(cboGames_);
    firstLayout->addStretch();
    pages_->addTab(first, uiText(s, str::SelectGamePage));

    // The grid is created with room for the header plus kPreviousRows. It is cut to the header row
    // alone until fillPrevious runs.
    stgPrevious_ = new TSortGrid(5, kPreviousRows + 1);
    stgPrevious_->setObjectName(QStringLiteral("stgPrevious"));
    stgPrevious_->cellsColor = 1;
    const int previousColumns[] = {str::ColumnGameNumber, str::ColumnGame, str::ColumnWonLost, str::ColumnDate,
                                   str::ColumnPlayer};
    for (int c = 0; c < 5; ++c) stgPrevious_->setCell(c, 0, uiText(s, previousColumns[c]));
    stgPrevious_->setGridRowCount(1);
    pages_->addTab(stgPrevious_, uiText(s, str::PreviousGamesPage));

    auto* third = new QWidget;
    auto* thirdLayout = new QVBoxLayout(third);
    cboGamesLost_ = new QComboBox(third);
    cboGamesLost_->setObjectName(QStringLiteral("cboGamesLost"));
    fillGameChooser(cboGamesLost_, state);
    auto* lostLabel = new QLabel(uiText(s, str::SelectLostGame), third);
    lostLabel->setBuddy(cboGamesLost_);
    // The 11 rows are replaced by fillLost, which sets the row count to the lost games found plus
    // one header row.
    stgLostGames_ = new TSortGrid(4, 11, third);
    stgLostGames_->setObjectName(QStringLiteral("stgLostGames"));
    stgLostGames_->cellsColor = 1;
    const int lostColumns[] = {str::ColumnGameNumber, str::ColumnWonLost, str::ColumnDate, str::ColumnPlayer};
    for (int c = 0; c < 4; ++c) stgLostGames_->setCell(c, 0, uiText(s, lostColumns[c]));
    thirdLayout->addWidget(lostLabel);
    thirdLayout->addWidget(cboGamesLost_);
    thirdLayout->addWidget(stgLostGames_, 1);
    pages_->addTab(third, uiText(s, str::LostGamesPage));

    auto* ok = new QPushButton(uiText(s, str::Ok), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(uiText(s, str::Cancel), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* log = new QPushButton(uiText(s, str::LogButton), this);
    log->setObjectName(QStringLiteral("btnLog"));
    // The dialog closes as accepted only when showLog reports that a game was started. done() is
    // called directly, so the number checks of accept do not run.
    connect(log, &QPushButton::clicked, this, [this] {
        if (showLog && showLog()) QDialog::done(QDialog::Accepted);
    });
    auto* help = new QPushButton(uiText(s, str::HelpButton), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(log);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    resize(560, 400);

    // The previous games page is read from the records only when it first becomes the current tab.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1) fillPrevious();
    });
    connect(cboGamesLost_, &QComboBox::currentIndexChanged, this, &TfrmSelectGameNumber::fillLost);
    connect(ok, &QPushButton::clicked, this, &TfrmSelectGameNumber::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmSelectGameNumber::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp) showHelp(kHelpTopic);
    });
    // Fills the lost grid for the game selected at construction. Later selections refill it
    // through currentIndexChanged.
    fillLost();
}

// Converts a yyyyMMdd date to the locale's short format. An invalid date gives an empty cell.
QString TfrmSelectGameNumber::dateText(const std::string& yyyymmdd) const {
    const QDate date = QDate::fromString(QString::fromStdString(yyyymmdd), QStringLiteral("yyyyMMdd"));
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
}

// The page is filled newest first, and previousFilled_ makes later visits keep the grid as it is.
// With a log of 250 entries, 100 rows are shown: row 1 is log[249] and row 100 is log[150].
void TfrmSelectGameNumber::fillPrevious() {
    if (previousFilled_) return;
    previousFilled_ = true;
    const auto log = records_.gameLog();
    const int rows = std::min(kPreviousRows, static_cast<int>(log.size()));
    stgPrevious_->setGridRowCount(rows + 1);
    for (int i = 0; i < rows; ++i) {
        const GameLogEntry& e = log[log.size() - 1 - static_cast<size_t>(i)];
        const QString cells[] = {QString::fromStdString(e.gameNumber), QString::fromStdString(e.gameName),
                                 uiText(state_.settings, e.won ? str::Won : str::Lost), dateText(e.date),
                                 QString::fromStdString(e.player)};
        for (int c = 0; c < 5; ++c) stgPrevious_->setCell(c, i + 1, cells[c]);
    }
}

void TfrmSelectGameNumber::fillLost() {
    // A name that is no known game gives id -1. The grid then keeps only its header row.
    const int id = state_.catalogue.GameIdOfName(cboGamesLost_->currentText().toStdString());
    const auto lost = id < 0 ? std::vector<GameLogEntry>{} : tarvelle::lostGames(records_.gameLog(), id);
    stgLostGames_->setGridRowCount(static_cast<int>(lost.size()) + 1);
    for (size_t i = 0; i < lost.size(); ++i) {
        const QString cells[] = {QString::fromStdString(lost[i].gameNumber), uiText(state_.settings, str::Lost),
                                 dateText(lost[i].date), QString::fromStdString(lost[i].player)};
        for (int c = 0; c < 4; ++c) stgLostGames_->setCell(c, static_cast<int>(i) + 1, cells[c]);
    }
}

// Page 0 takes the typed number and the chosen game. The grid pages take the cursor row, where row
// 0 is the header.
void TfrmSelectGameNumber::accept() {
    QString number, game;
    const int page = pages_->currentIndex();
    if (page == 0) {
        number = cboNumbers_->currentText();
        game = cboGames_->currentText();
    } else {
        TSortGrid* grid = page == 1 ? stgPrevious_ : stgLostGames_;
        const int row = grid->cursorRow();
        if (row >= 1 && row < grid->gridRowCount()) {
            number = grid->cell(0, row);
            // The previous games grid carries the game name in column 1. The lost games grid has
            // no such column, so the name comes from its chooser.
            game = page == 1 ? grid->cell(1, row) : cboGamesLost_->currentText();
        }
        // On the grid pages, no usable row or empty cells bring a message. On page 0, an empty
        // number instead returns silently at the next check.
        if (number.trimmed().isEmpty() || game.trimmed().isEmpty()) {
            showInformation(state_.host, messageText(state_.settings, str::SelectCorrectNumber));
            return;
        }
    }
    std::string digits(trim(number.toStdString()));
    if (digits.empty()) return;
    if (!isDigits(digits)) {
        showInformation(state_.host, messageText(state_.settings, str::NumbersOnly));
        return;
    }
    // Pads on the left to 13 digits and keeps the last 13 of a longer number. For example, "12345"
    // becomes "0000000012345".
    digits = std::string(13 - std::min<size_t>(13, digits.size()), '0') + digits;
    digits = digits.substr(digits.size() - 13);
    // A number made only of zeros is ignored without a message.
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; })) return;
    const int id = state_.catalogue.GameIdOfName(game.toStdString());
    if (id < 0) {
        showInformation(state_.host, messageText(state_.settings, str::SelectCorrectNumber));
        return;
    }
    // The dialog is hidden before `play` runs, so it is off screen while the game is switched and
    // dealt. It then closes as accepted.
    hide();
    if (play) play(digits, id, state_.catalogue.GameName(id));
    QDialog::accept();
}

}  // namespace tarvelle
