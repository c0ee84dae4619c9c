#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "element.h"
#include "element_table.h"
#include "plates.h"
#include "wire_stripes.h"

namespace kovarex {

struct Timer {
    bool Enabled = kTimer1.enabled;
    int Interval = kTimer1.interval;

    bool operator==(const Timer&) const = default;
};

// Elements by index (indexOf), one bit each.
using ElementSet = std::bitset<kElementCount>;

// The elements both shells show as widgets of their own (shownAsWidget).
inline const ElementSet& widgetElements() {
    static const ElementSet elements = [] {
        ElementSet set;
        for (int i = 0; i < kElementCount; ++i)
            if (shownAsWidget(definitionOf(static_cast<ElementId>(i)).kind)) set.set(static_cast<size_t>(i));
        return set;
    }();
    return elements;
}

// What an event changed, handed to the shells in one piece so that each of
// them touches only the widgets and areas concerned.
struct FormChanges {
    std::vector<Rect> dirty;  // invalidated window rectangles
    ElementSet elements;      // elements with a property written to a new value
    bool timer = false;       // Timer1 enabled or interval other than at the last handover

    bool touches(ElementId id) const { return elements.test(static_cast<size_t>(indexOf(id))); }
    // Whether an element the shells show as a widget of their own had a property
    // written: its look may then change where the scene beneath it stays the same.
    bool widgetWritten() const { return (elements & widgetElements()).any(); }
};

// The names of digital logic written on the picture, for classes that come to
// the flip-flop from gates: Q at the output (T2's collector) and Q̄ at T1's,
// each with its level while the circuit holds one, what the trigger button in
// each place does (set, reset or toggle), and a truth table of the two.
enum class LogicLevel : std::uint8_t { Unknown, Low, High };
enum class TriggerRole : std::uint8_t { None, Set, Reset, Toggle };

struct LogicLabels {
    bool shown = false;
    LogicLevel q = LogicLevel::Unknown;
    TriggerRole upper = TriggerRole::None;  // the button at the upper place
    TriggerRole lower = TriggerRole::None;
    // The table's line for a toggling input, in the language shown; the
    // lines of set and reset are the same in every language.
    std::string_view toggleLine;
    bool operator==(const LogicLabels&) const = default;
};

// Where they go, in layout pixels: above the outputs' wires beside each
// collector, above the upper trigger button and below the lower one, and the
// table in the empty corner right of the inputs.
inline constexpr Rect kQBarLabelRect{150, 108, 36, 14};
inline constexpr Rect kQLabelRect{516, 108, 36, 14};
inline constexpr Rect kUpperRoleRect{242, 252, 25, 14};
inline constexpr Rect kLowerRoleRect{242, 338, 25, 14};
inline constexpr Rect kTruthTableRect{432, 262, 166, 30};
inline constexpr std::array kLogicRects{kQBarLabelRect, kQLabelRect, kUpperRoleRect, kLowerRoleRect, kTruthTableRect};

// How the scene is drawn beyond what its elements say, the same in every
// shell and every picture taken of it.
struct SceneLook {
    bool highContrast = false;
    // The animation is held: a pause mark in a corner of the scene. Only what
    // the screen shows carries it; pictures, copies and GIFs leave it out.
    bool pausedMark = false;
    LogicLabels logic;
    bool operator==(const SceneLook&) const = default;
};

// The corner the pause mark covers: below the output plot and right of the
// networks, where no mode draws anything.
inline constexpr Rect kPausedMarkRect{603, 347, 24, 24};

// The window's model: every element with its properties, the timer, the event
// bindings and the record of what needs repainting. Knows nothing of any toolkit.
class Form {
public:
    Form();
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Element& operator[](ElementId id) { return *elements_[indexOf(id)]; }
    const Element& operator[](ElementId id) const { return *elements_[indexOf(id)]; }
    Element* find(std::string_view name);
    const Element* find(std::string_view name) const;

    // The element's rectangle in window coordinates (its parents' offsets added).
    Rect windowRect(ElementId id) const;
    // Whether the element and all its parents are visible.
    bool showing(ElementId id) const;

    Timer Timer1;

    // Events as the message loop delivers them: a click runs the element's bound
    // click handler (none for most elements), a tick runs OnTimer while enabled.
    void click(ElementId id);
    void timerTick();

    // Runs the paint handlers of paint boxes whose area was invalidated since they
    // last painted, then hands over (and forgets) every invalidated window
    // rectangle, the elements and the timer changed since the last handover.
    FormChanges takeChanges();

    void invalidate(const Rect& windowRect);

    const SceneLook& look() const { return look_; }
    // A new contrast invalidates the whole scene; the pause mark and the logic
    // labels, only their own places.
    void setLook(const SceneLook& look);

    // The plates the scene carries beside its parts (the values' readings),
    // drawn over the pictures. Returns the window rectangles whose pixels
    // changed, for the event's record: only those of the plates that did.
    const std::vector<Plate>& plates() const { return plates_; }
    std::vector<Rect> setPlates(std::vector<Plate> plates);
    // The dashed rules drawn under the plates, changed in the same way.
    const std::vector<Rule>& rules() const { return rules_; }
    std::vector<Rect> setRules(std::vector<Rule> rules);
    // The stripes over wires that have no elements of their own, drawn over
    // the pictures; a new list invalidates the boxes of the stripes that changed.
    const std::vector<WireStripe>& wireStripes() const { return wireStripes_; }
    void setWireStripes(std::vector<WireStripe> stripes);

protected:
    virtual void dispatch(Handler) {}

private:
    friend class Element;
    void paintNow(ElementId box);
    void noteChanged(ElementId id) { changed_.set(static_cast<size_t>(indexOf(id))); }

    std::array<std::unique_ptr<Element>, kElementCount> elements_;
    std::vector<Rect> dirty_;
    std::array<bool, kElementCount> paintPending_{};
    ElementSet changed_;
    Timer timerHandedOver_;
    SceneLook look_;
    std::vector<Plate> plates_;
    std::vector<Rule> rules_;
    std::vector<WireStripe> wireStripes_;
};

}  // namespace kovarex
