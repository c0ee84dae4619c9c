// The yardstick for the window's CPU: a plain Qt program that shows a 633 x 377
// picture and, every 100 ms, changes six small rectangles of it and repaints
// just those, about what a tick of the animation asks of the window system.
#include <QApplication>
#include <array>

#include "repaint_window.h"

namespace {

class PlainRepaint : public RepaintWindow {
public:
    PlainRepaint() : RepaintWindow(QStringLiteral("plain-repaint")) {}

protected:
    // Six stripes of 40 x 6 pixels along the picture, each moved 2 pixels a
    // step, like the overlays of the animation.
    void step() override {
        ++phase_;
        for (size_t i = 0; i < kStripes.size(); ++i) {
            const QRect r(kStripes[i].x() + 2 * (phase_ % 8), kStripes[i].y(), 40, 6);
            QPainter painter(&picture());
            painter.fillRect(r.adjusted(-2, 0, 2, 0), Qt::white);
            painter.fillRect(r, QColor(0, 0, 255));
            update(r.adjusted(-2, 0, 2, 0));
        }
    }

private:
    static constexpr std::array<QPoint, 6> kStripes{{{150, 40}, {300, 40}, {450, 40}, {150, 300}, {300, 300}, {450, 300}}};
    int phase_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlainRepaint window;
    window.show();
    return QApplication::exec();
}
