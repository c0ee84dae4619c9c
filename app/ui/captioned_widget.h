#pragma once

#include <QString>
#include <QWidget>

#include "click_tracker.h"
#include "scene/element_def.h"

namespace kovarex {

// What the form's panels and its label share: the element's name and font, a
// caption, no keyboard focus, and a click counted as the old toolkit counted it.
class CaptionedWidget : public QWidget {
    Q_OBJECT
public:
    CaptionedWidget(const ElementDef& def, QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    ClickTracker click_;
};

}  // namespace kovarex
