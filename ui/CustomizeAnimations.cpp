// The options dialog's pages of motion and sound: card speed and animations
// with their preview, the winning animation, and the sound switches.
#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "table/BitmapAnimated.h"
#include "table/ResourceLibrary.h"
#include "ui/Customize.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Which preview showAnimationPreview draws: the first two pick a still picture for the label, and
// the third swaps the label for the two animation controls.
enum PreviewOf { ShadowPreview = 0, IrregularPreview = 1, AnimatedPreview = 2 };

// The word that no sound carries: playing it stops the sound in progress.
constexpr std::string_view kStopWord = "_t1dz";

// Item data role of the sound tree: an event's node holds its index in kSoundEvents, and a group
// heading holds its caption offset negated.
constexpr int kEventRole = Qt::UserRole;

// Makes an unparented check box with a lookup name; the layout that receives it puts it on the
// page.
QCheckBox* checkBox(const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Builds an animation control as a child of the preview group at a fixed place, (15, 40), 160 by
// 80. It plays `frames` frames of the strip at the given interval, with pure red drawn as
// transparent.
C_TBitmapAnimated* animated(QWidget* parent, const char* name, const QImage& strip, int frames, int interval) {
    auto* control = new C_TBitmapAnimated(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->resize(160, 80);
    control->setBitMap(strip);
    control->setFrameCount(frames);
    control->setInterval(interval);
    control->setTransparentColor(QColor(255, 0, 0));
    control->move(15, 40);
    return control;
}

}  // namespace

// --- Animations ----------------------------------------------------------------------

QWidget* TfrmCustomize::buildAnimationsPage() {
    // Caption lookup by string offset through the current settings, used for every text on the
    // page.
    const auto t = [this](int offset) { return uiText(state_.settings, offset); };
    auto* page = new QWidget;

    auto* cards = new QGroupBox(t(str::CardsGroup));
    auto* cardsLayout = new QVBoxLayout(cards);
    auto* speedLabel = new QLabel(t(str::CardSpeed));
    trbSpeed_ = new QSlider(Qt::Horizontal);
    trbSpeed_->setObjectName(QStringLiteral("trbSpeed"));
    // There are five positions, and each change is turned into speed_ through speedOfPosition at
    // once, so speed_ follows the slider while the dialog is open.
    trbSpeed_->setRange(1, 5);
    trbSpeed_->setPageStep(1);
    trbSpeed_->setTickPosition(QSlider::TicksBelow);
    trbSpeed_->setTickInterval(1);
    speedLabel->setBuddy(trbSpeed_);
    connect(trbSpeed_, &QSlider::valueChanged, this, [this](int position) { speed_ = speedOfPosition(position); });
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(new QLabel(t(str::Slow)));
    speedRow->addWidget(trbSpeed_, 1);
    speedRow->addWidget(new QLabel(t(str::Fast)));
    cardsLayout->addWidget(speedLabel);
    cardsLayout->addLayout(speedRow);
    chkAutomaticFaceUp_ = checkBox(t(str::AutomaticFaceUp), "chkAutomaticFaceUp");
    chkRedealAnimation_ = checkBox(t(str::RedealAnimation), "chkRedealAnimation");
    chkDealAnimation_ = checkBox(t(str::DealAnimation), "chkDealAnimation");
    chkShadowed_ = checkBox(t(str::Shadowed), "chkShadowed");
    chkIrregularPiles_ = checkBox(t(str::IrregularPiles), "chkIrregularPiles");
    chkAnimated_ = checkBox(t(str::Animated), "chkAnimated");
    for (QCheckBox* box : {chkAutomaticFaceUp_, chkRedealAnimation_, chkDealAnimation_, chkShadowed_,
                           chkIrregularPiles_, chkAnimated_})
        cardsLayout->addWidget(box);
    // Only these three boxes have a preview; each is paired with the kind that
    // showAnimationPreview draws for it.
    const std::pair<QCheckBox*, int> previewed[] = {
        {chkShadowed_, ShadowPreview}, {chkIrregularPiles_, IrregularPreview}, {chkAnimated_, AnimatedPreview}};
    // Focus, through eventFilter, shows a box's preview when the box is reached, and toggling
    // redraws it so the picture follows the new checked state.
    for (auto [box, which] : previewed) {
        box->installEventFilter(this);
        connect(box, &QCheckBox::toggled, this, [this, which] { showAnimationPreview(which); });
    }

    auto* preview = new QGroupBox(t(str::PreviewGroup));
    preview->setObjectName(QStringLiteral("pnlPreview"));
    // Its children are placed by fixed geometry rather than by a layout, so this size must hold
    // the 174 by 130 label and the animation controls.
    preview->setFixedSize(190, 160);
    imgPreview_ = new QLabel(preview);
    imgPreview_->setObjectName(QStringLiteral("imgPreview"));
    imgPreview_->setGeometry(8, 22, 174, 130);
    imgPreview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Twelve frames at an interval of 100, set to frame 11 before it is ever played.
    animatedYes_ = animated(preview, "Animated_Yes", library_.bitmap("ANIMATED_YES"), 12, 100);
    animatedYes_->setFrame(11);
    // Two frames at an interval of 500, playing from the start but hidden until
    // showAnimationPreview shows it.
    animatedNo_ = animated(preview, "Animated_No", library_.bitmap("ANIMATED_NO"), 2, 500);
    animatedNo_->setPlay(true);
    animatedNo_->hide();

    auto* winning = new QGroupBox(t(str::WinningGroup));
    auto* winningLayout = new QGridLayout(winning);
    auto* animationLabel = new QLabel(t(str::WinningLabel));
    cboWinningAnim_ = new QComboBox;
    cboWinningAnim_->setObjectName(QStringLiteral("cboWinningAnim"));
    // The order matters: the random entry first, then each pattern, then the no-animation entry
    // last. winningAnimationChosen recognises that last entry by comparing its text with
    // kNoAnimation.
    cboWinningAnim_->addItem(QString::fromLatin1(kRandomAnimation.data(), static_cast<int>(kRandomAnimation.size())));
    for (std::string_view name : kWinningPatterns)
        cboWinningAnim_->addItem(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    cboWinningAnim_->addItem(QString::fromLatin1(kNoAnimation.data(), static_cast<int>(kNoAnimation.size())));
    animationLabel->setBuddy(cboWinningAnim_);
    auto* timeLabel = new QLabel(t(str::WinningTime));
    edtWinningTime_ = new QSpinBox;
    edtWinningTime_->setObjectName(QStringLiteral("edtWinningTime"));
    // Up to 990 seconds; the range allows 0 only for it to be replaced below.
    edtWinningTime_->setRange(0, 990);
    timeLabel->setBuddy(edtWinningTime_);
    // No animation lasts no time: a 0 typed in becomes ten seconds.
    connect(edtWinningTime_, &QSpinBox::valueChanged, this, [this](int seconds) {
        // setValue emits valueChanged again with 10, which this check lets pass, so there is no
        // loop.
        if (seconds == 0) edtWinningTime_->setValue(10);
    });
    btnPreview_ = new QPushButton(t(str::PreviewButton));
    btnPreview_->setObjectName(QStringLiteral("btnPreview"));
    // Not auto-default, so focusing it never makes it the button that Enter presses in the dialog.
    btnPreview_->setAutoDefault(false);
    connect(btnPreview_, &QPushButton::clicked, this, [this] {
        // The flag is set before done, so anything reading the dialog's result can tell this
        // Rejected close from a plain cancel.
        previewRequested_ = true;
        done(QDialog::Rejected);
    });
    // Connected only after the items are added: adding the first item to the empty box moves the
    // current index from -1 to 0, which would otherwise call winningAnimationChosen mid-build.
    connect(cboWinningAnim_, &QComboBox::currentIndexChanged, this, &TfrmCustomize::winningAnimationChosen);
    winningLayout->addWidget(animationLabel, 0, 0);
    winningLayout->addWidget(cboWinningAnim_, 0, 1, 1, 2);
    winningLayout->addWidget(timeLabel, 1, 0);
    winningLayout->addWidget(edtWinningTime_, 1, 1);
    winningLayout->addWidget(new QLabel(t(str::Seconds)), 1, 2);
    // The preview button spans both rows in column 3, centred between them.
    winningLayout->addWidget(btnPreview_, 0, 3, 2, 1, Qt::AlignVCenter);

    auto* grid = new QGridLayout(page);
    grid->addWidget(cards, 0, 0);
    grid->addWidget(preview, 0, 1, Qt::AlignTop);
    grid->addWidget(winning, 1, 0, 1, 2);
    // Spare height goes to an empty third row, keeping both groups at the top.
    grid->setRowStretch(2, 1);
    return page;
}

// The dialog's shared filter: the background tree (installed on the Backgrounds page) and the
// three previewed check boxes send their events here.
bool TfrmCustomize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == trvBackGround_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteBackground();
        // The Delete key is consumed so the tree does not also handle it.
        return true;
    }
    // Focus alone shows the preview, so tabbing onto a box previews it without changing it.
    if (event->type() == QEvent::FocusIn) {
        if (watched == chkShadowed_) showAnimationPreview(ShadowPreview);
        else if (watched == chkIrregularPiles_) showAnimationPreview(IrregularPreview);
        else if (watched == chkAnimated_) showAnimationPreview(AnimatedPreview);
    }
    // Every other event goes on to QDialog unchanged.
    return QDialog::eventFilter(watched, event);
}

