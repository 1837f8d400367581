// The Open a game window: the tree, the search field, the details and the preview.
#include "ui/OpenGameWindow.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "records/Players.h"
#include "table/ResourceLibrary.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Item data roles: kCode holds a category code on category and hint nodes but a game id on game
// nodes, so kCode is always read together with kIsGame. kFilled marks a category whose children
// have already been added.
constexpr int kCode = Qt::UserRole;
constexpr int kFilled = Qt::UserRole + 1;
constexpr int kIsGame = Qt::UserRole + 2;
// The topic number passed to the showHelp callback when Help is pressed.
constexpr int kHelpTopic = 1005;
constexpr QSize kPreviewSize(300, 210);

// These word tables are indexed by the game's facts. Each one must stay in the same order as its
// picture table below, so that one index gives a matching word and picture.
const int kTimeWords[] = {str::TimeLong, str::TimeMedium, str::TimeQuick};
const int kDifficultyWords[] = {str::DifficultyEasy, str::DifficultyMedium, str::DifficultyHard};
const int kSkillWords[] = {str::SkillDifficult, str::SkillMostlySkill, str::SkillModerate, str::SkillMostlyChance,
                           str::SkillChanceOnly};
const int kChanceWords[] = {str::ChanceVeryHigh, str::ChanceHigh, str::ChanceMedium, str::ChanceLow,
                            str::ChanceVeryLow};
