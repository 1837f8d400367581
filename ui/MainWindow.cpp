// The main window (TfrmMain): it builds the menus, toolbars, panels and the
// table and wires each command to the object that carries it out (the table
// commands, choosing games, saved games, the records, pause and the demo);
// here live the enabling of commands, the title, the top band, the clock, the
// first activation and closing. Its table hooks are in MainWindowTable.cpp.
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include "engine/CardPositions.h"
#include "engine/Dealing.h"
#include "engine/EndOfGame.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/Table.h"
#include "platform/IniFile.h"
#include "records/HiScores.h"
#include "platform/Numbers.h"
#include "table/Layout.h"
#include "table/LibraryPictures.h"
#include "table/ResourceLibrary.h"
#include "table/SpecialDisplays.h"
#include "table/TablePainter.h"
#include "table/WinningAnimation.h"
#include "ui/DemoBar.h"
#include "ui/DemoPlayer.h"
#include "ui/GameChoice.h"
#include "ui/OptionsCommands.h"
#include "ui/HoldAndExitWindow.h"
#include "ui/RecordsCommands.h"
#include "ui/SavedGameCommands.h"
#include "ui/TableCommands.h"
#include "ui/GameActions.h"
#include "ui/Glyphs.h"
#include "ui/PauseScreen.h"
#include "ui/PointerInput.h"
#include "ui/Pointers.h"
#include "ui/TableWidget.h"
#include "ui/TopBand.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Main window that builds the menus, both toolbars, the time and score panels, the demo bar and
// the table widget, placed by hand rather than by a layout, and hands each command to a helper
// object through lambdas that call back into this window. The menus and the client area are built
// first because PauseScreen, DemoPlayer and TableCommands take menu actions and the table.
// enableGameCommands sets the gameCommandsOn_ master switch. commandsChanged combines it with the
// game flags and state_.commands, and actions marked "later" stay disabled. Closing runs
// closeEvent, then closeQuery, then closeHandler, and closed_ guards against running it twice.
constexpr int kTimePanelWidth = 104;
constexpr int kScorePanelWidth = 112;
constexpr int kDemoBarHeight = 30;

// Returns the frame and hands the right-aligned value label back through value. The custom context
// menu policy makes the frame emit customContextMenuRequested, which connectCommands wires to the
// panel's pop-up menu.
QFrame* makePanel(QWidget* parent, const char* name, const QString& caption, QLabel*& value, const char* valueName) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 0, 4, 0);
    auto* title = new QLabel(caption, panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    value = new QLabel(panel);
    value->setObjectName(QString::fromLatin1(valueName));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(title);
    row->addWidget(value, 1);
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    return panel;
}

// With auto-fill and the Window colour, the frame paints as a solid coloured bar. Its size and
// place come from layOutTopBand.
QFrame* makeLine(QWidget* parent, const char* name, const QColor& colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    return line;
}

// Takes the first character of the locale's short time format that is neither a letter nor a
// space. For example, "HH:mm" gives ':' and "H.mm" gives '.'. It falls back to ':' when the format
// has no such character.
QChar timeSeparator() {
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace()) return c;
    return QLatin1Char(':');
}

// The clock's "h:nn:ss" with the locale's time separator.
QString clockLabel(const std::string& text) {
    QString label = QString::fromStdString(text);
    // Every colon is replaced, e.g. "0:05:12" with a '.' separator becomes "0.05.12".
    label.replace(QLatin1Char(':'), timeSeparator());
    return label;
}

}  // namespace

