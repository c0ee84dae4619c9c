#include "form1.h"

namespace kovarex {

// Every event enters here. Paints are not events of their own (they run inside
// the handlers' repaints or on the window system's request), so only clicks and
// ticks are recorded, after the handler has run.
void TForm1::dispatch(Handler h) {
    if (h == Handler::PaintBox1Paint || h == Handler::PaintBox2Paint || h == Handler::None) {
        run(h);
        return;
    }
    const CircuitSnapshot before = snapshotOf(*this, Phase);
    run(h);
    const CircuitSnapshot after = snapshotOf(*this, Phase);
    if (h == Handler::cas) {
        const InputCrossing crossing = crossingOfTick(after.mode, SourceTick, InputTrace[TraceArray::kLast].y,
                                                      InputTrace[TraceArray::kLast - 1].y);
        recordTick(lastEvent_, crossing, before, after);
    } else {
        recordClick(lastEvent_, clickedElementOf(h), before, after);
    }
}

// The handlers themselves are in handlers/, one file per group of elements.
void TForm1::run(Handler h) {
    switch (h) {
        case Handler::None: break;
        case Handler::Button3Click: Button3Click(); break;
        case Handler::Button5Click: Button5Click(); break;
        case Handler::cas: cas(); break;
        case Handler::Panel2Click: Panel2Click(); break;
        case Handler::Panel3Click: Panel3Click(); break;
        case Handler::Panel6Click: Panel6Click(); break;
        case Handler::Panel4Click: Panel4Click(); break;
        case Handler::Panel5Click: Panel5Click(); break;
        case Handler::Panel7Click: Panel7Click(); break;
        case Handler::Panel8Click: Panel8Click(); break;
        case Handler::PaintBox1Paint: PaintBox1Paint(); break;
        case Handler::PaintBox2Paint: PaintBox2Paint(); break;
    }
}

}  // namespace kovarex
