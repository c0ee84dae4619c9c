// The yardstick for the window's CPU: a plain Qt program that shows a 633 x 377
// picture and, every 100 ms, changes six small rectangles of it and repaints
// just those, about what a tick of the animation asks of the window system.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <array>

namespace {

constexpr int kWidth = 633;
constexpr int kHeight = 377;

class PlainRepaint : public QWidget {
public:
    PlainRepaint() : picture_(kWidth, kHeight, QImage::Format_RGB32) {
        picture_.fill(Qt::white);
        setWindowTitle(QStringLiteral("plain-repaint"));
        setFixedSize(kWidth, kHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, &PlainRepaint::step);
        timer_.start();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) painter.drawImage(r, picture_, r);
    }

private:
    // Six stripes of 40 x 6 pixels along the picture, each moved 2 pixels a
    // step, like the overlays of the animation.
    void step() {
        ++phase_;
        for (size_t i = 0; i < kStripes.size(); ++i) {
            const QRect r(kStripes[i].x() + 2 * (phase_ % 8), kStripes[i].y(), 40, 6);
            QPainter painter(&picture_);
            painter.fillRect(r.adjusted(-2, 0, 2, 0), Qt::white);
            painter.fillRect(r, QColor(0, 0, 255));
            update(r.adjusted(-2, 0, 2, 0));
        }
    }

    static constexpr std::array<QPoint, 6> kStripes{{{150, 40}, {300, 40}, {450, 40}, {150, 300}, {300, 300}, {450, 300}}};
    QImage picture_;
    QTimer timer_;
    int phase_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlainRepaint window;
    window.show();
    return QApplication::exec();
}
