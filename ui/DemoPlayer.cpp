// The demo player: the moves of the game shown from the deal on, step by step.
#include "ui/DemoPlayer.h"

#include <QAction>

#include "engine/EndOfGame.h"
#include "engine/Scoring.h"
#include "ui/DemoBar.h"
#include "ui/GameActions.h"
#include "ui/QtHost.h"
#include "ui/TableWidget.h"

namespace tarvelle {

DemoPlayer::DemoPlayer(EngineState& state, QtHost& host, GameActions& actions, TableWidget& table, DemoBar& bar,
                       QAction* demo)
    : state_(state), host_(host), actions_(actions), table_(table), bar_(bar), demo_(demo) {}

void DemoPlayer::toggle() {
    const bool on = !state_.flags[Flag::Demo];
    if (on && !quitConfirmation()) {
        demo_->setChecked(false);
        return;
    }
    host_.setWaitCursor(true);
    // The demo shows the game; the player's time stands still meanwhile, as in a pause.
    if (on) pauseClock(state_);
    state_.flags.clear(Flag::InProgress);
    state_.flags.clear(Flag::Won);
    demo_->setChecked(on);
    bar_.move(-2000, -2000);
    state_.flags.set(Flag::Demo, on);
    table_.clearTable();
    layOutTopBand();
    if (on) {
        // Back to the deal by undoing every move: the moves stay in the redo log
        // for the bar to step through, where a restart would throw them away.
        int steps = 0;
        while (actions_.undo()) ++steps;
        bar_.start(steps);
        // The demo steps quietly: the score follows the position shown.
        computeScore(state_);
        showScore();
    } else {
        state_.flags.set(Flag::InProgress);
        resumeClock(state_);
    }
    table_.redrawTable();
    commandsChanged();
    refreshClock();
    host_.setWaitCursor(false);
}

void DemoPlayer::goTo(int from, int to) {
    host_.setWaitCursor(true);
    for (int i = from; i > to; --i) actions_.undo();
    for (int i = from; i < to; ++i) actions_.redo();
    computeScore(state_);
    showScore();
    table_.redrawTable();
    repaintWindow();
    host_.setWaitCursor(false);
}

}  // namespace tarvelle
