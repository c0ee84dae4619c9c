/*
 * Turns what the form shows into numbers of the circuit model, and those into words and plates.
 * The form is first reduced to a small comparable key, the key is solved for one operating point,
 * and the voltages and currents found are then only formatted, so the text functions need neither
 * the form nor the solver. The state travels with the numbers: unless it is Settled they are zeros
 * without meaning, and the texts check it before reading them. The plot scales stand apart, built
 * from a box's bounds and either a sample time or the thresholds.
 */
#include "readings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

#include "animation/phase.h"
#include "circuit/analysis.h"
#include "form1.h"
#include "modes/selector_look.h"
#include "plots/plot_levels.h"
#include "plots/trace.h"
#include "texts/translation.h"

namespace kovarex::session {

// The key holds only what decides the model's answer, so all ticks of one mode with the same
// transistor conducting give equal keys.
ReadingKey readingKeyOf(const TForm1& form) {
    ReadingKey key;
    const std::optional<circuit::Mode> mode = circuit::modeOfSelector(activeSelector(form));
    // With no mode chosen the key keeps its default mode and start; readingsOf reads neither
    // unless the state is Settled.
    if (!mode) return {ReadingState::Waiting};
    key.mode = *mode;
    if (!form.Timer1.Enabled) {
        // Stopped, both needles rest at 0, as the supply switched off leaves
        // them; before the first START they stand upright, which is no state.
        const bool atRest = form[ElementId::Image64].visible() && form[ElementId::Image73].visible();
        key.state = atRest ? ReadingState::Settled : ReadingState::Waiting;
        key.start = circuit::Start::Stopped;
        return key;
    }
    // While the timer runs, Phase alone decides. When neither transistor conducts, the start stays
    // at its default, since nothing will be solved from it.
    switch (conductingTransistor(form.Phase, true)) {
        case Transistor::T1: key.start = circuit::Start::T1On; break;
        case Transistor::T2: key.start = circuit::Start::T2On; break;
        case Transistor::None: return {ReadingState::Switching, key.mode};
    }
    key.state = ReadingState::Settled;
    return key;
}

Readings readingsOf(const ReadingKey& key, const circuit::Parameters& parameters, const circuit::Fault& fault) {
    Readings r;
    r.state = key.state;
    // Without a steady state to look for, the solver is not run and the numbers stay 0.
    if (key.state != ReadingState::Settled) return r;
    const circuit::OperatingResult result = circuit::operatingPoint(key.mode, parameters, key.start, fault);
    const circuit::OperatingPoint* point = std::get_if<circuit::OperatingPoint>(&result);
    if (point == nullptr) return {ReadingState::Unsolved};
    // A branch the solution gives no current for reads 0 A, so a circuit with a part taken out
    // still fills the other fields.
    const auto current = [&](std::string_view branch) { return point->current(branch).value_or(0); };
    r.c1 = point->v("c1");
    r.c2 = point->v("c2");
    r.r1 = current("R1");
    r.r2 = current("R2");
    r.r3 = current("R3");
    r.r4 = current("R4");
    r.ib1 = current("Q1.ib");
    r.ic1 = current("Q1.ic");
    r.ib2 = current("Q2.ib");
    r.ic2 = current("Q2.ic");
    return r;
}

bool sameParameters(const circuit::Parameters& a, const circuit::Parameters& b) {
    // Compared exactly, with no tolerance: the question is whether a value was changed, not
    // whether two are close. Going through the table covers a parameter as soon as it has a row
    // there.
    for (const circuit::ParameterDef& def : circuit::kParameters)
        if (a.*def.member != b.*def.member) return false;
    return true;
}

namespace {

// The value to `decimals` places, its trailing zeros and a bare separator
// dropped, the separator the language's, and no minus before a zero.
std::string number(double value, int decimals) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    std::string text = digits;
    // Zeros go only when there is a decimal point: 0.50 becomes 0.5 and 2.00 becomes 2, while 480
    // printed without decimals keeps its last zero. The point also stops the loop before it
    // reaches the whole part.
    if (const size_t point = text.find('.'); point != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A value such as -0.001 printed to two places has been cut from -0.00 to -0 by now, so this
    // test belongs after the trimming and before the hyphen is replaced.
    if (text == "-0") text = "0";
    // The minus sign, not the hyphen the C library writes.
    if (text.front() == '-') text.replace(0, 1, "−");
    // TRANSLATORS: the decimal separator of the numbers the values show, as
    // in 5,5 V; a full stop where the language writes 5.5 V.
    const std::string_view separator = texts::tr(",");
    // Done last, because the trimming above looks for a full stop.
    if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, separator);
    return text;
}

std::string withUnit(std::string digits, std::string_view unit) { return digits.append(" ").append(unit); }

}  // namespace

// The decimals are chosen before rounding: 0.996 V gets two, prints as 1.00 and comes out as 1 V.
std::string voltsText(double volts) { return withUnit(number(volts, std::abs(volts) >= 1 ? 1 : 2), "V"); }

std::string ampsText(double amps) {
    const bool milli = std::abs(amps) >= 1e-3;
    const double value = amps * (milli ? 1e3 : 1e6);
    const double size = std::abs(value);
    // Three digits in all: 123.4 prints as 123, 12.34 as 12.3 and 1.234 as 1.23. The sign is left
    // out of the size, so a reversed current gets the same precision.
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : 2;
    return withUnit(number(value, decimals), milli ? "mA" : "µA");
}

