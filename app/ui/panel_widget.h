#pragma once

#include <QString>
#include <QWidget>

#include "click_tracker.h"
#include "scene/element_def.h"

namespace kovarex {

// A panel of the form: its colour, its bevel rings and its centred caption. It
// never takes the keyboard focus and reacts to mouse clicks only.
class PanelWidget : public QWidget {
    Q_OBJECT
public:
    PanelWidget(const ElementDef& def, QWidget* parent);

    void setCaption(const QString& caption);
    void setColor(const QColor& color);
    void setBevel(Bevel bevel);

    const QString& caption() const { return caption_; }
    const QColor& color() const { return color_; }
    Bevel bevel() const { return bevel_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor color_;
    Bevel bevel_;
    int bevelWidth_;
    ClickTracker click_;
};

}  // namespace kovarex
