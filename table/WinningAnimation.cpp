// The winning animation: card faces fly over the table for a while after a
// won game, until the time is up or a press or a key stops them.
#include "table/WinningAnimation.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "platform/IniFile.h"
#include "table/TablePainter.h"

namespace tarvelle {

namespace {

// While the animation runs, a press of a mouse button or a key stops it and goes no further.
class StopFilter : public QObject {
public:
    // Holds a reference to the animation's state flags, so it must not outlive the EngineState it
    // was given; run() keeps it as a local for just that span.
    explicit StopFilter(StateFlags& flags) : flags_(flags) {}
    // Returning true swallows the event, so the table never sees it while the animation runs.
    // Clearing the flag makes running() false, and every pattern loop returns at its next check.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::NonClientAreaMouseButtonPress:
            case QEvent::KeyPress:
            // A shortcut key arrives as ShortcutOverride before any KeyPress, so it stops the
            // animation like a plain key.
            case QEvent::ShortcutOverride:
                flags_.clear(Flag::WinningAnimation);
                return true;
            // Releases are swallowed but do not stop anything, so the release after a stopping
            // press also stays away from the table.
            case QEvent::MouseButtonRelease:
            case QEvent::KeyRelease:
                return true;
            default:
                // Every other event, painting included, goes through the default QObject filter.
                return QObject::eventFilter(watched, event);
        }
    }

private:
    StateFlags& flags_;
};

// The vertical steps of a festoon's bounce: four arcs, each lower than the
// last, down to a roll along the bottom.
std::vector<int> bounceSteps() {
    std::vector<int> steps;
    // Each arc rises by odd steps from -top to -1, holds level for two steps, then falls by 1 to
    // top. For top 19 that is 10 + 2 + 10 = 22 steps; 15, 11 and 7 give 18, 14 and 10.
    for (int top : {19, 15, 11, 7}) {
        for (int s = -top; s <= -1; s += 2) steps.push_back(s);
        steps.push_back(0);
        steps.push_back(0);
        for (int s = 1; s <= top; s += 2) steps.push_back(s);
    }
    // The closing level step makes 65 steps in all. That matches the 22 entries of kBounceHigh or
    // kBounceLow plus the 43 of kBounceRest, so festoons() finds one length for every step.
    steps.push_back(0);
    return steps;
}

// The cards of each bounce segment, less one; the first arcs come in two shapes.
constexpr std::array<int, 22> kBounceHigh = {0, 0, 3, 4, 5, 6, 5, 4, 3, 2, 1,
                                             1, 2, 3, 4, 5, 6, 5, 4, 3, 0, 0};
// Each entry is one less than kBounceHigh's, except the two zeros at each end, so this first arc
// is drawn with fewer cards.
constexpr std::array<int, 22> kBounceLow = {0, 0, 2, 3, 4, 5, 4, 3, 2, 1, 0,
                                            0, 1, 2, 3, 4, 5, 4, 3, 2, 0, 0};
// Covers steps 22 to 64 of bounceSteps(). The final 1000 lets the card roll for up to 1001 draws
// on the last level step until it leaves a side of the table.
constexpr std::array<int, 43> kBounceRest = {1, 3, 4, 5, 5, 4, 3, 1, 0, 0, 1, 3, 4, 5, 4,
                                             4, 3, 1, 0, 1, 3, 4, 3, 1, 0, 0, 1, 3, 4, 3,
                                             1, 0, 0, 1, 3, 4, 3, 0, 1, 3, 4, 3, 1000};

// Pixels dropped per card in each fall segment; kFallLengths gives how many cards each segment
// draws. The first nine segments drop 0+12+30+56+90+132+182+240+306 = 1048 pixels, and the last
// adds up to 101 × 19.
constexpr std::array<int, 10> kFallSteps = {0, 3, 5, 7, 9, 11, 13, 15, 17, 19};
constexpr std::array<int, 10> kFallLengths = {1, 4, 6, 8, 10, 12, 14, 16, 18, 101};

// circlePoints() traces this radius on a 300 × 300 image, and circles() uses it to keep a circle's
// box from the bottom and right edges.
constexpr int kCircleRadius = 150;

}  // namespace

// Missing keys give "(Random)" and 30 seconds, and a negative time becomes 0. The name is not
// checked here; run() maps unknown names to a random pattern.
WinningAnimationChoice winningAnimationChoice(const SettingsRecord& settings) {
    const IniFile ini(configPath(settings));
    WinningAnimationChoice choice;
    choice.name = ini.readString(kPreferenceSection, "Winning_Animations", kRandomAnimation);
    choice.seconds = std::max(0, ini.readInteger(kPreferenceSection, "Winning_Animations_Time", 30));
    return choice;
}

