#include "explanation_strip.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <map>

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
constexpr int kMargin = 6;  // around the texts
constexpr int kGap = 3;     // between paragraphs
constexpr int kRule = 1;    // the line that parts the strip from the scene
constexpr QRgb kRuleColor = 0xa0a0a0;
constexpr QRgb kTextColor = 0x000000;
constexpr QRgb kModeColor = 0x505050;
constexpr const char* kFace = "Liberation Sans";
constexpr const char* kName = N_("Vysvětlení");

// The slots in the order the strip shows them, and how.
struct SlotStyle {
    explain::Slot slot;
    bool bold;
    QRgb color;
};

constexpr std::array kSlots{
    SlotStyle{explain::Slot::Event, true, kTextColor},
    SlotStyle{explain::Slot::Now, false, kTextColor},
    SlotStyle{explain::Slot::Mode, false, kModeColor},
};

const explain::Text& textIn(const explain::Explanation& e, explain::Slot slot) {
    switch (slot) {
        case explain::Slot::Now: return e.now;
        case explain::Slot::Event: return e.event;
        case explain::Slot::Mode: return e.mode;
    }
    return e.now;
}

int textWidth(int zoom) { return (kSceneRect.width - 2 * kMargin) * zoom; }

int paragraphHeight(const QFont& font, int zoom, const QString& text) {
    const QFontMetrics metrics(font);
    return metrics.boundingRect(QRect(0, 0, textWidth(zoom), 1 << 20), Qt::TextWordWrap, text).height();
}

// The room every slot needs for its longest text in any language.
int heightFor(int zoom) {
    int height = (2 * kMargin + kRule + kGap * static_cast<int>(kSlots.size() - 1)) * zoom;
    for (const SlotStyle& style : kSlots) {
        const QFont font = ExplanationStrip::textFont(zoom, style.bold);
        int most = 0;
        for (const explain::Text& t : explain::possibleTexts(style.slot))
            for (const texts::Language& language : texts::languages())
                most = std::max(most, paragraphHeight(font, zoom, toQString(texts::lookUp(language, t.czech))));
        height += most;
    }
    return height;
}

}  // namespace

ExplanationStrip::ExplanationStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Explanation"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(toQString(texts::tr(kName)));
    setZoom(1);
}

QFont ExplanationStrip::textFont(int zoom, bool bold) {
    QFont font(QString::fromLatin1(kFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kPixelSize * zoom);
    font.setBold(bold);
    return font;
}

QSize ExplanationStrip::sizeAt(int zoom) {
    static std::map<int, int> heights;  // by zoom; the fonts and texts never change
    auto [it, added] = heights.try_emplace(zoom, 0);
    if (added) it->second = heightFor(zoom);
    return {kSceneRect.width * zoom, it->second};
}

void ExplanationStrip::setZoom(int zoom) {
    zoom_ = zoom;
    setFixedHeight(sizeAt(zoom).height());
    update();
}

bool ExplanationStrip::setExplanation(const explain::Explanation& e) {
    if (e == explanation_ && !paragraphs_.isEmpty()) return false;
    explanation_ = e;
    retranslate();
    return true;
}

void ExplanationStrip::retranslate() {
    paragraphs_.clear();
    for (const SlotStyle& style : kSlots)
        if (const explain::Text& t = textIn(explanation_, style.slot); !t.empty())
            paragraphs_.append(toQString(texts::tr(t.czech)));
    setAccessibleName(toQString(texts::tr(kName)));
    setAccessibleDescription(paragraphs_.join(QLatin1Char(' ')));  // sends QAccessible::DescriptionChanged
    update();
}

void ExplanationStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(kWindow.color));
    painter.fillRect(QRect(0, 0, width(), kRule * zoom_), QColor(kRuleColor));
    painter.drawImage(QPoint(0, 0), picture(zoom_));
}

QImage ExplanationStrip::picture(int zoom) const {
    QImage image(sizeAt(zoom), QImage::Format_RGB32);
    image.fill(toQColor(kWindow.color));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, image.width(), kRule * zoom), QColor(kRuleColor));
    int y = (kRule + kMargin) * zoom;
    for (const SlotStyle& style : kSlots) {
        const explain::Text& t = textIn(explanation_, style.slot);
        if (t.empty()) continue;
        const QString text = toQString(texts::tr(t.czech));
        const QFont font = textFont(zoom, style.bold);
        painter.setFont(font);
        painter.setPen(QColor(style.color));
        const int height = paragraphHeight(font, zoom, text);
        painter.drawText(QRect(kMargin * zoom, y, textWidth(zoom), height), Qt::TextWordWrap, text);
        y += height + kGap * zoom;
    }
    return image;
}

}  // namespace kovarex
