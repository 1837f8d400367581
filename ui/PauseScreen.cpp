// The pause screen: the clock stops and two pictures swing over a shaded table
// until a key or a press anywhere in the program ends the pause.
#include "ui/PauseScreen.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QThread>

#include "table/ResourceLibrary.h"
#include "table/TablePainter.h"
#include "ui/Glyphs.h"
#include "ui/QtHost.h"
#include "ui/TableWidget.h"

namespace tarvelle {

namespace {

// Swallows a key or a press anywhere in the program and ends the pause with it.
class PauseFilter : public QObject {
public:
    // The filter keeps the Pause command so that it can untick it. Unticking is what makes
    // paused() false and lets the animation loop end.
    explicit PauseFilter(QAction* pause) : pause_(pause) {}
    // The filter is installed on the application, so it sees the events of every window. Returning
    // true swallows the event, which keeps a press from reaching the table or a menu while paused.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::NonClientAreaMouseButtonPress:
                pause_->setChecked(false);
                return true;
            // Releases and shortcut checks are swallowed without touching the check mark. Only a
            // key press or a button press ends the pause.
            case QEvent::KeyRelease:
            case QEvent::MouseButtonRelease:
            case QEvent::ShortcutOverride:
                return true;
            default:
                return false;
        }
    }

private:
    QAction* pause_;
};

}  // namespace

PauseScreen::PauseScreen(EngineState& state, QtHost& host, TableWidget& table, TablePainter& painter,
                         const ResourceLibrary& library, QAction* pause)
    : state_(state), host_(host), table_(table), painter_(painter), library_(library), pause_(pause) {}

// The filter sits on the application object, which outlives this screen. It is taken off before
// the unique_ptr destroys it.
PauseScreen::~PauseScreen() {
    if (filter_) qApp->removeEventFilter(filter_.get());
}

bool PauseScreen::paused() const { return pause_->isChecked(); }

// This runs after the command's check mark has flipped. A ticked command means the player has just
// asked for the pause.
void PauseScreen::toggle() {
    refreshClock();
    if (paused()) {
        // Returns when a key or a press has ended the pause.
        on();
        // on() stays in its animation loop until paused() turns false. The pause is undone only if
        // the main window is still open by then.
        if (!windowClosed()) off();
    } else {
        // Unticking while no pause runs reaches off(), which returns at once because no filter is
        // installed.
        off();
    }
}

void PauseScreen::on() {
    state_.flags.clear(Flag::ClockRunning);
    // The tick at which the pause began is kept so that off() can move the clock's start past the
    // paused span.
    state_.clock.pauseStart = host_.tickCount();
    filter_ = std::make_unique<PauseFilter>(pause_);
    qApp->installEventFilter(filter_.get());
    painter_.setPaused(true);

    // The pause screen covers the table; resuming draws the table anew over it.
    const qreal ratio = table_.tableImage().devicePixelRatio();
    // The shade is built at the table image's device pixel ratio so that it matches it pixel for
    // pixel. It is kept so the animation can restore the band under the moving pictures each
    // frame.
    QImage back(table_.size() * ratio, QImage::Format_RGB32);
    back.setDevicePixelRatio(ratio);
    {
        QPainter p(&back);
        // At 8 bits per pixel or fewer, only a flat green fill is drawn, with no gradient.
        if (host_.screen().bitsPerPixel > 8) {
            QLinearGradient shade(0, 0, 0, table_.height());
            shade.setColorAt(0, QColor(0, 128, 0));
            shade.setColorAt(1, Qt::black);
            p.fillRect(table_.rect(), shade);
        } else {
            p.fillRect(table_.rect(), QColor(0, 128, 0));
        }
    }
    {
        // Copying the shade into the table image at its origin hides every card. They return only
        // when off() redraws the whole table.
        QPainter p(&table_.tableImage());
        p.drawImage(table_.tableOrigin(), back);
    }
    // A lifted card would otherwise stay drawn over the shade.
    table_.motion().hide();
    table_.repaintNow(table_.rect());
    animate(back);
}