// Keeps only references, so the state, painter and table widget must outlive this object.
WinningAnimation::WinningAnimation(EngineState& state, TablePainter& painter, QWidget& table, int top)
    : state_(state), painter_(painter), table_(table), top_(top) {}

void WinningAnimation::run(const WinningAnimationChoice& choice) {
    // Cleared first, so pattern() is empty after "(None)".
    pattern_.clear();
    if (choice.name == kNoAnimation) return;
    // "(Random)" is not in kWinningPatterns, so it takes the random branch along with any unknown
    // name.
    const auto known = std::find(kWinningPatterns.begin(), kWinningPatterns.end(), choice.name);
    pattern_ = known != kWinningPatterns.end()
                   ? std::string(*known)
                   : std::string(kWinningPatterns[state_.random.below(static_cast<std::uint32_t>(kWinningPatterns.size()))]);

    // The filter is installed before the flag is set and removed only after the flag is cleared,
    // so no press slips through while running() is true.
    StopFilter filter(state_.flags);
    qApp->installEventFilter(&filter);
    state_.flags.set(Flag::WinningAnimation);
    table_.activateWindow();
    table_.setFocus();
    // Ticks are unsigned 32-bit, so the subtraction in timeIsUp() stays right across a wrap. 30
    // seconds gives 30000 ms; 0 seconds ends each pattern after its first check.
    start_ = state_.host.tickCount();
    duration_ = static_cast<std::uint32_t>(std::max(choice.seconds, 0)) * 1000;
    if (pattern_ == "Festoons") festoons();
    else if (pattern_ == "Circles") circles();
    else if (pattern_ == "Lines") lines();
    else if (pattern_ == "Open order") openOrder();
    else if (pattern_ == "Left to right") leftToRight();
    else upToDown();
    // Shows the last cards drawn and empties pending input while the filter still swallows it.
    handleMessages();
    // Needed when time ran out, because then no press has cleared the flag.
    state_.flags.clear(Flag::WinningAnimation);
    qApp->removeEventFilter(&filter);
}

bool WinningAnimation::running() const { return state_.flags[Flag::WinningAnimation]; }

// True once a press has stopped the animation or once duration_ ms have passed since start_.
bool WinningAnimation::timeIsUp() const {
    return !running() || state_.host.tickCount() - start_ >= duration_;
}

// The card-move speed setting in ms, 10 when unset. Patterns wait either half of it or all of it.
int WinningAnimation::delay() const {
    return static_cast<int>(state_.settings.getNumber(setting::SpeedMoveCard).value_or(10));
}

// A bound of zero or less gives 0 without touching the generator; for example a zero-width table
// gives x 0.
int WinningAnimation::random(int bound) {
    return bound <= 0 ? 0 : static_cast<int>(state_.random.below(static_cast<std::uint32_t>(bound)));
}

// Any card of the first deck but the king of spades.
int WinningAnimation::randomCard() { return 1 + random(51); }

// The test hook sees each card after it is painted, at the same place.
void WinningAnimation::draw(int code, int x, int y) {
    painter_.drawCard(code, Point{x, y});
    if (drew) drew(code, Point{x, y});
}

// Zero or less does nothing; with a delay of 1, delay() / 2 is 0 and the wait is skipped.
void WinningAnimation::wait(int milliseconds) {
    if (milliseconds > 0) state_.host.wait(milliseconds);
}

// Handles every queued event, so drawn cards get repainted and presses reach StopFilter.
void WinningAnimation::handleMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Waits in 5 ms slices and handles events between them, ending early once a press clears the flag.
// A 700 ms pause is about 140 slices.
void WinningAnimation::pauseHandling(int milliseconds) {
    const std::uint32_t from = state_.host.tickCount();
    handleMessages();
    while (running() && state_.host.tickCount() - from < static_cast<std::uint32_t>(milliseconds)) {
        state_.host.wait(5);
        handleMessages();
    }
}

// Cards at random places over the whole table.
void WinningAnimation::openOrder() {
    const int w = state_.cardWidth, h = state_.cardHeight;
    const int width = table_.width(), height = table_.height();
    for (int drawn = 1;; ++drawn) {
        // Lets a card start up to half a card above or left of the table. With height 400 and h
        // 96, random(448) - 48 spans -48 to 399.
        const int y = random(height + h / 2) - h / 2;
        const int x = random(width + w / 2) - w / 2;
        draw(randomCard(), x, y);
        // Every fifth card waits half the delay and handles events; the time is checked after each
        // card.
        if (drawn % 5 == 0) {
            wait(delay() / 2);
            handleMessages();
        }
        if (timeIsUp()) return;
    }
}