TfrmMain::TfrmMain(EngineState& state, QtHost& host, GameActions& actions, const ResourceLibrary& library,
                   QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      host_(host),
      actions_(actions),
      library_(library),
      shapes_(std::make_unique<PointerShapes>([&library](std::string_view name) { return library.cursor(name); })),
      pictureSource_(std::make_unique<LibraryPictures>(library)),
      painter_(std::make_unique<TablePainter>(state, *pictureSource_)),
      displays_(std::make_unique<SpecialDisplays>(state, *painter_, *pictureSource_)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarvelle"));
    const ScreenInfo screen = host_.screen();
    // The painter gets the pixel ratio and the screen size before anything is drawn.
    // followPixelRatio, connected in buildClientArea, keeps the ratio up to date later.
    painter_->setDevicePixelRatio(devicePixelRatioF());
    painter_->setScreenSize(screen.width, screen.height);
    // The menu comes first: buildClientArea, the helper objects below and their connectMenu calls
    // all use menu_'s actions.
    menu_.build(menuBar(), this, languageBase(state_.settings));
    buildClientArea();
    useLibraryGlyphs();
    // The labels and the poker panel stay on top of every drawing of the piles.
    painter_->onPilesDrawn = [this] { displays_->drawAll(); };
    // repaint() rather than update(), so the score shows at once even while control has not gone
    // back to the event loop.
    displays_->showScoreText = [this](int total) {
        lblScore_->setText(QString::number(total));
        lblScore_->repaint();
    };
    // The table is repainted synchronously before the wait, so the drawing made so far stays
    // visible for the whole pause.
    displays_->pause = [this](int milliseconds) {
        table_->repaintNow(table_->rect());
        host_.wait(milliseconds);
    };
    // The commands that live in their own files, wired to the menu below.
    pause_ = std::make_unique<PauseScreen>(state_, host_, *table_, *painter_, library_, menu_.mnuPause);
    pause_->repaintWholeTable = [this] { repaintWholeTable(); };
    pause_->refreshClock = [this] { refreshTimeLabel(); };
    pause_->windowClosed = [this] { return closed_; };
    demo_ = std::make_unique<DemoPlayer>(state_, host_, actions_, *table_, *pnlDemo_, menu_.mnuDemo);
    demo_->quitConfirmation = [this] { return quitConfirmation(); };
    demo_->layOutTopBand = [this] { layOutTopBand(); };
    demo_->showScore = [this] { showScore(); };
    demo_->commandsChanged = [this] { commandsChanged(); };
    demo_->refreshClock = [this] { refreshTimeLabel(); };
    demo_->repaintWindow = [this] { repaint(); };
    choice_ = new GameChoice(state_, actions_, library_, *this, this);
    choice_->connectMenu(menu_);
    commands_ = new TableCommands(state_, host_, actions_, menu_, *table_, this);
    commands_->connectMenu();
    commands_->quitConfirmation = [this] { return quitConfirmation(); };
    commands_->showScore = [this] { showScore(); };
    commands_->closeWindow = [this] { close(); };
    // Clearing gameOnTable_ lets commandsChanged turn Restart off, because no game is left to deal
    // again.
    commands_->tableCleared = [this] {
        gameOnTable_ = false;
        commandsChanged();
    };
    commands_->chooseGame = [this] { choice_->openGame(); };
    commands_->showAutoplay = [this](bool on) {
        // Both toolbars are set, so the hidden one agrees when the toolbar size changes.
        for (ToolBarPanel* bar : {pnlTB_, pnlTB1_}) bar->button(ToolButton::AutoPlay)->setChecked(on);
    };
    records_ = new RecordsCommands(state_, *choice_, this);
    records_->connectMenu(menu_);
    // After starting, the command reports whether a game is now in progress, which the records
    // window reads as its result.
    records_->newGameCommand = [this] {
        commands_->newGame();
        return state_.flags[Flag::InProgress];
    };
    records_->restartCommand = [this] {
        commands_->restartGame();
        return state_.flags[Flag::InProgress];
    };
    records_->refreshTitle = [this] { updateTitle(); };
    // RecordsCommands needs *choice_, so the records reader can be handed back to choice_ only
    // now.
    choice_->setRecords(&records_->reader());
    choice_->showStatistics = [this](int id, const QString& player) { records_->gameStatistics(id, player); };
    choice_->showLog = [this] { return records_->logStatistics(); };
    options_ = new OptionsCommands(state_, library_, *shapes_, this);
    options_->connectMenu(menu_);
    options_->redrawTable = [this] { refreshLooks(); };
    options_->applyToWindow = [this] { applyOptions(); };
    options_->playWinningAnimation = [this](const WinningAnimationChoice& c) { runWinningAnimation(c); };
    options_->showHelp = [this](int topic) { choice_->showHelpTopic(topic); };
    saved_ = new SavedGameCommands(state_, this);
    saved_->gameOpened = [this] { showOpenedGame(); };
    choice_->openSavedGame = [this] { return saved_->open(); };
    connectCommands();
    host_.setHostWindow(this);
    host_.setWindow(this);
    // The clock label starts at zero time.
    lblTempo_->setText(clockLabel(clockText(0)));
    menu_.nameProduct(uiText(state_.settings, str::Program));
    // The snapshot commands start off. commandsChanged turns them on only for a game in progress
    // that allows them.
    menu_.mnuSnapshotPosition->setEnabled(false);
    menu_.mnuUndoToSnapshot->setEnabled(false);
    // Commands whose windows are not part of the program yet.
    for (QAction* a : {menu_.mnuCustomizeRules, menu_.mnuCardCounter, menu_.mnuTips, menu_.popCardCounter})
        a->setProperty("later", true);
    // menuBar()->findChildren reaches the actions inside the bar's menus, but not the pop-up
    // menus, which belong to the window. The next loop covers popMain.
    for (QAction* a : menuBar()->findChildren<QAction*>())
        if (a->property("later").toBool()) a->setEnabled(false);
    for (QMenu* pop : {menu_.popMain})
        for (QAction* a : pop->actions())
            if (a->property("later").toBool()) a->setEnabled(false);
    // This skips the "later" actions. Its closing commandsChanged turns off again the commands
    // that need a game on the table.
    enableGameCommands(true);
}

// The host and the painter's callbacks are detached, so nothing calls back into this window while
// its members are torn down.
TfrmMain::~TfrmMain() {
    host_.setHostWindow(nullptr);
    painter_->onChanged = nullptr;
    painter_->onPilesDrawn = nullptr;
}

void TfrmMain::buildClientArea() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client_);
    // client_ has no layout. Its resize events reach eventFilter, which places every child through
    // layOutTopBand.
    client_->installEventFilter(this);
    // The first argument picks the large toolbar (true) or the small one (false). setToolBarLarge
    // keeps at most one of them visible.
    pnlTB_ = new ToolBarPanel(true, languageBase(state_.settings), client_);
    pnlTB1_ = new ToolBarPanel(false, languageBase(state_.settings), client_);
    pnlTempo_ = makePanel(client_, "pnlTempo", uiText(state_.settings, str::TimePanel), lblTempo_, "lblTempo");
    pnlScore_ = makePanel(client_, "pnlScore", uiText(state_.settings, str::ScorePanel), lblScore_, "lblScore");
    pnlLineaGrigia_ = makeLine(client_, "pnlLineaGrigia", QColor(128, 128, 128));
    pnlLineaNera_ = makeLine(client_, "pnlLineaNera", Qt::black);
    pnlLineUpDemo_ = makeLine(client_, "pnlLineUpDemo", QColor(160, 160, 160));
    pnlDemo_ = new DemoBar(languageBase(state_.settings), client_);
    // The demo bar and its line stay hidden until layOutTopBand reports demoVisible.
    pnlDemo_->hide();
    pnlLineUpDemo_->hide();
    pnlDemo_->goTo = [this](int from, int to) { demo_->goTo(from, to); };
    pnlDemo_->close = [this] { demo_->toggle(); };
    table_ = new TableWidget(state_, *painter_, client_);
    connect(table_, &TableWidget::pixelRatioChanged, this, &TfrmMain::followPixelRatio);
    scrBarMain_ = new QScrollBar(Qt::Vertical, client_);
    scrBarMain_->setObjectName(QStringLiteral("scrBarMain"));
    scrBarMain_->setPageStep(50);
    scrBarMain_->setSingleStep(2);
    scrBarMain_->setRange(0, 100);
    scrBarMain_->hide();
    connect(scrBarMain_, &QScrollBar::valueChanged, this, [this](int v) {
        // The table image holds the whole table: scrolling shows another part of it.
        setScrollPosition(state_, v);
        table_->update();
    });
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    // The timer ticks every second for as long as the window lives. clockTick decides whether the
    // clock advances.
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &TfrmMain::clockTick);
    timer1_->start();

    PointerWindow pw;
    pw.openTablePopup = [this](QPoint at) {
        // Only the value "Y" opens the table's pop-up menu. Any other value makes the request do
        // nothing.
        if (state_.settings.get(setting::ShowMainPopupMenu) == "Y") menu_.popMain->popup(table_->mapToGlobal(at));
    };
    pw.setPointerShape = [this](int id) { table_->setCursor(shapes_->shape(id)); };
    pw.scrollPosition = [this] { return scrBarMain_->value(); };
    pw.scrollMaximum = [this] { return scrBarMain_->maximum(); };
    pw.scrollShown = [this] { return scrBarMain_->isVisible(); };
    pw.scrollTo = [this](int v) { scrBarMain_->setValue(v); };
    pw.refreshClock = [this] { refreshTimeLabel(); };
    // The pointer input gets autoplay only when it is both checked and enabled.
    pw.autoplayEnabled = [this] { return autoplayOn() && menu_.mnuAutoPlay->isEnabled(); };
    pointer_ = std::make_unique<PointerInput>(state_, actions_, *table_, pw);
    table_->setPointerInput(pointer_.get());
    connect(table_, &TableWidget::resized, this, [this] {
        // The table is redrawn on resize only once first activation is done, with a game in
        // progress, not paused and not in the middle of a deal.
        if (!state_.flags[Flag::FirstActivationPending] && !paused() && state_.flags[Flag::InProgress] && !dealing_)
            repaintWholeTable();
    });
}

