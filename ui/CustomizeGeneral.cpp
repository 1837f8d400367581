// The options dialog's General page: toolbar, panels, clicks, the pointer,
// the clearing of the records and the advanced options.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "records/windows/ClearValuesWindow.h"
#include "ui/Customize.h"
#include "ui/OptionsAdvanced.h"
#include "ui/Pointers.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {
// Help topic number passed on with the advanced dialog's help request.
constexpr int kAdvancedTopic = 1015;

// Unparented check box with a lookup name; its group's layout puts it in place.
QCheckBox* checkBox(const QString& caption, const char* name) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Group box whose vertical layout stacks the controls in the order given.
QGroupBox* group(const QString& title, std::initializer_list<QWidget*> controls) {
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* w : controls) layout->addWidget(w);
    return box;
}
}  // namespace

QWidget* TfrmCustomize::buildGeneralPage() {
    const auto t = [this](int offset) { return uiText(state_.settings, offset); };
    auto* page = new QWidget;
    chkTBLargeIcons_ = checkBox(t(str::LargeButtons), "chkTBLargeIcons");
    chkTBFlatBtn_ = checkBox(t(str::FlatButtons), "chkTBFlatBtn");
    chkShowToolTips_ = checkBox(t(str::ShowToolTips), "chkShowToolTips");
    chkShowTime_ = checkBox(t(str::ShowTime), "chkShowTime");
    chkShowScore_ = checkBox(t(str::ShowScore), "chkShowScore");
    chkVertScrollBar_ = checkBox(t(str::VertScrollBar), "chkVertScrollBar");
    chkPilesSize_ = checkBox(t(str::PilesSize), "chkPilesSize");
    chkMainPopupMenu_ = checkBox(t(str::MainPopupMenu), "chkMainPopupMenu");
    // The leading spaces indent the note under its check box's caption.
    auto* popupNote = new QLabel(QStringLiteral("      ") + t(str::MainPopupNote));
    chkScaleToWindow_ = checkBox(t(str::ScaleToWindow), "chkScaleToWindow");
    chkRightFoundations_ = checkBox(t(str::RightFoundations), "chkRightFoundations");
    chkRightTableaus_ = checkBox(t(str::RightTableaus), "chkRightTableaus");
    chkDoubleFoundations_ = checkBox(t(str::DoubleFoundations), "chkDoubleFoundations");
    chkDoubleTableaus_ = checkBox(t(str::DoubleTableaus), "chkDoubleTableaus");

    auto* pointers = new QPushButton(t(str::PointersButton));
    pointers->setObjectName(QStringLiteral("btnPointers"));
    auto* clear = new QPushButton(t(str::ClearValuesButton));
    clear->setObjectName(QStringLiteral("btnClearValues"));
    auto* advanced = new QPushButton(t(str::AdvancedButton));
    advanced->setObjectName(QStringLiteral("btnAdvanced"));
    // Not auto-default, so Enter never presses one of these.
    for (QPushButton* b : {pointers, clear, advanced}) b->setAutoDefault(false);
    connect(pointers, &QPushButton::clicked, this, &TfrmCustomize::choosePointer);
    connect(clear, &QPushButton::clicked, this, &TfrmCustomize::clearValues);
    connect(advanced, &QPushButton::clicked, this, &TfrmCustomize::openAdvanced);

    // Toolbar group top left and the main window group across rows 1 and 2 on the left. The click
    // groups and the buttons go on the right, and spare height goes to row 3.
    auto* grid = new QGridLayout(page);
    grid->addWidget(group(t(str::ToolbarGroup), {chkTBLargeIcons_, chkTBFlatBtn_, chkShowToolTips_}), 0, 0);
    grid->addWidget(group(t(str::MainWindowGroup),
                          {chkShowTime_, chkShowScore_, chkVertScrollBar_, chkPilesSize_, chkMainPopupMenu_, popupNote,
                           chkScaleToWindow_}),
                    1, 0, 2, 1);
    grid->addWidget(group(t(str::RightClickGroup), {chkRightFoundations_, chkRightTableaus_}), 0, 1);
    grid->addWidget(group(t(str::DoubleClickGroup), {chkDoubleFoundations_, chkDoubleTableaus_}), 1, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {pointers, clear, advanced}) buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

// The pointer dialog starts on the current cursor_. Only an accepted choice with a non-zero id
// replaces it, so id 0 counts as no choice.
void TfrmCustomize::choosePointer() {
    TfrmPointers pointers(shapes_, cursor_, this);
    if (pointers.exec() == QDialog::Accepted && pointers.chosenId() != 0) cursor_ = pointers.chosenId();
}

void TfrmCustomize::clearValues() {
    // The records are cleared at once: nothing of it waits for OK.
    TfrmClearValues window(state_, this);
    // Its result is ignored, as there is nothing here to keep or discard.
    window.exec();
}

void TfrmCustomize::openAdvanced() {
    // The advanced dialog edits its own copy of advanced_. The values come back only on Accepted,
    // so Cancel leaves advanced_ as it was.
    TfrmOptionsAdvanced advanced(advanced_, languageBase(state_.settings), this);
    // Its help request is forwarded to this dialog's showHelp hook, which may be unset.
    advanced.showHelp = [this] {
        if (showHelp) showHelp(kAdvancedTopic);
    };
    if (advanced.exec() == QDialog::Accepted) advanced_ = advanced.values();
}

}  // namespace tarvelle
