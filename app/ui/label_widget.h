#pragma once

#include <QString>
#include <QWidget>

#include "click_tracker.h"
#include "scene/element_def.h"

namespace kovarex {

// A label: black text on whatever its parent paints beneath it.
class LabelWidget : public QWidget {
    Q_OBJECT
public:
    LabelWidget(const ElementDef& def, QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    ClickTracker click_;
};

}  // namespace kovarex