// Only the commands that the helper objects' connectMenu calls leave unwired are connected here,
// along with the pop-up menus and the toolbars.
void TfrmMain::connectCommands() {
    MainMenu& m = menu_;
    connect(m.mnuSave, &QAction::triggered, this, [this] { saved_->save(); });
    // Exit goes through close(), so closeEvent's questions apply to it as well.
    connect(m.mnuEsci, &QAction::triggered, this, &QWidget::close);
    connect(m.mnuPause, &QAction::triggered, this, [this] { pause_->toggle(); });
    // The pop-up item triggers mnuPause, so the pause state lives in one checked action, the one
    // paused() reads.
    connect(m.popPause, &QAction::triggered, this, [this] { menu_.mnuPause->trigger(); });
    connect(m.mnuDemo, &QAction::triggered, this, [this] { demo_->toggle(); });
    connect(m.mnuAbout, &QAction::triggered, this, &TfrmMain::mnuAboutClick);

    // Pop-up menu choices pass store=true, so they also write the preference file.
    connect(m.popLargeIcons, &QAction::triggered, this, [this] { setToolBarLarge(true, true); });
    connect(m.popSmallIcons, &QAction::triggered, this, [this] { setToolBarLarge(false, true); });
    connect(m.popFlatButton, &QAction::triggered, this, [this] { setToolBarFlat(true, true); });
    connect(m.popNoFlatButton, &QAction::triggered, this, [this] { setToolBarFlat(false, true); });
    connect(m.popShowTime, &QAction::triggered, this, [this] { showTimePanel(true, true); });
    connect(m.popShowScore, &QAction::triggered, this, [this] { showScorePanel(true, true); });
    connect(m.popHideTime, &QAction::triggered, this, [this] { showTimePanel(false, true); });
    connect(m.popHideScore, &QAction::triggered, this, [this] { showScorePanel(false, true); });
    connect(pnlTempo_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { menu_.popTime->popup(pnlTempo_->mapToGlobal(at)); });
    connect(pnlScore_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { menu_.popScore->popup(pnlScore_->mapToGlobal(at)); });
    for (ToolBarPanel* bar : {pnlTB_, pnlTB1_}) {
        connect(bar, &ToolBarPanel::clicked, this, &TfrmMain::onToolButton);
        connect(bar, &ToolBarPanel::contextMenuWanted, this, [this](QPoint at) { menu_.popTB->popup(at); });
    }
}

