// The winning animation: card faces fly over the table for a while after a
// won game, until the time is up or a press or a key stops them.
#include "table/WinningAnimation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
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
    explicit StopFilter(StateFlags& flags) : flags_(flags) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::NonClientAreaMouseButtonPress:
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
                flags_.clear(Flag::WinningAnimation);
                return true;
            case QEvent::MouseButtonRelease:
            case QEvent::KeyRelease:
                return true;
            default:
                return QObject::eventFilter(watched, event);
        }
    }

private:
    StateFlags& flags_;
};

}  // namespace

WinningAnimationChoice winningAnimationChoice(const SettingsRecord& settings) {
    const IniFile ini(configPath(settings));
    WinningAnimationChoice choice;
    choice.name = ini.readString(kPreferenceSection, "Winning_Animations", "(Random)");
    choice.seconds = std::max(0, ini.readInteger(kPreferenceSection, "Winning_Animations_Time", 30));
    return choice;
}

WinningAnimation::WinningAnimation(EngineState& state, TablePainter& painter, QWidget& table)
    : state_(state), painter_(painter), table_(table) {}

void WinningAnimation::run(const WinningAnimationChoice& choice) {
    StopFilter filter(state_.flags);
    qApp->installEventFilter(&filter);
    state_.flags.set(Flag::WinningAnimation);
    table_.activateWindow();
    table_.setFocus();
    start_ = state_.host.tickCount();
    duration_ = static_cast<std::uint32_t>(choice.seconds) * 1000;
    openOrder();
    state_.flags.clear(Flag::WinningAnimation);
    qApp->removeEventFilter(&filter);
}

bool WinningAnimation::timeIsUp() const {
    return !state_.flags[Flag::WinningAnimation] || state_.host.tickCount() - start_ >= duration_;
}

void WinningAnimation::draw(int code, Point at) {
    painter_.drawCard(code, at);
    if (drew) drew(code, at);
}

void WinningAnimation::pause(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (timer.elapsed() < milliseconds && state_.flags[Flag::WinningAnimation]);
}

// Cards at random places over the whole table, the king of spades never among them.
void WinningAnimation::openOrder() {
    const int w = state_.cardWidth, h = state_.cardHeight;
    const int width = table_.width(), height = table_.height();
    const int delay = static_cast<int>(state_.settings.getNumber(setting::SpeedMoveCard).value_or(10)) / 2;
    for (int drawn = 1;; ++drawn) {
        const int y = static_cast<int>(state_.random.below(static_cast<std::uint32_t>(height + h / 2))) - h / 2;
        const int x = static_cast<int>(state_.random.below(static_cast<std::uint32_t>(width + w / 2))) - w / 2;
        draw(1 + static_cast<int>(state_.random.below(51)), Point{x, y});
        if (drawn % 5 == 0) pause(delay);
        if (timeIsUp()) break;
    }
    pause(0);
}

}  // namespace tarvelle
