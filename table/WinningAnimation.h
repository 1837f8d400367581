// The winning animation: card faces fly over the table for a while after a
// won game, until the time is up or a press or a key stops them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/CardPositions.h"
#include "engine/EngineState.h"

class QWidget;

namespace tarvelle {

class TablePainter;

// The animation of Winning_Animations, for Winning_Animations_Time seconds (CFG.DAT).
struct WinningAnimationChoice {
    std::string name = "(Random)";
    int seconds = 30;
};
WinningAnimationChoice winningAnimationChoice(const SettingsRecord& settings);

class WinningAnimation {
public:
    // Draws on the painter's table image and shows it in the table widget.
    WinningAnimation(EngineState& state, TablePainter& painter, QWidget& table);

    // Runs with state flag 6 set, the table's focus taken and every press and
    // key swallowed, until the seconds pass or a press clears the flag. The
    // first card is drawn whatever the time. "Open order" is the pattern the
    // program carries; every other name, "(Random)" included, plays it.
    void run(const WinningAnimationChoice& choice);

    // Each card as it is drawn, for the tests.
    std::function<void(int code, Point at)> drew;

private:
    bool timeIsUp() const;
    void openOrder();
    void draw(int code, Point at);
    void pause(int milliseconds);

    EngineState& state_;
    TablePainter& painter_;
    QWidget& table_;
    std::uint32_t start_ = 0;
    std::uint32_t duration_ = 0;
};

}  // namespace tarvelle
