// The card counter (TfrmCardCounter): a small window on top of the main window
// with one cell per card of the deck, showing whether the card lies in the part
// of the table the player watches (the stock side, the tableau side or both)
// and whether it lies face up or face down there. Its options and place are
// kept in CFG.DAT between runs.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "engine/CardCounter.h"
#include "engine/EngineState.h"

class QAction;
class QLabel;
class QMenuBar;

namespace tarvelle {

class PictureSource;

class TfrmCardCounter : public QWidget {
    Q_OBJECT
public:
    // `parent` is the main window, which the counter stays on top of.
    TfrmCardCounter(EngineState& state, const PictureSource& pictures, QWidget* parent = nullptr);

    // The whole table again, while a game is in progress.
    void RefreshIfPlaying();
    // The empty grid of the current deck, at the height the deck needs.
    void RebuildGrid();
    void RefreshAll();
    // What the engine asks after a move, a deal, an undo or a redo: the cells
    // that changed are drawn again, while the window is shown.
    void tableChanged();

    // The main window's command: shows a hidden window with the table drawn
    // anew, hides a shown one; true when the window is now shown.
    bool toggle();

    void LoadState();
    void SaveState();

    CounterOptions options() const;
    // The grid picture as it stands, and the cells drawn in it.
    const QImage& grid() const { return grid_; }
    const std::array<CounterCell, kCounterCells>& cells() const { return cells_; }
    // Rows of cells the window's height shows: 8 for two decks, else 4.
    int rowsShown() const;

    QAction* mnuTableau = nullptr;
    QAction* mnuStock = nullptr;
    QAction* mnuInverted = nullptr;

    // The main window ticks its Card counter item by this.
    std::function<void(bool shown)> visibilityChanged;
    std::function<void()> repaintMainWindow;
    // The table's top right corner on the screen, where the window first shows.
    std::function<QPoint()> tableCorner;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void optionClicked(QAction* item);
    void drawCell(int code, CounterCell cell);
    void drawCells(const std::array<CounterCell, kCounterCells>& cells, bool all);
    void setHeightForDeck();
    // Where the window first shows when no place of it was kept.
    void placeBesideTable();

    EngineState& state_;
    const PictureSource& pictures_;
    QMenuBar* menuBar_ = nullptr;
    QLabel* imgBack_ = nullptr;
    QImage grid_;
    std::array<CounterCell, kCounterCells> cells_{};
    int deckCards_ = -1;
    bool placed_ = false;
};

}  // namespace tarvelle
