// The commands of saved games: Save with its file dialog, the Open a game
// window's Open a saved game with its own, the folder they remember
// (Dir_Save), and resuming a held game at the start.
#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "engine/EngineState.h"

class QFileDialog;
class QWidget;

namespace tarvelle {

class SavedGameCommands : public QObject {
    Q_OBJECT
public:
    // `window` is the main window: the parent of the dialogs.
    SavedGameCommands(EngineState& state, QWidget* window);

    // Save...: the save dialog, the question when the file exists, the file. True when saved.
    bool save();
    // Open a saved game: the open dialog, then the file in place of the game in
    // progress. True when a game is in progress afterwards.
    bool open();
    // The held game of the lowest number, at the start; true when one was resumed.
    bool resumeHeld();

    // The folder the dialogs open on: Dir_Save, or the program folder.
    QString startFolder() const;

    // Called after a saved or held game came to the table: the window shows it whole.
    std::function<void()> gameOpened;

private:
    QFileDialog* makeDialog(bool saving);
    void rememberFolder(const QString& file);

    EngineState& state_;
    QWidget* window_;
};

}  // namespace tarvelle
