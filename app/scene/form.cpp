#include "form.h"

#include <algorithm>

namespace kovarex {

Form::Form() {
    for (int i = 0; i < kElementCount; ++i) elements_[i] = std::make_unique<Element>(*this, static_cast<ElementId>(i));
}

Form::~Form() = default;

Element* Form::find(std::string_view name) {
    for (auto& e : elements_)
        if (e->name() == name) return e.get();
    return nullptr;
}

const Element* Form::find(std::string_view name) const { return const_cast<Form*>(this)->find(name); }

Rect Form::windowRect(ElementId id) const {
    Rect r = (*this)[id].bounds();
    for (ElementId p = definitionOf(id).parent; p != ElementId::None; p = definitionOf(p).parent) {
        r.left += (*this)[p].left();
        r.top += (*this)[p].top();
    }
    return r;
}

bool Form::showing(ElementId id) const {
    for (ElementId e = id; e != ElementId::None; e = definitionOf(e).parent)
        if (!(*this)[e].visible()) return false;
    return true;
}

void Form::click(ElementId id) {
    if (isClickable(definitionOf(id))) dispatch(definitionOf(id).handler);
}

void Form::timerTick() {
    if (Timer1.Enabled) dispatch(Handler::cas);
}

void Form::invalidate(const Rect& r) {
    if (r.empty()) return;
    dirty_.push_back(r);
    for (ElementId box : {ElementId::PaintBox1, ElementId::PaintBox2})
        if (showing(box) && intersects(r, windowRect(box))) paintPending_[indexOf(box)] = true;
}

void Form::setLook(const SceneLook& look) {
    if (look == look_) return;
    const SceneLook was = look_;
    look_ = look;
    if (look.highContrast != was.highContrast) return invalidate(windowRect(ElementId::Panel9));
    if (look.pausedMark != was.pausedMark) invalidate(kPausedMarkRect);
    if (look.logic != was.logic)
        for (const Rect& r : kLogicRects) invalidate(r);
}

namespace {

// The rectangles of the marks that differ between `was` and `now`, by place
// in the list: both the old one's and the new one's.
template <typename Mark, typename Box>
std::vector<Rect> replaced(std::vector<Mark>& was, std::vector<Mark> now, Box box) {
    std::vector<Rect> changed;
    for (size_t i = 0; i < std::max(was.size(), now.size()); ++i) {
        const bool before = i < was.size();
        const bool after = i < now.size();
        if (before && after && was[i] == now[i]) continue;
        if (before) changed.push_back(box(was[i]));
        if (after) changed.push_back(box(now[i]));
    }
    was = std::move(now);
    return changed;
}

}  // namespace

std::vector<Rect> Form::setPlates(std::vector<Plate> plates) { return replaced(plates_, std::move(plates), plateBox); }

std::vector<Rect> Form::setRules(std::vector<Rule> rules) { return replaced(rules_, std::move(rules), ruleBox); }

void Form::setWireStripes(std::vector<WireStripe> stripes) {
    if (stripes == wireStripes_) return;
    for (const Rect& r : replaced(wireStripes_, std::move(stripes), [](const WireStripe& s) { return s.box; }))
        invalidate(r);
}

void Form::paintNow(ElementId box) {
    paintPending_[indexOf(box)] = false;
    Element& e = (*this)[box];
    e.canvas().clear();
    dispatch(e.def().handler);
}

FormChanges Form::takeChanges() {
    for (ElementId box : {ElementId::PaintBox1, ElementId::PaintBox2})
        if (paintPending_[indexOf(box)] && showing(box)) paintNow(box);
    paintPending_.fill(false);
    // Copied out in one allocation; the form keeps its buffer's room for the
    // next event instead of growing a new one rectangle by rectangle.
    FormChanges out;
    out.dirty = dirty_;
    dirty_.clear();
    out.elements = changed_;
    changed_.reset();
    // The handlers write the timer's fields directly, so a change shows only
    // against what the shells were last told.
    out.timer = Timer1 != timerHandedOver_;
    timerHandedOver_ = Timer1;
    return out;
}

}  // namespace kovarex