void PauseScreen::animate(const QImage& background) {
    // Pixels of exactly the green (0,128,0), the colour at the shade's top, get alpha 0. The
    // pictures' green surround then lets the shade show through.
    auto transparent = [](QImage image) {
        QImage out = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x)
                if ((line[x] & 0xffffff) == 0x008000) line[x] = 0;
        }
        return out;
    };
    // A picture missing from the resource library falls back to the built-in pausePicture with the
    // same number.
    auto picture = [this](const char* name, int which) {
        const QImage stored = library_.bitmap(name);
        return stored.isNull() ? pausePicture(which) : stored;
    };
    const QImage first = transparent(picture("BMP_PAUSE_1", 1));
    const QImage second = transparent(picture("BMP_PAUSE_2", 2));
    const int width = table_.width(), height = table_.height();
    // Each picture is centred across the table, but its left edge is never less than 5 pixels from
    // the table's edge.
    const int x1 = std::max(5, (width - first.width()) / 2);
    const int x2 = std::max(5, (width - second.width()) / 2);
    // The two pictures, with a 15-pixel gap between them, are centred together vertically, and the
    // top one never starts above y 100. Example: height 600 and picture heights 100 and 80 give
    // (600-100-80-45)/2 = 187, so y1 = 187 and y2 = 302.
    const int y1 = std::max(100, (height - first.height() - second.height() - 45) / 2);
    const int y2 = y1 + first.height() + 15;
    // The first picture swings around x1. Example: x1 = 100 and x2 = 120 give r = 22. x then steps
    // by 3 each frame and turns back once it reaches 122 or more, or 78 or less.
    const int r = std::abs(x1 - x2) + 2;
    int x = x1, direction = 3;
    // The band spans the full width and covers both pictures. Only the band is restored and
    // repainted each frame.
    const QRect band(0, y1, width, y2 + second.height() - y1);
    while (paused()) {
        {
            QPainter p(&table_.tableImage());
            p.translate(table_.tableOrigin());
            // The source rectangle is given in the background's device pixels, hence the scaling
            // by its ratio.
            p.drawImage(band.topLeft(), background, QRectF(QPointF(band.topLeft()) * background.devicePixelRatio(),
                                                           QSizeF(band.size()) * background.devicePixelRatio()));
            p.drawImage(x, y1, first);
            p.drawImage(x2, y2, second);
        }
        table_.repaintNow(band);
        x += direction;
        if (x >= x1 + r || x <= x1 - r) direction = -direction;
        QElapsedTimer waited;
        waited.start();
        // Each frame lasts about 80 ms. During that time events are handled in 20 ms slices with 5
        // ms sleeps between them, so a press that unticks the command cuts the wait short.
        while (paused() && waited.elapsed() < 80) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        // The main window may have closed during processEvents. The loop then stops even though
        // the command is still ticked.
        if (windowClosed()) break;
    }
}

void PauseScreen::off() {
    // Without a filter no pause is running, so nothing is redrawn and the clock is left alone.
    if (!filter_) return;
    host_.setWaitCursor(true);
    painter_.setPaused(false);
    repaintWholeTable();
    // The start moves forward by the paused span. Example: start 1000, pause at 5000 and resume at
    // 9000 give a new start of 9000 - 4000 = 5000, so the elapsed time still reads 4000.
    state_.clock.start = host_.tickCount() - (state_.clock.pauseStart - state_.clock.start);
    // The clock runs again only while a game is in progress.
    if (state_.flags[Flag::InProgress]) state_.flags.set(Flag::ClockRunning);
    if (filter_) qApp->removeEventFilter(filter_.get());
    filter_.reset();
    host_.setWaitCursor(false);
    refreshClock();
}

}  // namespace tarvelle
