// The winning animation: card faces fly over the table for a while after a
// won game, until the time is up or a press or a key stops them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CardPositions.h"
#include "engine/EngineState.h"

class QWidget;

namespace tarvelle {

class TablePainter;

// The names of the animations as Winning_Animations stores them, in the order
// the options list them.
inline constexpr std::string_view kRandomAnimation = "(Random)";
inline constexpr std::string_view kNoAnimation = "(None)";
inline constexpr std::array<std::string_view, 6> kWinningPatterns = {
    "Festoons", "Circles", "Lines", "Open order", "Left to right", "Up to down"};

// The animation of Winning_Animations, for Winning_Animations_Time seconds (CFG.DAT).
struct WinningAnimationChoice {
    std::string name = std::string(kRandomAnimation);
    int seconds = 30;
};
WinningAnimationChoice winningAnimationChoice(const SettingsRecord& settings);

class WinningAnimation {
public:
    // Draws on the painter's table image and shows it in the table widget;
    // `top` is the table row the patterns start from (the top edge).
    WinningAnimation(EngineState& state, TablePainter& painter, QWidget& table, int top = 5);

    // Runs with state flag 6 set, the table's focus taken and every press and
    // key swallowed, until the seconds pass or a press clears the flag; the
    // time is looked at after each card (Open order, Left to right, Up to
    // down), line, circle or festoon's fall, so the first one is drawn whatever
    // the time. "(Random)", and a name the program does not know, play one of
    // the six patterns drawn at random; "(None)" plays nothing.
    void run(const WinningAnimationChoice& choice);

    // The pattern that ran last; empty when none did.
    const std::string& pattern() const { return pattern_; }
    // Each card as it is drawn, for the tests.
    std::function<void(int code, Point at)> drew;

private:
    bool running() const;
    bool timeIsUp() const;
    int delay() const;
    int randomCard();
    int random(int bound);
    void draw(int code, int x, int y);
    // Waits without handling input; handleMessages() shows what was drawn and
    // lets a press stop the animation.
    void wait(int milliseconds);
    void handleMessages();
    void pauseHandling(int milliseconds);

    void festoons();
    void circles();
    void lines();
    void openOrder();
    void leftToRight();
    void upToDown();
    std::vector<Point> circlePoints() const;

    EngineState& state_;
    TablePainter& painter_;
    QWidget& table_;
    int top_;
    std::uint32_t start_ = 0;
    std::uint32_t duration_ = 0;
    std::string pattern_;
};

}  // namespace tarvelle
