#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <QString>
#include <vector>

#include "scene/element_table.h"
#include "texts/translation.h"
#include "desktop/window/fonts.h"

namespace kovarex {
namespace {

using texts::tr;

// A caption with the width and height it may take in layout pixels: a panel's
// inside its bevel rings, and for the label, which centres a caption on its
// box, twice the room from that centre to the nearer bevel of its column.
struct Slot {
    std::string_view element;
    std::string_view czech;
    FontRole font;
    int width;
    int height;
};

std::vector<Slot> captionSlots() {
    const ElementDef& column = kElements[indexOf(ElementId::Panel1)];
    std::vector<Slot> places;
    for (const ElementDef& def : kElements) {
        if (def.caption.empty() || def.font == FontRole::None || def.kind == Kind::Button) continue;
        if (def.kind == Kind::Label) {
            const int twiceCentre = 2 * def.bounds.left + def.bounds.width;
            const int room = std::min(twiceCentre - 2 * column.bevelWidth,
                                      2 * (column.bounds.width - column.bevelWidth) - twiceCentre);
            places.push_back({def.name, def.caption, def.font, room, def.bounds.height});
            continue;
        }
        const int width = def.bounds.width - 2 * def.bevelWidth;
        const int height = def.bounds.height - 2 * def.bevelWidth;
        places.push_back({def.name, def.caption, def.font, width, height});
        // START/STOP shows either caption in the same panel.
        if (def.caption == "START") places.push_back({def.name, "STOP", def.font, width, height});
    }
    return places;
}

// The room a caption leaves on either side, in layout pixels: a caption that
// only just fits touches the bevel and looks cut off. The tightest Czech and
// translated captions keep between two and three.
constexpr int kClearance = 2;

// The scene and its captions zoom as a whole: at scale k a caption is drawn with
// the font k times as large in a panel k times as large, and rounding in the
// font's hinting may make it a pixel wider at one scale than at another.
TEST(Captions, FitTheirPanelsInEveryLanguageAtEveryScale) {
    const std::vector<Slot> places = captionSlots();
    ASSERT_EQ(places.size(), 9u);  // the six selectors, START, STOP and "režim:"
    for (const texts::Language& language : texts::languages()) {
        texts::setLanguage(language);
        for (const Slot& slot : places) {
            const QString caption = QString::fromUtf8(tr(slot.czech));
            for (int scale : {1, 2, 3}) {
                QFont font = fontFor(slot.font);
                font.setPixelSize(font.pixelSize() * scale);
                const QFontMetricsF metrics(font);
                const qreal width = metrics.horizontalAdvance(caption);
                EXPECT_LE(width, (slot.width - 2 * kClearance) * scale)
                    << language.code << " " << slot.element << " \"" << caption.toStdString() << "\" at " << scale
                    << "x is " << width / scale << " pixels wide, the panel holds " << slot.width << " with "
                    << kClearance << " clear on either side";
                EXPECT_LE(metrics.height(), slot.height * scale) << language.code << " " << slot.element;
            }
        }
    }
    texts::setLanguage(texts::czech());
}

}  // namespace
}  // namespace kovarex
