#include "scope_words.h"

#include <array>

#include "scope/number_format.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex::session {

namespace {

using texts::N_;
using texts::tr;

// The channels top to bottom, named as the picture stacks them.
constexpr std::array kChannelNames{N_("vstup"), N_("báze"), N_("kolektory")};

std::string traceWords(const scope::Trace& trace) {
    const std::string_view label = trace.label;
    switch (trace.line) {
        case scope::Line::Solid: break;
        // TRANSLATORS: %1 is a trace's name, as in "UB2"; how the scope draws it.
        case scope::Line::Dashed: return texts::arg(tr(N_("%1 čárkovaně")), {label});
        case scope::Line::Dotted: break;
    }
    // TRANSLATORS: %1 is a trace's name, as in "UB1"; how the scope draws it.
    return texts::arg(tr(N_("%1 plnou čarou")), {label});
}

// The readout's parts, which the picture spaces apart, as a list.
std::string listed(std::string readout) {
    for (size_t at = readout.find("    "); at != std::string::npos; at = readout.find("    ", at))
        readout.replace(at, 4, ", ");
    return readout;
}

}  // namespace

std::string scopeDescription(const ScopeSession& scope) {
    const scope::Traces& traces = scope.traces();
    if (!scope.shown() || traces.times.empty()) return {};
    const std::string_view separator = scope::decimalSeparator(texts::currentLanguage().code);
    const scope::TimeUnit unit = scope::timeUnitFor(traces.times.back() - traces.times.front());
    const auto time = [&](double t) { return scope::formatNumber(t * unit.factor, 2, separator, unit.unit); };
    const auto volts = [&](double v) { return scope::formatNumber(v, 2, separator, "V"); };
    std::string text(tr(N_("Osciloskop")));
    text.append(". ");
    if (scope.view() == scope::View::Loop) {
        text += tr(N_("Hysterezní smyčka: Uout proti vstupu Ug."));
    } else {
        // TRANSLATORS: %1 and %2 are times with their unit, as in "0,00 s" and "14,40 s".
        text += texts::arg(tr(N_("Tři kanály nad společnou časovou osou od %1 do %2.")),
                           {time(traces.times.front()), time(traces.times.back())});
        for (int c = 0; c < scope::kChannelCount; ++c) {
            std::string drawn;
            for (const scope::Trace& t : traces.traces)
                if (static_cast<int>(t.channel) == c) drawn.append(drawn.empty() ? "" : ", ").append(traceWords(t));
            // TRANSLATORS: %1 is the channel's number, %2 its name ("vstup"), %3 its traces, as in "UB1 plnou čarou".
            text.append(" ").append(texts::arg(tr(N_("Kanál %1, %2: %3.")),
                                               {std::to_string(c + 1), tr(kChannelNames[static_cast<size_t>(c)]), drawn}));
        }
    }
    if (traces.up && traces.down)
        // TRANSLATORS: %1 and %2 are the thresholds, as in "U+ = 1,69 V" and "U− = −3,58 V".
        text.append(" ").append(texts::arg(tr(N_("Prahy tvarovače, tečkovaně: %1 a %2.")),
                                           {std::string("U+ = ").append(volts(*traces.up)),
                                            std::string("U− = ").append(volts(*traces.down))}));
    if (scope.view() == scope::View::Loop) {
        if (traces.up && traces.down)
            // TRANSLATORS: %1 is a voltage with its unit, as in "5,27 V".
            text.append(" ").append(texts::arg(tr(N_("Šířka hystereze: %1.")), {volts(*traces.up - *traces.down)}));
    } else {
        // TRANSLATORS: %1 is the cursors' readout, as in "A 3,60 s, B 10,80 s, Δt = 7,20 s, ΔUg = 2,10 V".
        text.append(" ").append(texts::arg(tr(N_("Kurzory: %1.")),
                                           {listed(scope::readout(traces, scope.cursors(), scope::View::Time, separator))}));
    }
    return text;
}

}  // namespace kovarex::session