const char* const kTimePictures[] = {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"};
const char* const kDifficultyPictures[] = {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"};
const char* const kSkillPictures[] = {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE",
                                      "PROG_SKILL_MOSTLYCHANCE", "PROG_SKILL_CHANCEONLY"};
const char* const kChancePictures[] = {"PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW",
                                       "PROG_CHAN_VERYLOW"};

// Returns the text offset at index value, or -1 when value is outside the table. The word lambda
// in detailsOf turns -1 into an empty string.
template <size_t N>
int pick(const int (&table)[N], int value) {
    return value >= 0 && value < static_cast<int>(N) ? table[value] : -1;
}
template <size_t N>
QString pickPicture(const char* const (&table)[N], int value) {
    // An index outside the table falls back to the greyed PROG_DISABLED picture instead of
    // failing.
    return value >= 0 && value < static_cast<int>(N) ? QString::fromLatin1(table[value]) : QStringLiteral("PROG_DISABLED");
}

// Sets the object name and returns the same label, so a label can be created, named and assigned
// in one expression.
QLabel* named(QLabel* label, const char* name) {
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The pictures are drawn with maroon as their transparent colour.
QPixmap withoutMaroon(const QImage& image) {
    // A null image gives a null pixmap, so a missing resource leaves the icon or label empty.
    if (image.isNull()) return {};
    QPixmap p = QPixmap::fromImage(image);
    p.setMask(QBitmap::fromImage(image.createMaskFromColor(qRgb(128, 0, 0), Qt::MaskInColor)));
    return p;
}

}  // namespace

TfrmOpenGame::TfrmOpenGame(EngineState& state, const ResourceLibrary& library, QWidget* parent)
    : QDialog(parent), state_(state), library_(library) {
    const SettingsRecord& s = state.settings;
    setObjectName(QStringLiteral("frmOpenGame"));
    setWindowTitle(uiText(s, str::OpenAGame));

    edtSearch_ = new QLineEdit(this);
    edtSearch_->setObjectName(QStringLiteral("edtSearch"));
    edtSearch_->setPlaceholderText(uiText(s, str::SearchPlaceholder));
    edtSearch_->setClearButtonEnabled(true);
    // The filter sends the arrow and page keys on to the tree (see eventFilter), so the user can
    // move the selection while typing.
    edtSearch_->installEventFilter(this);
    auto* searchLabel = new QLabel(uiText(s, str::SearchLabel), this);
    searchLabel->setBuddy(edtSearch_);

    trvGames_ = new QTreeWidget(this);
    trvGames_->setObjectName(QStringLiteral("trvGames"));
    trvGames_->header()->hide();
    trvGames_->setIconSize(QSize(16, 16));
    trvGames_->setMinimumWidth(260);
    // A right click emits customContextMenuRequested, which is handled below to select the item
    // under the cursor before the menu opens.
    trvGames_->setContextMenuPolicy(Qt::CustomContextMenu);

    pnlDetails_ = new QWidget(this);
    auto* details = new QGridLayout(pnlDetails_);
    details->setContentsMargins(0, 0, 0, 0);
    lblGameName_ = named(new QLabel(pnlDetails_), "lblGameName");
    QFont big = lblGameName_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.3);
    lblGameName_->setFont(big);
    details->addWidget(lblGameName_, 0, 0, 1, 3);
    // rows, values and pictures are parallel arrays: entry r gives grid row r+1, with the picture
    // in column 0, the caption in column 1 and the value label in column 2. Row 0 holds the game
    // name across all three columns.
    const std::pair<int, const char*> rows[] = {{str::GameTimeLabel, "lblGameTime"},
                                                {str::DifficultyLabel, "lblDifficulty"},
                                                {str::ChanceLabel, "lblChanceWin"},
                                                {str::SkillLabel, "lblSkill"}};
    QLabel** values[] = {&lblTime_, &lblDifficulty_, &lblChance_, &lblSkill_};
    QLabel** pictures[] = {&imgTime_, &imgDifficulty_, &imgChance_, &imgSkill_};
    for (int r = 0; r < 4; ++r) {
        *pictures[r] = new QLabel(pnlDetails_);
        details->addWidget(*pictures[r], r + 1, 0);
        details->addWidget(new QLabel(uiText(s, rows[r].first), pnlDetails_), r + 1, 1);
        *values[r] = named(new QLabel(pnlDetails_), rows[r].second);
        details->addWidget(*values[r], r + 1, 2);
    }
    // Decks and redeals have no picture, so their rows only fill columns 1 and 2.
    details->addWidget(new QLabel(uiText(s, str::DecksLabel), pnlDetails_), 5, 1);
    lblDecks_ = named(new QLabel(pnlDetails_), "lblDecks");
    details->addWidget(lblDecks_, 5, 2);
    details->addWidget(new QLabel(uiText(s, str::RedealsLabel), pnlDetails_), 6, 1);
    lblRedeals_ = named(new QLabel(pnlDetails_), "lblRedeals");
    details->addWidget(lblRedeals_, 6, 2);
    details->setColumnStretch(2, 1);

    imgGame_ = named(new QLabel(this), "imgGame");
    imgGame_->setFixedSize(kPreviewSize);
    chkPreview_ = new QCheckBox(uiText(s, str::PreviewCheck), this);
    chkPreview_->setObjectName(QStringLiteral("chkPreview"));
    const IniFile ini(configPath(s));
    // When the key is absent, the default "Y" turns the preview on.
    chkPreview_->setChecked(ini.readString(kPreferenceSection, "Open_Preview_Game", "Y") == "Y");
    rememberedCategory_ = ini.readInteger(kPreferenceSection, "Game_TreeNum", category::AllGames);
    if (rememberedCategory_ >= 0) rememberedCategory_ = category::AllGames;

    cboPlayers_ = new QComboBox(this);
    cboPlayers_->setObjectName(QStringLiteral("cboPlayers"));
    auto* playerLabel = new QLabel(uiText(s, str::PlayerBox), this);
    playerLabel->setBuddy(cboPlayers_);

    btnOK_ = new QPushButton(uiText(s, str::Ok), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    auto* btnCancel = new QPushButton(uiText(s, str::Cancel), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnRules_ = new QPushButton(uiText(s, str::RulesButton), this);
    btnRules_->setObjectName(QStringLiteral("btnRules"));
    btnStatistics_ = new QPushButton(uiText(s, str::StatisticsButton), this);
    btnStatistics_->setObjectName(QStringLiteral("btnStatistics"));
    auto* btnOpen = new QPushButton(uiText(s, str::OpenSavedGame), this);
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    auto* btnHelp = new QPushButton(uiText(s, str::HelpButton), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));

    auto* right = new QVBoxLayout;
    right->addWidget(pnlDetails_);
    right->addWidget(imgGame_, 0, Qt::AlignHCenter);
    right->addWidget(chkPreview_);
    auto* playerRow = new QHBoxLayout;
    playerRow->addWidget(playerLabel);
    playerRow->addWidget(cboPlayers_, 1);
    right->addLayout(playerRow);
    right->addStretch();
    auto* buttons = new QGridLayout;
    buttons->addWidget(btnOK_, 0, 0);
    buttons->addWidget(btnCancel, 0, 1);
    buttons->addWidget(btnRules_, 1, 0);
    buttons->addWidget(btnStatistics_, 1, 1);
    buttons->addWidget(btnOpen, 2, 0);
    buttons->addWidget(btnHelp, 2, 1);
    right->addLayout(buttons);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(edtSearch_, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(searchRow);
    left->addWidget(trvGames_, 1);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left, 1);
    whole->addLayout(right);
    resize(680, 520);

    popTree_ = new QMenu(this);
    popTree_->setObjectName(QStringLiteral("popTree"));
    auto* popRules = popTree_->addAction(uiText(s, str::PopRules));
    auto* popStatistics = popTree_->addAction(uiText(s, str::PopStatistics));
    // The action is also added to the dialog itself, so F4 works while the popup menu is closed.
    // WindowShortcut limits it to this window.
    popStatistics->setShortcut(QKeySequence(Qt::Key_F4));
    popStatistics->setShortcutContext(Qt::WindowShortcut);
    addAction(popStatistics);
    popTree_->addSeparator();
    auto* popFavorites = popTree_->addAction(uiText(s, str::PopFavoriteGames));
    popFavorites->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    popFavorites->setShortcutContext(Qt::WindowShortcut);
    addAction(popFavorites);
    popTree_->addSeparator();
    popDelete_ = popTree_->addAction(uiText(s, str::PopDelete));

    // view_ must be loaded before buildTree and before any fill, because fill, detailsOf and the
    // search all read it.
    view_ = loadCatalogueView(state_);
    buildTree();

    // Expanding a node first adds its games lazily, then swaps in the open-folder icon.
    connect(trvGames_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        fill(item);
        showOpen(item, true);
    });
    connect(trvGames_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { showOpen(item, false); });
    connect(trvGames_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // item can be null, for example after the tree is cleared. showDetails still runs, so the
        // panel hides and the buttons are disabled.
        if (item) fill(item);
        showDetails();
    });
    connect(trvGames_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { doubleClicked(item); });
    connect(trvGames_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        if (QTreeWidgetItem* item = trvGames_->itemAt(at)) trvGames_->setCurrentItem(item);
        // selectedGameId is -1 on categories and hints, so Delete is only enabled on customized
        // games.
        popDelete_->setEnabled(selectedGameId() >= kFirstCustomGameId);
        popTree_->popup(trvGames_->viewport()->mapToGlobal(at));
    });
    connect(edtSearch_, &QLineEdit::textChanged, this, &TfrmOpenGame::applySearch);
    connect(edtSearch_, &QLineEdit::returnPressed, this, [this] {
        // Pressing Return with a search typed but nothing selected picks the first result.
        // Otherwise accept finds no game and shows a message.
        if (selectedGameId() < 0 && trvGames_->topLevelItemCount() > 0 && !edtSearch_->text().isEmpty())
            trvGames_->setCurrentItem(trvGames_->topLevelItem(0));
        accept();
    });
    // The preview is redrawn for the current selection whenever the preview option is toggled.
    connect(chkPreview_, &QCheckBox::toggled, this, [this] { drawPreview(selectedGameId()); });
    connect(btnOK_, &QPushButton::clicked, this, &TfrmOpenGame::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmOpenGame::reject);
    connect(btnOpen, &QPushButton::clicked, this, [this] {
        // The flag is set before reject, so that after choose returns false the caller can tell
        // Open a saved game apart from Cancel.
        savedGameWanted_ = true;
        reject();
    });
    connect(btnRules_, &QPushButton::clicked, this, &TfrmOpenGame::rulesClicked);
    connect(btnStatistics_, &QPushButton::clicked, this, &TfrmOpenGame::statisticsClicked);
    connect(popStatistics, &QAction::triggered, this, &TfrmOpenGame::statisticsClicked);
    connect(popRules, &QAction::triggered, this, &TfrmOpenGame::rulesClicked);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        // The callbacks are optional. An empty std::function is skipped instead of called.
        if (showHelp) showHelp(kHelpTopic);
    });
    connect(popFavorites, &QAction::triggered, this, [this] {
        if (editFavourites) editFavourites();
    });
    connect(popDelete_, &QAction::triggered, this, &TfrmOpenGame::deleteCustomGame);
}

