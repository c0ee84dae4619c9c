#pragma once

#include <optional>

#include "animation/current_levels.h"
#include "animation/model_picture.h"
#include "events/last_event.h"
#include "plots/trace.h"
#include "scene/form.h"

namespace kovarex {

// The main window with its twelve event handlers. Every handler is a straight
// sequence of property writes on the form's elements and integer arithmetic;
// all twelve are defined in handlers/: start_stop.cpp (Panel7Click),
// mode_selectors.cpp (Panel2, 3, 4, 5, 6 and 8), trigger_buttons.cpp (Button3,
// Button5), tick.cpp (cas) and plot_painting.cpp (PaintBox1, PaintBox2).
class TForm1 : public Form {
public:
    TForm1() = default;

    // The state the handlers share: the phase counter of the animation, the step
    // counter of the signal sources, the six current levels and the two traces.
    int Phase = 0;
    int SourceTick = 0;
    CurrentLevels Levels;
    TraceArray InputTrace;
    TraceArray OutputTrace;
    // The circuit model's picture of the steady states, set by the session
    // while an experiment's values differ from the defaults.
    std::optional<ModelPicture> Model;

    void Button3Click();
    void Button5Click();
    void cas();
    void Panel2Click();
    void Panel3Click();
    void Panel6Click();
    void Panel4Click();
    void Panel5Click();
    void Panel7Click();
    void Panel8Click();
    void PaintBox1Paint();
    void PaintBox2Paint();

    // The last click or signal crossing, kept beside the handlers for the
    // explanation; recording it never changes what a handler writes.
    const LastEvent& lastEvent() const { return lastEvent_; }

protected:
    void dispatch(Handler h) override;

private:
    void run(Handler h);

    LastEvent lastEvent_;
};

}  // namespace kovarex
