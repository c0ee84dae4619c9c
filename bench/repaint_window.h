#pragma once

// What the yardsticks of bench/window_cpu.sh share: a window showing a
// 633 x 377 picture that, every 100 ms, lets `step` change the picture and ask
// for repaints, and whose paints copy just the area asked for, as Kovarex's
// scene does at 1x.
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

class RepaintWindow : public QWidget {
public:
    explicit RepaintWindow(const QString& title) : picture_(633, 377, QImage::Format_RGB32) {
        picture_.fill(Qt::white);
        setWindowTitle(title);
        setFixedSize(picture_.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, [this] { step(); });
        timer_.start();
    }

protected:
    virtual void step() = 0;
    QImage& picture() { return picture_; }

    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r, picture_, r);
    }

private:
    QImage picture_;
    QTimer timer_;
};