// Every icon and picture goes through the maroon mask.
QPixmap TfrmOpenGame::picture(std::string_view name) const { return withoutMaroon(library_.bitmap(name)); }

void TfrmOpenGame::buildTree() {
    trvGames_->clear();
    // A std::function is used so the lambda can call itself for nested categories. It walks the
    // category list once for each parent, keeping only the children of parentCode.
    std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* parent, int parentCode) {
        for (const Category& c : categories()) {
            if (c.parent != parentCode) continue;
            QString caption = uiText(state_.settings, c.caption);
            if (c.code == category::NewGames) caption += uiText(state_.settings, str::NewGamesVersion) + QStringLiteral("4.5)");
            // A null parent makes the item top-level.
            auto* item = parent ? new QTreeWidgetItem(parent, {caption}) : new QTreeWidgetItem(trvGames_, {caption});
            item->setData(0, kCode, c.code);
            item->setData(0, kIsGame, false);
            item->setIcon(0, picture(c.closedImage));
            const bool hasCategories = !childCategories(c.code).empty();
            // A category that has subcategories is marked filled at once, so fill never adds game
            // nodes under it. Only leaf categories receive games.
            item->setData(0, kFilled, hasCategories);
            // Leaf categories get an expand arrow even though they have no children yet, so the
            // user can expand them and trigger the lazy fill.
            if (hasCategories) add(item, c.code);
            else item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
    };
    // Parent code 0 selects the top-level categories.
    add(nullptr, 0);
}

