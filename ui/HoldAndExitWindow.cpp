// The hold-and-exit question.
#include "ui/HoldAndExitWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/UiText.h"

namespace tarvelle {

// Builds the modal question shown when the program closes during a game: a question icon, a bold
// heading, the question, a sunken rule, a note, and four buttons. ask() centres the window, runs
// it with exec() and returns cancelled_, which is the only result callers read. The exit button
// and the title-bar close box clear cancelled_. Cancel sets it. The hold button hides the window,
// repaints the main window through repaintMain, then calls hold and stays cancelled when hold
// returns false. All three callbacks are optional and are checked before each use. The help button
// passes kHelpTopic to showHelp without closing the window.
TfrmHoldAndExit::TfrmHoldAndExit(const SettingsRecord& s, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHoldAndExit"));
    setWindowTitle(uiText(s, str::Program));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgQuestion"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);
    auto* unfinished = new QLabel(uiText(s, str::HoldUnfinished), this);
    QFont bold = unfinished->font();
    bold.setBold(true);
    unfinished->setFont(bold);
    auto* question = new QLabel(uiText(s, str::HoldQuestion), this);
    question->setWordWrap(true);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* note = new QLabel(uiText(s, str::HoldNote), this);
    note->setFont(bold);
    auto* noteText = new QLabel(uiText(s, str::HoldNoteText), this);
    noteText->setWordWrap(true);

    btnOK_ = new QPushButton(uiText(s, str::HoldExitButton), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    // The exit button is the only default. The loop below turns auto-default off on the other
    // three, so Enter means exit even while one of them has the focus.
    btnOK_->setDefault(true);
    btnOK_->setAutoDefault(true);
    btnSave_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), uiText(s, str::HoldButton), this);
    btnSave_->setObjectName(QStringLiteral("btnSave"));
    btnCancel_ = new QPushButton(uiText(s, str::Cancel), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnHelp_ = new QPushButton(uiText(s, str::HelpButton), this);
    btnHelp_->setObjectName(QStringLiteral("btnHelp"));
    for (QPushButton* b : {btnSave_, btnCancel_, btnHelp_}) b->setAutoDefault(false);

    auto* texts = new QVBoxLayout;
    texts->addWidget(unfinished);
    texts->addWidget(question);
    texts->addSpacing(6);
    texts->addWidget(line);
    texts->addWidget(note);
    texts->addWidget(noteText);
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(8);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK_);
    buttons->addWidget(btnSave_);
    buttons->addWidget(btnCancel_);
    buttons->addStretch(1);
    buttons->addWidget(btnHelp_);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addSpacing(8);
    all->addLayout(buttons);
    // SetFixedSize makes the window take its layout's size hint and stop it from being resized.
    // The minimum width of the question decides where the word-wrapped texts break.
    all->setSizeConstraint(QLayout::SetFixedSize);
    question->setMinimumWidth(340);

    connect(btnOK_, &QPushButton::clicked, this, [this] {
        cancelled_ = false;
        accept();
    });
    connect(btnSave_, &QPushButton::clicked, this, &TfrmHoldAndExit::btnSaveClick);
    connect(btnCancel_, &QPushButton::clicked, this, [this] {
        cancelled_ = true;
        reject();
    });
    connect(btnHelp_, &QPushButton::clicked, this, [this] {
        if (showHelp) showHelp(kHelpTopic);
    });
}

bool TfrmHoldAndExit::ask() {
    // Reset first so that an answer from an earlier call does not carry over.
    cancelled_ = false;
    // The final size must be known before moving, because the centring subtracts rect().center().
    adjustSize();
    // Centred on the screen, as every small window opens.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
    // The exec() result is ignored. For example, a hold that fails ends with Rejected, and this
    // returns true, so the program stays.
    return cancelled_;
}

void TfrmHoldAndExit::btnSaveClick() {
    // The window is hidden before the main window repaints, so the area it covered is drawn before
    // a hold that may take time.
    hide();
    if (repaintMain) repaintMain();
    // A game that could not be held is not given up: the program stays, and the player can choose again.
    cancelled_ = hold && !hold();
    done(cancelled_ ? QDialog::Rejected : QDialog::Accepted);
}

void TfrmHoldAndExit::keyPressEvent(QKeyEvent* event) {
    // No button is the cancel button: Esc does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmHoldAndExit::closeEvent(QCloseEvent* event) {
    // The title bar's close box exits, as "Exit and post a loss" does.
    cancelled_ = false;
    QDialog::closeEvent(event);
}

}  // namespace tarvelle
