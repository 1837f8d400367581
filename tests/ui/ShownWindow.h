// The main window of a window test, started as the program starts it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QSize>
#include <QTest>
#include <QTimer>

#include "engine/EngineInit.h"
#include "engine/EngineState.h"
#include "ui/MainWindow.h"
#include "ui/OpenGameWindow.h"
#include "ui/QtHost.h"
#include "ui/TipsWindow.h"

namespace tarvelle::testing {

// Messages are noted and answered yes, so that nothing waits for a person.
class NotingHost : public QtHost {
public:
    MessageAnswer showMessage(MessageKind, std::string_view, std::string_view text, MessageButtons buttons) override {
        messages.emplace_back(text);
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    std::vector<std::string> messages;
};

// Runs `step` once the modal window of the given class is up; a step that
// failed half way leaves no window open for the test to wait on.
template <typename Window>
void whenShown(std::function<void(Window&)> step, int triesLeft = 300) {
    QTimer::singleShot(10, [step, triesLeft] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window && triesLeft > 0) return whenShown<Window>(step, triesLeft - 1);
        QVERIFY(window);
        step(*window);
        if (QApplication::activeModalWidget() == window) window->reject();
    });
}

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
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* w = qobject_cast<TfrmOpenGame*>(modal)) w->okButton()->click();
            // The tip of the day of a start that shows tips is read and closed.
            else if (auto* tips = qobject_cast<TfrmTips*>(modal)) tips->accept();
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