void TfrmOpenGame::showOpen(QTreeWidgetItem* item, bool open) {
    // Game nodes keep their game-type icon; only category icons change between open and closed.
    if (item->data(0, kIsGame).toBool()) return;
    if (const Category* c = categoryOf(item->data(0, kCode).toInt()))
        item->setIcon(0, picture(open ? c->openImage : c->closedImage));
}

QTreeWidgetItem* TfrmOpenGame::categoryItem(int code) const {
    // Walks every item in the tree, expanded or not. After a search has replaced the tree with a
    // flat list there are no category items, so this returns nullptr.
    for (QTreeWidgetItemIterator it(trvGames_); *it; ++it)
        if (!(*it)->data(0, kIsGame).toBool() && (*it)->data(0, kCode).toInt() == code) return *it;
    return nullptr;
}

void TfrmOpenGame::addGameNodes(QTreeWidgetItem* parent, const std::vector<GameNode>& games) {
    for (const GameNode& g : games) {
        const QString name = QString::fromStdString(g.name);
        auto* item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(trvGames_, {name});
        item->setData(0, kCode, g.id);
        item->setData(0, kIsGame, true);
        item->setIcon(0, picture(typeImage(g.type)));
    }
}

void TfrmOpenGame::fill(QTreeWidgetItem* item) {
    // The filled flag makes fill idempotent, so expanding, selecting or reselecting a category
    // never adds its games twice.
    if (item->data(0, kIsGame).toBool() || item->data(0, kFilled).toBool()) return;
    item->setData(0, kFilled, true);
    const int code = item->data(0, kCode).toInt();
    const auto games = gamesOf(code, view_);
    addGameNodes(item, games);
    // An empty Favorites or Customized category gets one hint node. A double click on it leads to
    // editing favourites or to the customizing help (see doubleClicked).
    if (games.empty() && (code == category::Favorites || code == category::Customized)) {
        const bool favourites = code == category::Favorites;
        auto* hint = new QTreeWidgetItem(item, {uiText(state_.settings, favourites ? str::DoubleClickToCustomize
                                                                                  : str::HowToCustomize)});
        // Hint nodes carry their own codes so doubleClicked can recognise them. They are marked
        // filled and not a game, so they are never filled or chosen.
        hint->setData(0, kCode, favourites ? category::FavoritesHint : category::CustomizedHint);
        hint->setData(0, kIsGame, false);
        hint->setData(0, kFilled, true);
        hint->setIcon(0, picture("N_TREE5"));
    }
    // When a category ends up empty, its expand arrow is removed.
    if (item->childCount() == 0) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TfrmOpenGame::refreshLists() {
    view_ = loadCatalogueView(state_);
    for (int code : {category::Favorites, category::Customized}) {
        QTreeWidgetItem* item = categoryItem(code);
        if (!item) continue;
        const bool open = item->isExpanded();
        // takeChildren detaches the items and qDeleteAll frees them. The flag is then reset so the
        // next fill reads the new view_.
        qDeleteAll(item->takeChildren());
        item->setData(0, kFilled, false);
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        // An expanded category is refilled at once, because itemExpanded would not fire again for
        // it.
        if (open) fill(item);
    }
}

int TfrmOpenGame::selectedGameId() const {
    const QTreeWidgetItem* item = trvGames_->currentItem();
    // Returns -1 for categories, hints and an empty selection. Callers use a negative result to
    // mean that no game is chosen.
    if (!item || !item->data(0, kIsGame).toBool()) return -1;
    return item->data(0, kCode).toInt();
}

GameDetails TfrmOpenGame::detailsOf(int id, const QString& caption) const {
    const SettingsRecord& s = state_.settings;
    GameDetails d;
    d.name = caption;
    const bool custom = id >= kFirstCustomGameId;
    CustomGameOverride info;
    // A customized game takes its facts from the base game it is built on.
    if (custom) info = state_.catalogue.CustomGameInfo(id);
    const GameFacts* g = factsOf(view_, custom ? info.baseId : id);
    // Without facts, only the name is filled in and the other texts stay empty.
    if (!g) return d;
    int deals = g->deals;
    auto word = [&](int offset) { return offset < 0 ? QString() : uiText(s, offset); };
    if (custom) {
        // Padding to at least seven characters keeps substr(3, 3) in range for short texts. For
        // example, an override text whose characters 3 to 5 read " 2 " trims to "2" and sets deals
        // to 2. A field that does not parse keeps the base game's deals.
        const std::string text = info.overrideText + std::string(7, ' ');
        if (const auto v = parseInteger(trim(text.substr(3, 3)))) deals = static_cast<int>(*v);
        // The base game's time, difficulty and chance do not apply to a customized game, so all
        // three show the CustomizedGame text with the disabled picture.
        d.time = d.difficulty = d.chance = uiText(s, str::CustomizedGame);
        d.timePicture = d.difficultyPicture = d.chancePicture = QStringLiteral("PROG_DISABLED");
    } else {
        d.time = word(pick(kTimeWords, g->time));
        d.difficulty = word(pick(kDifficultyWords, g->difficulty));
        d.chance = word(pick(kChanceWords, g->chance));
        // When the facts give an observed ratio, it is appended as prefix, wins, the "in" text,
        // the total and the suffix. Wins 3 with chanceOutOf 10 gives the prefix, then 3, the
        // in-text, 10 and the suffix.
        if (g->chanceOutOf != 0)
            d.chance += uiText(s, str::AboutPrefix) + QString::number(g->chanceWins) + uiText(s, str::AboutIn) +
                        QString::number(g->chanceOutOf) + uiText(s, str::AboutSuffix);
        d.timePicture = pickPicture(kTimePictures, g->time);
        d.difficultyPicture = pickPicture(kDifficultyPictures, g->difficulty);
        d.chancePicture = pickPicture(kChancePictures, g->chance);
    }
    // A customized game keeps the skill of the game it comes from: its three rules change the luck little.
    d.skill = word(pick(kSkillWords, g->skill));
    d.skillPicture = pickPicture(kSkillPictures, g->skill);
    // The deck count is the card count divided by 52, so 104 cards gives "2".
    d.decks = QString::number(g->cards / 52);
    // deals -1 shows Unlimited, and 0 stays 0. Otherwise the first deal does not count as a
    // redeal: deals 3 gives "2" redeals.
    d.redeals = deals == -1 ? uiText(s, str::Unlimited) : QString::number(deals == 0 ? 0 : deals - 1);
    return d;
}

void TfrmOpenGame::showDetails() {
    const int id = selectedGameId();
    const bool game = id >= 0;
    // On categories the details panel is hidden and the actions that need a game are disabled. The
    // preview is still drawn, with the program's name.
    pnlDetails_->setVisible(game);
    btnOK_->setEnabled(game);
    btnRules_->setEnabled(game);
    btnStatistics_->setEnabled(game);
    chkPreview_->setEnabled(game);
    if (game) {
        const GameDetails d = detailsOf(id, trvGames_->currentItem()->text(0));
        lblGameName_->setText(d.name);
        lblTime_->setText(d.time);
        lblDifficulty_->setText(d.difficulty);
        lblChance_->setText(d.chance);
        lblSkill_->setText(d.skill);
        lblDecks_->setText(d.decks);
        lblRedeals_->setText(d.redeals);
        imgTime_->setPixmap(picture(d.timePicture.toStdString()));
        imgDifficulty_->setPixmap(picture(d.difficultyPicture.toStdString()));
        imgChance_->setPixmap(picture(d.chancePicture.toStdString()));
        imgSkill_->setPixmap(picture(d.skillPicture.toStdString()));
    }
    drawPreview(id);
}

void TfrmOpenGame::drawPreview(int id) {
    // The pixmap starts uninitialised. Each branch fills the whole area before anything is drawn
    // on it.
    QPixmap area(kPreviewSize);
    QPainter p(&area);
    if (id < 0) {
        // A category: the program's name on silver.
        p.fillRect(area.rect(), QColor(192, 192, 192));
        QFont f = font();
        f.setPointSize(24);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 96, 0));
        p.drawText(area.rect(), Qt::AlignCenter, uiText(state_.settings, str::Program));
        // The painter must end before the pixmap is handed to the label.
        p.end();
        imgGame_->setPixmap(area);
        return;
    }
    // Screens with more than 8 bits per pixel get a green-to-black gradient; 8-bit screens get
    // flat green.
    if (state_.host.screen().bitsPerPixel > 8) {
        QLinearGradient shade(0, 0, 0, area.height());
        shade.setColorAt(0, QColor(0, 128, 0));
        shade.setColorAt(1, Qt::black);
        p.fillRect(area.rect(), shade);
    } else {
        p.fillRect(area.rect(), QColor(0, 128, 0));
    }
    if (chkPreview_->isChecked()) {
        const int base = id >= kFirstCustomGameId ? state_.catalogue.CustomGameInfo(id).baseId : id;
        // The resource name is GAME followed by the four-digit zero-padded base id, so base id 7
        // gives "GAME0007". Customized games show their base game's picture.
        const QImage image = library_.bitmap(QStringLiteral("GAME%1").arg(base, 4, 10, QLatin1Char('0')).toStdString());
        if (!image.isNull()) {
            QPixmap shown = QPixmap::fromImage(image);
            // The colour of the top-left pixel is treated as the background and masked out.
            shown.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor)));
            // Centred horizontally and drawn from the top edge. A missing image leaves only the
            // background.
            p.drawPixmap((area.width() - shown.width()) / 2, 0, shown);
        }
    }
    p.end();
    imgGame_->setPixmap(area);
}

