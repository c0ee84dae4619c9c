#pragma once

#include "animation/current_levels.h"
#include "plots/trace.h"
#include "scene/form.h"

namespace kovarex {

// The main window with its twelve event handlers. Every handler is a straight
// sequence of property writes on the form's elements and integer arithmetic.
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

protected:
    void dispatch(Handler h) override;
};

}  // namespace kovarex
