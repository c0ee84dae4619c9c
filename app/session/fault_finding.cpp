/*
 * Lists the faults a mode can have and puts a fault, or what the meters reveal of it, into
 * sentences in the current language. The measurement text computes the readings twice for the same
 * key and parameters, healthy and with the fault, and compares the two collectors. Where neither
 * collector differs, the result of a trigger pulse decides what is said instead. The table of
 * words holds Czech texts that are translated only when used, so it can be constant.
 */
#include "fault_finding.h"

#include <array>
#include <variant>

#include "circuit/analysis.h"
#include "experiment.h"
#include "fault_lesson.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex::session {

using texts::N_;

namespace {

struct FaultWords {
    circuit::FaultKind kind;
    const char* czech;  // %1 is the part
};

// TRANSLATORS: %1 is a part of the schematic, as in "R3" or "T1".
constexpr std::array<FaultWords, 5> kFaultWords{{
    {circuit::FaultKind::ResistorOpen, N_("%1 je přerušený")},
    {circuit::FaultKind::ResistorShorted, N_("%1 je zkratovaný")},
    {circuit::FaultKind::BaseEmitterOpen, N_("%1 má přerušený přechod báze–emitor")},
    {circuit::FaultKind::CollectorEmitterShort, N_("%1 má zkrat mezi kolektorem a emitorem")},
    {circuit::FaultKind::CapacitorMissing, N_("%1 chybí")},
}};

// The part as the schematic names it: faultWord's tail.
std::string partName(const circuit::Fault& fault) {
    // Going through faultWord gives the schematic's name: a fault on Q1 becomes ce-short-T1, and
    // the text after the last dash is T1.
    const std::string word = faultWord(fault);
    return word.substr(word.rfind('-') + 1);
}

// A collector this low is saturated or wired to the ground rail; the
// threshold for "high" is half the supply.
constexpr double kLowVolts = 0.3;
// A current a meter would read as none.
constexpr double kNoAmperes = 10e-6;
// Readings closer than this are the same to a school's voltmeter.
constexpr double kSameVolts = 0.2;

// Pointers to members let one loop in measurementText read either side from both the healthy and
// the faulty Readings.
struct Side {
    const char* transistor;
    const char* resistor;  // the collector's resistor
    double Readings::*collector;
    double Readings::*resistorCurrent;
};
constexpr std::array<Side, 2> kSides{{
    {"T1", "R1", &Readings::c1, &Readings::r1},
    {"T2", "R4", &Readings::c2, &Readings::r4},
}};

}  // namespace

std::vector<circuit::Fault> faultChoices(circuit::Mode mode) {
    const circuit::Circuit c = circuit::drawnCircuit(mode, circuit::defaultParameters());
    // The inner braces are one default Fault, the entry for no fault; with the outer pair alone
    // the list would start empty.
    std::vector<circuit::Fault> faults{{}};
    for (const circuit::Resistor& r : c.resistors)
        for (circuit::FaultKind kind : {circuit::FaultKind::ResistorOpen, circuit::FaultKind::ResistorShorted})
            faults.push_back({kind, r.name});
    for (const circuit::Transistor& q : c.transistors)
        for (circuit::FaultKind kind : {circuit::FaultKind::BaseEmitterOpen, circuit::FaultKind::CollectorEmitterShort})
            faults.push_back({kind, q.name});
    for (const circuit::Capacitor& k : c.capacitors) faults.push_back({circuit::FaultKind::CapacitorMissing, k.name});
    return faults;
}

std::string faultName(const circuit::Fault& fault) {
    for (const FaultWords& w : kFaultWords)
        if (w.kind == fault.kind) return texts::arg(texts::tr(w.czech), {partName(fault)});
    return std::string(texts::tr(N_("bez závady")));
}

std::string faultLine(const circuit::Fault& fault, bool hidden) {
    // Asked before `hidden`, so that with no fault the panel does not claim that one is hidden.
    if (fault.kind == circuit::FaultKind::None) return {};
    if (hidden) return std::string(texts::tr(N_("Závada je skrytá: najdi ji měřením.")));
    // TRANSLATORS: %1 is a fault in words, as in "R3 je přerušený".
    return texts::arg(texts::tr(N_("Závada: %1.")), {faultName(fault)});
}

