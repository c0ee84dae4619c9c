/*
 * Lays out a translated lead and body as one word-wrapped paragraph, draws it into an image and
 * paints that image under the scene. Texts pass from setStrip through retranslate into lead_ and
 * body_, which picture lays out again at each paint. Drawing and linesOf share layOut, so the
 * lines counted are broken as the lines drawn.
 */
#include "explanation_strip.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "qt_conversions.h"
#include "scene/compositor.h"
#include "scene/element_table.h"
#include "texts/marker.h"
#include "texts/translation.h"
#include "zoom.h"

namespace kovarex {

namespace {

using texts::N_;

// In layout pixels, multiplied by the zoom.
constexpr int kPixelSize = 12;
// Line spacing is fixed and not taken from the font, which lets the height be known beforehand: 1
// + 2 * 6 + 3 * 14 = 55 layout pixels.
constexpr int kLineHeight = 14;
constexpr int kMargin = 6;  // around the texts
constexpr int kRule = 1;    // the line that parts the strip from the scene
constexpr QRgb kRuleColor = 0xa0a0a0;
constexpr QRgb kTextColor = 0x000000;
constexpr const char* kFace = "Liberation Sans";
constexpr const char* kName = N_("Vysvětlení");

double textWidth(double zoom) { return (kSceneRect.width - 2 * kMargin) * zoom; }

// The strip's place in layout pixels, below the scene.
constexpr QRect kLayoutRect(0, kSceneRect.height, kSceneRect.width, kRule + 2 * kMargin + ExplanationStrip::kLines * kLineHeight);

// An empty text skips the lookup and stays empty, which is how paragraphOf knows that there is no
// lead.
QString translated(const explain::Text& t) { return t.empty() ? QString() : toQString(texts::tr(t.czech)); }

// The paragraph as one text, the lead set apart from the body by a space.
QString paragraphOf(const QString& lead, const QString& body) {
    return lead.isEmpty() ? body : lead + QLatin1Char(' ') + body;
}

// Breaks the paragraph into lines of the strip's width, kLineHeight apart,
// the lead in bold. Returns how many lines it took.
int layOut(QTextLayout& layout, const QString& lead, const QString& body, double zoom) {
    layout.setText(paragraphOf(lead, body));
    layout.setFont(ExplanationStrip::textFont(zoom, false));
    QTextCharFormat bold;
    bold.setFont(ExplanationStrip::textFont(zoom, true));
    // The lead starts the paragraph, so the bold range runs from 0 for its length; with no lead
    // the range is empty.
    layout.setFormats({QTextLayout::FormatRange{0, static_cast<int>(lead.size()), bold}});
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    layout.beginLayout();
    // Each line needs its width before the next is created, since the next starts where this one
    // broke. At zoom 2 the lines stand at 0, 28 and 56. Lines beyond kLines are counted too, so a
    // result above 3 means the text does not fit.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textWidth(zoom));
        line.setPosition(QPointF(0, lines * kLineHeight * zoom));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

}  // namespace

ExplanationStrip::ExplanationStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Explanation"));
    setFocusPolicy(Qt::NoFocus);
    // Qt does not clear the background for this widget, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(toQString(texts::tr(kName)));
    setZoom(1);
}

QFont ExplanationStrip::textFont(double zoom, bool bold) {
    QFont font(QString::fromLatin1(kFace));
    font.setStyleHint(QFont::SansSerif);
    // Fonts take whole pixels while the line spacing stays fractional: at zoom 1.3 the size 15.6
    // becomes 16 and the lines are 18.2 apart.
    font.setPixelSize(qRound(kPixelSize * zoom));
    font.setBold(bold);
    return font;
}

QSize ExplanationStrip::sizeAt(double zoom) { return zoomed(kLayoutRect, zoom).size(); }

int ExplanationStrip::linesOf(const explain::Strip& s, double zoom) {
    QTextLayout layout;
    return layOut(layout, translated(s.lead), translated(s.body), zoom);
}

void ExplanationStrip::setZoom(double zoom) {
    // The height is compared too because zoom_ starts at 1: the constructor's setZoom(1) would
    // otherwise return before fixing the height.
    if (zoom == zoom_ && height() == sizeAt(zoom).height()) return;
    zoom_ = zoom;
    setFixedHeight(sizeAt(zoom).height());
    update();
}

void ExplanationStrip::standUnder(const QWidget* scene) { scene_ = scene; }

bool ExplanationStrip::setStrip(const explain::Strip& s) {
    // Until something has been shown, even a strip equal to the empty initial one must go through.
    if (s == strip_ && shown_) return false;
    strip_ = s;
    shown_ = true;
    retranslate();
    return true;
}

void ExplanationStrip::retranslate() {
    lead_ = translated(strip_.lead);
    body_ = translated(strip_.body);
    ++revision_;
    setAccessibleName(toQString(texts::tr(kName)));
    setAccessibleDescription(paragraphOf(lead_, body_));  // sends QAccessible::DescriptionChanged
    update();
}

void ExplanationStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(kWindow.color));
    // Both left edges are taken in window coordinates: a scene at 120 over a strip at 0 gives 120,
    // and one scrolled to -40 gives -40. The scene must be in the same window and is not owned
    // here.
    const int left = scene_ == nullptr ? 0 : scene_->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    painter.drawImage(QPoint(left, 0), picture(zoom_));
}

QImage ExplanationStrip::picture(double zoom) const {
    QImage image(sizeAt(zoom), QImage::Format_RGB32);
    image.fill(toQColor(kWindow.color));
    QPainter painter(&image);
    // At least one pixel, as a zoom of 0.4 would round the rule away.
    painter.fillRect(QRect(0, 0, image.width(), std::max(1, qRound(kRule * zoom))), QColor(kRuleColor));
    QTextLayout layout;
    layOut(layout, lead_, body_, zoom);
    painter.setPen(QColor(kTextColor));
    // The text starts below the rule and the margin: at zoom 2, at (12, 14).
    layout.draw(&painter, QPointF(kMargin * zoom, (kRule + kMargin) * zoom));
    return image;
}

}  // namespace kovarex