void TfrmOpenGame::fillPlayers() {
    cboPlayers_->clear();
    for (const std::string& name : playerNames(state_.settings)) cboPlayers_->addItem(QString::fromStdString(name));
    const QString current = QString::fromStdString(state_.settings.get(setting::Player));
    // A current player who is not in the list is added, so setCurrentText can select them. An
    // empty name is not added.
    if (cboPlayers_->findText(current) < 0 && !current.isEmpty()) cboPlayers_->addItem(current);
    cboPlayers_->setCurrentText(current);
}

void TfrmOpenGame::statisticsClicked() {
    const int id = selectedGameId();
    if (id >= 0 && showStatistics) showStatistics(id, cboPlayers_->currentText());
    // Focus goes back to the tree after the statistics window, so keyboard navigation continues
    // there.
    trvGames_->setFocus();
}

void TfrmOpenGame::selectGame(int id, int code) {
    QTreeWidgetItem* parent = categoryItem(code);
    if (!parent) return;
    // Each category that categoryPath gives for code and that has a tree item is filled and
    // expanded, so the target item is loaded and visible.
    for (int c : categoryPath(code))
        if (QTreeWidgetItem* item = categoryItem(c)) {
            fill(item);
            item->setExpanded(true);
        }
    // Only direct children of the category are searched. If the game is not among them, the
    // category itself is selected instead.
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->data(0, kIsGame).toBool() && parent->child(i)->data(0, kCode).toInt() == id) {
            trvGames_->setCurrentItem(parent->child(i));
            trvGames_->scrollToItem(parent->child(i));
            return;
        }
    trvGames_->setCurrentItem(parent);
}