std::string measurementText(const ReadingKey& key, const circuit::Parameters& p, const circuit::Fault& fault,
                            bool hidden) {
    // These checks come before the readings are computed: without supply or during switching there
    // is no steady state to compare. A settled circuit whose start is Stopped counts as off too.
    if (key.state == ReadingState::Waiting || (key.state == ReadingState::Settled && key.start == circuit::Start::Stopped))
        return std::string(texts::tr(N_("Obvod je vypnutý: bez napájení voltmetry nic neukážou. Stiskni START.")));
    if (key.state == ReadingState::Switching)
        return std::string(texts::tr(N_("Počkej, až se obvod ustálí: ručky voltmetrů se ještě pohybují.")));
    // What faultIn gives for this mode replaces the fault passed in for the rest of the method, so
    // the readings, the pulse and the closing name all speak of the same fault.
    const circuit::Fault inMode = faultIn(key.mode, fault);
    const Readings healthy = readingsOf(key, p);
    const Readings faulty = readingsOf(key, p, inMode);
    if (healthy.state != ReadingState::Settled || faulty.state != ReadingState::Settled)
        return std::string(texts::tr(N_("Model obvodu pro tyto hodnoty nenašel ustálený stav.")));
    // The transistor that conducts in the healthy circuit's state shown.
    const char* conducting = key.start == circuit::Start::T1On ? "T1" : "T2";
    std::string text;
    const auto say = [&text](std::string sentence) { text.append(text.empty() ? "" : " ").append(sentence); };
    for (const Side& side : kSides) {
        const double should = healthy.*side.collector;
        const double is = faulty.*side.collector;
        // The string_view makes this compare the letters; two char pointers would compare
        // addresses.
        const bool conducts = conducting == std::string_view(side.transistor);
        const std::string volts = voltsText(is);
        // The telling cases come before the plain difference, which would otherwise catch them.
        // With a supply of 5 V and T2 conducting, a T1 collector that should be at 4.8 V but reads
        // 0.1 V is caught here; one that reads 3 V goes to the last branch.
        if (!conducts && should > p.ucc / 2 && is < kLowVolts) {
            // The collector is low either way; the resistor's current tells why. Next to none
            // means that nothing arrives through the resistor, a larger one points to the
            // transistor or a short across it.
            if (std::abs(faulty.*side.resistorCurrent) < kNoAmperes)
                // TRANSLATORS: %1 and %3 are transistors (T1, T2), %2 a voltage, %4 a resistor (R1).
                say(texts::arg(texts::tr(N_("Voltmetr na kolektoru %1 ukazuje %2, i když má vést %3, a rezistorem %4 "
                                            "neteče žádný proud: ke kolektoru %1 se proud rezistorem %4 nedostane.")),
                               {side.transistor, volts, conducting, side.resistor}));
            else
                // TRANSLATORS: %1 and %3 are transistors (T1, T2), %2 a voltage.
                say(texts::arg(texts::tr(N_("Voltmetr na kolektoru %1 ukazuje %2, i když má vést %3: %1 je stále "
                                            "otevřený nebo je jeho kolektor spojen s emitorem.")),
                               {side.transistor, volts, conducting}));
        } else if (conducts && should < kLowVolts && is > p.ucc / 2) {
            // TRANSLATORS: %1 is a transistor (T1, T2), %2 a voltage.
            say(texts::arg(texts::tr(N_("Voltmetr na kolektoru %1 ukazuje %2, i když má %1 vést: %1 se neotevře (do báze "
                                        "mu neteče proud nebo má přerušený přechod báze–emitor), nebo je jeho kolektor "
                                        "spojen přímo s +Ucc.")),
                           {side.transistor, volts}));
        } else if (std::abs(is - should) > kSameVolts) {
            // TRANSLATORS: %1 is a transistor (T1, T2), %2 and %3 voltages.
            say(texts::arg(texts::tr(N_("Voltmetr na kolektoru %1 ukazuje %2, v dobrém obvodu by ukazoval %3.")),
                           {side.transistor, volts, voltsText(should)}));
        }
    }
    // Empty means that neither collector gave a sentence: both read within kSameVolts of the
    // healthy circuit.
    if (text.empty()) {
        if (inMode.kind == circuit::FaultKind::None)
            say(std::string(texts::tr(N_("Voltmetry ukazují totéž co v dobrém obvodu: obvod se chová správně."))));
        else {
            // A fault can leave this steady state unchanged and show only on a trigger. `holds` is
            // asked before `pulseSwitches`, so the input network is suspected only when the
            // circuit holds.
            const ExperimentResult result = resultOf(key.mode, p, circuit::kDefaultPulse.height, inMode);
            if (!result.holds)
                say(std::string(texts::tr(N_("Voltmetry ukazují totéž co v dobrém obvodu, ale spouštěcí impuls obvod "
                                             "natrvalo nepřeklopí: jeden tranzistor se nedokáže otevřít nebo zavřít."))));
            else if (!result.pulseSwitches)
                say(std::string(texts::tr(N_("Voltmetry ukazují totéž co v dobrém obvodu, ale spouštěcí impuls obvod "
                                             "nepřeklopí: k bázi se nedostane, hledej ve vstupním článku."))));
            else
                say(std::string(texts::tr(N_("Voltmetry ukazují totéž co v dobrém obvodu: v tomto stavu měření nic "
                                             "neprozradí. Zkus druhý stav nebo spouštěcí impuls."))));
        }
    }
    // `hidden` is tested out here because faultLine would otherwise add its own sentence that a
    // fault is hidden.
    if (!hidden && inMode.kind != circuit::FaultKind::None) say(faultLine(inMode, false));
    return text;
}

}  // namespace kovarex::session
