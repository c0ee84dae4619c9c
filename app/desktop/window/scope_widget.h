#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "session/session.h"

namespace kovarex {

// The scope below the program: the picture the session's scope made, shown at
// the window's zoom. A press or a drag on it hands the layout column to the
// session, which moves the nearer cursor there; the widget decides nothing.
// Tab reaches it, with a focus frame; screen readers read the session's
// words for it as its description.
class ScopeWidget : public QWidget {
    Q_OBJECT
public:
    ScopeWidget(const session::Session& session, QWidget* parent);

    // What a press and a drag do: the window sends them to the session.
    std::function<void(int layoutX)> pressed;
    std::function<void(int layoutX)> dragged;

    void setZoom(double zoom);
    // The session's picture changed over its device rectangle `area`: only
    // that part is converted and repainted.
    void pictureChanged(const Rect& area);
    double zoom() const { return zoom_; }
    // Its size at a zoom: the scene's width and the scope's height.
    static QSize sizeAt(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int layoutX(const QPointF& at) const;
    // Its name and its description in words, for assistive technology.
    void describe();

    const session::Session& session_;
    double zoom_ = 1;
    QImage image_;
};

}  // namespace kovarex
