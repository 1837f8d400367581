// The options dialog (TfrmCustomize): its pages and buttons, what it stages,
// and what OK, Apply and the other ways of closing do with it.
#include "ui/Customize.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/Configuration.h"
#include "platform/IniFile.h"
#include "ui/TablePreview.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {
// This is the help topic that the Help button passes to showHelp.
constexpr int kCustomizeTopic = 1014;
}  // namespace

TfrmCustomize::TfrmCustomize(EngineState& state, const ResourceLibrary& library, const PointerShapes& shapes,
                             Page page, QWidget* parent)
    : QDialog(parent),
      state_(state),
      library_(library),
      pictures_(library),
      shapes_(shapes),
      looks_(TableLooks::of(state.settings)) {
    // The wait cursor spans building the six pages and loading them, and it is restored at the end
    // of the constructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setObjectName(QStringLiteral("frmCustomize"));
    setWindowTitle(uiText(state_.settings, str::CustomizeCaption));
    manyColours_ = screenHasManyColours(state_.host.screen());
    const auto t = [this](int offset) { return uiText(state_.settings, offset); };

    pages_ = new QTabWidget;
    pages_->setObjectName(QStringLiteral("pgcCustomize"));
    // The tabs are added in the order of the Page enum, General 0 to Sounds 5, because
    // setCurrentIndex(page) below uses the enum as the tab index.
    pages_->addTab(buildGeneralPage(), t(str::PageGeneral));
    pages_->addTab(buildCardsPage(), t(str::PageCards));
    pages_->addTab(buildDecksPage(), t(str::PageDecks));
    pages_->addTab(buildBackgroundsPage(), t(str::PageBackgrounds));
    pages_->addTab(buildAnimationsPage(), t(str::PageAnimations));
    pages_->addTab(buildSoundsPage(), t(str::PageSounds));

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(t(str::Ok), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    buttons->addButton(t(str::Cancel), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* applyButton = buttons->addButton(t(str::ApplyButton), QDialogButtonBox::ApplyRole);
    applyButton->setObjectName(QStringLiteral("btnApply"));
    QPushButton* help = buttons->addButton(t(str::HelpButton), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    // Accepted goes to the overridden accept, which writes the options; rejected (Cancel or
    // Escape) ends in done() without OK, which restores the looks.
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmCustomize::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmCustomize::reject);
    // Apply has ApplyRole, which does not close the dialog, so it is wired straight to apply().
    connect(applyButton, &QPushButton::clicked, this, &TfrmCustomize::apply);
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp) showHelp(kCustomizeTopic);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);

    // Loading needs every page built first, since it sets controls on all of them.
    loadControls(readOptions(state_.settings));
    pages_->setCurrentIndex(page);
    QApplication::restoreOverrideCursor();
}

TfrmCustomize::~TfrmCustomize() = default;

void TfrmCustomize::loadControls(const OptionValues& v) {
    // The values with no control of their own are staged in members, and values() copies them back
    // unchanged.
    cursor_ = v.cursor;
    cardSet_ = v.cardSet;
    cardSize_ = v.cardSize;
    backCard_ = v.backCard;
    speed_ = v.speed;
    customColour_ = v.customColour;
    sounds_ = v.sounds;
    advanced_ = v.advanced;

    chkTBLargeIcons_->setChecked(v.toolBarLarge);
    chkTBFlatBtn_->setChecked(v.toolBarFlat);
    chkShowTime_->setChecked(v.showTime);
    chkShowScore_->setChecked(v.showScore);
    chkShowToolTips_->setChecked(v.showToolTips);
    chkVertScrollBar_->setChecked(v.vertScrollBar);
    chkPilesSize_->setChecked(v.pilesSize);
    chkMainPopupMenu_->setChecked(v.mainPopupMenu);
    chkScaleToWindow_->setChecked(v.scaleToWindow);
    chkRightFoundations_->setChecked(v.rightToFoundations);
    chkRightTableaus_->setChecked(v.rightToTableaus);
    chkDoubleFoundations_->setChecked(v.doubleToFoundations);
    chkDoubleTableaus_->setChecked(v.doubleToTableaus);

    // The sample of the set in use is marked: the medium cards have a sample of their own.
    const int sample = v.cardSet == "003" && v.cardSize == "M" ? 5
                       : v.cardSize == "B" && v.cardSet >= "001" && v.cardSet <= "005"
                           ? std::stoi(v.cardSet) - 1
                           : -1;
    if (sample >= 0) samples_[static_cast<size_t>(sample)]->setChecked(true);
    chkRandomCard_->setChecked(v.randomCard);
    chkRandomDeck_->setChecked(v.randomDeck);
    chkFadeBackground_->setChecked(v.fade);
    chkRandomBackground_->setChecked(v.randomBackground);
    selectBackground(v.background);
    selectBack(v.backCard);

    {
        // A stored speed of no position keeps its value until the track bar is moved.
        const QSignalBlocker quiet(trbSpeed_);
        trbSpeed_->setValue(positionOfSpeed(v.speed));
    }
    chkAutomaticFaceUp_->setChecked(v.automaticFaceUp);
    chkRedealAnimation_->setChecked(v.redealAnimation);
    chkDealAnimation_->setChecked(v.dealAnimation);
    chkShadowed_->setChecked(v.shadowed);
    chkIrregularPiles_->setChecked(v.irregularPiles);
    chkAnimated_->setChecked(v.animated);
    showAnimationPreview(2);
    // An animation name not in the list falls back to the first entry.
    const int animation = cboWinningAnim_->findText(QString::fromStdString(v.winningAnimation));
    cboWinningAnim_->setCurrentIndex(animation >= 0 ? animation : 0);
    // A time that is not a number reads as 0 through atoi.
    edtWinningTime_->setValue(std::atoi(v.winningTime.c_str()));
    // This is called after the combo and spin box are set, so the controls that depend on the
    // chosen animation match the loaded values.
    winningAnimationChosen();

    // The box is checked when sounds are off; values() inverts it back the same way.
    chkSoundsEnabled_->setChecked(!v.soundsEnabled);
    // This is called after the box is set so the sound controls follow the loaded switch.
    soundSwitchesChanged();
}

