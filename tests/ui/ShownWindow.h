// The main window of a window test, started as the program starts it.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QTimer>

#include "engine/EngineInit.h"
#include "engine/EngineState.h"
#include "ui/MainWindow.h"
#include "ui/OpenGameWindow.h"

namespace tarvelle::testing {

// Runs the engine's start-up under the window, takes its preferences and shows
// the window at the given size, without the first activation's deal; false
// when the engine would not start or the window never showed.
inline bool showStartedWindow(TfrmMain& window, EngineState& state, QSize size) {
    const auto preferences = initialiseEngine(state);
    if (!preferences) return false;
    window.applyPreferences(*preferences);
    window.resize(size);
    state.flags.clear(Flag::FirstActivationPending);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// While it lives, the Open a game window is answered OK whenever it is up:
// the game it offers, at a start the game played last, is dealt.
class TakeTheOfferedGame {
public:
    TakeTheOfferedGame() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* w = qobject_cast<TfrmOpenGame*>(QApplication::activeModalWidget())) w->okButton()->click();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// The first activation of a shown window, as at a start: the Open a game
// window it opens (unless a held game goes on) is answered OK.
inline void firstActivation(TfrmMain& window, EngineState& state) {
    TakeTheOfferedGame answer;
    state.flags.set(Flag::FirstActivationPending);
    window.firstActivation();
}

}  // namespace tarvelle::testing
