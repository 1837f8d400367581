// The options dialog's pages of the table's looks: the card sets, the card
// backs and the backgrounds, each with a sample drawn as the table draws it.
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/Configuration.h"
#include "platform/Numbers.h"
#include "ui/Customize.h"
#include "ui/TablePreview.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// A tree leaf: a caption's string offset and the value stored on its node.
struct Leaf {
    int caption;  // string table offset
    int value;
};

// A group heading of the card-back tree, with the back numbers listed under it.
struct BackGroup {
    int caption;
    std::initializer_list<int> backs;
};

// The card backs by group, each group in the order of its names.
const BackGroup kBackGroups[] = {
    {str::BackAnimals, {18, 27, 24, 19}},         {str::BackChildren, {4, 5, 3, 13}},
    {str::BackClassics, {7, 9, 8, 10}},           {str::BackFlowers, {15, 14}},
    {str::BackGeometric, {11, 6, 17}},            {str::BackNature, {21, 26, 20, 23, 25, 22}},
    {str::BackPaintings, {12, 1, 16, 2}},
};

// Fixed colours stored as node values. sampleBackground reads any value above 1000 as a colour, so
// these must stay above 1000 and picture numbers at or below it.
const Leaf kFixedColours[] = {{str::ColourBlue, 16711680}, {str::ColourGreen, 32768},
                              {str::ColourNavy, 8388608},  {str::ColourOlive, 32896},
                              {str::ColourTeal, 8421376},  {str::ColourWhite, 16777215}};

// The first picture of each folder of many colours, and the end of the last.
constexpr int kFolderStarts[] = {257, 262, 267, 273, 279, 284, 290, 294, 299, 304, 309, 314, 319, 325};

// The faces of the sample: ace of spades, king of hearts, queen of diamonds,
// jack of clubs and ten of hearts, then the back.
constexpr int kSampleFaces[] = {39, 12, 24, 36, 9};

// Item data role of both trees: a back or background number, a colour, a kNode constant, or 0 for
// plain headings.
constexpr int kValueRole = Qt::UserRole;

QTreeWidgetItem* node(QTreeWidgetItem* parent, const QString& caption, int value) {
    auto* item = new QTreeWidgetItem(parent, QStringList(caption));
    item->setData(0, kValueRole, value);
    return item;
}

QTreeWidgetItem* topNode(QTreeWidget* tree, const QString& caption, int value) {
    auto* item = new QTreeWidgetItem(tree, QStringList(caption));
    item->setData(0, kValueRole, value);
    return item;
}

// A null item reads as 0, the same as a plain heading, so callers treat nothing current and a
// heading alike.
int valueOf(const QTreeWidgetItem* item) { return item ? item->data(0, kValueRole).toInt() : 0; }

// Packs red into the low byte, green into the next and blue into the third, dropping alpha: red
// 10, green 20, blue 30 gives 10 + 20·256 + 30·65536 = 1971210.
std::int32_t storedColour(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Walks the whole tree in display order and returns the first item that matches, or null.
QTreeWidgetItem* findItem(QTreeWidget* tree, const std::function<bool(const QTreeWidgetItem*)>& wanted) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (wanted(*it)) return *it;
    return nullptr;
}

// Expands every ancestor so the item can be seen, makes it current and scrolls to it. Making a
// different item current emits currentItemChanged.
void makeCurrent(QTreeWidget* tree, QTreeWidgetItem* item) {
    for (QTreeWidgetItem* p = item ? item->parent() : nullptr; p; p = p->parent()) p->setExpanded(true);
    tree->setCurrentItem(item);
    if (item) tree->scrollToItem(item);
}

}  // namespace

// --- Cards -----------------------------------------------------------------------

QWidget* TfrmCustomize::buildCardsPage() {
    const auto t = [this](int offset) { return uiText(state_.settings, offset); };
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(t(str::CardSetsLabel));
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    // Six samples: the first five are sets 1 to 5 in size B and the sixth is set 003 in size M,
    // matching chooseCardSet's choice for the same index.
    const char* names[] = {"imgCard01", "imgCard02", "imgCard03", "imgCard04", "imgCard05", "imgCard50"};
    for (int i = 0; i < 6; ++i) {
        // Each sample shows face 12, the king of hearts in the terms of kSampleFaces.
        const QImage card = i < 5 ? sampleFace(pictures_, formatFixed(i + 1, 3), 'B', 12)
                                  : sampleFace(pictures_, "003", 'M', 12);
        auto* sample = new CardSample(card);
        sample->setObjectName(QString::fromLatin1(names[i]));
        // samples_ is indexed by the same 0 to 5 that chooseCardSet receives.
        samples_[static_cast<size_t>(i)] = sample;
        connect(sample, &CardSample::toggled, this, [this, i](bool on) {
            // Only the sample turning on makes a choice; the one turning off is ignored.
            if (on) chooseCardSet(i);
        });
        row->addWidget(sample);
    }
    row->addStretch();
    label->setBuddy(samples_[0]);
    layout->addLayout(row);
    // Draws the five faces and the back over the current background.
    cardsPreview_ = new TablePreview(QSize(440, 130));
    cardsPreview_->setObjectName(QStringLiteral("imgCardsSample"));
    layout->addWidget(cardsPreview_);
    chkRandomCard_ = new QCheckBox(t(str::RandomCards));
    chkRandomCard_->setObjectName(QStringLiteral("chkRandomCard"));
    layout->addWidget(chkRandomCard_);
    layout->addStretch();
    return page;
}

