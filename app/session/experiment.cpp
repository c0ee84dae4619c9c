#include "experiment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "circuit/analysis.h"
#include "circuit/settings.h"
#include "circuit/transient.h"
#include "readings.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex::session {

using texts::N_;

namespace {

struct Prefix {
    std::string_view text;
    double factor;
};
// "" last: a word's tail is tried against each prefix in turn.
constexpr std::array<Prefix, 8> kPrefixes{{
    {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"\u00B5", 1e-6}, {"m", 1e-3}, {"k", 1e3}, {"M", 1e6}, {"", 1},
}};

// The table's limits, as written, count as inside: 100e-12 is not exact in binary.
constexpr double kSlack = 1e-9;

bool inRange(const circuit::ParameterDef& def, double value) {
    return value >= def.min - std::abs(def.min) * kSlack && value <= def.max + std::abs(def.max) * kSlack;
}

// "1 kΩ", "100 nF", "500": a limit as a message names it.
std::string limit(double value, std::string_view unit) {
    const auto [number, prefix] = circuit::engineeringParts(value);
    if (unit.empty()) return engineeringWord(value);
    return number + " " + std::string(prefix) + std::string(unit);
}

}  // namespace

const circuit::ParameterDef* parameterNamed(std::string_view name) {
    for (const ParameterName& n : kParameterNames)
        if (n.name == name) return &parameterDef(n.parameter);
    for (const circuit::ParameterDef& def : kInputRows)
        if (def.name == name) return &def;
    return nullptr;
}

const circuit::ParameterDef& parameterDef(std::string_view tableName) {
    for (const circuit::ParameterDef& def : circuit::kParameters)
        if (def.name == tableName) return def;
    for (const circuit::ParameterDef& def : kInputRows)
        if (def.name == tableName) return def;
    return kPulseHeight;
}

