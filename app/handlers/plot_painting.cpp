// PaintBox1Paint and PaintBox2Paint: each plot box draws its trace.
#include "form1.h"

namespace kovarex {

namespace {

void paintTrace(Element& box, const TraceArray& trace) {
    Canvas& c = box.canvas();
    c.Pen.Width = 2;
    c.Pen.Color = NamedColor::clBlue;
    c.Polyline(trace.all());
}

}  // namespace

void TForm1::PaintBox1Paint() { paintTrace((*this)[ElementId::PaintBox1], InputTrace); }
void TForm1::PaintBox2Paint() { paintTrace((*this)[ElementId::PaintBox2], OutputTrace); }

}  // namespace kovarex