// Example: with ShadowPreview and chkShadowed_ checked, both animations are hidden and stopped and
// the label shows CARD_WITH_SHADOW. With AnimatedPreview and chkAnimated_ unchecked, only the
// two-frame control is shown and played.
void TfrmCustomize::showAnimationPreview(int which) {
    const bool animation = which == AnimatedPreview;
    const bool moving = animation && chkAnimated_->isChecked();
    animatedYes_->setVisible(moving);
    animatedYes_->setPlay(moving);
    animatedNo_->setVisible(animation && !moving);
    animatedNo_->setPlay(animation && !moving);
    imgPreview_->setVisible(!animation);
    // The label keeps its last picture while hidden; it is replaced only when a still preview is
    // drawn.
    if (animation) return;
    const char* name = which == ShadowPreview
                           ? (chkShadowed_->isChecked() ? "CARD_WITH_SHADOW" : "CARD_WITHOUT_SHADOW")
                           : (chkIrregularPiles_->isChecked() ? "CARD_IRR_PILES_YES" : "CARD_IRR_PILES_NO");
    imgPreview_->setPixmap(QPixmap::fromImage(library_.bitmap(name)));
    // The resource name of the shown picture is kept on the label's "picture" property.
    imgPreview_->setProperty("picture", QString::fromLatin1(name));
}

