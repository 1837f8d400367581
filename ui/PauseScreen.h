// The pause (Ctrl+P): the clock stops and the table is covered until a key or
// a press anywhere in the program ends the pause.
#pragma once

#include <QImage>
#include <QObject>
#include <functional>
#include <memory>

#include "engine/EngineState.h"

class QAction;

namespace tarvelle {

class QtHost;
class ResourceLibrary;
class TablePainter;
class TableWidget;

class PauseScreen {
public:
    // `pause` is the checkable Pause command whose check mark is the pause.
    PauseScreen(EngineState& state, QtHost& host, TableWidget& table, TablePainter& painter,
                const ResourceLibrary& library, QAction* pause);
    ~PauseScreen();

    bool paused() const;
    // The Pause command: switching it on returns once a key or a press has ended the pause.
    void toggle();

    // What the pause asks of the main window.
    std::function<void()> repaintWholeTable;
    std::function<void()> refreshClock;
    std::function<bool()> windowClosed;

private:
    void on();
    void off();
    void animate(const QImage& background);

    EngineState& state_;
    QtHost& host_;
    TableWidget& table_;
    TablePainter& painter_;
    const ResourceLibrary& library_;
    QAction* pause_;
    std::unique_ptr<QObject> filter_;
};

}  // namespace tarvelle
