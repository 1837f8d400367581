// The animated picture control (C_TBitmapAnimated): a short animation kept as
// one picture strip, frames side by side, stepped by a timer.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

class QTimer;

namespace tarvelle {

class C_TBitmapAnimated : public QWidget {
    Q_OBJECT
public:
    // 30 x 30 pixels, one frame, not playing, looping, no transparent colour.
    explicit C_TBitmapAnimated(QWidget* parent = nullptr);
    ~C_TBitmapAnimated() override;

    // Milliseconds between two frames; 0 or less never steps.
    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    int frameCount() const { return frameCount_; }
    void setFrameCount(int count);
    // A negative frame selects the last one, any other is taken modulo the count.
    int frame() const { return frame_; }
    void setFrame(int frame);
    // A copy of the strip; the control takes its height (30 for an empty picture).
    const QImage& bitMap() const { return bitMap_; }
    void setBitMap(const QImage& strip);
    bool play() const { return play_; }
    void setPlay(bool on);
    bool reverse() const { return reverse_; }
    void setReverse(bool on) { reverse_ = on; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    // Pixels of this colour show the control's own colour; an invalid colour: none.
    QColor transparentColor() const { return transparent_; }
    void setTransparentColor(const QColor& colour);

    // Called after the frame changed.
    std::function<void(C_TBitmapAnimated& sender)> onChangeFrame;

    // Whether a timer steps the frames now.
    bool stepping() const { return timer_ != nullptr; }
    // One tick of the timer.
    void step();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startStepping();
    void stopStepping();

    int interval_ = 0;
    int frameCount_ = 1;
    int frame_ = 0;
    QImage bitMap_;
    bool play_ = false;
    bool reverse_ = false;
    bool loop_ = true;
    QColor transparent_;
    QTimer* timer_ = nullptr;
};

}  // namespace tarvelle