// Runs on each change of the winning animation. Choosing the no-animation entry disables the
// preview button and the time; any other entry enables them.
void TfrmCustomize::winningAnimationChosen() {
    const bool none = cboWinningAnim_->currentText() ==
                      QString::fromLatin1(kNoAnimation.data(), static_cast<int>(kNoAnimation.size()));
    btnPreview_->setEnabled(!none);
    edtWinningTime_->setEnabled(!none);
}

// --- Sounds --------------------------------------------------------------------------

QWidget* TfrmCustomize::buildSoundsPage() {
    const auto t = [this](int offset) { return uiText(state_.settings, offset); };
    auto* page = new QWidget;
    // Despite its name, checked means all sounds off: soundSwitchesChanged, soundSelected and
    // setSelectedSound all read isChecked as silent.
    chkSoundsEnabled_ = checkBox(t(str::DisableAllSounds), "chkSoundsEnabled");
    auto* eventsLabel = new QLabel(t(str::SoundEvents));
    trvSounds_ = new QTreeWidget;
    trvSounds_->setObjectName(QStringLiteral("trvSounds"));
    trvSounds_->setHeaderHidden(true);
    eventsLabel->setBuddy(trvSounds_);
    // The heading in use. kSoundEvents is walked in order, and a new heading is made whenever an
    // event's group differs from the previous one, so the events of one group must be consecutive
    // or their group appears twice.
    QTreeWidgetItem* group = nullptr;
    for (size_t i = 0; i < kSoundEvents.size(); ++i) {
        const SoundEvent& e = kSoundEvents[i];
        if (!group || group->data(0, kEventRole).toInt() != -e.group) {
            group = new QTreeWidgetItem(trvSounds_, QStringList(t(e.group)));
            group->setData(0, kEventRole, -e.group);
            group->setExpanded(true);
        }
        // Event numbers count from 1, so number 3 takes the caption at SoundEvent1 + 2.
        auto* item = new QTreeWidgetItem(group, QStringList(t(str::SoundEvent1 + e.number - 1)));
        // The index i, not the number, is what selectedSound returns and what indexes both sounds_
        // and kSoundEvents.
        item->setData(0, kEventRole, static_cast<int>(i));
    }
    trvSounds_->expandAll();

    // The icon of a switched-on event, drawn on green as its transparent colour.
    const QImage on = library_.bitmap("SOUND_ENABLED");
    // Without the bitmap, soundOnIcon_ is left untouched.
    if (!on.isNull()) {
        QPixmap icon = QPixmap::fromImage(on);
        icon.setMask(QBitmap::fromImage(on.createMaskFromColor(qRgb(0, 128, 0), Qt::MaskInColor)));
        soundOnIcon_ = QIcon(icon);
    }
    // Switched-off events keep an empty space of the icon's size, so the captions stay in line.
    trvSounds_->setIconSize(QSize(16, 16));

    btnEnableSound_ = new QPushButton(t(str::EnableSound));
    btnEnableSound_->setObjectName(QStringLiteral("btnEnableSound"));
    btnDisableSound_ = new QPushButton(t(str::DisableSound));
    btnDisableSound_->setObjectName(QStringLiteral("btnDisableSound"));
    btnPlaySound_ = new QPushButton(style()->standardIcon(QStyle::SP_MediaPlay), t(str::PlaySoundButton));
    btnPlaySound_->setObjectName(QStringLiteral("btnPlaySound"));
    btnPlaySound_->setToolTip(t(str::PlaySoundHint));
    btnStopSound_ = new QPushButton(style()->standardIcon(QStyle::SP_MediaStop), t(str::StopSoundButton));
    btnStopSound_->setObjectName(QStringLiteral("btnStopSound"));
    btnStopSound_->setToolTip(t(str::StopSoundHint));
    // Not auto-default, so Enter never presses one of these.
    for (QPushButton* b : {btnEnableSound_, btnDisableSound_, btnPlaySound_, btnStopSound_}) b->setAutoDefault(false);

    // Switching all sounds on or off redraws every icon and button state.
    connect(chkSoundsEnabled_, &QCheckBox::toggled, this, &TfrmCustomize::soundSwitchesChanged);
    connect(trvSounds_, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::soundSelected);
    connect(trvSounds_, &QTreeWidget::itemDoubleClicked, this, [this] {
        // A double-click flips the selected event's switch; on a heading, selectedSound gives -1
        // and nothing changes.
        if (const int i = selectedSound(); i >= 0) setSelectedSound(!sounds_[static_cast<size_t>(i)]);
    });
    connect(btnEnableSound_, &QPushButton::clicked, this, [this] { setSelectedSound(true); });
    connect(btnDisableSound_, &QPushButton::clicked, this, [this] { setSelectedSound(false); });
    connect(btnPlaySound_, &QPushButton::clicked, this, [this] {
        // The playSound hook may be unset, in which case the button does nothing; otherwise the
        // hook gets the event's previewWord.
        if (const int i = selectedSound(); i >= 0 && playSound) playSound(kSoundEvents[static_cast<size_t>(i)].previewWord);
    });
    connect(btnStopSound_, &QPushButton::clicked, this, [this] {
        // Stop sends kStopWord through the same hook.
        if (playSound) playSound(kStopWord);
    });

    auto* grid = new QGridLayout(page);
    grid->addWidget(chkSoundsEnabled_, 0, 0, 1, 2);
    grid->addWidget(eventsLabel, 1, 0);
    // The tree spans rows 2 and 3 beside the button column.
    grid->addWidget(trvSounds_, 2, 0, 2, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnEnableSound_, btnDisableSound_}) buttons->addWidget(b);
    buttons->addSpacing(12);
    auto* playRow = new QHBoxLayout;
    playRow->addWidget(btnPlaySound_);
    playRow->addWidget(btnStopSound_);
    buttons->addLayout(playRow);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1);
    grid->setColumnStretch(0, 1);
    return page;
}

