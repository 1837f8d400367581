// The commands on the game on the table.
#include "ui/TableCommands.h"

#include <QAction>

#include "engine/Dealing.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "ui/GameActions.h"
#include "ui/MainMenu.h"
#include "ui/QtHost.h"
#include "ui/TableWidget.h"
#include "ui/UiText.h"

namespace tarvelle {

// The commands keep only references, so the engine state, host, actions, menu and table must all
// outlive this object.
TableCommands::TableCommands(EngineState& state, QtHost& host, GameActions& actions, MainMenu& menu,
                             TableWidget& table, QObject* parent)
    : QObject(parent), state_(state), host_(host), actions_(actions), menu_(menu), table_(table) {}

// Quit game is wired from both the menu item and the popup item. A second call would add each
// connection again, and every trigger would then run its command twice.
void TableCommands::connectMenu() {
    MainMenu& m = menu_;
    connect(m.mnuNew, &QAction::triggered, this, &TableCommands::newGame);
    connect(m.mnuRestartGame, &QAction::triggered, this, &TableCommands::restartGame);
    connect(m.mnuHoldAndExit, &QAction::triggered, this, &TableCommands::holdAndExit);
    connect(m.mnuUndo, &QAction::triggered, this, &TableCommands::undo);
    connect(m.mnuRedo, &QAction::triggered, this, &TableCommands::redo);
    connect(m.mnuSnapshotPosition, &QAction::triggered, this, &TableCommands::snapshotPosition);
    connect(m.mnuUndoToSnapshot, &QAction::triggered, this, &TableCommands::undoToSnapshot);
    connect(m.mnuQuitGame, &QAction::triggered, this, &TableCommands::quitGame);
    connect(m.popQuitGame, &QAction::triggered, this, &TableCommands::quitGame);
    connect(m.mnuAutoPlay, &QAction::triggered, this, &TableCommands::autoplay);
}

void TableCommands::newGame() {
    // An empty quitConfirmation throws when called, so the main window must set it first. A
    // declined confirmation, or a true answer from endGame, stops here before the sound plays.
    if (!quitConfirmation() || actions_.endGame()) return;
    playSound(state_, "New", setting::SoundsNewGame, SoundMode::PlayToEnd);
    // The sound has already started; when prepareGame fails, no game is started.
    if (!prepareGame(state_)) return;
    startGame(state_, StartOptions{});
}

void TableCommands::restartGame() {
    // The table is redrawn only when the restart reports success.
    if (actions_.restart()) table_.redrawTable();
}

void TableCommands::holdAndExit() {
    // The flag is set before the window is asked to close, so it is already in the state when
    // closing begins.
    state_.flags.set(Flag::HoldAndExit);
    closeWindow();
}

// Shared by undo, redo and undo to snapshot: the table is redrawn first, then the score is shown.
void TableCommands::afterUndoOrRedo() {
    table_.redrawTable();
    showScore();
}

// A refused undo or redo has beeped in the engine already.
void TableCommands::undo() {
    if (actions_.undo()) afterUndoOrRedo();
}

void TableCommands::redo() {
    if (actions_.redo()) afterUndoOrRedo();
}

void TableCommands::snapshotPosition() {
    // The snapshot is saved only on an Ok answer; Cancel leaves everything as it was.
    if (host_.showMessage(MessageKind::Information, {}, messageText(state_.settings, str::SaveSnapshot),
                          MessageButtons::OkCancel) == MessageAnswer::Ok)
        actions_.saveSnapshot();
}

void TableCommands::undoToSnapshot() {
    if (actions_.undoToSnapshot()) afterUndoOrRedo();
}

void TableCommands::quitGame() {
    if (!quitConfirmation()) return;
    if (actions_.endGame()) return;
    // The table is cleared first, then the main window is told, and only then is the next game
    // chosen.
    table_.clearTable();
    tableCleared();
    chooseGame();
}

void TableCommands::autoplay() {
    const bool on = menu_.mnuAutoPlay->isChecked();
    state_.autoplayChecked = on;
    showAutoplay(on);
    if (!on) return;
    // Each pass that moves something is followed by autoFill and another pass, until a pass moves
    // nothing. The table is redrawn once, after the loop.
    bool moved = actions_.autoplayPass();
    while (moved) {
        actions_.autoFill();
        moved = actions_.autoplayPass();
    }
    table_.redrawTable();
    // gameWon runs only while the game is still marked in progress.
    if (actions_.isWon() && state_.flags[Flag::InProgress]) actions_.gameWon();
}

}  // namespace tarvelle