OptionValues TfrmCustomize::values() const {
    OptionValues v;
    v.toolBarLarge = chkTBLargeIcons_->isChecked();
    v.toolBarFlat = chkTBFlatBtn_->isChecked();
    v.showTime = chkShowTime_->isChecked();
    v.showScore = chkShowScore_->isChecked();
    v.showToolTips = chkShowToolTips_->isChecked();
    v.vertScrollBar = chkVertScrollBar_->isChecked();
    v.pilesSize = chkPilesSize_->isChecked();
    v.mainPopupMenu = chkMainPopupMenu_->isChecked();
    v.scaleToWindow = chkScaleToWindow_->isChecked();
    v.rightToFoundations = chkRightFoundations_->isChecked();
    v.rightToTableaus = chkRightTableaus_->isChecked();
    v.doubleToFoundations = chkDoubleFoundations_->isChecked();
    v.doubleToTableaus = chkDoubleTableaus_->isChecked();
    v.cursor = cursor_;
    v.cardSet = cardSet_;
    v.cardSize = cardSize_;
    v.randomCard = chkRandomCard_->isChecked();
    v.backCard = backCard_;
    v.randomDeck = chkRandomDeck_->isChecked();
    v.background = backgroundNodeOf(trvBackGround_->currentItem());
    v.customColour = customColour_;
    v.fade = chkFadeBackground_->isChecked();
    v.randomBackground = chkRandomBackground_->isChecked();
    v.speed = speed_;
    v.automaticFaceUp = chkAutomaticFaceUp_->isChecked();
    v.redealAnimation = chkRedealAnimation_->isChecked();
    v.dealAnimation = chkDealAnimation_->isChecked();
    v.shadowed = chkShadowed_->isChecked();
    v.irregularPiles = chkIrregularPiles_->isChecked();
    v.animated = chkAnimated_->isChecked();
    v.winningAnimation = cboWinningAnim_->currentText().toStdString();
    // cleanText is the spin box text without prefix or suffix, kept as a string like the stored
    // value.
    v.winningTime = edtWinningTime_->cleanText().toStdString();
    v.soundsEnabled = !chkSoundsEnabled_->isChecked();
    v.sounds = sounds_;
    v.advanced = advanced_;
    return v;
}

WinningAnimationChoice TfrmCustomize::previewChoice() const {
    return {cboWinningAnim_->currentText().toStdString(), edtWinningTime_->value()};
}

int TfrmCustomize::previewSpeed() const { return speed_; }

void TfrmCustomize::apply() {
    const OptionValues v = values();
    // Apply changes only the settings record's looks; CFG.DAT is written by OK.
    putLooks(state_.settings, v);
    // The table paints a picture of the player from the path in CFG.DAT: it
    // lies there while the table is drawn, and the file keeps the old one.
    const BackgroundValues b = backgroundValuesOf(v.background, v.customColour);
    IniFile ini(configPath(state_.settings));
    // The key's current value, empty when it is absent, is kept so the file can be put back after
    // the redraw.
    const std::string before = ini.readString(kPreferenceSection, "Customized_Background", "");
    if (b.customized) ini.writeString(kPreferenceSection, "Customized_Background", b.customizedPath);
    if (redrawTable) redrawTable();
    // The old value is written back only if a customized path was written above; when the key was
    // missing before, it is now left empty.
    if (b.customized) ini.writeString(kPreferenceSection, "Customized_Background", before);
}

void TfrmCustomize::accept() {
    const OptionValues v = values();
    writeOptions(state_.settings, v);
    // A shadowed table uses a depth of 9, and 0 turns shadows off.
    state_.shadowDepth = v.shadowed ? 9 : 0;
    // This is set before QDialog::accept, because accept goes through done(), which reads it to
    // decide whether to restore the looks.
    okPressed_ = true;
    QDialog::accept();
}

void TfrmCustomize::done(int result) {
    // Without OK the table takes back the looks it had, undoing an Apply.
    if (!okPressed_) looks_.putInto(state_.settings);
    QDialog::done(result);
    // The table is redrawn after the dialog closes on both paths, showing either the new options
    // or the restored looks.
    if (redrawTable) redrawTable();
}

}  // namespace tarvelle
