// The advanced options (TfrmOptionsAdvanced): the confirmation questions, the
// undo policy and what leaving the program does with an unfinished game.
#include "ui/OptionsAdvanced.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Sets the Qt object name and returns the same pointer, so a control can be created and named in
// one expression.
template <typename Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

}  // namespace

// Builds the three tabs and the buttons first, then loads the values, so the toggled connection
// already exists when the radio buttons are set.
TfrmOptionsAdvanced::TfrmOptionsAdvanced(const AdvancedOptions& v, int base, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOptionsAdvanced"));
    setWindowTitle(uiText(base, str::AdvancedCaption));
    // Every caption comes from the string table at the language base plus a str offset.
    const auto t = [base](int offset) { return uiText(base, offset); };

    // Controls created without a parent are taken over by the tab widget or layout they are added
    // to.
    pages_ = named(new QTabWidget, "pgcAdvanced");
    auto* dialogPage = new QWidget;
    auto* dialogLayout = new QVBoxLayout(dialogPage);
    chkConfirmOnExit_ = named(new QCheckBox(t(str::ConfirmOnExit)), "chkConfirmOnExit");
    chkConfirmQuitGame_ = named(new QCheckBox(t(str::ConfirmQuitGame)), "chkConfirmQuitGame");
    chkConfirmEnterHiScores_ = named(new QCheckBox(t(str::ConfirmEnterHiScores)), "chkConfirmEnterHiScores");
    chkShowTipsOfTheDay_ = named(new QCheckBox(t(str::ShowTipsAtStartUp)), "chkShowTipsOfTheDay");
    for (QCheckBox* box : {chkConfirmOnExit_, chkConfirmQuitGame_, chkConfirmEnterHiScores_, chkShowTipsOfTheDay_})
        dialogLayout->addWidget(box);
    dialogLayout->addStretch();
    pages_->addTab(dialogPage, t(str::PageDialogBox));

    auto* undoPage = new QWidget;
    auto* undoLayout = new QVBoxLayout(undoPage);
    auto* rgUndoOptions = named(new QGroupBox(t(str::UndoGroup)), "rgUndoOptions");
    auto* undoButtons = new QVBoxLayout(rgUndoOptions);
    const int undoTexts[] = {str::UndoUnlimited, str::UndoOnlyOne, str::UndoDisable};
    // Each button's id equals its undo policy: 0 unlimited, 1 one step, 2 disabled.
    auto* undoGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        undo_[i] = new QRadioButton(t(undoTexts[i]));
        undo_[i]->setObjectName(QStringLiteral("rgUndoOptions%1").arg(i));
        undoGroup->addButton(undo_[i], i);
        undoButtons->addWidget(undo_[i]);
    }
    undoLayout->addWidget(rgUndoOptions);
    undoLayout->addStretch();
    pages_->addTab(undoPage, t(str::PageUndoRedo));

    auto* holdPage = new QWidget;
    auto* holdLayout = new QVBoxLayout(holdPage);
    rbSaveAndExitSignal_ = named(new QRadioButton(t(str::SaveAndExitSignal)), "rbSaveAndExitSignal");
    rbSaveAndExitNone_ = named(new QRadioButton(t(str::SaveAndExitNone)), "rbSaveAndExitNone");
    cboSaveAndExitNone_ = named(new QComboBox, "cboSaveAndExitNone");
    cboSaveAndExitNone_->addItems({t(str::SaveAndExitAbandon), t(str::SaveAndExitLater)});
    holdLayout->addWidget(rbSaveAndExitSignal_);
    holdLayout->addWidget(rbSaveAndExitNone_);
    auto* indented = new QHBoxLayout;
    // The spacing indents the combo box under its radio button.
    indented->addSpacing(24);
    indented->addWidget(cboSaveAndExitNone_, 1);
    holdLayout->addLayout(indented);
    holdLayout->addStretch();
    pages_->addTab(holdPage, t(str::PageHoldAndExit));
    // The remembered answer counts only when no message is shown.
    connect(rbSaveAndExitNone_, &QRadioButton::toggled, cboSaveAndExitNone_, &QWidget::setEnabled);

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(t(str::Ok), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("btnOK"));
    buttons->addButton(t(str::Cancel), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* help = buttons->addButton(t(str::HelpButton), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        // showHelp may be left empty, and then the Help button does nothing.
        if (showHelp) showHelp();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);

    chkConfirmOnExit_->setChecked(v.confirmOnExit);
    chkConfirmQuitGame_->setChecked(v.confirmQuitGame);
    chkConfirmEnterHiScores_->setChecked(v.confirmEnterHiScores);
    chkShowTipsOfTheDay_->setChecked(v.tipsAtStartUp);
    // An out-of-range policy checks the nearest button; 5 checks "disable".
    undo_[std::clamp(v.undoPolicy, 0, 2)]->setChecked(true);
    rbSaveAndExitSignal_->setChecked(v.saveAndExitMessage);
    // Checking rbSaveAndExitNone emits toggled, which enables the combo box through the connection
    // above.
    rbSaveAndExitNone_->setChecked(!v.saveAndExitMessage);
    cboSaveAndExitNone_->setCurrentIndex(v.saveAndExitType == 1 ? 1 : 0);
    // When a message is wanted, rbSaveAndExitNone was never checked and emits no toggled signal,
    // so only this line disables the combo box.
    cboSaveAndExitNone_->setEnabled(!v.saveAndExitMessage);
}

AdvancedOptions TfrmOptionsAdvanced::values() const {
    AdvancedOptions v;
    v.confirmOnExit = chkConfirmOnExit_->isChecked();
    v.confirmQuitGame = chkConfirmQuitGame_->isChecked();
    v.confirmEnterHiScores = chkConfirmEnterHiScores_->isChecked();
    v.tipsAtStartUp = chkShowTipsOfTheDay_->isChecked();
    for (int i = 0; i < 3; ++i)
        if (undo_[i]->isChecked()) v.undoPolicy = i;
    v.saveAndExitMessage = rbSaveAndExitSignal_->isChecked();
    // The combo's answer is returned even when a message is chosen, so it is kept for later.
    v.saveAndExitType = cboSaveAndExitNone_->currentIndex() == 1 ? 1 : 0;
    return v;
}

}  // namespace tarvelle