void TfrmMain::onToolButton(ToolButton b) {
    // The window is repainted synchronously before the command runs.
    repaint();
    switch (b) {
        case ToolButton::New: menu_.mnuNew->trigger(); break;
        case ToolButton::Open: menu_.mnuOpen->trigger(); break;
        case ToolButton::Restart: menu_.mnuRestartGame->trigger(); break;
        case ToolButton::Save: menu_.mnuSave->trigger(); break;
        case ToolButton::Undo: menu_.mnuUndo->trigger(); break;
        case ToolButton::Redo: menu_.mnuRedo->trigger(); break;
        case ToolButton::AutoPlay:
            // The button's own toggle is undone: the command sets both buttons.
            pnlTB_->button(b)->setChecked(autoplayOn());
            pnlTB1_->button(b)->setChecked(autoplayOn());
            menu_.mnuAutoPlay->trigger();
            break;
        case ToolButton::Stat: menu_.mnuGameStatistics->trigger(); break;
        case ToolButton::Rules: menu_.mnuRules->trigger(); break;
        case ToolButton::Exit: menu_.mnuEsci->trigger(); break;
    }
}

void TfrmMain::applyPreferences(const WindowPreferences& p) {
    toolBarVisible_ = p.toolBarVisible;
    // store=false: applying the preferences writes nothing back.
    setToolBarLarge(p.toolBarLarge, false);
    setToolBarFlat(p.toolBarFlat, false);
    menu_.mnuAutoPlay->setChecked(p.autoPlay);
    state_.autoplayChecked = p.autoPlay;
    for (ToolBarPanel* bar : {pnlTB_, pnlTB1_}) bar->button(ToolButton::AutoPlay)->setChecked(p.autoPlay);
    showTimePanel(state_.settings.get(setting::ShowTime) == "Y", false);
    showScorePanel(state_.settings.get(setting::ShowScore) == "Y", false);
    const auto id = state_.settings.getNumber(setting::Cursor);
    // Cursor shape 10 is used when the setting is missing or not a number.
    table_->setCursor(shapes_->shape(id ? static_cast<int>(*id) : 10));
}

void TfrmMain::applyOptions() {
    const IniFile ini(configPath(state_.settings));
    // The toolbar looks are read back from the ini file, with defaults large "N" and flat "Y".
    setToolBarLarge(ini.readString(kPreferenceSection, "ToolBar_Large", "N") == "Y", false);
    setToolBarFlat(ini.readString(kPreferenceSection, "ToolBar_Flat", "Y") == "Y", false);
    showTimePanel(state_.settings.get(setting::ShowTime) == "Y", false);
    showScorePanel(state_.settings.get(setting::ShowScore) == "Y", false);
    const auto id = state_.settings.getNumber(setting::Cursor);
    table_->setCursor(shapes_->shape(id ? static_cast<int>(*id) : 10));
    // When the setting is not "Y", a pile-size tip already on screen is taken away.
    if (state_.settings.get(setting::ShowPilesSize) != "Y") pointer_->hidePilesTip();
    // The shadow depth and irregular piles move the cards: the table is laid out anew.
    if (state_.flags[Flag::InProgress] && !paused()) repaintWholeTable();
    scrollBarHandling();
    commandsChanged();
}

void TfrmMain::refreshLooks() {
    // The card images are reloaded even while paused. Only the redraw waits for the pause to end.
    painter_->reloadCardImages();
    if (paused()) return;
    if (state_.flags[Flag::InProgress] || state_.flags[Flag::Demo]) {
        repaintWholeTable();
        scrollBarHandling();
    } else {
        // With neither a game nor the demo, the table image is emptied.
        painter_->clearTableImage();
    }
    table_->update();
}

void TfrmMain::setPreference(std::string_view key, std::string_view value) {
    // Each call opens the configuration file and writes one key to the preference section.
    IniFile(configPath(state_.settings)).writeString(kPreferenceSection, key, value);
}

// --- Enabling operations ------------------------------------------------

