#pragma once

#include "modes/mode_table.h"

namespace kovarex {

class TForm1;

// The trace steps as the handlers run them. Which mode is active is read from
// the selectors' look.

// Choosing the shaper or the divider: X from the width of PaintBox1, both traces
// flat at the mode's rest lines.
void setUpTracesOfMode(TForm1& f, SignalSource source);

// STOP: the rest lines of the current signal mode, then both boxes redrawn
// (a hidden box draws nothing, so the pulse modes change nothing).
void resetTracesOfMode(TForm1& f);

// The start of every tick in a signal mode: both traces one point to the left,
// both boxes redrawn before the new samples are written.
void scrollTracesOfMode(TForm1& f);

// The signal source of the active mode, if any: the newest samples, and the
// switch of the flip-flop it may cause.
void runSourceOfMode(TForm1& f);

}  // namespace kovarex
