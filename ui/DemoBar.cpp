// The demo bar (pnlDemo): buttons and a slider that step the demo player
// through the moves of the game on the table.
#include "ui/DemoBar.h"
#include "ui/UiText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace tarvelle {

namespace {

// Buttons never take focus, so clicking them leaves keyboard focus where it was.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

DemoBar::DemoBar(int languageBase, QWidget* parent) : QFrame(parent) {
    const auto t = [languageBase](int offset) { return uiText(languageBase, offset); };
    setObjectName(QStringLiteral("pnlDemo"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    btnDemoFirst_ = button(this, "btnDemoFirst", t(str::DemoFirstCaption), t(str::DemoFirst));
    btnDemoPrior_ = button(this, "btnDemoPrior", t(str::DemoPriorCaption), t(str::DemoPrior));
    btnDemoPlay_ = button(this, "btnDemoPlay", t(str::DemoPlay), t(str::DemoPlay));
    btnDemoStop_ = button(this, "btnDemoStop", t(str::DemoStop), t(str::DemoStop));
    btnDemoNext_ = button(this, "btnDemoNext", t(str::DemoNextCaption), t(str::DemoNext));
    btnDemoLast_ = button(this, "btnDemoLast", t(str::DemoLastCaption), t(str::DemoLast));
    btnDemoClose_ = button(this, "btnDemoClose", t(str::DemoClose), t(str::DemoClose));
    // Play and Stop show their state by being checked; releasePlay() clears both.
    btnDemoPlay_->setCheckable(true);
    btnDemoStop_->setCheckable(true);
    scbDemoMove_ = new QScrollBar(Qt::Horizontal, this);
    scbDemoMove_->setObjectName(QStringLiteral("scbDemoMove"));
    scbDemoMove_->setToolTip(t(str::DemoMove));
    // The range is 1 to 1 until start() sets the number of positions.
    scbDemoMove_->setMinimum(1);
    scbDemoMove_->setMaximum(1);
    // The page step matches the three-position jump of Prior and Next.
    scbDemoMove_->setPageStep(3);
    pnlDemoCount_ = new QLabel(QStringLiteral("1/0"), this);
    pnlDemoCount_->setObjectName(QStringLiteral("pnlDemoCount"));
    pnlDemoCount_->setMinimumWidth(60);
    pnlDemoCount_->setAlignment(Qt::AlignCenter);
    for (QWidget* w : std::initializer_list<QWidget*>{btnDemoFirst_, btnDemoPrior_, btnDemoPlay_, btnDemoStop_, btnDemoNext_, btnDemoLast_})
        row->addWidget(w);
    row->addWidget(scbDemoMove_, 1);
    row->addWidget(pnlDemoCount_);
    row->addWidget(btnDemoClose_);

    player_ = new QTimer(this);
    // One move every 700 ms while playing.
    player_->setInterval(700);
    // At the last position playback stops. Otherwise it steps one position; go() sees the timer as
    // sender and so does not stop playback. The timer is then restarted.
    connect(player_, &QTimer::timeout, this, [this] {
        if (position() >= maximum()) {
            releasePlay();
            return;
        }
        go(position() + 1);
        btnDemoPlay_->setChecked(true);
        player_->start();
    });

    connect(btnDemoFirst_, &QPushButton::clicked, this, [this] { go(scbDemoMove_->minimum()); });
    // Three back, not below the first position: from 2 it goes to 1.
    connect(btnDemoPrior_, &QPushButton::clicked, this, [this] { go(std::max(position() - 3, scbDemoMove_->minimum())); });
    // Three forward, not past the end: from 9 with 10 positions it goes to 10.
    connect(btnDemoNext_, &QPushButton::clicked, this, [this] { go(std::min(position() + 3, maximum())); });
    connect(btnDemoLast_, &QPushButton::clicked, this, [this] { go(maximum()); });
    connect(btnDemoClose_, &QPushButton::clicked, this, [this] {
        releasePlay();
        // With no close callback set, Close only stops playback.
        if (close) close();
    });
    connect(btnDemoPlay_, &QPushButton::clicked, this, [this] {
        // Any running playback is stopped first, then Play is checked and the timer starts.
        releasePlay();
        btnDemoPlay_->setChecked(true);
        player_->start();
    });
    connect(btnDemoStop_, &QPushButton::clicked, this, [this] { releasePlay(); });

    // While the thumb is dragged only its starting point is noted; the step is made when it is let go.
    connect(scbDemoMove_, &QScrollBar::sliderPressed, this, [this] { noted_ = scbDemoMove_->value(); });
    connect(scbDemoMove_, &QScrollBar::sliderReleased, this, [this] {
        // Without a noted press, for example when no press was recorded, the current value is the
        // start.
        const int from = noted_ >= 0 ? noted_ : scbDemoMove_->value();
        noted_ = -1;
        const int to = scbDemoMove_->value();
        if (from != to && goTo) goTo(from, to);
        // The count is refreshed even when the thumb ends where it started.
        pnlDemoCount_->setText(QStringLiteral("%1/%2").arg(to).arg(maximum()));
    });
    connect(scbDemoMove_, &QScrollBar::actionTriggered, this, [this](int action) {
        // Drags are handled on release, and changes made while start() or go() set the value are
        // not user steps.
        if (action == QAbstractSlider::SliderMove || stepping_) return;
        // The value changes after this signal; take it when the event is done.
        const int from = noted_ >= 0 ? noted_ : scbDemoMove_->value();
        noted_ = -1;
        // A zero-delay timer runs after the scroll bar has applied the action, so the new value
        // can be read.
        QTimer::singleShot(0, this, [this, from] {
            const int to = scbDemoMove_->value();
            if (from != to && goTo) goTo(from, to);
            pnlDemoCount_->setText(QStringLiteral("%1/%2").arg(to).arg(maximum()));
        });
    });
}

// Stops the timer and clears both Play and Stop.
void DemoBar::releasePlay() {
    player_->stop();
    btnDemoPlay_->setChecked(false);
    btnDemoStop_->setChecked(false);
}

void DemoBar::start(int moves) {
    releasePlay();
    // stepping_ marks value changes made here, and they are not passed to goTo.
    stepping_ = true;
    // One position for the deal and one after each move, so the last move is shown too.
    const int positions = moves + 1;
    scbDemoMove_->setMaximum(positions);
    // Position 1 is the deal; goTo is not called for it.
    scbDemoMove_->setValue(1);
    stepping_ = false;
    pnlDemoCount_->setText(QStringLiteral("1/%1").arg(positions));
}

int DemoBar::position() const { return scbDemoMove_->value(); }
int DemoBar::maximum() const { return scbDemoMove_->maximum(); }

// A step started by a button stops playback; only a timer step keeps it running. Callers keep the
// target inside the range.
void DemoBar::go(int target) {
    if (sender() != player_) releasePlay();
    const int from = position();
    // goTo gets the old and new positions before the scroll bar moves; a target equal to the
    // current position only refreshes the count.
    if (target != from && goTo) goTo(from, target);
    stepping_ = true;
    scbDemoMove_->setValue(target);
    stepping_ = false;
    pnlDemoCount_->setText(QStringLiteral("%1/%2").arg(target).arg(maximum()));
}

}  // namespace tarvelle