void TfrmMain::enableGameCommands(bool on) {
    // gameCommandsOn_ is the master switch that commandsChanged combines with the game flags.
    gameCommandsOn_ = on;
    for (ToolBarPanel* bar : {pnlTB_, pnlTB1_}) {
        bar->button(ToolButton::New)->setEnabled(on);
        bar->button(ToolButton::Restart)->setEnabled(on);
        // Save and Rules also stay off while their menu action is marked "later".
        bar->button(ToolButton::Save)->setEnabled(on && !menu_.mnuSave->property("later").toBool());
        bar->button(ToolButton::Rules)->setEnabled(on && !menu_.mnuRules->property("later").toBool());
    }
    // These switch the commands on unconditionally. The closing commandsChanged then narrows them
    // to what the game on the table allows.
    enableUndoRedo(on);
    enableAutoplay(on);
    for (QAction* a : {menu_.mnuNew, menu_.mnuRestartGame, menu_.mnuSelect, menu_.mnuQuitGame, menu_.mnuSave,
                       menu_.mnuSnapshotPosition, menu_.mnuUndoToSnapshot, menu_.mnuUndo, menu_.mnuRedo,
                       menu_.mnuPause, menu_.mnuAutoPlay, menu_.mnuDemo, menu_.mnuCustomizeRules, menu_.mnuRules})
        a->setEnabled(on && !a->property("later").toBool());
    // Of these, the ones that need a game on the table follow it.
    commandsChanged();
}

void TfrmMain::enableUndoRedo(bool on) {
    // UndoPolicy "2" keeps undo and redo off whatever the caller asks.
    if (state_.settings.get(setting::UndoPolicy) == "2") on = false;
    // When the Undo states already match, nothing is set, so the glyphs are not swapped again.
    if (pnlTB_->button(ToolButton::Undo)->isEnabled() == on && pnlTB1_->button(ToolButton::Undo)->isEnabled() == on &&
        menu_.mnuUndo->isEnabled() == on)
        return;
    for (ToolBarPanel* bar : {pnlTB_, pnlTB1_})
        for (ToolButton b : {ToolButton::Undo, ToolButton::Redo}) {
            bar->button(b)->setEnabled(on);
            // setGlyphEnabled swaps the button's glyph together with its enabled state.
            bar->setGlyphEnabled(b, on);
        }
    menu_.mnuUndo->setEnabled(on);
    menu_.mnuRedo->setEnabled(on);
}

void TfrmMain::enableAutoplay(bool on) {
    for (ToolBarPanel* bar : {pnlTB_, pnlTB1_}) {
        bar->button(ToolButton::AutoPlay)->setEnabled(on);
        bar->setGlyphEnabled(ToolButton::AutoPlay, on);
    }
    menu_.mnuAutoPlay->setEnabled(on);
}

void TfrmMain::commandsChanged() {
    const CommandStates& c = state_.commands;
    const bool inProgress = state_.flags[Flag::InProgress];
    // gameOnTable_ becomes true with the first game in progress and stays true until tableCleared.
    // This is what keeps Restart on after a win or a loss.
    if (inProgress) gameOnTable_ = true;
    // Commands that act on the game in play stay off without one: after its end,
    // after Quit game and while the demo shows it.
    const bool playing = gameCommandsOn_ && inProgress;
    // Restart deals the game on the table again, won or lost, but not one that Quit game took away.
    const bool restart = gameCommandsOn_ && gameOnTable_ && !state_.flags[Flag::Demo];
    for (ToolBarPanel* bar : {pnlTB_, pnlTB1_}) bar->button(ToolButton::Restart)->setEnabled(restart);
    menu_.mnuRestartGame->setEnabled(restart);
    // Demo stays enabled while the demo runs, so it can be switched off again.
    menu_.mnuDemo->setEnabled(gameCommandsOn_ && (inProgress || state_.flags[Flag::Demo]));
    enableUndoRedo(playing && c.undoRedo);
    enableAutoplay(gameCommandsOn_ && c.autoplayButton);
    menu_.mnuSnapshotPosition->setEnabled(playing && c.snapshot);
    menu_.mnuUndoToSnapshot->setEnabled(playing && c.undoToSnapshot);
    // Hold and exit follows state_.commands alone, ignoring gameCommandsOn_.
    menu_.mnuHoldAndExit->setEnabled(c.holdAndExit);
    menu_.mnuPause->setEnabled(playing && c.pause);
    menu_.popPause->setEnabled(playing && c.pause);
    menu_.mnuQuitGame->setEnabled(playing && c.quitGame);
    menu_.popQuitGame->setEnabled(playing && c.quitGame);
    const bool save = playing && c.save && !menu_.mnuSave->property("later").toBool();
    menu_.mnuSave->setEnabled(save);
    for (ToolBarPanel* bar : {pnlTB_, pnlTB1_}) bar->button(ToolButton::Save)->setEnabled(save);
    // The options stay closed while a game is shown with the cards of a small screen.
    for (QAction* a : {menu_.mnuCustomize, menu_.popChangeCardSet, menu_.popChangeDeck, menu_.popChangeBackground})
        a->setEnabled(c.customize);
}

// --- Title, panels and the top band ---------------------------------------

