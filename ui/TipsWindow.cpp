// The tip of the day: its pages, its picture and what it remembers.
#include "ui/TipsWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "engine/Configuration.h"
#include "platform/IniFile.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// The picture beside the tips: a lamp on the window's own colour.
QPixmap lampPicture() {
    QPixmap picture(72, 200);
    // The pixmap starts transparent, so the label's grey background shows around the lamp.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The glow fades to zero alpha at its 34-pixel radius, matching the ellipse drawn next.
    QRadialGradient glow(QPointF(36, 46), 34);
    glow.setColorAt(0, QColor(255, 250, 190));
    glow.setColorAt(1, QColor(255, 250, 190, 0));
    p.setBrush(glow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(36, 46), 34, 34);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(36, 42), 17, 17);
    bulb.addRect(QRectF(28, 52, 16, 14));
    // Simplifying merges the globe and the neck into one outline, so the pen does not draw the
    // seam between them.
    bulb = bulb.simplified();
    p.setBrush(QColor(255, 232, 90));
    p.setPen(QPen(QColor(150, 110, 0), 1.5));
    p.drawPath(bulb);
    p.setBrush(QColor(150, 150, 160));
    p.setPen(QPen(QColor(80, 80, 90), 1));
    // Three bands of the base sit at y 66, 71 and 76, directly under the neck, which ends at 66.
    for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(28, 66 + 5 * i, 16, 5), 2, 2);
    p.setPen(QPen(QColor(200, 140, 0), 1.5));
    p.drawLine(QPointF(31, 52), QPointF(36, 40));
    p.drawLine(QPointF(36, 40), QPointF(41, 52));
    return picture;
}

}  // namespace

bool tipsAtStartUp(const EngineState& state) {
    // Only the exact value "N", which is also the default for a missing key, turns the tips off at
    // start-up; any other value turns them on.
    return IniFile(configPath(state.settings)).readString(kPreferenceSection, "Tips_StartUp", "N") != "N";
}

TfrmTips::TfrmTips(EngineState& state, QWidget* parent) : QDialog(parent), state_(state) {
    const SettingsRecord& s = state.settings;
    setObjectName(QStringLiteral("frmTips"));
    setWindowTitle(uiText(s, str::TipsCaption));

    // Every widget below is parented to the dialog, directly or through the frame and panel, and
    // is deleted with it.
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* pictureRow = new QHBoxLayout(frame);
    pictureRow->setContentsMargins(0, 0, 0, 0);
    pictureRow->setSpacing(0);
    auto* lamp = new QLabel(frame);
    lamp->setObjectName(QStringLiteral("imgTips"));
    lamp->setPixmap(lampPicture());
    lamp->setAutoFillBackground(true);
    QPalette grey = lamp->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128));
    lamp->setPalette(grey);
    lamp->setAlignment(Qt::AlignTop);
    pictureRow->addWidget(lamp);

    auto* panel = new QWidget(frame);
    panel->setObjectName(QStringLiteral("pnlTip"));
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(14, 14, 14, 14);
    auto* heading = new QLabel(uiText(s, str::TipsDidYouKnow), panel);
    QFont headingFont(QStringLiteral("Arial"));
    headingFont.setPointSize(15);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    panelLayout->addWidget(heading);
    auto* rule = new QFrame(panel);
    rule->setFrameStyle(QFrame::HLine | QFrame::Plain);
    panelLayout->addWidget(rule);
    Notebook1_ = new QStackedWidget(panel);
    Notebook1_->setObjectName(QStringLiteral("Notebook1"));
    QFont tipFont(QStringLiteral("Arial"));
    tipFont.setPointSize(11);
    for (int i = 0; i < kTipCount; ++i) {
        // Page i holds tip i, which requires the tip texts to be numbered consecutively from
        // str::Tip0.
        auto* tip = new QLabel(uiText(s, str::Tip0 + i), Notebook1_);
        tip->setObjectName(QStringLiteral("lblTip%1").arg(i));
        tip->setWordWrap(true);
        tip->setFont(tipFont);
        tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Notebook1_->addWidget(tip);
    }
    panelLayout->addWidget(Notebook1_, 1);
    pictureRow->addWidget(panel, 1);
    // The frame is fixed at 430 × 200, the lamp picture's height.
    frame->setFixedSize(430, 200);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    chkStartup_ = new QCheckBox(uiText(s, str::TipsShowAtStartup), this);
    chkStartup_->setObjectName(QStringLiteral("chkStartup"));
    buttons->addWidget(chkStartup_);
    buttons->addStretch();
    auto* previous = new QPushButton(uiText(s, str::TipsPrevious), this);
    previous->setObjectName(QStringLiteral("btnPrevious"));
    auto* next = new QPushButton(uiText(s, str::TipsNext), this);
    next->setObjectName(QStringLiteral("btnNext"));
    auto* close = new QPushButton(uiText(s, str::TipsClose), this);
    close->setObjectName(QStringLiteral("btnClose"));
    // Enter and Esc both close.
    close->setDefault(true);
    // Previous and Next never become the default button, so Enter closes the dialog even when one
    // of them has focus.
    for (QPushButton* b : {previous, next}) b->setAutoDefault(false);
    for (QPushButton* b : {previous, next, close}) buttons->addWidget(b);
    layout->addLayout(buttons);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(next, &QPushButton::clicked, this, &TfrmTips::nextTip);
    connect(previous, &QPushButton::clicked, this, &TfrmTips::previousTip);
    // Close goes through reject, which, like Esc, ends in done, where the state is saved.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    const IniFile ini(configPath(s));
    // A missing key reads as 0, so the first opening shows page 1, not page 0. A stored -1, or
    // kTipCount-1 and above, gives page 0.
    const int last = ini.readInteger(kPreferenceSection, "Tips_Num", 0);
    // Each opening shows the tip after the one shown last; past the last one the first.
    const int page = last >= 0 && last + 1 < kTipCount ? last + 1 : 0;
    Notebook1_->setCurrentIndex(page);
    // The box is ticked only when the stored value starts with 'Y'.
    chkStartup_->setChecked(ini.readString(kPreferenceSection, "Tips_StartUp", "N").starts_with('Y'));
}

int TfrmTips::tipShown() const { return Notebook1_->currentIndex(); }

void TfrmTips::nextTip() {
    // From the last page, Next wraps to page 0.
    Notebook1_->setCurrentIndex((tipShown() + 1) % kTipCount);
    repaint();
}

void TfrmTips::previousTip() {
    // Adding kTipCount before subtracting keeps the value non-negative: from page 0, Previous goes
    // to page kTipCount-1.
    Notebook1_->setCurrentIndex((tipShown() + kTipCount - 1) % kTipCount);
    repaint();
}

void TfrmTips::done(int result) {
    // The dialog hides before the other windows are repainted, so they redraw without it on top;
    // the repaint callback may be left unset.
    hide();
    if (repaintWindows) repaintWindows();
    // The page shown last and the checkbox are written in one call on every way of closing. The
    // next opening then starts from the following tip.
    IniFile(configPath(state_.settings))
        .writeStrings(kPreferenceSection, {{"Tips_Num", std::to_string(tipShown())},
                                           {"Tips_StartUp", chkStartup_->isChecked() ? "Y" : "N"}});
    QDialog::done(result);
}

}  // namespace tarvelle
