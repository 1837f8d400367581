// The name dialog of a new customized game.
#include "ui/CustomizeNameDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Help topic passed to showHelp when Help is clicked; the rules dialog sends the same number, so
// both dialogs open one topic.
constexpr int kHelpTopic = 1010;
// The field stops typing at this many characters; name() trims afterwards, so the stored name can
// be shorter but never longer.
constexpr int kLongestName = 50;

}  // namespace

TfrmCustomizeRules2::TfrmCustomizeRules2(EngineState& state, const QString& caption, const QString& gameName,
                                         QWidget* parent)
    : QDialog(parent), state_(state) {
    const SettingsRecord& s = state.settings;
    setObjectName(QStringLiteral("frmCustomizeRules2"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    edtName_ = new QLineEdit(gameName, this);
    edtName_->setObjectName(QStringLiteral("edtName"));
    edtName_->setMaxLength(kLongestName);
    edtName_->setMinimumWidth(320);
    // The field opens with the current game's name selected, so the first keystroke replaces it
    // instead of appending to it.
    edtName_->selectAll();
    auto* prompt = new QLabel(uiText(s, str::EnterGameName), this);
    // With a buddy, the label's shortcut letter moves focus into the field.
    prompt->setBuddy(edtName_);
    layout->addWidget(prompt);
    layout->addWidget(edtName_);
    layout->addWidget(new QLabel(uiText(s, str::AddedToCustomized), this));
    layout->addSpacing(6);
    // On one line, so that its last word does not hang alone above the game's name.
    layout->addWidget(new QLabel(uiText(s, str::NewGameForStatistics), this));
    // Shows the name that was passed in, not the edited one: the label does not follow the field.
    auto* lblGameName = new QLabel(gameName + QStringLiteral("."), this);
    lblGameName->setObjectName(QStringLiteral("lblGameName"));
    QFont bold = lblGameName->font();
    bold.setBold(true);
    lblGameName->setFont(bold);
    layout->addWidget(lblGameName);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(uiText(s, str::Ok), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    // Enter presses OK, so pressing Enter also goes through the checks in accept().
    ok->setDefault(true);
    auto* cancel = new QPushButton(uiText(s, str::Cancel), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* help = new QPushButton(uiText(s, str::HelpButton), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Bound to the override so the length and duplicate checks run; Cancel goes straight to
    // QDialog::reject and checks nothing.
    connect(ok, &QPushButton::clicked, this, &TfrmCustomizeRules2::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        // With no showHelp set, Help does nothing.
        if (showHelp) showHelp(kHelpTopic);
    });
}

// Trimming makes "  ab  " count as "ab", two characters, so accept() refuses it.
QString TfrmCustomizeRules2::name() const { return edtName_->text().trimmed(); }

void TfrmCustomizeRules2::accept() {
    const std::string name = this->name().toStdString();
    std::optional<int> refusal;
    // Length counts the trimmed name's UTF-16 units: "Ab" is refused here and never reaches the
    // catalogue lookup.
    if (this->name().size() < 3) refusal = str::AtLeastThree;
    // Compared as every lookup compares names: without trailing blanks and case.
    else if (state_.catalogue.GameIdOfName(name) >= 0) refusal = str::NameExists;
    if (refusal) {
        // The dialog stays open with focus back in the field so the name can be corrected; only a
        // name with no refusal gets past this block.
        showInformation(state_.host, messageText(state_.settings, *refusal));
        edtName_->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace tarvelle
