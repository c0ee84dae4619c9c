/*
 * Builds a role's font from the face table, with a substitute family for machines lacking the
 * first; a role without an entry gets the default font.
 */
#include "fonts.h"

#include <QStringList>

#include "scene/font_faces.h"

namespace kovarex {

QFont fontFor(FontRole role) {
    QFont font;
    if (const FontFace* def = fontFaceOf(role)) {
        font.setFamilies(QStringList{QString::fromLatin1(def->face), QString::fromLatin1(def->substitute)});
        font.setPixelSize(def->pixelSize);
        font.setBold(def->bold);
    }
    return font;
}

}  // namespace kovarex