bool TfrmOpenGame::choose() {
    // The results are cleared before exec, so a cancelled showing never reports the previous
    // choice.
    savedGameWanted_ = false;
    chosenId_ = -1;
    chosenName_.clear();
    chosenPlayer_.clear();
    return exec() == QDialog::Accepted;
}

void TfrmOpenGame::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    state_.host.setWaitCursor(true);
    // The remembered selection is applied only on the first showing. Later showings keep the tree
    // as the user left it.
    if (firstShowing_) {
        firstShowing_ = false;
        // With no stored game id the value is -1, which matches no game node, so selectGame ends
        // by selecting the category itself.
        const int current = static_cast<int>(state_.settings.getNumber(setting::GameId).value_or(-1));
        selectGame(current, categoryOf(rememberedCategory_) ? rememberedCategory_ : category::AllGames);
        // Falls back to All games when the first selectGame left no item selected.
        if (!trvGames_->currentItem()) selectGame(current, category::AllGames);
    }
    showDetails();
    fillPlayers();
    state_.host.setWaitCursor(false);
    // The old search text is selected, so typing replaces it.
    edtSearch_->selectAll();
    edtSearch_->setFocus();
}

void TfrmOpenGame::applySearch(const QString& text) {
    const QString wanted = text.trimmed();
    const int selected = selectedGameId();
    // Clearing the search rebuilds the full category tree and tries to reselect the same game
    // under All games.
    if (wanted.isEmpty()) {
        buildTree();
        selectGame(selected, category::AllGames);
        return;
    }
    // A search replaces the tree with a flat list of top-level game nodes, so categoryItem finds
    // nothing until the search is cleared.
    trvGames_->clear();
    std::vector<GameNode> matches;
    for (const GameNode& g : gamesOf(category::AllGames, view_))
        if (QString::fromStdString(g.name).contains(wanted, Qt::CaseInsensitive)) matches.push_back(g);
    // Customized games whose names match are added with the customized game type icon.
    for (const CustomGame& c : view_.customGames)
        if (QString::fromStdString(c.name).contains(wanted, Qt::CaseInsensitive))
            matches.push_back({c.id, c.name, kCustomGameType});
    addGameNodes(nullptr, matches);
    // The first match is selected, so Return or OK opens it directly.
    if (trvGames_->topLevelItemCount() > 0) trvGames_->setCurrentItem(trvGames_->topLevelItem(0));
    showDetails();
}

