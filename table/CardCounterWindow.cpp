// The card counter window: its grid, options, place and the toggle.
#include "table/CardCounterWindow.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "engine/StringTable.h"
#include "platform/IniFile.h"
#include "table/PictureSource.h"

namespace tarvelle {

namespace {

// The grid image always holds 16 rows of 13 cells; the window's height shows only the rows the
// deck needs.
constexpr int kClientWidth = 198;
constexpr int kRows = 16;
constexpr int kRowHeight = 18;
constexpr int kTopMargin = 3;
constexpr int kHelpContext = 1022;

// rowTop(4) = 3 + 18 * 4 = 75.
int rowTop(int row) { return kTopMargin + kRowHeight * row; }

// Row picks its suit strip by row % 4, so the suits repeat hearts, diamonds, clubs, spades every
// four rows.
const char* const kStrips[4] = {"card_hearts", "card_diamonds", "card_clubs", "card_spades"};

QString text(const EngineState& s, int offset) {
    const auto base = s.settings.getNumber(setting::Language);
    // The language in the settings, or the default language when none is set.
    return QString::fromUtf8(stringText(base ? static_cast<int>(*base) : kDefaultLanguage, offset));
}

bool yes(const IniFile& ini, const char* key) {
    // A missing key reads as "N"; only a value starting with 'Y' counts.
    const std::string v = ini.readString(kPreferenceSection, key, "N");
    return !v.empty() && v[0] == 'Y';
}

}  // namespace

TfrmCardCounter::TfrmCardCounter(EngineState& state, const PictureSource& pictures, QWidget* parent)
    // A tool window stays above the main window it belongs to, but not above
    // the dialogs that the main window opens over the table.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      pictures_(pictures) {
    setObjectName(QStringLiteral("frmCardCounter"));
    setWindowTitle(text(state, str::CardCounterCaption));
    setProperty("helpContext", kHelpContext);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    QMenu* options = menuBar_->addMenu(text(state, str::CounterOptions));
    options->setObjectName(QStringLiteral("mnuOptions"));
    mnuTableau = options->addAction(text(state, str::CounterTableauOnly));
    mnuTableau->setObjectName(QStringLiteral("mnuTableau"));
    mnuStock = options->addAction(text(state, str::CounterStockOnly));
    mnuStock->setObjectName(QStringLiteral("mnuStock"));
    options->addSeparator();
    mnuInverted = options->addAction(text(state, str::CounterInverted));
    mnuInverted->setObjectName(QStringLiteral("mnuInverted"));
    // All three items are checkable and share one handler, which keeps stock and tableau
    // exclusive.
    for (QAction* a : {mnuTableau, mnuStock, mnuInverted}) {
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a] { optionClicked(a); });
    }
    layout->setMenuBar(menuBar_);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    panel->setFixedHeight(2);
    layout->addWidget(panel);
    imgBack_ = new QLabel(this);
    imgBack_->setObjectName(QStringLiteral("imgBack"));
    imgBack_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(imgBack_);
    // Every cell starts blank until the first RebuildGrid.
    cells_.fill(CounterCell::Blank);
    // grid_ is still null here, so the height is always set once.
    setHeightForDeck();
}

// 104 cards is two decks, shown as 8 rows; any other count shows 4.
int TfrmCardCounter::rowsShown() const { return deckCards_ == 104 ? 8 : 4; }

void TfrmCardCounter::setHeightForDeck() {
    const int deck = state_.rules[rule::DeckCards];
    // Only a changed deck size, or the first call, resizes the window.
    if (deck == deckCards_ && !grid_.isNull()) return;
    const bool shown = isVisible();
    // The window changes its height out of sight, as a window of the system would be resized.
    if (shown) hide();
    deckCards_ = deck;
    // One deck: rowTop(4) + 3 = 78 pixels; two decks: rowTop(8) + 3 = 150; the window adds the
    // menu bar and the 2-pixel line.
    const int gridHeight = rowTop(rowsShown()) + kTopMargin;
    imgBack_->setFixedSize(kClientWidth, gridHeight);
    setFixedSize(kClientWidth, menuBar_->sizeHint().height() + 2 + gridHeight);
    if (shown) show();
}

void TfrmCardCounter::RebuildGrid() {
    setHeightForDeck();
    // The grid is always 16 rows high, whatever the deck; the fixed-size label crops it to the
    // rows shown.
    grid_ = QImage(kClientWidth, rowTop(kRows) + kTopMargin, QImage::Format_RGB32);
    grid_.fill(palette().color(QPalette::Button));
    QPainter p(&grid_);
    for (int row = 0; row < kRows; ++row) {
        const QImage strip = pictures_.picture(kStrips[row % 4]);
        if (!strip.isNull()) p.drawImage(0, rowTop(row), strip);
    }
    p.end();
    // With false, counterCells gives the empty look of each card, which is drawn over every cell.
    std::array<CounterCell, kCounterCells> empty = counterCells(state_, options(), false);
    // Clearing the remembered cells makes drawCells treat every cell as changed.
    cells_.fill(CounterCell::Blank);
    drawCells(empty, true);
    imgBack_->setPixmap(QPixmap::fromImage(grid_));
}

void TfrmCardCounter::RefreshAll() {
    RebuildGrid();
    // Drawn over the empty grid, only cells that differ from their empty look are painted again.
    drawCells(counterCells(state_, options(), true), false);
    imgBack_->setPixmap(QPixmap::fromImage(grid_));
}

void TfrmCardCounter::RefreshIfPlaying() {
    if (state_.flags[Flag::InProgress]) RefreshAll();
}