void TfrmMain::updateTitle() {
    QString title = QStringLiteral("Tarvelle");
    // The game name is cut to 50 characters and the player to 30, e.g. "Tarvelle [name]  [player]
    // [123]". The number part appears only when it is non-empty.
    title += QStringLiteral(" [") + QString::fromStdString(state_.settings.get(setting::GameName)).left(50) + QStringLiteral("]");
    title += QStringLiteral("  [") + QString::fromStdString(state_.settings.get(setting::Player)).left(30) + QStringLiteral("]");
    const std::string number = state_.settings.get(setting::GameNumber);
    if (!number.empty()) title += QStringLiteral("  [") + QString::fromStdString(number) + QStringLiteral("]");
    // The title is set only when it changes.
    if (windowTitle() != title) setWindowTitle(title);
}

void TfrmMain::showScore() {
    const auto score = state_.settings.getNumber(setting::Score);
    // A missing or non-numeric score shows "0".
    lblScore_->setText(score ? QString::number(*score) : QStringLiteral("0"));
}

void TfrmMain::showTimePanel(bool show, bool store) {
    // The Show item is disabled while the panel is shown. Hiding is offered by the panel's own
    // pop-up menu.
    menu_.popShowTime->setEnabled(!show);
    if (store) {
        state_.settings.put(setting::ShowTime, show ? "Y" : "N");
        setPreference("Show_Time", show ? "Y" : "N");
    }
    // layOutTopBand reads setting::ShowTime rather than show, so with store=false the panel
    // follows the value already in state_.
    layOutTopBand();
}

void TfrmMain::showScorePanel(bool show, bool store) {
    menu_.popShowScore->setEnabled(!show);
    if (store) {
        state_.settings.put(setting::ShowScore, show ? "Y" : "N");
        setPreference("Show_Score", show ? "Y" : "N");
    }
    layOutTopBand();
}

void TfrmMain::setToolBarLarge(bool large, bool store) {
    // Only one toolbar is visible, and both are hidden when toolBarVisible_ is false.
    pnlTB_->setVisible(toolBarVisible_ && large);
    pnlTB1_->setVisible(toolBarVisible_ && !large);
    menu_.popLargeIcons->setChecked(large);
    menu_.popSmallIcons->setChecked(!large);
    // Worked numbers: the large bar gives 24-pixel panels with 2-pixel vertical margins, and the
    // small bar gives 20 pixels with 1-pixel margins.
    const int height = large ? 24 : 20;
    for (QFrame* panel : {pnlTempo_, pnlScore_}) {
        panel->setFixedHeight(height);
        panel->layout()->setContentsMargins(4, large ? 2 : 1, 4, large ? 2 : 1);
    }
    // This is run again so the newly visible bar gets its button top and the band is laid out
    // anew.
    setToolBarFlat(menu_.popFlatButton->isChecked(), false);
    if (store) setPreference("ToolBar_Large", large ? "Y" : "N");
}

void TfrmMain::setToolBarFlat(bool flat, bool store) {
    for (ToolBarPanel* bar : {pnlTB_, pnlTB1_}) {
        bar->setFlat(flat);
        // The button top is 1 only when the small bar alone is visible, otherwise 2.
        bar->setButtonTop(pnlTB1_->isVisibleTo(client_) && !pnlTB_->isVisibleTo(client_) ? 1 : 2);
        bar->setHints(state_.settings.get(setting::ShowToolTips) == "Y");
    }
    menu_.popFlatButton->setChecked(flat);
    menu_.popNoFlatButton->setChecked(!flat);
    layOutTopBand();
    if (store) setPreference("ToolBar_Flat", flat ? "Y" : "N");
}

void TfrmMain::layOutTopBand() {
    if (!client_) return;
    // The visible bar is the large one when it is shown, otherwise the small one.
    ToolBarPanel* bar = pnlTB_->isVisibleTo(client_) ? pnlTB_ : pnlTB1_;
    const bool barShown = toolBarVisible_ && bar->isVisibleTo(client_);
    const int width = client_->width();
    bar->setGeometry(0, 0, width, bar->barHeight());
    TopBandInput in;
    in.windowWidth = width;
    in.toolBarShown = barShown;
    in.toolBarHeight = bar->barHeight();
    in.toolBarWidth = width;
    in.exitButtonRight = bar->exitButtonRight();
    in.timeWidth = kTimePanelWidth;
    in.scoreWidth = kScorePanelWidth;
    in.panelHeight = pnlTempo_->height();
    in.showTime = state_.settings.get(setting::ShowTime) == "Y";
    in.showScore = state_.settings.get(setting::ShowScore) == "Y";
    in.demo = state_.flags[Flag::Demo];
    in.demoHeight = kDemoBarHeight;
    // The pure layout function turns these widths and heights into rectangles, which the rest of
    // this method applies.
    const TopBandLayout out = tarvelle::layOutTopBand(in);
    auto place = [](QWidget* w, const BandRect& r) { w->setGeometry(r.left, r.top, r.width, r.height); };
    place(pnlTempo_, out.time);
    place(pnlScore_, out.score);
    pnlTempo_->setVisible(out.timeVisible);
    pnlScore_->setVisible(out.scoreVisible);
    // Raised so the panels sit above the toolbar that shares the band.
    pnlTempo_->raise();
    pnlScore_->raise();
    place(pnlLineUpDemo_, out.demoLine);
    place(pnlDemo_, out.demoBar);
    pnlLineUpDemo_->setVisible(out.demoVisible);
    pnlDemo_->setVisible(out.demoVisible);
    place(pnlLineaGrigia_, out.greyLine);
    place(pnlLineaNera_, out.blackLine);
    // The scroll bar takes width only while it is visible. The table fills the rest below
    // bandBottom.
    const int scrollWidth = scrBarMain_->isVisibleTo(client_) ? scrBarMain_->sizeHint().width() : 0;
    table_->setGeometry(0, out.bandBottom, width - scrollWidth, client_->height() - out.bandBottom);
    if (scrollWidth > 0) scrBarMain_->setGeometry(width - scrollWidth, out.bandBottom, scrollWidth, client_->height() - out.bandBottom);
}

