// The animated picture control (C_TBitmapAnimated): a short animation kept as
// one picture strip, frames side by side, stepped by a timer.
#include "table/BitmapAnimated.h"

#include <QPainter>
#include <QTimer>

namespace tarvelle {

// Opaque painting fits because paintEvent always fills the whole rectangle before drawing the
// frame.
C_TBitmapAnimated::C_TBitmapAnimated(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(30, 30);
}

// Deletes any running timer before the control goes away, so no tick can reach a half-destroyed
// control.
C_TBitmapAnimated::~C_TBitmapAnimated() { stopStepping(); }

void C_TBitmapAnimated::startStepping() {
    // Any earlier timer is removed first, so at most one timer ever steps the frames; with an
    // interval of 0 or less, play stays on but stepping() is false.
    stopStepping();
    if (interval_ <= 0) return;
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &C_TBitmapAnimated::step);
    timer_->start(interval_);
}

void C_TBitmapAnimated::stopStepping() {
    delete timer_;
    timer_ = nullptr;
}

void C_TBitmapAnimated::setInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    // The timer restarts with the new interval only while playing.
    stopStepping();
    if (play_) startStepping();
}

void C_TBitmapAnimated::setFrameCount(int count) {
    // At least one frame, so the modulo in setFrame never divides by zero: a count of 0 becomes 1
    // and the frame drops to 0.
    frameCount_ = std::max(count, 1);
    if (frame_ >= frameCount_) setFrame(frameCount_ - 1);
    update();
}

void C_TBitmapAnimated::setFrame(int frame) {
    // With 5 frames, -3 gives 4 and 7 gives 2.
    const int chosen = frame < 0 ? frameCount_ - 1 : frame % frameCount_;
    if (chosen == frame_) return;
    frame_ = chosen;
    // Runs only when the frame really changed.
    if (onChangeFrame) onChangeFrame(*this);
    update();
}

void C_TBitmapAnimated::setBitMap(const QImage& strip) {
    bitMap_ = strip.copy();
    // Only the height follows the strip; the width stays, and it is also the width of one frame.
    resize(width(), bitMap_.height() > 0 ? bitMap_.height() : 30);
    update();
}

void C_TBitmapAnimated::setPlay(bool on) {
    if (on == play_) return;
    play_ = on;
    if (on) startStepping();
    else stopStepping();
}

void C_TBitmapAnimated::setTransparentColor(const QColor& colour) {
    if (colour == transparent_) return;
    transparent_ = colour;
    update();
}

void C_TBitmapAnimated::step() {
    if (!reverse_) {
        // Forward: 4 of 5 wraps to 0, and without looping play stops once the last frame is
        // reached.
        setFrame(frame_ + 1 >= frameCount_ ? 0 : frame_ + 1);
        if (frame_ == frameCount_ - 1 && !loop_) setPlay(false);
    } else {
        // From frame 0 this passes -1, which setFrame turns into the last frame.
        setFrame(frame_ - 1);
        if (frame_ == 0 && !loop_) setPlay(false);
    }
}

void C_TBitmapAnimated::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (bitMap_.height() == 0) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Frame n starts at n times the control's width; a strip too short leaves that part of the
    // copy empty.
    QImage source = bitMap_.copy(width() * frame_, 0, width(), bitMap_.height());
    if (transparent_.isValid()) {
        // The pixels of the transparent colour take the control's own colour.
        source = source.convertToFormat(QImage::Format_RGB32);
        // Alpha is forced on both sides, so only red, green and blue must match.
        const QRgb key = transparent_.rgb() | 0xFF000000u;
        const QRgb own = palette().color(backgroundRole()).rgb();
        for (int y = 0; y < source.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
            for (int x = 0; x < source.width(); ++x)
                if ((line[x] | 0xFF000000u) == key) line[x] = own;
        }
    }
    painter.fillRect(rect(), palette().color(backgroundRole()));
    painter.drawImage(0, 0, source);
}

}  // namespace tarvelle
