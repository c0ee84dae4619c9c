#pragma once

namespace kovarex {

class TForm1;

// START: the pressed look, the levels as they stand, Phase 1, every overlay
// placed and shown, both meters at mid-scale.
void startAnimation(TForm1& f);

// STOP: the source counter back to 0 and the idle reset, with the traces
// returned to their rest lines.
void stopAnimation(TForm1& f);

// The parts of the idle reset that a mode switch shares with STOP.
void showStartLook(TForm1& f);
void hideAnimatedPictures(TForm1& f);

}  // namespace kovarex
