#pragma once

#include <string>
#include <string_view>

#include "canvas.h"
#include "element_def.h"

namespace kovarex {

class Form;

// One element of the form with its current properties. Every write takes effect
// at once and tells the form which window rectangles now need repainting.
class Element {
public:
    Element(Form& form, ElementId id);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    ElementId id() const { return id_; }
    const ElementDef& def() const;
    std::string_view name() const { return def().name; }
    Kind kind() const { return def().kind; }

    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    bool visible() const { return visible_; }
    const Rect& bounds() const { return bounds_; }

    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void setVisible(bool v);

    // Panels and buttons.
    const std::string& caption() const { return caption_; }
    NamedColor color() const { return color_; }
    Bevel bevelOuter() const { return bevel_; }
    void setCaption(std::string_view v);
    void setColor(NamedColor v);
    void setBevelOuter(Bevel v);

    // Paint boxes: what the last paint drew, and an immediate redraw.
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    void Repaint();

private:
    void setBounds(const Rect& r);
    void invalidateSelf();

    Form& form_;
    ElementId id_;
    Rect bounds_;
    bool visible_;
    std::string caption_;
    NamedColor color_;
    Bevel bevel_;
    Canvas canvas_;
};

}  // namespace kovarex
