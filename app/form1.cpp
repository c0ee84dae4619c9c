#include "form1.h"

namespace kovarex {

void TForm1::Button3Click() {}
void TForm1::Button5Click() {}
void TForm1::cas() {}
void TForm1::Panel2Click() {}
void TForm1::Panel3Click() {}
void TForm1::Panel6Click() {}
void TForm1::Panel4Click() {}
void TForm1::Panel5Click() {}
void TForm1::Panel7Click() {}
void TForm1::Panel8Click() {}
void TForm1::PaintBox1Paint() {}
void TForm1::PaintBox2Paint() {}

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
