#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "scene/element_def.h"
#include "scene/geometry.h"
#include "texts/marker.h"

namespace kovarex {
class Form;
}

namespace kovarex::explain {

// A part of the scene that names itself when pointed at: its Czech name and
// role, the area it covers in layout coordinates (window coordinates at 1x; a
// shell multiplies by its zoom), and the element whose visibility decides
// whether the part is in the picture at all.
struct PartArea {
    std::string_view key;
    std::string_view name;
    std::string_view role;
    Rect area;
    ElementId liveWith;
};

namespace part_areas {
using kovarex::texts::N_;
using enum ElementId;

// Bottom to top: a later row lies above an earlier one where they overlap. The
// stripes run beside every wire, so they take the whole schematic at the
// bottom, live while the animation shows them (Image7 is shown by START and
// hidden by every stop).
inline constexpr std::array kParts{
    // key, name, role, area (left, top, width, height), live with
    PartArea{"stripes", N_("Pruhy proudu"),
             N_("Červené: proud ze zdroje a proud kolektorů; modré: proud bází. Tloušťka ukazuje, jak velký proud "
                "teče, směr pohybu jeho směr."),
             {120, 8, 500, 250}, Image7},
    PartArea{"r1", N_("Rezistor R1"),
             N_("Kolektorový rezistor T1. Když vede T2, teče přes R1 a R2 proud do báze T2."),
             {166, 53, 36, 51}, Image4},
    PartArea{"r4", N_("Rezistor R4"),
             N_("Kolektorový rezistor T2. Když vede T1, teče přes R4 a R3 proud do báze T1."),
             {499, 53, 36, 51}, Image4},
    PartArea{"r2", N_("Rezistor R2"),
             N_("Vede z kolektoru T1 do báze T2: jen když je T1 zavřený, dostane T2 proud do báze."),
             {234, 100, 51, 37}, Image4},
    PartArea{"r3", N_("Rezistor R3"),
             N_("Vede z kolektoru T2 do báze T1: jen když je T2 zavřený, dostane T1 proud do báze."),
             {416, 100, 51, 37}, Image4},
    PartArea{"t1", N_("Tranzistor T1"),
             N_("Tranzistor NPN. Jakmile převezme vedení, rozsvítí se žlutě: v ustáleném stavu vede jen on a "
                "jeho kolektor má téměř 0 V."),
             {180, 154, 49, 51}, Image4},
    PartArea{"t2", N_("Tranzistor T2"),
             N_("Tranzistor NPN. Jakmile převezme vedení, rozsvítí se žlutě: v ustáleném stavu vede jen on a "
                "jeho kolektor i výstup Uout mají téměř 0 V."),
             {473, 147, 50, 58}, Image4},
    PartArea{"meter-t1", N_("Voltmetr na kolektoru T1"),
             N_("Ukazuje napětí kolektoru T1, od 0 vlevo po Ucc vpravo."),
             {124, 154, 56, 51}, Image4},
    PartArea{"meter-t2", N_("Voltmetr na výstupu"),
             N_("Ukazuje napětí kolektoru T2, tedy výstupu Uout, od 0 vlevo po Ucc vpravo."),
             {529, 153, 57, 51}, Image4},
    PartArea{"ucc", N_("Napájení +Ucc"),
             N_("Kladný pól zdroje, z něhož do obvodu teče proud."),
             {572, 19, 30, 23}, Image4},
    PartArea{"ground", N_("Zem"),
             N_("Společný vodič s napětím 0 V; vrací se jím proud emitorů."),
             {146, 226, 452, 22}, Image4},
    PartArea{"uout", N_("Výstup Uout"),
             N_("Výstupní napětí: napětí kolektoru T2."),
             {570, 103, 28, 29}, Image4},
    PartArea{"input-plot-shaper", N_("Vstupní signál"),
             N_("Sinusovka přiváděná na vstup Ug; nejnovější vzorek je vpravo."),
             {121, 263, 150, 68}, Image30},
    PartArea{"input-plot-divider", N_("Vstupní signál"),
             N_("Obdélník přiváděný na vstup Ug; nejnovější vzorek je vpravo."),
             {121, 263, 150, 68}, Image32},
    PartArea{"output-plot", N_("Výstupní signál"),
             N_("Napětí výstupu Uout: vysoké, když vede T1, nízké, když vede T2."),
             {430, 263, 178, 68}, PaintBox2},
    PartArea{"ug1", N_("Vstup Ug1"),
             N_("Vstup, z něhož jde impuls přes člen RC do báze T1."),
             {272, 276, 23, 26}, Image3},
    PartArea{"ug2", N_("Vstup Ug2"),
             N_("Vstup, z něhož jde impuls přes člen RC do báze T2."),
             {272, 318, 23, 25}, Image3},
    PartArea{"ug-single", N_("Vstup Ug"),
             N_("Jediný vstup; impuls z něj jde přes člen RC do báze T1."),
             {269, 270, 18, 36}, Image27},
    PartArea{"ug-common", N_("Společný vstup Ug"),
             N_("Vstup, z něhož jde impuls přes členy RC do bází obou tranzistorů. Skutečný obvod by potřeboval "
                "ještě diody, které impuls podle stavu obvodu přivedou jen do jedné báze; na obrázku chybějí."),
             {271, 275, 18, 31}, Image28},
};
}  // namespace part_areas

using part_areas::kParts;

// The topmost part whose area holds `p` (layout coordinates) and whose element
// is shown; none where the point lies on no live part.
std::optional<PartArea> partAt(const Form& form, Point p);

}  // namespace kovarex::explain
