// The commands of the player's options: Customize and the table menu's Change
// card set, Change deck and Change background, each opening the options
// dialog on its page, and the winning animation's preview that the dialog asks
// for. The main window wires its menu items here; the dialog lives in its own files.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "engine/EngineState.h"
#include "table/WinningAnimation.h"
#include "ui/Customize.h"
#include "ui/OptionValues.h"

class QWidget;

namespace tarvelle {

class PointerShapes;
class ResourceLibrary;
struct MainMenu;

class OptionsCommands : public QObject {
    Q_OBJECT
public:
    // `window` is the main window, the parent of the dialog.
    OptionsCommands(EngineState& state, const ResourceLibrary& library, const PointerShapes& shapes,
                    QWidget* window);

    void connectMenu(MainMenu& menu);

    // Opens the dialog on the page; after OK the main window takes the new
    // preferences at once. A preview plays between two showings of the dialog.
    void customize(TfrmCustomize::Page page = TfrmCustomize::General);

    // What the main window does itself.
    // Reloads the card pictures and draws the table with the record's looks.
    std::function<void()> redrawTable;
    // Toolbar, panels, pointer shape, scroll bar and commands from the new preferences.
    std::function<void()> applyToWindow;
    std::function<void(const WinningAnimationChoice&)> playWinningAnimation;
    std::function<void(int topic)> showHelp;

private:
    void redrawIfChanged();

    EngineState& state_;
    const ResourceLibrary& library_;
    const PointerShapes& shapes_;
    QWidget* window_;
    // The looks the table was last drawn with; a preview's cards make it stale.
    std::optional<TableLooks> drawn_;
};

}  // namespace tarvelle
