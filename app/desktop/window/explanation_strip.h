#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include "explain/explanation.h"

class QPainter;

namespace kovarex {

// The explanation below the scene, in the current language: one paragraph of
// at most three lines, its lead in bold. Its height holds three lines at each
// zoom, so that the window keeps its size whatever the texts say. At a
// fractional factor (the fit, full screen) it is drawn at the scene's factor,
// its text laid out at that size, as wide as the scene and under it.
class ExplanationStrip : public QWidget {
    Q_OBJECT
public:
    explicit ExplanationStrip(QWidget* parent);

    // Shows what the strip should tell; only a change is drawn anew and told
    // to assistive technology. Returns whether it changed.
    bool setStrip(const explain::Strip& s);
    // Translates the texts anew, as after a change of language.
    void retranslate();

    // Counts the changes of the texts shown (another strip, another language).
    int revision() const { return revision_; }

    // The texts shown, translated: the lead (empty when there is none) and the body.
    QString lead() const { return lead_; }
    QString body() const { return body_; }

    // The scene's factor, whole or not.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The scene the strip stands under: its picture is drawn where the scene
    // is across the window, centred or scrolled as the scroll area has it.
    void standUnder(const QWidget* scene);

    // The lines the strip holds.
    static constexpr int kLines = 3;
    // The strip's size at a zoom: the scene's width, and the height of its
    // lines; at a fractional zoom its edges land where the scene's layout
    // below the scene would, so that scene and strip together take the
    // height the session's fit leaves them.
    static QSize sizeAt(double zoom);
    // The lines `s` takes at zoom `zoom` in the current language.
    static int linesOf(const explain::Strip& s, double zoom);
    // The strip as the window shows it at zoom `zoom`, for pictures.
    QImage picture(double zoom) const;

    // The face the strip is written in at a zoom: a fixed one shipped with
    // fonts-liberation, so that lines break alike on every machine.
    static QFont textFont(double zoom, bool bold);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explain::Strip strip_;
    bool shown_ = false;  // whether strip_ has been translated into lead_ and body_
    QString lead_;
    QString body_;
    double zoom_ = 1;
    const QWidget* scene_ = nullptr;
    int revision_ = 0;
};

}  // namespace kovarex
