#include "fonts.h"

#include <QStringList>
#include <array>

namespace kovarex {

namespace {

struct FontDef {
    FontRole role;
    const char* face;
    const char* substitute;  // metric-compatible face shipped with fonts-liberation
    int pixelSize;
    bool bold;
};

constexpr std::array<FontDef, 3> kFonts{{
    //  role                face               substitute          px  bold
    {FontRole::Selector, "Times New Roman", "Liberation Serif", 11, true},
    {FontRole::Caption,  "Times New Roman", "Liberation Serif", 13, true},
    {FontRole::Button,   "MS Sans Serif",   "Liberation Sans",  11, true},
}};

}  // namespace

QFont fontFor(FontRole role) {
    QFont font;
    for (const FontDef& def : kFonts) {
        if (def.role != role) continue;
        font.setFamilies(QStringList{def.face, def.substitute});
        font.setPixelSize(def.pixelSize);
        font.setBold(def.bold);
    }
    return font;
}

}  // namespace kovarex
