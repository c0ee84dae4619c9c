#pragma once

#include <QMouseEvent>
#include <QWidget>

namespace kovarex {

// A click as the old toolkit counted it: the left button goes down on a widget
// and comes up again inside it.
class ClickTracker {
public:
    void press(const QMouseEvent& e) { armed_ = e.button() == Qt::LeftButton; }

    // True when this release completes a click on `widget`.
    bool release(const QMouseEvent& e, const QWidget& widget) {
        const bool clicked = armed_ && e.button() == Qt::LeftButton && widget.rect().contains(e.position().toPoint());
        if (e.button() == Qt::LeftButton) armed_ = false;
        return clicked;
    }

private:
    bool armed_ = false;
};

}  // namespace kovarex