std::string meterText(const Readings& r, MeterSide side) {
    // The voltages are 0 in the other states; this keeps a false 0 V off the plate.
    if (r.state != ReadingState::Settled) return "…";
    return voltsText(side == MeterSide::Left ? r.c1 : r.c2);
}

std::string readingsSentence(const Readings& r) {
    switch (r.state) {
        case ReadingState::Hidden: return {};
        case ReadingState::Settled:
            return texts::arg(texts::tr("Kolektor T1 má %1, výstup Uout %2."), {voltsText(r.c1), voltsText(r.c2)});
        case ReadingState::Switching:
            return std::string(
                texts::tr("Obvod se přepíná: ručky voltmetrů ukazují přechod, ne ustálené napětí."));
        case ReadingState::Waiting:
            return std::string(texts::tr("Obvod ještě nebyl zapnut; napětí se ukážou po stisku START."));
        case ReadingState::Unsolved:
            return std::string(texts::tr("Model obvodu pro tyto hodnoty nenašel ustálený stav."));
    }
    return {};
}

namespace {

struct PartCurrent {
    std::string_view key;
    double Readings::*current;
};

// partReading goes through these rows twice: to learn whether a key has a current at all, and to
// fetch it through the member pointer.
constexpr std::array kResistorCurrents{
    PartCurrent{"r1", &Readings::r1}, PartCurrent{"r2", &Readings::r2},
    PartCurrent{"r3", &Readings::r3}, PartCurrent{"r4", &Readings::r4},
};

struct TransistorCurrents {
    std::string_view key;
    double Readings::*base;
    double Readings::*collector;
};

constexpr std::array kTransistorCurrents{
    TransistorCurrents{"t1", &Readings::ib1, &Readings::ic1},
    TransistorCurrents{"t2", &Readings::ib2, &Readings::ic2},
};

}  // namespace

std::string partReading(std::string_view key, const Readings& r) {
    if (r.state == ReadingState::Hidden) return {};
    const bool meter = key == "meter-t1" || key == "meter-t2" || key == "uout";
    const bool current = std::any_of(kResistorCurrents.begin(), kResistorCurrents.end(),
                                     [key](const PartCurrent& p) { return p.key == key; }) ||
                         std::any_of(kTransistorCurrents.begin(), kTransistorCurrents.end(),
                                     [key](const TransistorCurrents& t) { return t.key == key; });
    // Parts without a reading leave before the state is looked at; otherwise the ground, for one,
    // would get the sentence about the whole circuit while it switches.
    if (!meter && !current) return {};
    if (r.state != ReadingState::Settled) return readingsSentence(r);
    // The output is the voltage of T2's collector, so "uout" reads the right meter just as
    // "meter-t2" does.
    if (meter)
        return texts::arg(texts::tr("Napětí: %1."), {meterText(r, key == "meter-t1" ? MeterSide::Left : MeterSide::Right)});
    for (const PartCurrent& p : kResistorCurrents)
        if (p.key == key) return texts::arg(texts::tr("Proud: %1."), {ampsText(r.*p.current)});
    for (const TransistorCurrents& t : kTransistorCurrents)
        if (t.key == key)
            return texts::arg(texts::tr("Proud báze %1, proud kolektoru %2."),
                              {ampsText(r.*t.base), ampsText(r.*t.collector)});
    return {};
}

std::string secondsText(double seconds) { return withUnit(number(seconds, 1), "s"); }

// secondsPerSample must be positive: the loop ends only because samplesBack grows with t.
std::vector<Plate> timeAxis(ElementId plotBox, double secondsPerSample) {
    constexpr double kStep = 4;
    const Rect box = definitionOf(plotBox).bounds;
    std::vector<Plate> labels;
    // Sample i stands at X = i of the box, the newest at 144 (setUpTraces).
    for (double t = 0;; t += kStep) {
        // At 0.1 s a sample the labels stand 0, 40, 80 and 120 samples back, for 0, −4, −8 and −12
        // s; 160 is past the box's left edge and ends the loop.
        const int samplesBack = static_cast<int>(std::lround(t / secondsPerSample));
        if (samplesBack >= TraceArray::kLast) break;
        // At t = 0 the argument is a negative zero, which number() writes as a plain 0.
        Plate label{{0, box.bottom() + 1}, secondsText(-t)};
        // The plate is measured with its text already in place, since half its width centres it
        // under the sample.
        label.topLeft.x = box.left + TraceArray::kLast - samplesBack - plateBox(label).width / 2;
        labels.push_back(std::move(label));
    }
    return labels;
}

ShaperScale shaperScale(const circuit::ThresholdResult& result) {
    ShaperScale scale;
    const circuit::Thresholds* t = std::get_if<circuit::Thresholds>(&result);
    if (t == nullptr) return scale;
    const Rect box = definitionOf(ElementId::PaintBox1).bounds;
    // The first row that switches, from either side.
    const std::array<std::pair<int, std::optional<double>>, 2> rows{{
        {plot_level::kShaperUpperThreshold - 1, t->up},
        {plot_level::kShaperLowerWindowAbove + 1, t->down},
    }};
    for (const auto& [row, volts] : rows) {
        // A threshold that is missing drops only its own rule and plate; the other one is still
        // drawn.
        if (!volts) continue;
        const int y = box.top + row;
        scale.rules.push_back({{box.left, y}, box.width});
        Plate label{{box.left + 1, 0}, voltsText(*volts)};
        // The height is known only once the plate exists, so y is set afterwards, centring the
        // text on its rule.
        label.topLeft.y = y - plateBox(label).height / 2;
        scale.plates.push_back(std::move(label));
    }
    return scale;
}

}  // namespace kovarex::session
