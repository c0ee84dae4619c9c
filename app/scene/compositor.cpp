#include "compositor.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "art_library.h"
#include "pixel_font.h"

namespace kovarex {

void drawPicture(const Bitmap& bmp, const Rect& r, bool keyed, const Rect& clip, Bitmap& scene) {
    const Rect area =
        intersect(intersect(intersect(r, {r.left, r.top, bmp.width(), bmp.height()}), clip),
                  {0, 0, scene.width(), scene.height()});
    if (area.empty()) return;
    const Rgb key = bmp.transparentKey();
    for (int y = area.top; y < area.bottom(); ++y) {
        const Rgb* src = bmp.row(y - r.top) + (area.left - r.left);
        Rgb* dst = scene.row(y) + area.left;
        if (!keyed) {
            std::copy(src, src + area.width, dst);
            continue;
        }
        // Opaque runs copied as blocks: most keyed pictures are long runs of
        // colour between long runs of the key.
        for (int x = 0; x < area.width;) {
            while (x < area.width && src[x] == key) ++x;
            const int from = x;
            while (x < area.width && !(src[x] == key)) ++x;
            std::copy(src + from, src + x, dst + from);
        }
    }
}

namespace {

// A square pen of the given width, centred on the point as closely as whole
// pixels allow (a 2-pixel pen covers the point and the pixel above and left).
void stamp(int cx, int cy, int penWidth, Rgb colour, const Rect& area, Bitmap& scene) {
    const int from = -(penWidth / 2);
    for (int dy = from; dy < from + penWidth; ++dy)
        for (int dx = from; dx < from + penWidth; ++dx)
            if (area.contains(cx + dx, cy + dy)) scene.set(cx + dx, cy + dy, colour);
}

void drawSegment(Point a, Point b, int penWidth, Rgb colour, const Rect& area, Bitmap& scene) {
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    for (Point p = a;;) {
        stamp(p.x, p.y, penWidth, colour, area, scene);
        if (p == b) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
}

// The paint box's strokes at scale k: its points k times their coordinates and
// a pen k times as wide, which covers the k x k pixels of every pixel that the
// pen covers at scale 1.
void drawPaintBox(const Form& form, const Element& box, const Rect& clip, int k, Bitmap& scene) {
    const Rect r = scaled(form.windowRect(box.id()), k);
    const Rect area = intersect(r, clip);
    if (area.empty()) return;
    auto place = [&](Point p) { return Point{p.x * k + r.left, p.y * k + r.top}; };
    for (const Canvas::Stroke& s : box.canvas().strokes()) {
        const Rgb colour = rgbOf(s.pen.Color);
        const int penWidth = s.pen.Width * k;
        for (size_t i = 0; i + 1 < s.points.size(); ++i)
            drawSegment(place(s.points[i]), place(s.points[i + 1]), penWidth, colour, area, scene);
        if (s.points.size() == 1) {
            const Point a = place(s.points[0]);
            drawSegment(a, a, penWidth, colour, area, scene);
        }
    }
}

// The pause mark: two dark bars on a light plate with rounded corners and a
// grey rim that stands out from the white scene. The bars are about 15:1
// against the plate, the rim about 7:1 against the scene.
constexpr Rgb kMarkPlate{0xF0, 0xF0, 0xF0};
constexpr Rgb kMarkRim{0x59, 0x59, 0x59};
constexpr Rgb kMarkBars{0x1A, 0x1A, 0x1A};

void drawPausedMark(const Rect& clip, int k, Bitmap& scene) {
    const Rect r = scaled(kPausedMarkRect, k);
    const Rect area = intersect(r, clip);
    const int size = r.width;
    const int radius = 5 * k;
    // In half pixels, so that the distance is taken from each pixel's centre.
    const auto cornerDistance = [&](int u, int v) {
        const int cu = std::clamp(2 * u + 1, 2 * radius, 2 * (size - radius));
        const int cv = std::clamp(2 * v + 1, 2 * radius, 2 * (size - radius));
        const int du = 2 * u + 1 - cu;
        const int dv = 2 * v + 1 - cv;
        return du * du + dv * dv;
    };
    const auto inBar = [&](int u, int v) {
        const bool rows = v >= 6 * k && v < 18 * k;
        return rows && ((u >= 7 * k && u < 11 * k) || (u >= 13 * k && u < 17 * k));
    };
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x) {
            const int u = x - r.left;
            const int v = y - r.top;
            const int d = cornerDistance(u, v);
            if (d > 4 * radius * radius) continue;
            const int inner = 2 * (radius - k);
            const bool rim = d > inner * inner || u < k || v < k || u >= size - k || v >= size - k;
            scene.set(x, y, rim ? kMarkRim : inBar(u, v) ? kMarkBars : kMarkPlate);
        }
}

constexpr Rgb kLogicInk{0x00, 0x00, 0x00};

std::string_view roleText(TriggerRole role) {
    switch (role) {
        case TriggerRole::Set: return "S";
        case TriggerRole::Reset: return "R";
        case TriggerRole::Toggle: return "T";
        case TriggerRole::None: break;
    }
    return {};
}

void drawLogicLabels(const LogicLabels& logic, const Rect& clip, int k, Bitmap& scene) {
    const bool known = logic.q != LogicLevel::Unknown;
    const bool high = logic.q == LogicLevel::High;
    const Point qBar{kQBarLabelRect.left, kQBarLabelRect.top};
    drawText(scene, known ? (high ? "Q\u0304 = 0" : "Q\u0304 = 1") : "Q\u0304", qBar, kLogicInk, k, clip);
    const Point q{kQLabelRect.left, kQLabelRect.top};
    drawText(scene, known ? (high ? "Q = 1" : "Q = 0") : "Q", q, kLogicInk, k, clip);
    for (const auto& [role, r] : {std::pair{logic.upper, kUpperRoleRect}, std::pair{logic.lower, kLowerRoleRect}}) {
        const std::string_view text = roleText(role);
        drawText(scene, text, {r.left + (r.width - textWidth(text)) / 2, r.top}, kLogicInk, k, clip);
    }
    const Point first{kTruthTableRect.left, kTruthTableRect.top};
    const Point second{kTruthTableRect.left, kTruthTableRect.top + kTextHeight + 2};
    if (logic.upper == TriggerRole::Set || logic.upper == TriggerRole::Reset) {
        drawText(scene, "S: Q = 1, Q\u0304 = 0", first, kLogicInk, k, clip);
        drawText(scene, "R: Q = 0, Q\u0304 = 1", second, kLogicInk, k, clip);
    } else if (logic.upper == TriggerRole::Toggle) {
        drawText(scene, logic.toggleLine, first, kLogicInk, k, clip);
    }
}

}  // namespace

Rect omitMarks(const Form& form, Bitmap& picture, int scale) {
    if (!form.look().pausedMark) return {};
    const Rect r = intersect(scaled(kPausedMarkRect, scale), {0, 0, picture.width(), picture.height()});
    const Rgb background = rgbOf(form[ElementId::Panel9].color());
    for (int y = r.top; y < r.bottom(); ++y) std::fill_n(picture.row(y) + r.left, r.width, background);
    return r;
}

void composite(const Form& form, const Rect& clip, Bitmap& scene, int scale, Marks marks) {
    const Rect area = scaled(intersect(clip, kSceneRect), scale);
    if (area.empty()) return;
    const Rgb background = rgbOf(form[ElementId::Panel9].color());
    // Three-byte pixels fill one at a time; whole rows copy as blocks. So one
    // row is filled and the others are copied from it.
    Rgb* first = scene.row(area.top) + area.left;
    std::fill(first, first + area.width, background);
    for (int y = area.top + 1; y < area.bottom(); ++y) std::copy(first, first + area.width, scene.row(y) + area.left);
    for (int i = 0; i < kElementCount; ++i) {
        const Element& e = form[static_cast<ElementId>(i)];
        const ElementDef& def = e.def();
        if (def.kind != Kind::Picture || !e.visible()) continue;
        // Most pictures lie outside a small invalidated rectangle.
        const Rect at = scaled(e.bounds(), scale);
        if (intersect(at, area).empty()) continue;
        const Bitmap& bmp =
            form.look().highContrast ? highContrastBitmapOf(def.art, scale) : bitmapOf(def.art, scale);
        drawPicture(bmp, at, def.transparent, area, scene);
    }
    for (ElementId box : {ElementId::PaintBox1, ElementId::PaintBox2})
        if (form[box].visible()) drawPaintBox(form, form[box], area, scale, scene);
    drawWireStripes(form.wireStripes(), area, scale, form.look().highContrast, scene);
    if (form.look().logic.shown) drawLogicLabels(form.look().logic, area, scale, scene);
    drawRules(form.rules(), area, scale, scene);
    drawPlates(form.plates(), area, scale, scene);
    if (marks == Marks::Shown && form.look().pausedMark) drawPausedMark(area, scale, scene);
}


Bitmap compositeScene(const Form& form, int scale, Marks marks) {
    const Rect whole = scaled(kSceneRect, scale);
    Bitmap scene(whole.width, whole.height);
    composite(form, kSceneRect, scene, scale, marks);
    return scene;
}

}  // namespace kovarex
