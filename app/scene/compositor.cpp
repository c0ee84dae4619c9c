#include "compositor.h"

#include "art_library.h"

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
        for (int x = 0; x < area.width; ++x)
            if (!(src[x] == key)) dst[x] = src[x];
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

void drawPaintBox(const Form& form, const Element& box, const Rect& clip, Bitmap& scene) {
    const Rect r = form.windowRect(box.id());
    const Rect area = intersect(r, clip);
    if (area.empty()) return;
    for (const Canvas::Stroke& s : box.canvas().strokes()) {
        const Rgb colour = rgbOf(s.pen.Color);
        for (size_t i = 0; i + 1 < s.points.size(); ++i) {
            const Point a{s.points[i].x + r.left, s.points[i].y + r.top};
            const Point b{s.points[i + 1].x + r.left, s.points[i + 1].y + r.top};
            drawSegment(a, b, s.pen.Width, colour, area, scene);
        }
        if (s.points.size() == 1) {
            const Point a{s.points[0].x + r.left, s.points[0].y + r.top};
            drawSegment(a, a, s.pen.Width, colour, area, scene);
        }
    }
}

}  // namespace

void composite(const Form& form, const Rect& clip, Bitmap& scene) {
    const Rect area = intersect(clip, kSceneRect);
    if (area.empty()) return;
    const Rgb background = rgbOf(form[ElementId::Panel9].color());
    for (int y = area.top; y < area.bottom(); ++y) std::fill(scene.row(y) + area.left, scene.row(y) + area.right(), background);
    for (int i = 0; i < kElementCount; ++i) {
        const Element& e = form[static_cast<ElementId>(i)];
        if (e.kind() != Kind::Picture || !e.visible()) continue;
        drawPicture(bitmapOf(e.def().art), e.bounds(), e.def().transparent, area, scene);
    }
    for (ElementId box : {ElementId::PaintBox1, ElementId::PaintBox2})
        if (form[box].visible()) drawPaintBox(form, form[box], area, scene);
}

void composite(const Form& form, std::span<const Rect> dirty, Bitmap& scene) {
    for (const Rect& r : dirty) composite(form, r, scene);
}

Bitmap compositeScene(const Form& form) {
    Bitmap scene(kSceneRect.width, kSceneRect.height);
    composite(form, kSceneRect, scene);
    return scene;
}

}  // namespace kovarex