// --- Clock ------------------------------------------------------------------

void TfrmMain::clockTick() {
    if (state_.flags[Flag::ClockRunning]) {
        // The tick count knows no midnight: a game that runs past it keeps counting.
        updateClock(state_);
        lblTempo_->setText(clockLabel(state_.clock.elapsedText));
        // For game kind 38, once more than 10 seconds have elapsed, every tick calls timedStep.
        if (state_.rules[rule::GameKind] == 38 && elapsedSeconds(state_.clock.elapsedText) > 10) actions_.timedStep();
    }
    // The pointer input gets every tick, even while the clock is stopped.
    pointer_->clockTick();
}

void TfrmMain::refreshTimeLabel() {
    // With the clock stopped and no game, the label shows the stored elapsed text, which clockTick
    // would not refresh.
    if (!state_.flags[Flag::ClockRunning] && !state_.flags[Flag::InProgress])
        lblTempo_->setText(clockLabel(state_.clock.elapsedText));
    clockTick();
    // repaint() so the new time shows at once.
    lblTempo_->repaint();
}

// --- Commands ------------------------------------------------------------------

bool TfrmMain::quitConfirmation() { return quitConfirmation(uiText(state_.settings, str::QuitThisGame)); }

bool TfrmMain::quitConfirmation(const QString& text) {
    // The order of checks: a setting of "N" always allows, a running winning animation always
    // refuses, no game or a won game allows without asking, and only then does the player see the
    // question.
    if (state_.settings.get(setting::ConfirmQuitGame) == "N") return true;
    if (state_.flags[Flag::WinningAnimation]) return false;
    if (!state_.flags[Flag::InProgress] || state_.flags[Flag::Won]) return true;
    const MessageAnswer answer = host_.showMessage(MessageKind::Confirmation, {}, text.toStdString(), MessageButtons::OkCancel);
    repaint();
    // Any answer other than Cancel counts as consent.
    return answer != MessageAnswer::Cancel;
}

void TfrmMain::showOpenedGame() {
    // Opening a saved game turns the game commands on when they were off.
    if (!gameCommandsOn_) enableGameCommands(true);
    commandsChanged();
    updateTitle();
    layOutTopBand();
    showScore();
    refreshTimeLabel();
    repaintWholeTable();
    table_->update();
}

bool TfrmMain::autoplayOn() const { return menu_.mnuAutoPlay->isChecked(); }

void TfrmMain::mnuAboutClick() {
    playSound(state_, "About", setting::SoundsAbout);
    QMessageBox::about(this, uiText(state_.settings, str::AboutCaption),
                       QStringLiteral("<b>Tarvelle</b> 4.50<br>") + uiText(state_.settings, str::AboutText));
}

bool TfrmMain::paused() const { return menu_.mnuPause->isChecked(); }

// --- Activation, closing -------------------------------------------------------------

void TfrmMain::firstActivation() {
    if (!state_.flags[Flag::FirstActivationPending]) return;
    // The window is on the screen before the deal draws on it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Both showEvent and changeEvent can schedule this method, and processEvents may run the other
    // call, so the flag is checked again.
    if (!state_.flags[Flag::FirstActivationPending]) return;
    updateTitle();
    repaint();
    choice_->buildFavouritesMenu();
    // The flag is cleared before the held game resumes or a game is chosen, so the resize handlers
    // and later activations no longer hold back.
    state_.flags.clear(Flag::FirstActivationPending);
    migrateHiScoreFile(state_);
    // The game held at the last exit goes on; without one the player chooses
    // the game, the one played last selected in its category, over the empty table.
    if (saved_->resumeHeld()) return;
    table_->clearTable();
    table_->update();
    choice_->openGame();
}

void TfrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && state_.flags[Flag::FirstActivationPending])
        QTimer::singleShot(0, this, &TfrmMain::firstActivation);
    QMainWindow::changeEvent(event);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    layOutTopBand();
    if (state_.flags[Flag::FirstActivationPending]) {
        table_->redrawTable();
        // A desktop without a window manager never activates the window: the first showing stands in.
        QTimer::singleShot(0, this, &TfrmMain::firstActivation);
    }
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    // Any key press removes the pile-size tip before the key is handled.
    pointer_->hidePilesTip();
    QMainWindow::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // After closeHandler, resizes no longer lay out the band.
    if (watched == client_ && event->type() == QEvent::Resize && !closed_) {
        layOutTopBand();
        if (!state_.flags[Flag::FirstActivationPending] && !paused() && state_.flags[Flag::InProgress]) scrollBarHandling();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::writeWindowState() {
    IniFile ini(configPath(state_.settings));
    // A maximized window writes only the flag, so the file keeps the last normal geometry.
    if (isMaximized()) {
        ini.writeString(kPreferenceSection, "MainWindowState_Maximized", "Y");
        return;
    }
    const QRect g = geometry();
    ini.writeStrings(kPreferenceSection, {{"MainWindowState_Maximized", "N"},
                                          {"MainWindowState_Left", std::to_string(g.x())},
                                          {"MainWindowState_Top", std::to_string(g.y())},
                                          {"MainWindowState_Width", std::to_string(g.width())},
                                          {"MainWindowState_Height", std::to_string(g.height())}});
}

bool TfrmMain::closeQuery() {
    writeWindowState();
    if (state_.flags[Flag::WinningAnimation]) {
        // The end of the game closes the window again once the animation is over.
        state_.flags.clear(Flag::WinningAnimation);
        // closeRequested_ and exitAfterGame make the end of the game close the window after the
        // animation.
        closeRequested_ = true;
        state_.exitAfterGame = true;
        return false;
    }
    bool allowed = true;
    // Asking before exiting is off unless ConfirmQuit is "Y". A Cancel also clears
    // closeRequested_.
    if (IniFile(configPath(state_.settings)).readString(kPreferenceSection, "ConfirmQuit", "N") == "Y") {
        allowed = host_.showMessage(MessageKind::Confirmation, {}, messageText(state_.settings, str::ExitProgram), MessageButtons::OkCancel) !=
                  MessageAnswer::Cancel;
        if (!allowed) closeRequested_ = false;
    }
    // Holding applies only to a game in progress whose hold command is enabled. In that case the
    // HoldAndExit flag holds at once, ConfirmSaveAndExit "Y" asks, and type 1 holds without
    // asking. Otherwise the program exits without holding.
    if (allowed && state_.flags[Flag::InProgress] && menu_.mnuHoldAndExit->isEnabled()) {
        const IniFile ini(configPath(state_.settings));
        // A game that could not be held keeps the program open rather than end as a loss.
        if (state_.flags[Flag::HoldAndExit]) {
            allowed = actions_.holdGame();
        } else if (ini.readString(kPreferenceSection, "ConfirmSaveAndExit", "N") == "Y") {
            TfrmHoldAndExit question(state_.settings, this);
            question.hold = [this] { return actions_.holdGame(); };
            question.repaintMain = [this] { repaint(); };
            question.showHelp = [this](int topic) { choice_->showHelpTopic(topic); };
            // ask() returns true when the player stays, so it is negated. A hold that fails also
            // makes it true.
            allowed = !question.ask();
        } else if (ini.readInteger(kPreferenceSection, "ConfirmSaveAndExitType", 0) == 1) {
            allowed = actions_.holdGame();
        }
    }
    // A refused close clears HoldAndExit, so the next close starts from the ordinary path.
    if (!allowed) state_.flags.clear(Flag::HoldAndExit);
    return allowed;
}

void TfrmMain::closeHandler() {
    // The game is ended first, then the window is hidden. The autoplay preference is stored, and
    // the timer stops before closed_ blocks any further layout.
    actions_.endGame();
    hide();
    stopSound(state_);
    setPreference("AutoPlay", autoplayOn() ? "Y" : "N");
    timer1_->stop();
    closed_ = true;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Once closeHandler has run, another close is accepted without any question.
    if (closed_) {
        event->accept();
        return;
    }
    // setChecked does not emit triggered, so pause_->toggle() does not run. Only paused() reads
    // false from here on.
    if (paused()) menu_.mnuPause->setChecked(false);
    if (!closeQuery()) {
        event->ignore();
        return;
    }
    closeHandler();
    event->accept();
}

void TfrmMain::hidePileSizeTip() { pointer_->hidePilesTip(); }

void TfrmMain::useLibraryGlyphs() {
    // Each button has two library bitmaps: the enabled image and the disabled image.
    static const char* const kNames[][2] = {{"TB_UNDO", "TB_UNDO_DIS"}, {"TB_REDO", "TB_REDO_DIS"}, {"TB_AUTOPLAY", "TB_AUTOPLAY_DIS"}};
    const ToolButton buttons[] = {ToolButton::Undo, ToolButton::Redo, ToolButton::AutoPlay};
    for (int i = 0; i < 3; ++i) {
        const QImage on = library_.bitmap(kNames[i][0]), off = library_.bitmap(kNames[i][1]);
        // A button with either image missing keeps its current icon.
        if (on.isNull() || off.isNull()) continue;
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(on), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(off), QIcon::Disabled);
        // Only the small toolbar, pnlTB1_, takes the library glyphs.
        pnlTB1_->button(buttons[i])->setIcon(icon);
    }
}

}  // namespace tarvelle