void TfrmCardCounter::tableChanged() {
    if (!isVisible() || !state_.flags[Flag::InProgress]) return;
    // A new deck size needs the whole grid and the window's height rebuilt.
    if (state_.rules[rule::DeckCards] != deckCards_ || grid_.isNull()) {
        RefreshAll();
        return;
    }
    drawCells(counterCells(state_, options(), true), false);
    imgBack_->setPixmap(QPixmap::fromImage(grid_));
}

void TfrmCardCounter::drawCells(const std::array<CounterCell, kCounterCells>& cells, bool all) {
    for (int i = 0; i < kCounterCells; ++i) {
        const CounterCell cell = cells[static_cast<size_t>(i)];
        // Unless `all`, a cell is drawn only when it differs from what cells_ remembers.
        if (all || cell != cells_[static_cast<size_t>(i)]) drawCell(i + 1, cell);
    }
}

void TfrmCardCounter::drawCell(int code, CounterCell cell) {
    // The cell is remembered even when nothing gets painted: blank cells and missing pictures.
    cells_[static_cast<size_t>(code - 1)] = cell;
    if (cell == CounterCell::Blank) return;
    // Codes run from 1: code 14 is rank 1 in row 1, drawn at x = 14 * 1 + 2 = 16; rank 13 lands at
    // 184.
    const int rank = (code - 1) % 13 + 1;
    const int row = (code - 1) / 13;
    // For example "Card_5_Up", "Card_12_Down" or "Card_None".
    const std::string name = cell == CounterCell::None ? std::string("Card_None")
                             : "Card_" + std::to_string(rank) + (cell == CounterCell::Up ? "_Up" : "_Down");
    // A picture the library does not hold leaves the cell as it was.
    const QImage picture = pictures_.picture(name);
    if (picture.isNull()) return;
    // The pictures have clear corners: what the cell showed before must not shine through.
    QPainter p(&grid_);
    const QPoint at(14 * rank + 2, rowTop(row));
    p.fillRect(QRect(at, picture.size()), palette().color(QPalette::Button));
    p.drawImage(at, picture);
}

CounterOptions TfrmCardCounter::options() const {
    CounterOptions o;
    // If both were somehow checked, the stock side wins.
    o.sides = mnuStock->isChecked()     ? CounterSides::StockOnly
              : mnuTableau->isChecked() ? CounterSides::TableauOnly
                                        : CounterSides::Both;
    o.inverted = mnuInverted->isChecked();
    return o;
}

void TfrmCardCounter::optionClicked(QAction* item) {
    // The two sides are never watched alone together.
    if (item == mnuTableau && mnuTableau->isChecked()) mnuStock->setChecked(false);
    if (item == mnuStock && mnuStock->isChecked()) mnuTableau->setChecked(false);
    // The grid is redrawn even when no game is in progress, and the options are saved right away.
    RefreshAll();
    SaveState();
}

bool TfrmCardCounter::toggle() {
    const bool wasShown = isVisible();
    // Always hidden first; it is shown again only when it was hidden before, so a shown window
    // ends up hidden.
    hide();
    if (repaintMainWindow) repaintMainWindow();
    RebuildGrid();
    RefreshIfPlaying();
    if (!wasShown) {
        // Only when LoadState found no saved place and no earlier toggle placed it.
        if (!placed_) placeBesideTable();
        show();
    }
    if (visibilityChanged) visibilityChanged(isVisible());
    return isVisible();
}

void TfrmCardCounter::placeBesideTable() {
    placed_ = true;
    if (!tableCorner) return;
    // Below the top right corner of the table, clear of the menus, the buttons and the score.
    const QPoint corner = tableCorner();
    // 8 pixels left of and below the corner, never off the left edge of the screen.
    move(std::max(0, corner.x() - frameGeometry().width() - 8), corner.y() + 8);
}

void TfrmCardCounter::LoadState() {
    const IniFile ini(configPath(state_.settings));
    const int left = ini.readInteger(kPreferenceSection, "CardCounter_Left", -1);
    const int top = ini.readInteger(kPreferenceSection, "CardCounter_Top", -1);
    // Saved values of 0 or less leave the window unplaced, so placeBesideTable decides later.
    if (left > 0 && top > 0) {
        move(left, top);
        placed_ = true;
    }
    mnuStock->setChecked(yes(ini, "CardCounter_Stock"));
    // The tableau option is ignored when the stock option is on.
    mnuTableau->setChecked(!mnuStock->isChecked() && yes(ini, "CardCounter_Tableau"));
    mnuInverted->setChecked(yes(ini, "CardCounter_Inverse"));
    // Goes through toggle, so the grid is built and the window is placed as when the player shows
    // it.
    if (yes(ini, "CardCounter_Visible")) toggle();
}

void TfrmCardCounter::SaveState() {
    auto yn = [](bool on) { return std::string(on ? "Y" : "N"); };
    // All six keys are written in one call, including the current position and whether the window
    // is shown.
    IniFile(configPath(state_.settings))
        .writeStrings(kPreferenceSection, {{"CardCounter_Stock", yn(mnuStock->isChecked())},
                                           {"CardCounter_Tableau", yn(mnuTableau->isChecked())},
                                           {"CardCounter_Inverse", yn(mnuInverted->isChecked())},
                                           {"CardCounter_Left", std::to_string(pos().x())},
                                           {"CardCounter_Top", std::to_string(pos().y())},
                                           {"CardCounter_Visible", yn(isVisible())}});
}

void TfrmCardCounter::closeEvent(QCloseEvent* event) {
    // The close button only hides the window; it can be shown again through toggle.
    hide();
    if (visibilityChanged) visibilityChanged(false);
    if (repaintMainWindow) repaintMainWindow();
    event->accept();
}

}  // namespace tarvelle