void TfrmCustomize::chooseCardSet(int index) {
    // Example: index 2 gives set formatFixed(3, 3) in size B; index 5 gives set "003" in size M.
    cardSet_ = index < 5 ? formatFixed(index + 1, 3) : "003";
    cardSize_ = index < 5 ? "B" : "M";
    showCardsSample();
}

void TfrmCustomize::showCardsSample() {
    // An empty size falls back to B; only the first character of cardSize_ is used.
    const char size = cardSize_.empty() ? 'B' : cardSize_[0];
    std::vector<QImage> cards;
    for (int face : kSampleFaces) cards.push_back(sampleFace(pictures_, cardSet_, size, face));
    cards.push_back(sampleBack(pictures_, backCard_, size));
    // The card sample also shows the chosen background and fade. trvBackGround_,
    // chkFadeBackground_ and cardsPreview_ must therefore all exist before this runs from
    // backSelected or showBackgroundSample.
    cardsPreview_->setBackground(pictures_, sampleBackground(), chkFadeBackground_->isChecked(), manyColours_,
                                 customizedPicture());
    cardsPreview_->setCards(std::move(cards));
}

// --- Decks -----------------------------------------------------------------------

QWidget* TfrmCustomize::buildDecksPage() {
    const auto t = [this](int offset) { return uiText(state_.settings, offset); };
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* label = new QLabel(t(str::SelectCardBack));
    trvCardBack_ = new QTreeWidget;
    trvCardBack_->setObjectName(QStringLiteral("trvCardBack"));
    trvCardBack_->setHeaderHidden(true);
    label->setBuddy(trvCardBack_);
    // Headings hold 0 and each leaf holds its back number. Captions count from 1, so back 18 takes
    // BackName1 + 17.
    for (const BackGroup& g : kBackGroups) {
        QTreeWidgetItem* groupItem = topNode(trvCardBack_, t(g.caption), 0);
        for (int back : g.backs) node(groupItem, t(str::BackName1 + back - 1), back);
    }
    lblCardBack_ = new QLabel;
    lblCardBack_->setObjectName(QStringLiteral("lblCardBack"));
    lblCardBack_->setAlignment(Qt::AlignCenter);
    backPreview_ = new TablePreview(QSize(170, 140));
    backPreview_->setObjectName(QStringLiteral("imgCardBack"));
    chkRandomDeck_ = new QCheckBox(t(str::RandomDecks));
    chkRandomDeck_->setObjectName(QStringLiteral("chkRandomDeck"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(trvCardBack_, 1, 0, 3, 1);
    grid->addWidget(lblCardBack_, 1, 1);
    grid->addWidget(backPreview_, 2, 1);
    grid->addWidget(chkRandomDeck_, 4, 0, 1, 2);
    grid->setRowStretch(3, 1);
    connect(trvCardBack_, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::backSelected);
    return page;
}

// backCard_ is set first: if the back is not in the tree, the current item is cleared and
// backSelected, reading 0, keeps this value.
void TfrmCustomize::selectBack(int back) {
    backCard_ = back;
    makeCurrent(trvCardBack_, findItem(trvCardBack_, [back](const QTreeWidgetItem* i) { return valueOf(i) == back; }));
    backSelected();
}

void TfrmCustomize::backSelected() {
    const QTreeWidgetItem* item = trvCardBack_->currentItem();
    // A heading or no item leaves backCard_ and the caption as they were; the previews are redrawn
    // either way.
    if (valueOf(item) > 0) {
        backCard_ = valueOf(item);
        lblCardBack_->setText(item->text(0));
    }
    // The back preview always uses size B, whatever the card set.
    backPreview_->setCards({sampleBack(pictures_, backCard_, 'B')});
    showCardsSample();
}

// --- Backgrounds -------------------------------------------------------------------

QWidget* TfrmCustomize::buildBackgroundsPage() {
    const auto t = [this](int offset) { return uiText(state_.settings, offset); };
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* label = new QLabel(t(str::SelectBackground));
    trvBackGround_ = new QTreeWidget;
    trvBackGround_->setObjectName(QStringLiteral("trvBackGround"));
    trvBackGround_->setHeaderHidden(true);
    // A right-click requests the popup menu built below instead of a default menu.
    trvBackGround_->setContextMenuPolicy(Qt::CustomContextMenu);
    label->setBuddy(trvBackGround_);
    lblBackground_ = new QLabel;
    lblBackground_->setObjectName(QStringLiteral("lblBackground"));
    lblBackground_->setAlignment(Qt::AlignCenter);
    backgroundPreview_ = new TablePreview(QSize(240, 160));
    backgroundPreview_->setObjectName(QStringLiteral("imgBackground"));
    btnColors_ = new QPushButton(t(str::ColorsButton));
    btnColors_->setObjectName(QStringLiteral("btnColors"));
    auto* add = new QPushButton(t(str::AddBackground));
    add->setObjectName(QStringLiteral("btnAddBackground"));
    for (QPushButton* b : {btnColors_, add}) b->setAutoDefault(false);
    chkFadeBackground_ = new QCheckBox(t(str::FadeBackground));
    chkFadeBackground_->setObjectName(QStringLiteral("chkFadeBackground"));
    chkRandomBackground_ = new QCheckBox(t(str::RandomBackgrounds));
    chkRandomBackground_->setObjectName(QStringLiteral("chkRandomBackground"));

    auto* side = new QVBoxLayout;
    side->addWidget(lblBackground_);
    side->addWidget(backgroundPreview_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnColors_);
    buttons->addWidget(add);
    side->addLayout(buttons);
    side->addWidget(chkFadeBackground_);
    side->addWidget(chkRandomBackground_);
    side->addStretch();
    grid->addWidget(label, 0, 0);
    grid->addWidget(trvBackGround_, 1, 0);
    grid->addLayout(side, 1, 1);
    grid->setColumnStretch(0, 1);

    popBackground_ = new QMenu(this);
    popBackground_->setObjectName(QStringLiteral("popBackground"));
    QAction* popAdd = popBackground_->addAction(t(str::PopAddBackground));
    QAction* popDelete = popBackground_->addAction(t(str::PopDeleteBackground));
    popAdd->setObjectName(QStringLiteral("popAddBackground"));
    popDelete->setObjectName(QStringLiteral("popDeleteBackground"));
    connect(popAdd, &QAction::triggered, this, &TfrmCustomize::addBackground);
    connect(popDelete, &QAction::triggered, this, &TfrmCustomize::deleteBackground);
    connect(trvBackGround_, &QWidget::customContextMenuRequested, this, [this, popDelete](QPoint at) {
        // Delete is offered only when the current item, not the one under the pointer, is one of
        // the player's pictures.
        popDelete->setEnabled(valueOf(trvBackGround_->currentItem()) == kNodeCustomizedPicture);
        popBackground_->popup(trvBackGround_->viewport()->mapToGlobal(at));
    });
    // The Delete key deletes a picture of the player (the dialog's event filter sees it).
    trvBackGround_->installEventFilter(this);
    connect(trvBackGround_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int value = valueOf(item);
        // Double-clicking the customized folder or its hint opens the add dialog.
        if (value == kNodeCustomizedFolder || value == kNodeCustomizedHint) addBackground();
    });
    connect(btnColors_, &QPushButton::clicked, this, &TfrmCustomize::chooseCustomColour);
    connect(add, &QPushButton::clicked, this, &TfrmCustomize::addBackground);
    // The fade changes only the drawing, so it redraws without reselecting.
    connect(chkFadeBackground_, &QCheckBox::toggled, this, [this] { showBackgroundSample(); });

    // The tree is filled before currentItemChanged is connected.
    fillBackgroundTree();
    connect(trvBackGround_, &QTreeWidget::currentItemChanged, this, &TfrmCustomize::backgroundSelected);
    return page;
}

void TfrmCustomize::fillBackgroundTree() {
    const auto t = [this](int offset) { return uiText(state_.settings, offset); };
    // The colours heading holds the custom colour first, then the fixed ones; the two picture
    // headings follow, and the player's folder comes last.
    QTreeWidgetItem* colours = topNode(trvBackGround_, t(str::BackgroundColours), 0);
    node(colours, t(str::BackgroundCustomColour), kNodeCustomColour);
    for (const Leaf& c : kFixedColours) node(colours, t(c.caption), c.value);
    QTreeWidgetItem* few = topNode(trvBackGround_, t(str::BackgroundUnder256), 0);
    QTreeWidgetItem* geometricals = node(few, t(str::BackgroundFolderFew), 0);
    // Picture n takes the caption at BackgroundPicture101 + n - 101.
    for (int n = 101; n <= 105; ++n) node(geometricals, t(str::BackgroundPicture101 + n - 101), n);
    QTreeWidgetItem* many = topNode(trvBackGround_, t(str::BackgroundOver256), 0);
    // Each consecutive pair in kFolderStarts bounds one folder, so 14 entries make 13 folders.
    // Folder 0 holds pictures 257 to 261, and picture n takes the caption at BackgroundPicture257
    // + n - 257.
    for (size_t f = 0; f + 1 < std::size(kFolderStarts); ++f) {
        QTreeWidgetItem* folder = node(many, t(str::BackgroundFolder1 + static_cast<int>(f)), 0);
        for (int n = kFolderStarts[f]; n < kFolderStarts[f + 1]; ++n)
            node(folder, t(str::BackgroundPicture257 + n - 257), n);
    }
    // Kept so that fillCustomizedFolder can refill this folder alone.
    customizedFolder_ = topNode(trvBackGround_, t(str::BackgroundCustomized), kNodeCustomizedFolder);
    fillCustomizedFolder();
}

void TfrmCustomize::fillCustomizedFolder() {
    // Signals are blocked while the children are replaced, so removing the current item cannot
    // call backgroundSelected mid-rebuild. Callers select an item afterwards themselves.
    const QSignalBlocker quiet(trvBackGround_);
    // takeChildren detaches the old nodes and qDeleteAll frees them.
    qDeleteAll(customizedFolder_->takeChildren());
    const auto pictures = customizedBackgrounds(configPath(state_.settings));
    for (const std::string& caption : pictures)
        node(customizedFolder_, QString::fromStdString(caption), kNodeCustomizedPicture);
    // With no pictures, a hint node keeps the folder from being empty; double-clicking it opens
    // the add dialog.
    if (pictures.empty()) node(customizedFolder_, uiText(state_.settings, str::BackgroundHint), kNodeCustomizedHint);
    customizedFolder_->setExpanded(true);
}

void TfrmCustomize::selectBackground(const BackgroundNode& wanted) {
    // All of the player's pictures share kNodeCustomizedPicture, so one is found by value and
    // caption together. Any other non-zero value is found by value alone.
    QTreeWidgetItem* item = nullptr;
    if (wanted.value == kNodeCustomizedPicture) {
        const QString caption = QString::fromStdString(wanted.caption);
        item = findItem(trvBackGround_, [&](const QTreeWidgetItem* i) {
            return valueOf(i) == kNodeCustomizedPicture && i->text(0) == caption;
        });
    } else if (wanted.value != 0) {
        item = findItem(trvBackGround_, [&](const QTreeWidgetItem* i) { return valueOf(i) == wanted.value; });
    }
    // The default green: the first folder stands for it.
    makeCurrent(trvBackGround_, item ? item : trvBackGround_->topLevelItem(0));
    backgroundSelected();
}

// Only one of the player's pictures carries its caption. A null item gives value 0 and an empty
// caption, and the text is read only when the value proves the item exists.
BackgroundNode TfrmCustomize::backgroundNodeOf(const QTreeWidgetItem* item) const {
    const int value = valueOf(item);
    return {value, value == kNodeCustomizedPicture ? item->text(0).toStdString() : std::string()};
}

void TfrmCustomize::backgroundSelected() {
    const QTreeWidgetItem* item = trvBackGround_->currentItem();
    const int value = valueOf(item);
    // Colour nodes are the custom colour and any value above 1000.
    const bool colour = value == kNodeCustomColour || value > 1000;
    btnColors_->setEnabled(value == kNodeCustomColour);
    // Fade can be chosen only for a colour, and only when manyColours_ holds.
    chkFadeBackground_->setEnabled(colour && manyColours_);
    // Nodes with a positive value and the player's pictures show their own caption; headings, with
    // 0, show the default text.
    lblBackground_->setText(value > 0 || value == kNodeCustomizedPicture
                                ? item->text(0)
                                : uiText(state_.settings, str::DefaultBackground));
    showBackgroundSample();
}

// Example: value 101 gives a picture numbered 101, and 32768 a colour of that value. Values 0 and
// 1, and any other value not matched, leave b as default-constructed.
Background TfrmCustomize::sampleBackground() const {
    const int value = valueOf(trvBackGround_->currentItem());
    Background b;
    if (value == kNodeCustomizedPicture) {
        // The file itself comes separately, from customizedPicture.
        b.kind = BackgroundKind::CustomizedFile;
    } else if (value == kNodeCustomColour) {
        b.kind = BackgroundKind::Colour;
        b.colour = customColour_;
    } else if (value >= 2 && value <= 1000) {
        b.kind = BackgroundKind::Picture;
        b.picture = value;
    } else if (value > 1000) {
        b.kind = BackgroundKind::Colour;
        b.colour = value;
    }
    return b;
}

// Returns an empty image unless one of the player's pictures is current. The path comes from its
// caption, and a file that fails to load also gives a null image.
QImage TfrmCustomize::customizedPicture() const {
    const QTreeWidgetItem* item = trvBackGround_->currentItem();
    if (valueOf(item) != kNodeCustomizedPicture) return {};
    return QImage(QString::fromStdString(customizedPath(item->text(0).toStdString())));
}

// All three previews show the background, so each is redrawn.
void TfrmCustomize::showBackgroundSample() {
    backgroundPreview_->setBackground(pictures_, sampleBackground(), chkFadeBackground_->isChecked(),
                                      manyColours_, customizedPicture());
    backPreview_->setBackground(pictures_, sampleBackground(), chkFadeBackground_->isChecked(), manyColours_,
                                customizedPicture());
    showCardsSample();
}

void TfrmCustomize::chooseCustomColour() {
    // customColour_ is kept packed as storedColour packs it, and colourOf unpacks it for the
    // dialog.
    const QColor current = QColor::fromRgb(colourOf(customColour_));
    std::optional<QColor> chosen;
    // The chooseColour hook, when set, replaces the colour dialog; a cancelled dialog gives an
    // invalid colour and changes nothing.
    if (chooseColour) {
        chosen = chooseColour(current);
    } else {
        const QColor c = QColorDialog::getColor(current, this);
        if (c.isValid()) chosen = c;
    }
    if (!chosen) return;
    customColour_ = storedColour(*chosen);
    showBackgroundSample();
}

void TfrmCustomize::addBackground() {
    const std::string config = configPath(state_.settings);
    const auto pictures = customizedBackgrounds(config);
    QString folder = QString::fromStdString(state_.programFolder);
    // The file dialog opens in the program folder, or in the folder of the last picture listed:
    // everything up to and including its last '/'. With no '/', rfind gives npos, npos + 1 wraps
    // to 0, and the folder is empty.
    if (!pictures.empty()) {
        const std::string last = customizedPath(pictures.back());
        folder = QString::fromStdString(last.substr(0, last.rfind('/') + 1));
    }
    QString file;
    // The choosePicture hook, when set, replaces the file dialog.
    if (choosePicture) {
        file = choosePicture(folder);
    } else {
        const QString filters = uiText(state_.settings, str::BitmapsFilter) + QStringLiteral(";;") +
                                uiText(state_.settings, str::PicturesFilter);
        // The title is the message text without its access mark.
        file = QFileDialog::getOpenFileName(this, QString::fromStdString(withoutAccessMark(messageText(state_.settings, str::AddBackground))), folder,
                                            filters);
    }
    // An empty name means the choice was cancelled.
    if (file.isEmpty()) return;
    const std::string caption = customizedCaption(file.toStdString());
    // A picture listed already is chosen again rather than listed twice.
    if (std::find(pictures.begin(), pictures.end(), caption) == pictures.end())
        addCustomizedBackground(config, caption);
    // Refilled from the configuration, then the new or existing picture is made current.
    fillCustomizedFolder();
    selectBackground({kNodeCustomizedPicture, caption});
}

void TfrmCustomize::deleteBackground() {
    const QTreeWidgetItem* item = trvBackGround_->currentItem();
    // Only one of the player's pictures can be deleted; anything else, the hint included, is
    // ignored.
    if (valueOf(item) != kNodeCustomizedPicture) return;
    const std::string question = messageText(state_.settings, str::DeleteBackgroundQuestion);
    // Any answer but Yes keeps the picture.
    if (state_.host.showMessage(MessageKind::Warning, {}, question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // The entry is removed by caption before the folder is refilled, since refilling deletes item.
    deleteCustomizedBackground(configPath(state_.settings), item->text(0).toStdString());
    fillCustomizedFolder();
    // The first child is the next remaining picture or, with none left, the hint.
    // backgroundSelected is also called directly, because making an item current emits nothing
    // when it is already current.
    makeCurrent(trvBackGround_, customizedFolder_->child(0));
    backgroundSelected();
}

}  // namespace tarvelle
