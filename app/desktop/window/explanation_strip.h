#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include "explain/explanation.h"

class QPainter;

namespace kovarex {

// The explanation below the scene, in the current language: what the last
// click or the input signal just did (bold), what the circuit does now, and
// what the mode demonstrates (grey). Its height, at each zoom, holds the
// longest of these texts in every language, so that the window keeps its size
// whatever happens and no line is ever cut off.
class ExplanationStrip : public QWidget {
    Q_OBJECT
public:
    explicit ExplanationStrip(QWidget* parent);

    // Shows an explanation; only a changed one is drawn anew and told to
    // assistive technology. Returns whether it changed.
    bool setExplanation(const explain::Explanation& e);
    // Translates the texts anew, as after a change of language.
    void retranslate();

    // The texts shown, one paragraph a line: event (when there is one), now, mode.
    QStringList paragraphs() const { return paragraphs_; }

    void setZoom(int zoom);
    int zoom() const { return zoom_; }

    // The strip's size at a zoom: the scene's width, and the height its texts need.
    static QSize sizeAt(int zoom);
    // The strip as the window shows it at zoom `zoom`, for pictures.
    QImage picture(int zoom) const;

    // The face the strip is written in, at zoom 1: a fixed one shipped with
    // fonts-liberation, so that lines break alike on every machine.
    static QFont textFont(int zoom, bool bold);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explain::Explanation explanation_;
    QStringList paragraphs_;
    int zoom_ = 1;
};

}  // namespace kovarex