// Rows of overlapping cards from left to right, each row a little lower.
void WinningAnimation::leftToRight() {
    const int w = state_.cardWidth, h = state_.cardHeight;
    const int width = table_.width(), height = table_.height();
    int x = -20, y = top_, rows = 0, band = 0;
    // Alternate rows start at a different offset; with w 71, even rows start at -17 and odd rows
    // at -23.
    const auto rowStart = [&] { return rows % 2 == 0 ? -(w / 4) : -(w / 3); };
    for (int drawn = 1;; ++drawn) {
        draw(randomCard(), x, y);
        // With w 71 each card steps 12 pixels right, since 71 / 5.8 is 12.24.
        x += static_cast<int>(w / 5.8);
        if (x >= width) {
            ++rows;
            x = rowStart();
            pauseHandling(700);
            y += 35;
        }
        // Once a card reaches the bottom, drawing restarts at band + 35 and band moves 35 lower.
        // The first restart is at y 35 whatever top_ is; band goes back to top_ + 35 after passing
        // the height.
        if (y + h >= height) {
            x = rowStart();
            y = band + 35;
            band += 35;
            if (band >= height) band = top_ + 35;
        }
        if (drawn % 5 == 0) {
            wait(delay() / 2);
            handleMessages();
        }
        if (timeIsUp()) return;
    }
}

// Columns of overlapping cards from top to bottom, each column further right.
void WinningAnimation::upToDown() {
    const int w = state_.cardWidth, h = state_.cardHeight;
    const int width = table_.width(), height = table_.height();
    int x = -10, y = top_, columns = 0, band = 0;
    // With h 96, columns start at -24 or -32.
    const auto columnStart = [&] { return columns % 2 == 0 ? -(h / 4) : -(h / 3); };
    for (int drawn = 1;; ++drawn) {
        draw(randomCard(), x, y);
        // With h 96 each card steps 18 pixels down, since 96 / 5.3 is 18.1; each column then moves
        // 71 / 1.5 = 47 pixels right.
        y += static_cast<int>(h / 5.3);
        if (y >= height) {
            ++columns;
            y = columnStart();
            pauseHandling(700);
            x += static_cast<int>(w / 1.5);
        }
        if (x >= width) {
            y = columnStart();
            x = band + 35;
            band += 35;
            if (band >= width) band = 35;
        }
        // Of every five cards, the second and fourth wait and the fifth handles events.
        if (drawn % 5 == 2 || drawn % 5 == 4) wait(delay() / 2);
        if (drawn % 5 == 0) handleMessages();
        if (timeIsUp()) return;
    }
}

// One card bouncing off the edges in straight lines.
void WinningAnimation::lines() {
    const int w = state_.cardWidth, h = state_.cardHeight;
    const int width = table_.width(), height = table_.height();
    int x = random(width);
    // Keeps the whole card inside the right edge.
    if (x + w > width) x = width - w;
    int y = top_;
    // Only the signs carry over; each line gets a fresh speed of 4 to 11 pixels per card in both
    // axes.
    int dx = 1, dy = 1;
    int drawn = 0;
    for (;;) {
        const int size = 4 + random(8);
        dx = dx < 0 ? -size : size;
        dy = dy < 0 ? -size : size;
        const int card = randomCard();
        // Directions turn before the line starts if its first step would cross an edge.
        if (x + dx < 0 || x + dx + w > width) dx = -dx;
        if (y + dy + h > height || y + dy < top_) dy = -dy;
        // Always draws at least one card and ends the line once the card touches any edge.
        do {
            draw(card, x, y);
            x += dx;
            y += dy;
            ++drawn;
            wait(5);
            if (drawn % 2 == 0) wait(delay());
            if (drawn % 4 == 0) handleMessages();
            // A press stops the animation mid-line, while the time is checked only between lines.
            if (!running()) return;
        } while (!(x <= 0 || x + w >= width || y <= top_ || y + h >= height));
        if (timeIsUp()) return;
    }
}