// Returns -1 when nothing is current or the current item is a group heading, which has no parent;
// otherwise it returns the kSoundEvents index stored on the item.
int TfrmCustomize::selectedSound() const {
    const QTreeWidgetItem* item = trvSounds_->currentItem();
    return item && item->parent() ? item->data(0, kEventRole).toInt() : -1;
}

// Reads the display, not sounds_: true only when the leaf with this index carries a non-null icon.
// It is therefore false while silent and for an index not in the tree.
bool TfrmCustomize::soundIconOn(int index) const {
    for (QTreeWidgetItemIterator it(trvSounds_); *it; ++it)
        if ((*it)->parent() && (*it)->data(0, kEventRole).toInt() == index) return !(*it)->icon(0).isNull();
    return false;
}

// Redraws the sound tree from sounds_. While silent, the tree is disabled and every icon cleared;
// otherwise each event shows soundOnIcon_ when its switch is on. sounds_ must have a slot for each
// index stored on a leaf.
void TfrmCustomize::soundSwitchesChanged() {
    const bool silent = chkSoundsEnabled_->isChecked();
    trvSounds_->setEnabled(!silent);
    for (QTreeWidgetItemIterator it(trvSounds_); *it; ++it) {
        // Headings carry a negated value, not an index, and are skipped.
        if (!(*it)->parent()) continue;
        const bool on = sounds_[static_cast<size_t>((*it)->data(0, kEventRole).toInt())];
        (*it)->setIcon(0, !silent && on ? soundOnIcon_ : QIcon());
    }
    // Button states depend on the same switches, so they are refreshed afterwards.
    soundSelected();
}

// Example: with sounds on and a selected event whose switch is on, Disable and Play are enabled
// and Enable is disabled. Stop stays enabled even with no selection, as long as sounds are not all
// off.
void TfrmCustomize::soundSelected() {
    const bool silent = chkSoundsEnabled_->isChecked();
    const int i = selectedSound();
    const bool on = i >= 0 && sounds_[static_cast<size_t>(i)];
    btnEnableSound_->setEnabled(!silent && i >= 0 && !on);
    btnDisableSound_->setEnabled(!silent && i >= 0 && on);
    btnPlaySound_->setEnabled(!silent && i >= 0);
    btnStopSound_->setEnabled(!silent);
}

// Ignored when no event is selected or while all sounds are off; otherwise it stores the switch
// and redraws the whole tree and the buttons.
void TfrmCustomize::setSelectedSound(bool on) {
    const int i = selectedSound();
    if (i < 0 || chkSoundsEnabled_->isChecked()) return;
    sounds_[static_cast<size_t>(i)] = on;
    soundSwitchesChanged();
}

}  // namespace tarvelle
