/*
 * Turns the form's state and its last recorded event into short Czech texts for the strip. explain
 * looks up three of them in the constant tables below: what the circuit does now, what the last
 * event did and what the chosen mode demonstrates. stripOf then keeps at most two, by whether the
 * circuit runs, whether its state is steady and how fresh the event is. Nothing is stored between
 * calls, so the texts follow the form and the snapshots in its LastEvent. An empty Text means
 * there is nothing to tell.
 */
#include "explanation.h"

#include <array>

#include "animation/needle_table.h"
#include "animation/phase.h"
#include "form1.h"
#include "texts/marker.h"

namespace kovarex::explain {

using kovarex::texts::N_;
using enum ElementId;

namespace {

// What the circuit does now, by the range of Phase while the animation runs.
// The needles move off mid-scale at Phase 5 and reach their ends at 12, one
// tick before the currents do, so the transient is told in three steps.
constexpr Text kStopped{"stopped", N_("Obvod je bez napájení a neteče jím žádný proud. Tlačítko START napájení zapne.")};
// Until the first START or mode switch the needles stand at mid-scale, where
// the form was drawn: no reading of an unpowered circuit, so the text tells
// what the pupil sees.
constexpr Text kNotMeasuredYet{
    "not-measured-yet", N_("Obvod je bez napájení. Voltmetry ještě nic neměřily, proto jejich ručky stojí uprostřed "
                           "stupnice. Tlačítko START napájení zapne.")};

// What to tell over one range of Phase. The steady flag steers stripOf: in such a row the mode's
// text may take the place of `text`, while in the others a running circuit always shows `text`.
struct PhaseRow {
    PhaseRange when;
    Text text;
    bool steady = false;  // a state that lasts, told at a length that fills the strip
};

// rowOf takes the first row whose range holds Phase, so this order would decide between ranges
// that overlap.
constexpr std::array kNow{
    PhaseRow{kPowerUpBalanced,
             {"power-up-balanced",
              N_("Napájení je zapnuté a oba tranzistory se začínají otevírat stejně: oba voltmetry ukazují "
                 "polovinu Ucc. V takové rovnováze obvod nevydrží.")}},
    PhaseRow{kPowerUpTipping,
             {"power-up-tipping",
              N_("Rovnováha se porušila: T1 vede stále víc, napětí jeho kolektoru klesá k 0 a napětí "
                 "kolektoru T2 stoupá k Ucc. V tomto programu převahu získá vždy T1.")}},
    PhaseRow{kPowerUpT1Wins,
             {"power-up-t1-wins",
              N_("T1 převzal vedení: svítí žlutě, levý voltmetr ukazuje téměř 0 a pravý téměř Ucc. T2 se "
                 "právě zavírá.")}},
    PhaseRow{kT1State,
             {"t1-conducts",
              N_("T1 vede a jeho kolektor má téměř 0 V (levý voltmetr), takže přes R2 do báze T2 prakticky "
                 "neteče proud: T2 je zavřený, jeho kolektor i výstup Uout mají téměř +Ucc (pravý voltmetr). "
                 "Proud báze T1 teče z +Ucc přes R4 a R3 (modré pruhy). Tranzistory se navzájem drží: obvod si "
                 "pamatuje jeden bit.")},
             true},
    PhaseRow{kT2State,
             {"t2-conducts",
              N_("T2 vede a jeho kolektor i výstup Uout mají téměř 0 V (pravý voltmetr), takže přes R3 do báze "
                 "T1 prakticky neteče proud: T1 je zavřený a jeho kolektor má téměř +Ucc (levý voltmetr). Proud "
                 "báze T2 teče z +Ucc přes R1 a R2 (modré pruhy). Tranzistory se navzájem drží: obvod si "
                 "pamatuje jeden bit.")},
             true},
};

// What each mode demonstrates.
struct ModeText {
    ElementId selector;
    Text text;
};

// Also the list of what counts as a selector: isSelector searches these rows, so a click on a mode
// without a row here would be looked up as a pulse.
constexpr std::array kModes{
    ModeText{Panel2, {"mode-positive-pulses",
                      N_("Kladné impulsy: impuls na vstupu Ug1 otevře T1, impuls na vstupu Ug2 otevře T2.")}},
    ModeText{Panel3, {"mode-negative-pulses",
                      N_("Záporné impulsy: impuls na vstupu Ug1 zavře T1, takže vede T2; impuls na vstupu Ug2 "
                         "zavře T2, takže vede T1.")}},
    ModeText{Panel6, {"mode-single-input",
                      N_("Jeden vstup Ug na bázi T1: kladný impuls T1 otevře, záporný ho zavře, takže vede T2.")}},
    ModeText{Panel8, {"mode-common-input",
                      N_("Společný vstup Ug na bázích obou tranzistorů: každý impuls překlopí obvod svým čelem. "
                         "Skutečný obvod k tomu potřebuje diody, které impuls vedou jen do jedné báze; na obrázku "
                         "chybějí.")}},
    ModeText{Panel4, {"mode-shaper",
                      N_("Tvarovač: tento klopný obvod s kolektorovou vazbou, buzený do báze T1, se chová jako "
                         "Schmittův (učebnicový má vazbu emitorovou). Překlopí se jen na horním a na dolním prahu, "
                         "a tak i pomalý signál dá čisté hrany.")}},
    ModeText{Panel5, {"mode-divider",
                      N_("Dělič kmitočtu: každá náběžná hrana obdélníku překlopí obvod, a tak má výstup poloviční "
                         "kmitočet. Skutečný dělič potřebuje diody, které hranu vedou jen do jedné báze; na obrázku "
                         "chybějí.")}},
};

// A press of a trigger button is a pulse at one of the inputs; which one
// depends on the mode, since the modes move and relabel the buttons.
struct PulseRow {
    ElementId selector;
    ElementId button;
    Text switched;
    Text already;  // empty where every pulse flips the state
    Text poweringUp;
    Text stopped;
};

// Panel4 and Panel5 have no rows, so under them pulseOutcome finds nothing. The same button can
// stand for different inputs: Button5 is Ug1 under Panel2 but Ug2 under Panel3. What holds across
// Panel2, Panel3 and Panel6 is the result of a switch: Button5 leads to T1 conducting, Button3 to
// T2. Under Panel8 either one flips the state.
constexpr std::array kPulses{
    PulseRow{Panel2, Button5,
             {"positive-ug1-switched", N_("Kladný impuls na vstupu Ug1 otevřel T1: obvod se překlopil, teď vede T1.")},
             {"positive-ug1-already", N_("Kladný impuls na vstupu Ug1 nic nezměnil: T1 už vedl.")},
             {"positive-ug1-powering-up",
              N_("Kladný impuls na vstupu Ug1 nic nezměnil: obvod se po zapnutí ještě ustaluje.")},
             {"positive-ug1-stopped", N_("Kladný impuls na vstupu Ug1 nic nezměnil: obvod je bez napájení.")}},
    PulseRow{Panel2, Button3,
             {"positive-ug2-switched", N_("Kladný impuls na vstupu Ug2 otevřel T2: obvod se překlopil, teď vede T2.")},
             {"positive-ug2-already", N_("Kladný impuls na vstupu Ug2 nic nezměnil: T2 už vedl.")},
             {"positive-ug2-powering-up",
              N_("Kladný impuls na vstupu Ug2 nic nezměnil: obvod se po zapnutí ještě ustaluje.")},
             {"positive-ug2-stopped", N_("Kladný impuls na vstupu Ug2 nic nezměnil: obvod je bez napájení.")}},
    PulseRow{Panel3, Button3,
             {"negative-ug1-switched", N_("Záporný impuls na vstupu Ug1 zavřel T1: obvod se překlopil, teď vede T2.")},
             {"negative-ug1-already", N_("Záporný impuls na vstupu Ug1 nic nezměnil: T1 už byl zavřený.")},
             {"negative-ug1-powering-up",
              N_("Záporný impuls na vstupu Ug1 nic nezměnil: obvod se po zapnutí ještě ustaluje.")},
             {"negative-ug1-stopped", N_("Záporný impuls na vstupu Ug1 nic nezměnil: obvod je bez napájení.")}},
    PulseRow{Panel3, Button5,
             {"negative-ug2-switched", N_("Záporný impuls na vstupu Ug2 zavřel T2: obvod se překlopil, teď vede T1.")},
             {"negative-ug2-already", N_("Záporný impuls na vstupu Ug2 nic nezměnil: T2 už byl zavřený.")},
             {"negative-ug2-powering-up",
              N_("Záporný impuls na vstupu Ug2 nic nezměnil: obvod se po zapnutí ještě ustaluje.")},
             {"negative-ug2-stopped", N_("Záporný impuls na vstupu Ug2 nic nezměnil: obvod je bez napájení.")}},
    PulseRow{Panel6, Button5,
             {"positive-ug-switched", N_("Kladný impuls na vstupu Ug otevřel T1: obvod se překlopil, teď vede T1.")},
             {"positive-ug-already", N_("Kladný impuls na vstupu Ug nic nezměnil: T1 už vedl.")},
             {"positive-ug-powering-up",
              N_("Kladný impuls na vstupu Ug nic nezměnil: obvod se po zapnutí ještě ustaluje.")},
             {"positive-ug-stopped", N_("Kladný impuls na vstupu Ug nic nezměnil: obvod je bez napájení.")}},
    PulseRow{Panel6, Button3,
             {"negative-ug-switched", N_("Záporný impuls na vstupu Ug zavřel T1: obvod se překlopil, teď vede T2.")},
             {"negative-ug-already", N_("Záporný impuls na vstupu Ug nic nezměnil: T1 už byl zavřený.")},
             {"negative-ug-powering-up",
              N_("Záporný impuls na vstupu Ug nic nezměnil: obvod se po zapnutí ještě ustaluje.")},
             {"negative-ug-stopped", N_("Záporný impuls na vstupu Ug nic nezměnil: obvod je bez napájení.")}},
    PulseRow{Panel8, Button5,
             {"positive-common-switched",
              N_("Kladný impuls na společném vstupu Ug překlopil obvod do opačného stavu.")},
             {},
             {"positive-common-powering-up",
              N_("Kladný impuls na společném vstupu Ug nic nezměnil: obvod se po zapnutí ještě ustaluje.")},
             {"positive-common-stopped",
              N_("Kladný impuls na společném vstupu Ug nic nezměnil: obvod je bez napájení.")}},
    PulseRow{Panel8, Button3,
             {"negative-common-switched",
              N_("Záporný impuls na společném vstupu Ug překlopil obvod do opačného stavu.")},
             {},
             {"negative-common-powering-up",
              N_("Záporný impuls na společném vstupu Ug nic nezměnil: obvod se po zapnutí ještě ustaluje.")},
             {"negative-common-stopped",
              N_("Záporný impuls na společném vstupu Ug nic nezměnil: obvod je bez napájení.")}},
};

// Told, like kStop, for a click on Panel7: clickText picks this one when the animation runs after
// the click.
constexpr Text kStart{"start", N_("START zapnul napájení: obvod se rozbíhá vždy znovu od začátku.")};
constexpr Text kStop{"stop", N_("STOP vypnul napájení: proudy ustaly a oba voltmetry ukazují 0.")};
constexpr Text kModeSwitchedWhileRunning{
    "mode-switched-stopped", N_("Volba jiného režimu zastavila animaci a vypnula napájení.")};
constexpr Text kModeSwitched{"mode-switched", N_("Zvolen jiný režim; obrázek teď ukazuje jeho vstup.")};
// Told when the snapshots before and after the click name the same mode.
constexpr Text kModeAlreadyChosen{"mode-already-chosen", N_("Tento režim už je zvolený; nic se nezměnilo.")};

// The input signal of the shaper and the divider. What the circuit does after
// it is told by `now`, so the texts say only what the signal did.
struct CrossingText {
    InputCrossing crossing;
    Text text;
};

// InputCrossing::None needs no row, as recordTick does not record a tick without a crossing as an
// event.
constexpr std::array kCrossings{
    CrossingText{InputCrossing::UpperThreshold,
                 {"upper-threshold", N_("Sinusovka na vstupu stoupla nad horní práh: vede T1 a na výstupu Uout je "
                                        "vysoké napětí.")}},
    CrossingText{InputCrossing::LowerThreshold,
                 {"lower-threshold", N_("Sinusovka na vstupu klesla pod dolní práh: vede T2 a na výstupu Uout je "
                                        "nízké napětí.")}},
    CrossingText{InputCrossing::RisingEdge,
                 {"rising-edge", N_("Náběžná hrana obdélníku na vstupu překlopila obvod do opačného stavu.")}},
};

// The row for the present Phase, or null when the animation is stopped or no range holds Phase.
// The pointer leads into the constant table, so it stays valid.
const PhaseRow* rowOf(const TForm1& f) {
    if (!f.Timer1.Enabled) return nullptr;
    for (const PhaseRow& row : kNow)
        if (row.when.holds(f.Phase)) return &row;
    return nullptr;
}

// The stopped case comes first, because rowOf gives null for it as well and the text would come
// out empty. A left needle still visible at mid-scale is the sign that nothing has been measured
// yet.
Text nowOf(const TForm1& f) {
    if (!f.Timer1.Enabled) return f[kNeedlesMidScale.left].visible() ? kNotMeasuredYet : kStopped;
    const PhaseRow* row = rowOf(f);
    return row != nullptr ? row->text : Text{};
}

// Gives the text of a selector, unlike the modeOf called in last_event.cpp, whose result holds a
// signal source. Empty for an element that is no selector, ElementId::None included.
Text modeOf(ElementId selector) {
    for (const ModeText& row : kModes)
        if (row.selector == selector) return row.text;
    return {};
}

bool isSelector(ElementId id) {
    for (const ModeText& row : kModes)
        if (row.selector == id) return true;
    return false;
}

// Works out what a trigger press did from the two snapshots alone. The order of the checks
// matters: a stopped circuit gets its own text whatever its Phase, and one still powering up is
// ruled out before Phase is compared. For example, Button5 under Panel2 in a running, settled
// circuit gives positive-ug1-already when Phase is the same on both sides, and
// positive-ug1-switched when it differs.
Text pulseOutcome(const LastEvent& e) {
    for (const PulseRow& row : kPulses) {
        if (row.selector != e.before.mode || row.button != e.element) continue;
        if (!e.before.running) return row.stopped;
        if (e.before.phase < phase::kFirstT1) return row.poweringUp;
        // Relies on `after` being taken once the click has been handled but before anything else
        // moves Phase; otherwise a press that changed nothing would read as a switch.
        if (e.after.phase != e.before.phase) return row.switched;
        // Empty under Panel8, and the strip then shows no event.
        return row.already;
    }
    return {};
}

// Panel7 and the selectors are recognised first. What remains is looked up as a pulse, and an
// element without a row there gives an empty text.
Text clickText(const LastEvent& e) {
    if (e.element == Panel7) return e.after.running ? kStart : kStop;
    if (isSelector(e.element)) {
        if (e.after.mode == e.before.mode) return kModeAlreadyChosen;
        return e.before.running ? kModeSwitchedWhileRunning : kModeSwitched;
    }
    return pulseOutcome(e);
}

Text eventOf(const LastEvent& e) {
    switch (e.kind) {
        case EventKind::None: return {};
        case EventKind::Click: return clickText(e);
        case EventKind::Signal:
            for (const CrossingText& row : kCrossings)
                if (row.crossing == e.crossing) return row.text;
            return {};
    }
    return {};
}

}  // namespace

// The mode is the one active now, not the one stored with the last event.
Explanation explain(const TForm1& form) {
    return {nowOf(form), eventOf(form.lastEvent()), modeOf(snapshotOf(form, form.Phase).mode)};
}

// Chooses the two texts of the strip. After START the event stands beside the power-up text, and
// once a steady row is reached `now` stands alone. A trigger press then shows its event with the
// mode until ticksSince reaches kNewsTicks, after which `now` is alone again.
Strip stripOf(const TForm1& form) {
    const Explanation e = explain(form);
    const LastEvent& last = form.lastEvent();
    // A stopped circuit has little to tell, so the mode, or a switch to a new
    // one, has room to say what it demonstrates.
    if (!form.Timer1.Enabled) {
        if (e.event.empty()) return {e.mode, e.now};
        // Covers a click on the mode already chosen too, since isSelector looks only at the
        // element.
        if (last.kind == EventKind::Click && isSelector(last.element)) return {e.event, e.mode};
        // STOP and a trigger press without supply end here.
        return {e.event, e.now};
    }
    const PhaseRow* row = rowOf(form);
    if (e.event.empty()) return {{}, e.now};
    // While the circuit is still settling, what it does now matters more than what the mode
    // demonstrates.
    if (row == nullptr || !row->steady) return {e.event, e.now};
    // In a steady state the input signal's crossing and a fresh pulse say
    // which transistor conducts, and the mode says why; START's story ended
    // with the power-up.
    if (last.kind == EventKind::Signal) return {e.event, e.mode};
    // before.running leaves out START, whose click found the circuit stopped. ticksSince is 0
    // right after a click, so the event is last shown kNewsTicks - 1 ticks later.
    if (last.before.running && last.ticksSince < kNewsTicks) return {e.event, e.mode};
    return {{}, e.now};
}

}  // namespace kovarex::explain
