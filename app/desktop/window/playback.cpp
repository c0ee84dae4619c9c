/*
 * Keeps the current slowdown unless the new one is listed in kSpeeds, and adds a translated suffix
 * to a title while held.
 */
#include "playback.h"

#include "qt_conversions.h"
#include "texts/translation.h"

namespace kovarex {

void Playback::setSlowdown(int slowdown) {
    for (const Speed& s : kSpeeds)
        if (s.slowdown == slowdown) slowdown_ = slowdown;
}

QString Playback::title(const QString& caption) const {
    if (!held_) return caption;
    return toQString(texts::arg(texts::tr("%1 – pozastaveno"), {caption.toStdString()}));
}

}  // namespace kovarex