namespace {

// A decimal number at the start of `word`: an optional minus, digits with an
// optional decimal point or comma, an optional exponent. Read here, not by strtod, which
// follows the locale's decimal separator, nor by from_chars, which the
// browser edition's library lacks for doubles. The digits are kept whole and
// scaled once, so that "2.2" is 22 / 10, correctly rounded.
std::optional<double> leadingNumber(std::string_view word, size_t& used) {
    size_t i = 0;
    const bool negative = i < word.size() && word[i] == '-';
    if (negative) ++i;
    double digits = 0;
    int scale = 0;
    int count = 0;
    bool point = false;
    for (; i < word.size(); ++i) {
        const char c = word[i];
        // A Czech teacher writes 4,7k as readily as 4.7k.
        if ((c == '.' || c == ',') && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        digits = digits * 10 + (c - '0');
        if (point) --scale;
        if (++count > 15) return std::nullopt;
    }
    if (count == 0) return std::nullopt;
    if (i + 1 < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        size_t j = i + 1;
        const bool down = word[j] == '-';
        if (word[j] == '-' || word[j] == '+') ++j;
        int exponent = 0;
        const size_t first = j;
        for (; j < word.size() && word[j] >= '0' && word[j] <= '9' && j - first < 3; ++j) exponent = exponent * 10 + (word[j] - '0');
        if (j > first) {
            scale += down ? -exponent : exponent;
            i = j;
        }
    }
    used = i;
    const double value = scale >= 0 ? digits * std::pow(10.0, scale) : digits / std::pow(10.0, -scale);
    return negative ? -value : value;
}

}  // namespace

std::optional<double> engineeringValue(std::string_view word, std::string_view unit) {
    size_t used = 0;
    const std::optional<double> number = leadingNumber(word, used);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    const std::string_view rest = word.substr(used);
    const auto unitMatches = [&](std::string_view tail) {
        return tail.empty() || (!unit.empty() && (tail == unit || (unit == "\u03A9" && tail == "ohm")));
    };
    for (const Prefix& p : kPrefixes)
        if (rest.starts_with(p.text) && unitMatches(rest.substr(p.text.size()))) return *number * p.factor;
    return std::nullopt;
}

std::string engineeringWord(double value) {
    const auto [number, prefix] = circuit::engineeringParts(value);
    return number + std::string(prefix);
}

std::optional<std::variant<Setting, std::string>> readSetting(std::string_view name, std::string_view value) {
    const circuit::ParameterDef* def = parameterNamed(name);
    if (def == nullptr) return std::nullopt;
    const std::optional<double> number = engineeringValue(value, def->unit);
    if (number && inRange(*def, *number)) return Setting{def, std::clamp(*number, def->min, def->max)};
    const std::string takes = def->unit.empty() ? std::string("a number")
                                                : "a value in " + std::string(def->unit) + " with an optional prefix (p n u m k M)";
    return std::string(name) + "=" + std::string(value).substr(0, 60) + " is ignored; " + std::string(name) + " takes " +
           takes + ", " + limit(def->min, def->unit) + " to " + limit(def->max, def->unit);
}

// clang-format off
const std::array<ParameterControl, 15> kExperimentControls{{
    // parameter  text                                         unit      factor  decimals
    {"Ucc", N_("Napájecí napětí Ucc"),                         "V",      1,      1},
    {"Rc",  N_("Kolektorové odpory R1, R4"),                   "kΩ",     1e3,    1},
    {"Rb",  N_("Vazební odpory R2, R3"),                       "kΩ",     1e3,    0},
    {"Rin", N_("Odpor vstupního článku Rin"),                  "kΩ",     1e3,    0},
    {"Cin", N_("Kondenzátor vstupního článku Cin"),            "nF",     1e-9,   1},
    {"Rg",  N_("Vnitřní odpor zdroje impulsů Rg"),             "Ω",      1,      0},
    {"β",   N_("Proudový zesilovací činitel β"),               "",       1,      0},
    {"k",   N_("Nesouměrnost k (β tranzistoru T2 je k·β)"),    "",       1,      2},
    {"pulse", N_("Výška spouštěcího impulsu"),                 "V",      1,      1},
    // The scope's input, shown in the mode it feeds (kRowModes).
    {"Um",   N_("Amplituda sinusového napětí Um"),             "V",      1,      1},
    {"U0",   N_("Stejnosměrná složka sinusového napětí U0"),   "V",      1,      1},
    {"f",    N_("Kmitočet sinusového napětí f"),               "Hz",     1,      3},
    {"Un",   N_("Největší výchylka šumu Un"),                  "V",      1,      2},
    {"seed", N_("Číslo řady šumu (stejné číslo, stejný šum)"), "",       1,      0},
    {"fd",   N_("Kmitočet obdélníkového napětí fd"),           "Hz",     1,      2},
}};
// clang-format on

bool Experiment::set(const circuit::ParameterDef& def, double value) {
    if (!inRange(def, value)) return false;
    value = std::clamp(value, def.min, def.max);
    if (const scope::InputDef* in = inputOf(def)) {
        input_.*in->member = value;
        return true;
    }
    if (def.member == nullptr) {
        setPulseHeight(value);
        return true;
    }
    if (parameters_.*def.member == value) return true;
    parameters_.*def.member = value;
    atDefaults_ = computeAtDefaults();
    stale_ = true;
    return true;
}

bool Experiment::inputAtDefaults() const {
    return std::all_of(scope::kInputs.begin(), scope::kInputs.end(),
                       [&](const scope::InputDef& d) { return input_.*d.member == d.value; });
}

void Experiment::reset() {
    input_ = scope::defaultInput();
    if (pulseHeight_ == circuit::kDefaultPulse.height && sameParameters(parameters_, circuit::defaultParameters())) return;
    parameters_ = circuit::defaultParameters();
    pulseHeight_ = circuit::kDefaultPulse.height;
    atDefaults_ = computeAtDefaults();
    stale_ = true;
}

void Experiment::setPulseHeight(double volts) {
    if (volts == pulseHeight_) return;
    pulseHeight_ = volts;
    atDefaults_ = computeAtDefaults();
    stale_ = true;
}

bool Experiment::computeAtDefaults() const {
    const circuit::Parameters defaults = circuit::defaultParameters();
    return pulseHeight_ == circuit::kDefaultPulse.height && fault_.kind == circuit::FaultKind::None &&
           std::all_of(circuit::kParameters.begin(), circuit::kParameters.end(),
                       [&](const circuit::ParameterDef& d) { return parameters_.*d.member == defaults.*d.member; });
}

void Experiment::setFault(const circuit::Fault& fault) {
    if (fault == fault_) return;
    fault_ = fault.kind == circuit::FaultKind::None ? circuit::Fault{} : fault;
    atDefaults_ = computeAtDefaults();
    stale_ = true;
}

circuit::Fault faultIn(circuit::Mode mode, const circuit::Fault& fault) {
    if (fault.kind == circuit::FaultKind::None || circuit::faultError(mode, fault)) return {};
    return fault;
}

bool Experiment::update(circuit::Mode mode) {
    if (!stale_ && mode_ == mode) return false;
    stale_ = false;
    mode_ = mode;
    result_ = resultOf(mode, parameters_, pulseHeight_, faultIn(mode, fault_));
    return true;
}

namespace {

// A part a fault took out carries nothing; the wire a fault put across a
// collector and emitter carries its current down the emitter's stripe.
double currentOf(const circuit::OperatingPoint& p, std::string_view branch) { return p.current(branch).value_or(0); }

StatePicture pictureOf(const circuit::OperatingPoint& p, Transistor lit) {
    CurrentLevels levels;
    levels.LevelR1 = stripeLevel(currentOf(p, "R1"));
    levels.LevelR4 = stripeLevel(currentOf(p, "R4"));
    levels.LevelR2 = stripeLevel(currentOf(p, "R2"));
    levels.LevelR3 = stripeLevel(currentOf(p, "R3"));
    // The emitter carries the base's current and the collector's to the ground rail.
    levels.LevelT1 = stripeLevel(currentOf(p, "Q1.ic") + currentOf(p, "Q1.ib") + currentOf(p, "RCE1"));
    levels.LevelT2 = stripeLevel(currentOf(p, "Q2.ic") + currentOf(p, "Q2.ib") + currentOf(p, "RCE2"));
    return {levels, needlesFor(p.v("c1"), p.v("c2")), lit};
}

// A collector current the highlight takes for conducting: a sixth of the
// default circuit's 6 mA, far above the off transistor's leakage.
constexpr double kConductingAmperes = 1e-3;

// Which transistor a faulty circuit's one state lights: the one that carries
// a collector current while the other does not. A broken base-emitter never
// lights; a wire across collector and emitter carries the current, not the
// transistor.
Transistor litOf(const circuit::OperatingPoint& p) {
    const bool t1 = currentOf(p, "Q1.ic") >= kConductingAmperes;
    const bool t2 = currentOf(p, "Q2.ic") >= kConductingAmperes;
    if (t1 == t2) return Transistor::None;
    return t1 ? Transistor::T1 : Transistor::T2;
}

}  // namespace

ExperimentResult resultOf(circuit::Mode mode, const circuit::Parameters& parameters, double pulseHeight,
                          const circuit::Fault& fault) {
    ExperimentResult r;
    r.fault = fault;
    const circuit::VerdictResult verdict = circuit::verdictOf(mode, parameters, fault);
    const circuit::Verdict* v = std::get_if<circuit::Verdict>(&verdict);
    if (v == nullptr || v->points.empty()) {
        r.failed = true;
        r.holds = false;
        r.pulseSwitches = false;
        return r;
    }
    r.holds = v->holds;
    r.margin = v->margins.front();
    r.c1 = v->points.front().v("c1");
    r.c2 = v->points.front().v("c2");
    if (r.holds) {
        r.picture = ModelPicture{pictureOf(v->points[0], Transistor::T1), pictureOf(v->points[1], Transistor::T2)};
        circuit::PulseSetup press = circuit::defaultPulse(mode);
        press.pulse.height = press.pulse.height < 0 ? -pulseHeight : pulseHeight;
        press.fault = fault;
        const circuit::PulseResult pulse = circuit::pulseResponse(press, parameters);
        const circuit::PulseResponse* response = std::get_if<circuit::PulseResponse>(&pulse);
        r.pulseSwitches = response != nullptr && response->switched;
    } else {
        // Without a fault the circuit that holds no bit keeps both transistors alike.
        const bool faulty = fault.kind != circuit::FaultKind::None;
        const StatePicture one = pictureOf(v->points[0], faulty ? litOf(v->points[0]) : Transistor::None);
        r.picture = ModelPicture{one, one};
        r.pulseSwitches = false;
    }
    return r;
}

std::string decimal(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out(text);
    // TRANSLATORS: the decimal separator of numbers shown to the user: a comma in Czech, a point in English.
    const std::string_view separator = texts::tr(N_(","));
    if (const size_t point = out.find('.'); point != std::string::npos) out.replace(point, 1, separator);
    return out;
}

std::string verdictText(const ExperimentResult& r) {
    if (r.failed) return std::string(texts::tr(N_("Model obvodu se s těmito hodnotami neustálil: nevíme, co by obvod udělal.")));
    if (!r.holds && r.fault.kind != circuit::FaultKind::None)
        // TRANSLATORS: %1 and %2 are voltages with their unit, as in "0,02 V".
        return texts::arg(texts::tr(N_("Obvod si stav nepamatuje: kolektor T1 má stále %1, kolektor T2 %2.")),
                          {decimal(r.c1, 2) + " V", decimal(r.c2, 2) + " V"});
    if (!r.holds)
        // TRANSLATORS: %1 is a voltage with its unit, as in "5,05 V".
        return texts::arg(texts::tr(N_("Obvod si stav nepamatuje: oba kolektory mají %1.")), {decimal(r.c1, 2) + " V"});
    if (r.margin < 1.05)
        // TRANSLATORS: %1 is a voltage with its unit, as in "1,84 V".
        return texts::arg(texts::tr(N_("Obvod si stav pamatuje jen tak tak: vodivý tranzistor není nasycený, jeho kolektor má %1.")),
                          {decimal(std::min(r.c1, r.c2), 2) + " V"});
    // TRANSLATORS: %1 is a factor, as in "6,9".
    return texts::arg(texts::tr(N_("Obvod si stav pamatuje: vodivý tranzistor má %1× víc proudu báze, než potřebuje k nasycení.")),
                      {decimal(r.margin, 1)});
}

std::string pulseText(const ExperimentResult& r) {
    if (r.failed || !r.holds) return std::string(texts::tr(N_("Spouštěcí impuls nemá co překlopit.")));
    if (!r.pulseSwitches)
        return std::string(texts::tr(N_("Spouštěcí impuls je příliš slabý: obvod nepřeklopí.")));
    return std::string(texts::tr(N_("Spouštěcí impuls obvod překlopí.")));
}

explain::Text refusedPressNote(const ExperimentResult& r) {
    // A faulty circuit's one state need not be both transistors alike, and a
    // pulse it did not take need not have been weak.
    if (r.fault.kind != circuit::FaultKind::None) {
        if (r.failed || !r.holds)
            return {"experiment-one-state", N_("Impuls nic trvale nezměnil: obvod má jen jeden stav a po impulsu se do něj vrátí.")};
        return {"experiment-pulse-lost", N_("Impuls obvod nepřeklopil: k bázi tranzistoru nedošel dost silný.")};
    }
    if (r.failed || !r.holds)
        return {"experiment-no-memory",
                N_("Impuls nic trvale nezměnil: s těmito hodnotami má obvod jen jeden stav, oba tranzistory vedou stejně.")};
    return {"experiment-weak-pulse",
            N_("Impuls byl příliš slabý: vstupní kondenzátor nepřenesl dost náboje a obvod zůstal ve svém stavu.")};
}

}  // namespace kovarex::session
