// The options dialog (TfrmCustomize, "Customize"): toolbar, panels, pointer and
// clicks, card set, card back, background, animations, winning animation and
// sounds. Its choices are staged until OK writes them to CFG.DAT and the
// settings record; Apply shows the looks on the table first, and every other
// way of closing puts back the looks the table had.
#pragma once

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/EngineState.h"
#include "table/Backgrounds.h"
#include "table/LibraryPictures.h"
#include "table/WinningAnimation.h"
#include "ui/OptionValues.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvelle {

class C_TBitmapAnimated;
class CardSample;
class PointerShapes;
class ResourceLibrary;
class TablePreview;

class TfrmCustomize : public QDialog {
    Q_OBJECT
public:
    enum Page { General = 0, Cards, Decks, Backgrounds, Animations, Sounds };

    // Loads the controls from the settings record and CFG.DAT and takes a copy
    // of the table's looks, from which closing without OK restores them.
    TfrmCustomize(EngineState& state, const ResourceLibrary& library, const PointerShapes& shapes, Page page,
                  QWidget* parent = nullptr);
    ~TfrmCustomize() override;

    // --- What the caller's loop asks -----------------------------------------------
    // The dialog closed by "Pre&view": the caller plays previewChoice() at
    // previewSpeed(), then shows the dialog again as it was.
    bool previewRequested() const { return previewRequested_; }
    void clearPreviewRequest() { previewRequested_ = false; }
    WinningAnimationChoice previewChoice() const;
    int previewSpeed() const;

    // The values the controls stage now.
    OptionValues values() const;

    // --- What the dialog asks of the program -----------------------------------------
    // Reloads the card pictures and draws the table with the record's looks.
    std::function<void()> redrawTable;
    std::function<void(int topic)> showHelp;
    // Plays a sound word whatever the switches say (the sound page's preview).
    std::function<void(std::string_view word)> playSound;
    // The colour and picture dialogs; tests answer them without a person.
    std::function<std::optional<QColor>(const QColor& current)> chooseColour;
    std::function<QString(const QString& folder)> choosePicture;

    // --- The buttons ---------------------------------------------------------------
    void apply();
    void accept() override;
    void done(int result) override;

    // --- For the tests: the pieces a player looks at ---------------------------------
    QTabWidget* pages() const { return pages_; }
    CardSample* cardSample(int index) const { return samples_[static_cast<size_t>(index)]; }
    TablePreview* cardsPreview() const { return cardsPreview_; }
    TablePreview* backPreview() const { return backPreview_; }
    TablePreview* backgroundPreview() const { return backgroundPreview_; }
    QTreeWidget* backTree() const { return trvCardBack_; }
    QTreeWidget* backgroundTree() const { return trvBackGround_; }
    QTreeWidget* soundTree() const { return trvSounds_; }
    QLabel* animationPicture() const { return imgPreview_; }
    C_TBitmapAnimated* animatedYes() const { return animatedYes_; }
    C_TBitmapAnimated* animatedNo() const { return animatedNo_; }
    QMenu* backgroundMenu() const { return popBackground_; }
    // Whether the icon of the event (by its index in kSoundEvents) shows it switched on.
    bool soundIconOn(int index) const;

protected:
    // Entering the check boxes of the animations page turns the preview to
    // them; the Delete key deletes the player's picture chosen in the tree.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pages, each built and loaded in the file of its part of the dialog.
    QWidget* buildGeneralPage();
    QWidget* buildCardsPage();
    QWidget* buildDecksPage();
    QWidget* buildBackgroundsPage();
    QWidget* buildAnimationsPage();
    QWidget* buildSoundsPage();
    void loadControls(const OptionValues& values);

    // General
    void choosePointer();
    void openAdvanced();
    void clearValues();
    // Cards and decks
    void chooseCardSet(int index);
    void showCardsSample();
    void selectBack(int back);
    void backSelected();
    // Backgrounds
    void fillBackgroundTree();
    void fillCustomizedFolder();
    void selectBackground(const BackgroundNode& node);
    BackgroundNode backgroundNodeOf(const QTreeWidgetItem* item) const;
    void backgroundSelected();
    void showBackgroundSample();
    QImage customizedPicture() const;
    void chooseCustomColour();
    void addBackground();
    void deleteBackground();
    Background sampleBackground() const;
    // Animations and sounds
    void showAnimationPreview(int which);
    void winningAnimationChosen();
    void soundSwitchesChanged();
    void soundSelected();
    void setSelectedSound(bool on);
    int selectedSound() const;

    EngineState& state_;
    const ResourceLibrary& library_;
    LibraryPictures pictures_;
    const PointerShapes& shapes_;
    const TableLooks looks_;
    bool previewRequested_ = false;
    bool okPressed_ = false;
    bool manyColours_ = true;

    // Staged values without a control of their own.
    int cursor_ = 10;
    std::string cardSet_ = "001";
    std::string cardSize_ = "B";
    int backCard_ = 11;
    int speed_ = 10;
    std::int32_t customColour_ = 0;
    std::array<bool, 19> sounds_{};
    AdvancedOptions advanced_;

    QTabWidget* pages_ = nullptr;
    // General
    QCheckBox *chkTBLargeIcons_, *chkTBFlatBtn_, *chkShowTime_, *chkShowScore_, *chkShowToolTips_,
        *chkVertScrollBar_, *chkPilesSize_, *chkMainPopupMenu_, *chkRightFoundations_, *chkRightTableaus_,
        *chkDoubleFoundations_, *chkDoubleTableaus_, *chkScaleToWindow_;
    // Cards and decks
    std::array<CardSample*, 6> samples_{};
    TablePreview* cardsPreview_ = nullptr;
    QCheckBox* chkRandomCard_ = nullptr;
    QTreeWidget* trvCardBack_ = nullptr;
    QLabel* lblCardBack_ = nullptr;
    TablePreview* backPreview_ = nullptr;
    QCheckBox* chkRandomDeck_ = nullptr;
    // Backgrounds
    QTreeWidget* trvBackGround_ = nullptr;
    QTreeWidgetItem* customizedFolder_ = nullptr;
    QLabel* lblBackground_ = nullptr;
    TablePreview* backgroundPreview_ = nullptr;
    QPushButton* btnColors_ = nullptr;
    QCheckBox* chkFadeBackground_ = nullptr;
    QCheckBox* chkRandomBackground_ = nullptr;
    QMenu* popBackground_ = nullptr;
    // Animations
    QSlider* trbSpeed_ = nullptr;
    QCheckBox *chkAutomaticFaceUp_, *chkRedealAnimation_, *chkDealAnimation_, *chkShadowed_,
        *chkIrregularPiles_, *chkAnimated_;
    QLabel* imgPreview_ = nullptr;
    C_TBitmapAnimated* animatedYes_ = nullptr;
    C_TBitmapAnimated* animatedNo_ = nullptr;
    QComboBox* cboWinningAnim_ = nullptr;
    QSpinBox* edtWinningTime_ = nullptr;
    QPushButton* btnPreview_ = nullptr;
    // Sounds
    QCheckBox* chkSoundsEnabled_ = nullptr;
    QTreeWidget* trvSounds_ = nullptr;
    QPushButton *btnEnableSound_, *btnDisableSound_, *btnPlaySound_, *btnStopSound_;
    QIcon soundOnIcon_;
};

}  // namespace tarvelle