// The outline of a circle of radius 150, every 4th row down its right half
// and then up its left half, relative to the circle's top-left corner.
std::vector<Point> WinningAnimation::circlePoints() const {
    const int size = 2 * kCircleRadius;
    QImage outline(size, size, QImage::Format_RGB32);
    outline.fill(Qt::white);
    {
        // The painter is scoped so it finishes on the image before any pixel is read.
        QPainter p(&outline);
        p.setPen(QPen(Qt::black, 1));
        p.drawEllipse(0, 0, size - 1, size - 1);
    }
    // Any pixel that is not white counts as outline.
    const auto onOutline = [&](int x, int y) { return outline.pixel(x, y) != qRgb(255, 255, 255); };
    std::vector<Point> points;
    int found = 0;
    for (int y = 0; y < size; ++y) {
        // For each row it takes the first outline pixel right of centre and keeps every fourth row
        // that has one. The second scan does the same going up the left half, so the points run
        // round the circle without a jump.
        for (int x = kCircleRadius; x < size; ++x) {
            if (!onOutline(x, y)) continue;
            if (found++ % 4 == 0) points.push_back(Point{x, y});
            break;
        }
    }
    found = 0;
    for (int y = size - 1; y >= 0; --y) {
        for (int x = kCircleRadius - 1; x >= 0; --x) {
            if (!onOutline(x, y)) continue;
            if (found++ % 4 == 0) points.push_back(Point{x, y});
            break;
        }
    }
    if (points.size() > 300) points.resize(300);
    return points;
}

// Cards laid along circles at random places.
void WinningAnimation::circles() {
    const int w = state_.cardWidth, h = state_.cardHeight;
    const int width = table_.width(), height = table_.height();
    const std::vector<Point> points = circlePoints();
    for (;;) {
        int cx = random(width), cy = random(height);
        // A box that would reach past the bottom is moved to height - 150 - cy, a negative value.
        // For example, height 400 and cy 300 give -50, so the circle starts 50 above the top.
        if (cy > height - kCircleRadius) cy = height - kCircleRadius - cy;
        if (cx > width - kCircleRadius) cx = width - kCircleRadius - cx;
        for (size_t i = 0; i < points.size(); ++i) {
            const int x = cx + points[i].x, y = cy + points[i].y;
            // Points whose card would not overlap the table are skipped, but they still count
            // toward the wait made every fourth point.
            if (x + w > 0 && x < width && y + h > 0 && y < height) draw(randomCard(), x, y);
            if (i % 4 == 3) {
                wait(delay() / 2);
                handleMessages();
            }
            if (!running()) return;
        }
        if (timeIsUp()) return;
    }
}

// Cards falling from the top and bouncing away along the bottom, leaving trails.
void WinningAnimation::festoons() {
    const int w = state_.cardWidth, h = state_.cardHeight;
    const int width = table_.width(), height = table_.height();
    const std::vector<int> bounce = bounceSteps();
    for (;;) {
        // The card drifts left or right by 2 to 6 pixels per draw for the whole festoon.
        const int direction = random(2) == 0 ? 1 : -1;
        const int dx = direction * (2 + random(5));
        const int card = randomCard();
        int x = random(width);
        if (x + w > width) x = width - w;
        // Starts a little above top_, so the fall comes in from the top edge.
        int y = top_ - 50 + random(40);

        bool landed = false;
        // The fall ends when the card's bottom reaches the table's bottom, which may happen in any
        // segment.
        for (size_t segment = 0; segment < kFallSteps.size() && !landed; ++segment) {
            for (int k = 0; k < kFallLengths[segment]; ++k) {
                if (k % 4 == 0) {
                    wait(delay() / 2);
                    handleMessages();
                }
                if (!running()) return;
                draw(card, x, y);
                y += kFallSteps[segment];
                x += dx;
                if (y + h >= height) {
                    landed = true;
                    break;
                }
            }
        }
        handleMessages();
        // The time is checked between the fall and the bounce, so a festoon can end after landing.
        if (timeIsUp()) return;

        const auto& first = random(2) == 0 ? kBounceHigh : kBounceLow;
        bool gone = false;
        for (size_t segment = 0; segment < bounce.size() && !gone; ++segment) {
            // Segment 2 with kBounceHigh draws 1 + 3 = 4 cards at step -15; segment 22 uses
            // kBounceRest[0] and draws 2.
            const int length =
                1 + (segment < first.size() ? first[segment] : kBounceRest[segment - first.size()]);
            for (int k = 0; k < length; ++k) {
                if (k % 4 == 0) {
                    wait(delay() / 2);
                    handleMessages();
                }
                if (!running()) return;
                draw(card, x, y);
                y += bounce[segment];
                x += dx;
                // The card is gone once it lies wholly past either side, which ends its bounce
                // early.
                if (x > width || x < -w) {
                    gone = true;
                    break;
                }
            }
            handleMessages();
        }
        if (timeIsUp()) return;
    }
}

}  // namespace tarvelle
