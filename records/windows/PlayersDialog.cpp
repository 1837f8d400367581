// The Players dialog (TfrmOperatori) and its name entry (TfrmOperatori2): the
// current player chosen, players added, renamed and deleted.
#include "records/windows/PlayersDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/EndOfGame.h"
#include "engine/SettingsFields.h"
#include "records/PlayerRecords.h"
#include "records/Statistics.h"
#include "records/windows/RecordsWindowHooks.h"
#include "ui/UiText.h"

namespace tarvelle {

// The caller supplies the title and the starting name, and reads name() after the dialog returns
// Accepted. The line edit is capped at kPlayerNameWidth characters, so a longer name cannot be
// typed.
TfrmOperatori2::TfrmOperatori2(const QString& title, const QString& name, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOperatori2"));
    setWindowTitle(title);
    auto* group = new QGroupBox(QStringLiteral("&Player name: "), this);
    edtName_ = new QLineEdit(name, group);
    edtName_->setObjectName(QStringLiteral("edtName"));
    edtName_->setMaxLength(static_cast<int>(kPlayerNameWidth));
    auto* inside = new QVBoxLayout(group);
    inside->addWidget(edtName_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* root = new QVBoxLayout(this);
    root->addWidget(group);
    root->addWidget(buttons);
    resize(320, 120);
}

QString TfrmOperatori2::name() const { return edtName_->text(); }

// players_ is built from the settings and edited in memory. The changes reach the settings only
// through save().
TfrmOperatori::TfrmOperatori(EngineState& state, RecordsWindowHooks& hooks, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks), players_(state.settings) {
    setObjectName(QStringLiteral("frmOperatori"));
    setWindowTitle(QStringLiteral("Players"));
    // askName can be replaced; enterName prompts only through it. By default it opens
    // TfrmOperatori2 modally and gives nullopt on Cancel.
    askName = [this](const QString& title, const QString& name) -> std::optional<QString> {
        TfrmOperatori2 entry(title, name, this);
        if (entry.exec() != QDialog::Accepted) return std::nullopt;
        return entry.name();
    };
    lstPlayers_ = new QListWidget(this);
    lstPlayers_->setObjectName(QStringLiteral("lstPlayers"));
    // autoDefault is off on every button, so Enter does not press whichever button has focus. Only
    // Select is the default.
    auto add = [this](const char* name, const QString& caption, void (TfrmOperatori::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    btnSelect_ = add("btnSelect", QStringLiteral("Select"), &TfrmOperatori::btnSelectClick);
    btnSelect_->setDefault(true);
    auto* btnNew = add("btnNew", QStringLiteral(" &New"), &TfrmOperatori::btnNewClick);
    btnEdit_ = add("btnEdit", QStringLiteral("&Edit"), &TfrmOperatori::btnEditClick);
    btnDelete_ = add("btnDelete", QStringLiteral("&Delete"), &TfrmOperatori::btnDeleteClick);
    auto* close = new QPushButton(uiText(state.settings, str::Close), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnSelect_, btnNew, btnEdit_, btnDelete_}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* root = new QHBoxLayout(this);
    root->addWidget(lstPlayers_, 1);
    root->addLayout(buttons);
    resize(380, 300);

    // Changing the selection turns the buttons on or off, and a double-click acts as Select.
    connect(lstPlayers_, &QListWidget::currentRowChanged, this, &TfrmOperatori::enableButtons);
    connect(lstPlayers_, &QListWidget::itemDoubleClicked, this, &TfrmOperatori::btnSelectClick);
    fill(players_.indexOf(players_.current()));
}

// Rebuilds the list from players_ and selects the given index, or nothing when it is empty.
// enableButtons is then called directly, so the buttons match the selection whether or not a
// signal fired.
void TfrmOperatori::fill(std::optional<size_t> select) {
    lstPlayers_->clear();
    for (const std::string& name : players_.names()) lstPlayers_->addItem(QString::fromStdString(name));
    lstPlayers_->setCurrentRow(select ? static_cast<int>(*select) : -1);
    enableButtons();
}

void TfrmOperatori::enableButtons() {
    // Select, Edit and Delete need a selected row. New and Close are always enabled.
    const bool selected = lstPlayers_->currentRow() >= 0;
    for (QPushButton* b : {btnSelect_, btnEdit_, btnDelete_}) b->setEnabled(selected);
}

// Keeps prompting until players_.check accepts the name or the user cancels, and returns nullopt
// on cancel. The rejected text is offered again, so the user corrects it instead of retyping.
// editing is passed on to check.
std::optional<std::string> TfrmOperatori::enterName(int titleOffset, const QString& name,
                                                    std::optional<size_t> editing) {
    QString text = name;
    while (true) {
        const auto answer = askName(uiText(state_.settings, titleOffset), text);
        if (!answer) return std::nullopt;
        text = *answer;
        const NameProblem problem = players_.check(text.toStdString(), editing);
        if (problem == NameProblem::None) return text.toStdString();
        showInformation(state_.host, nameProblemMessage(problem));
    }
}

void TfrmOperatori::btnNewClick() {
    const auto name = enterName(str::AddPlayer, {}, std::nullopt);
    // The index returned by add becomes the selected row.
    if (name) fill(players_.add(*name));
}

void TfrmOperatori::btnEditClick() {
    const int row = lstPlayers_->currentRow();
    if (row < 0) return;
    const std::string old = players_.names()[static_cast<size_t>(row)];
    const auto name = enterName(str::EditPlayer, QString::fromStdString(old), static_cast<size_t>(row));
    // A cancel or an unchanged name does nothing. Otherwise the list is renamed first, then the
    // record files, inside guardedRecordsStep.
    if (!name || *name == old) return;
    fill(players_.rename(static_cast<size_t>(row), *name));
    guardedRecordsStep(state_, [&] { renamePlayerInFiles(state_, old, *name); });
}

void TfrmOperatori::btnDeleteClick() {
    const int row = lstPlayers_->currentRow();
    if (row < 0) return;
    const std::string name = players_.names()[static_cast<size_t>(row)];
    // The current player cannot be deleted.
    if (name == players_.current()) {
        showInformation(state_.host, "It is impossible to delete the selected player.");
        return;
    }
    if (state_.host.showMessage(MessageKind::Warning, {},
                                "Are you sure you want to delete the selected player?\rNote: the statistics for "
                                "this player will also be deleted.",
                                MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // The player's statistics are cleared for all games (-1) before the player is removed.
    // Afterwards the first remaining player is selected, or none.
    guardedRecordsStep(state_, [&] { clearStatistics(state_, -1, name, false, true); });
    players_.remove(static_cast<size_t>(row));
    fill(players_.names().empty() ? std::nullopt : std::optional<size_t>(0));
}

void TfrmOperatori::btnSelectClick() {
    const int row = lstPlayers_->currentRow();
    if (row < 0) {
        showInformation(state_.host, "Select a player.");
        return;
    }
    const std::string name = players_.names()[static_cast<size_t>(row)];
    // Choosing the same player only saves and closes. Switching asks to quit the current game,
    // records that game for the old player through endOfGame, then resets the run counters before
    // the current player changes.
    if (name != state_.settings.get(setting::Player)) {
        const std::string question = "Start a new game for player " + name + "?";
        if (!confirmQuit(state_, question)) return;
        // The game given up counts for the player who played it.
        endOfGame(state_);
        resetRunCounters(state_);
        players_.setCurrent(name);
        playerChanged_ = true;
    }
    save();
    accept();
}

// saved_ makes the save run at most once, since Select and done both call it. The wait cursor is
// shown while the list is written, and the hook is told only afterwards.
void TfrmOperatori::save() {
    if (saved_) return;
    saved_ = true;
    state_.host.setWaitCursor(true);
    players_.save(state_.settings);
    state_.host.setWaitCursor(false);
    hooks_.playerChanged();
}

// Every way of closing passes through done, including Close, Escape and accept, so edits are saved
// even when the dialog is rejected.
void TfrmOperatori::done(int result) {
    save();
    QDialog::done(result);
}

// Insert acts as New and Delete as Delete. Any other key gets the dialog's default handling.
void TfrmOperatori::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Insert) return btnNewClick();
    if (event->key() == Qt::Key_Delete) return btnDeleteClick();
    QDialog::keyPressEvent(event);
}

}  // namespace tarvelle
