// The main window (TfrmMain): menus, toolbars, time and score panels, the
// table, the clock tick, pause, the demo player, the title and closing.
#pragma once

#include <memory>

#include <QMainWindow>

#include "engine/Configuration.h"
#include "engine/EngineState.h"
#include "ui/GameSwitcher.h"
#include "ui/MainMenu.h"
#include "ui/QtHost.h"
#include "ui/ToolBars.h"

class QFrame;
class QLabel;
class QScrollBar;
class QTimer;

namespace tarvelle {

class DemoBar;
class DemoPlayer;
class PauseScreen;
class GameChoice;
class RecordsCommands;
class OptionsCommands;
struct WinningAnimationChoice;
class SavedGameCommands;
class TableCommands;
class GameActions;
class PointerInput;
class PointerShapes;
class TableWidget;
class ResourceLibrary;
class PictureSource;
class TablePainter;
class SpecialDisplays;
struct WindowMetrics;

class TfrmMain : public QMainWindow, public HostWindow, public SwitchingWindow {
    Q_OBJECT
public:
    // The window draws the table from the pictures, pointer shapes and glyphs
    // of the resource library, which outlives it.
    TfrmMain(EngineState& state, QtHost& host, GameActions& actions, const ResourceLibrary& library,
             QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The start-up applies the toolbar, time and score preferences without storing them.
    void applyPreferences(const WindowPreferences& preferences);
    // The preferences the options dialog stored, in force at once: toolbar,
    // panels, pointer shape, scroll bar, the undo commands and the table.
    void applyOptions();
    // The card pictures reloaded and the table drawn with the record's looks.
    void refreshLooks();

    // --- Operations that other parts of the program call -------------------
    void enableGameCommands(bool on) override;
    bool gameCommandsEnabled() const override { return gameCommandsOn_; }
    void enableUndoRedo(bool on);
    void enableAutoplay(bool on);
    void updateTitle() override;
    void layOutTopBand();
    void refreshTimeLabel();
    void showTimePanel(bool show, bool store);
    void showScorePanel(bool show, bool store);
    void setToolBarLarge(bool large, bool store);
    void setToolBarFlat(bool flat, bool store);
    // Asks before a game in progress is abandoned; true when it may go.
    bool quitConfirmation(const QString& text);
    bool quitConfirmation() override;
    void clockTick();
    void firstActivation();
    void scrollBarHandling();

    void mnuAboutClick();

    bool paused() const;
    PauseScreen& pauseScreen() { return *pause_; }
    DemoPlayer& demoPlayer() { return *demo_; }
    bool autoplayOn() const;
    MainMenu& menu() { return menu_; }
    GameChoice& gameChoice() { return *choice_; }
    TableCommands& tableCommands() { return *commands_; }
    SavedGameCommands& savedGames() { return *saved_; }
    RecordsCommands& recordsCommands() { return *records_; }
    OptionsCommands& optionsCommands() { return *options_; }
    TableWidget* table() const { return table_; }
    TablePainter& painter() const { return *painter_; }
    SpecialDisplays& displays() const { return *displays_; }
    PointerInput* pointerInput() const { return pointer_.get(); }
    ToolBarPanel* largeToolBar() const { return pnlTB_; }
    ToolBarPanel* smallToolBar() const { return pnlTB1_; }
    QLabel* timeLabel() const { return lblTempo_; }
    QLabel* scoreLabel() const { return lblScore_; }
    QFrame* timePanel() const { return pnlTempo_; }
    QFrame* scorePanel() const { return pnlScore_; }
    DemoBar* demoBar() const { return pnlDemo_; }
    QScrollBar* scrollBar() const { return scrBarMain_; }

    // --- The engine's table hooks -----------------------------------------
    void layOutTable() override;
    void reloadCardImages() override;
    void chooseRandomLooks() override;
    void clearTableImage() override;
    void drawDealtTable(bool animate) override;
    void commandsChanged() override;
    void showScore() override;
    void showClock() override { refreshTimeLabel(); }
    void showTitle() override { updateTitle(); }
    void refreshCardCounter() override {}
    void redrawTable() override;
    void redrawChanged(DrawEffect effect) override;
    void repaintWholeTable() override;
    void glideCards(const std::vector<int>& cards, PileRef from, PileRef to) override;
    void glideBack(int card, PileRef pile) override;
    void drawEmptyStockMarker(PileRef pile, int milliseconds) override;
    void updateScrollExtent() override { scrollBarHandling(); }
    void hidePileSizeTip() override;
    void closeMainWindow() override { close(); }
    void runWinningAnimation() override;
    void runWinningAnimation(const WinningAnimationChoice& choice);
    void showGameWon() override;
    void showSelection() override;
    void highlightCards(const std::vector<int>& cards) override;
    void refreshSpecialDisplays(int movedCard) override;
    void showMemoryGameResult(const MemoryGameResult& result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildClientArea();
    void connectCommands();
    // A saved or held game came to the table: commands, title, panels and the table follow it.
    void showOpenedGame();
    bool closeQuery();
    void closeHandler();
    void writeWindowState();
    void dealAnimation();
    WindowMetrics metrics() const;
    // A full draw puts the table back at its top: so goes the scroll bar.
    void scrollBarToTop();
    void followPixelRatio();
    void useLibraryGlyphs();
    void setPreference(std::string_view key, std::string_view value);
    void onToolButton(ToolButton button);

    EngineState& state_;
    QtHost& host_;
    GameActions& actions_;
    MainMenu menu_;
    const ResourceLibrary& library_;
    std::unique_ptr<PointerShapes> shapes_;
    std::unique_ptr<PictureSource> pictureSource_;
    std::unique_ptr<TablePainter> painter_;
    std::unique_ptr<SpecialDisplays> displays_;

    QWidget* client_ = nullptr;
    ToolBarPanel* pnlTB_ = nullptr;
    ToolBarPanel* pnlTB1_ = nullptr;
    QFrame* pnlTempo_ = nullptr;
    QLabel* lblTempo_ = nullptr;
    QFrame* pnlScore_ = nullptr;
    QLabel* lblScore_ = nullptr;
    QFrame* pnlLineaGrigia_ = nullptr;
    QFrame* pnlLineaNera_ = nullptr;
    QFrame* pnlLineUpDemo_ = nullptr;
    DemoBar* pnlDemo_ = nullptr;
    QScrollBar* scrBarMain_ = nullptr;
    TableWidget* table_ = nullptr;
    QTimer* timer1_ = nullptr;
    std::unique_ptr<PointerInput> pointer_;
    TableCommands* commands_ = nullptr;
    GameChoice* choice_ = nullptr;
    SavedGameCommands* saved_ = nullptr;
    RecordsCommands* records_ = nullptr;
    OptionsCommands* options_ = nullptr;
    std::unique_ptr<PauseScreen> pause_;
    std::unique_ptr<DemoPlayer> demo_;

    bool toolBarVisible_ = true;
    bool closing_ = false;
    bool closeRequested_ = false;
    bool closed_ = false;
    bool gameCommandsOn_ = true;
    // A game is on the table, in play or ended, until Quit game clears it.
    bool gameOnTable_ = false;
    bool dealing_ = false;
};

}  // namespace tarvelle
