#include "form1.h"

namespace kovarex {

// The handlers themselves are in handlers/, one file per group of elements.
void TForm1::dispatch(Handler h) {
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