bool TfrmOpenGame::eventFilter(QObject* watched, QEvent* event) {
    // Arrow keys in the search field move in the tree.
    if (watched == edtSearch_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
            key->key() == Qt::Key_PageDown) {
            // The tree handles the key, and returning true stops the line edit from handling it as
            // well.
            QApplication::sendEvent(trvGames_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmOpenGame::keyPressEvent(QKeyEvent* event) {
    // Delete removes a customized game only while the tree has focus. Otherwise the key goes to
    // the default dialog handling.
    if (event->key() == Qt::Key_Delete && trvGames_->hasFocus() && selectedGameId() >= kFirstCustomGameId) {
        deleteCustomGame();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmOpenGame::accept() {
    const int id = selectedGameId();
    QTreeWidgetItem* item = trvGames_->currentItem();
    if (id < 0) {
        showInformation(state_.host, messageText(state_.settings, str::OpenAGame));
        trvGames_->setFocus();
        return;
    }
    // When the game cannot be played on this screen, the window stays open with no choice
    // recorded.
    if (!state_.catalogue.CanPlayOnScreen(id)) return;
    // A top-level game item, such as a search result, records All games as its category.
    const int parentCode = item->parent() ? item->parent()->data(0, kCode).toInt() : category::AllGames;
    // The chosen game, its caption, its category and the preview option are saved to the
    // preferences before the choice is stored and the dialog closes.
    IniFile(configPath(state_.settings))
        .writeStrings(kPreferenceSection, {{"Game", std::to_string(id)},
                                           {"Game_Name", item->text(0).toStdString()},
                                           {"Game_TreeNum", std::to_string(parentCode)},
                                           {"Open_Preview_Game", chkPreview_->isChecked() ? "Y" : "N"}});
    chosenId_ = id;
    chosenName_ = item->text(0);
    chosenPlayer_ = cboPlayers_->currentText();
    QDialog::accept();
}

void TfrmOpenGame::done(int result) {
    QDialog::done(result);
    // The parent window is repainted once the dialog closes.
    if (parentWidget()) parentWidget()->update();
}

void TfrmOpenGame::doubleClicked(QTreeWidgetItem* item) {
    // A double click on a game works like OK.
    if (item->data(0, kIsGame).toBool()) {
        accept();
        return;
    }
    const int code = item->data(0, kCode).toInt();
    // Customized and its hint show help on customizing. Favorites and its hint open the favourites
    // editor when that callback is set. Other categories do nothing here.
    if (code == category::Customized || code == category::CustomizedHint)
        showInformation(state_.host, messageText(state_.settings, str::HowToCustomizeText));
    else if ((code == category::Favorites || code == category::FavoritesHint) && editFavourites)
        editFavourites();
}

void TfrmOpenGame::rulesClicked() {
    const int id = selectedGameId();
    if (id < 0) {
        showInformation(state_.host, messageText(state_.settings, str::SelectAGame));
        return;
    }
    if (showRules) showRules(id, trvGames_->currentItem()->text(0));
}

void TfrmOpenGame::deleteCustomGame() {
    const int id = selectedGameId();
    // Built-in games and non-game nodes cannot be deleted.
    if (id < kFirstCustomGameId) return;
    // Tells DeleteCustomGame whether the game being removed is the one set in the settings. An
    // unset game id compares unequal to any id.
    const bool current = state_.settings.getNumber(setting::GameId) == id;
    // The lists are refilled only when the deletion reports success.
    if (state_.catalogue.DeleteCustomGame(id, trvGames_->currentItem()->text(0).toStdString(), current)) refreshLists();
}

}  // namespace tarvelle
