#include "scenario_runner.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <cerrno>
#include <cstdio>

#include "circuit/analysis.h"
#include "desktop/window/bitmap_image.h"
#include "circuit/transient.h"
#include "modes/selector_look.h"

#include "gif/byte_sink.h"
#include "gif/gif_writer.h"
#include "dump/state_dump.h"
#include "explain/explanation.h"
#include "explain/explanation_json.h"
#include "desktop/window/language.h"
#include "texts/translation.h"
#include "desktop/window/scene_widget.h"

namespace kovarex::scenario {

namespace {

Outcome cannotWrite(const std::string& file, const std::string& why) {
    return {"cannot write '" + file + "': " + why, {}, {}};
}

// A line lost on the way out is an error like a picture that could not be
// written: whoever reads the output would otherwise take a part for the whole.
Outcome printed(std::ostream& out, const std::string& line) {
    errno = 0;
    out << line << '\n' << std::flush;
    if (out) return {};
    const int error = errno;
    out.clear();
    return {"cannot write standard output" + (error == 0 ? std::string() : ": " + gif::systemReason(error)), {}, {}};
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::string failed(circuit::Failure f) {
    return f == circuit::Failure::Singular ? "the circuit model found a node nothing fixes"
                                           : "the circuit model did not settle with these values";
}

const char* stateName(circuit::Start s) { return s == circuit::Start::T1On ? "\"T1\"" : "\"T2\""; }

}  // namespace

circuit::Mode ScenarioRunner::mode() const {
    return circuit::modeOfSelector(activeSelector(window_.form())).value_or(circuit::Mode::PositivePulses);
}

Outcome ScenarioRunner::perform(const Set& s) {
    parameters_.*(s.parameter->member) = s.value;
    window_.setCircuitParameters(parameters_);
    return {};
}

// One line: {"holds":true,"points":[{"margin":6.9,"voltages_V":{"vcc":6,...},"supply_A":0.0064},...]}.
// Appended piece by piece: GCC 12 warns wrongly about overlapping copies in
// "text" + std::string at -O3.
Outcome ScenarioRunner::perform(const ShowVerdict&) {
    const circuit::VerdictResult result = circuit::verdictOf(mode(), parameters_);
    if (const circuit::Failure* f = std::get_if<circuit::Failure>(&result)) return {failed(*f), {}, {}};
    const circuit::Verdict& v = std::get<circuit::Verdict>(result);
    std::string line("{\"holds\":");
    line.append(v.holds ? "true" : "false").append(",\"points\":[");
    for (std::size_t k = 0; k < v.points.size(); ++k) {
        const circuit::OperatingPoint& point = v.points[k];
        line.append(k == 0 ? "{" : ",{").append("\"margin\":").append(number(v.margins[k])).append(",\"voltages_V\":{");
        for (std::size_t n = 0; n < point.voltages.size(); ++n)
            line.append(n == 0 ? "\"" : ",\"").append(point.voltages[n].name).append("\":").append(number(point.voltages[n].value));
        line.append("},\"supply_A\":").append(number(point.i("supply"))).append("}");
    }
    return printed(out_, line.append("]}"));
}

Outcome ScenarioRunner::perform(const Netlist& n) {
    const std::string deck = circuit::netlist(mode(), parameters_);
    const std::string why =
        gif::writeWholeFile(n.file, {reinterpret_cast<const std::uint8_t*>(deck.data()), deck.size()});
    if (!why.empty()) return cannotWrite(n.file, why);
    return {{}, {}, "wrote " + n.file + " (SPICE netlist)"};
}

// One line: {"switched":true,"from":"T1","after":"T2","switching_time_s":1.66e-08}.
Outcome ScenarioRunner::perform(const TryPulse&) {
    const circuit::PulseResult result = circuit::pulseResponse(circuit::defaultPulse(mode()), parameters_);
    if (const circuit::Failure* f = std::get_if<circuit::Failure>(&result)) return {failed(*f), {}, {}};
    const circuit::PulseResponse& r = std::get<circuit::PulseResponse>(result);
    std::string line("{\"switched\":");
    line.append(r.switched ? "true" : "false").append(",\"from\":").append(stateName(r.before));
    line.append(",\"after\":").append(r.after ? stateName(*r.after) : "null");
    line.append(",\"switching_time_s\":").append(r.switchingTime ? number(*r.switchingTime) : "null").append("}");
    return printed(out_, line);
}

Outcome ScenarioRunner::run(const Command& command) { return std::visit([this](const auto& c) { return perform(c); }, command); }

Outcome ScenarioRunner::perform(const Click& c) {
    const ClickTarget target = clickTarget(c, window_.form());
    if (!target.error.empty()) return {target.error, {}, {}};
    const Rect r = window_.form().windowRect(target.element);
    const QPoint centre(r.left + r.width / 2, r.top + r.height / 2);
    const QPoint at = window_.scene()->mapTo(&window_, centre);
    // A point outside the window reaches nothing, as with a real mouse.
    if (window_.rect().contains(at)) QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {}, at);
    return {};
}

Outcome ScenarioRunner::perform(const Key& k) {
    // The window's shortcut chooses the control's tool: the same here, with
    // no menu built around the window.
    if (k.key == KeyName::Control) {
        window_.choose(k.control);
        return {};
    }
    const Qt::Key key = k.key == KeyName::Tab ? Qt::Key_Tab : k.key == KeyName::Space ? Qt::Key_Space : Qt::Key_Return;
    QTest::keyClick(window_.windowHandle(), key);
    return {};
}

void ScenarioRunner::tickWhileEnabled(int count) {
    for (int i = 0; i < count && window_.form().Timer1.Enabled; ++i) window_.tick();
}

Outcome ScenarioRunner::perform(const Tick& t) {
    // The timer of a stopped animation does not fire, so the ticks are lost; a
    // script that forgot START would otherwise show nothing and say nothing.
    if (t.count > 0 && !window_.form().Timer1.Enabled)
        return {{}, "the animation is stopped, so tick changes nothing (click Panel7 starts it)", {}};
    tickWhileEnabled(t.count);
    return {};
}

ElementId ScenarioRunner::focusedElement() const {
    const QWidget* focus = QApplication::focusWidget();
    for (int i = 0; i < kElementCount; ++i)
        if (focus != nullptr && window_.widgetFor(static_cast<ElementId>(i)) == focus) return static_cast<ElementId>(i);
    return ElementId::None;
}

Outcome ScenarioRunner::perform(const Dump& d) {
    return printed(out_, dump::dumpState(window_.form(), focusedElement(), d.names));
}

// The PNG is made in memory and written as the GIFs are: whole or not at all,
// with the system's reason in English as the rest of the message is.
Outcome ScenarioRunner::perform(const Shot& s) {
    const QImage image = pictures_.grabScene(s.scale);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return cannotWrite(s.file, "the PNG could not be encoded");
    const std::string why =
        gif::writeWholeFile(s.file, {reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<size_t>(png.size())});
    if (!why.empty()) return cannotWrite(s.file, why);
    return {{}, {}, "wrote " + s.file + " (" + std::to_string(image.width()) + " \u00D7 " + std::to_string(image.height()) + ")"};
}

Outcome ScenarioRunner::perform(const Record& r) {
    std::string why;
    const std::unique_ptr<gif::GifWriter> gif = gif::GifWriter::create(r.file, gif::kSceneFrameDelay, why);
    if (!gif) return cannotWrite(r.file, why);
    why = gif->add(pictures_.scenePicture(r.scale));
    for (int i = 0; i < r.ticks && why.empty(); ++i) {
        tickWhileEnabled(1);
        why = gif->add(pictures_.scenePicture(r.scale));
    }
    if (why.empty()) why = gif->finish();
    if (!why.empty()) return cannotWrite(r.file, why);
    const int frames = r.ticks + 1;
    return {{}, {}, "wrote " + r.file + " (" + std::to_string(frames) + (frames == 1 ? " frame)" : " frames)")};
}

Outcome ScenarioRunner::perform(const Explain& e) {
    if (!e.shown) return printed(out_, explain::toJson(explain::explain(window_.form()), texts::currentLanguage()));
    window_.setExplanationShown(*e.shown);
    return {};
}

Outcome ScenarioRunner::perform(const Switch& s) {
    if (window_.session().tool(s.tool).checked != s.on) window_.choose(s.tool);
    return {};
}

Outcome ScenarioRunner::perform(const Lang& l) {
    showLanguage(*l.language);
    return {};
}

Outcome ScenarioRunner::perform(const ScopeShow& s) {
    window_.showScopeView(s.view);
    return {};
}

Outcome ScenarioRunner::perform(const Cursor& c) {
    window_.setScopeCursor(c.which, c.seconds);
    return {};
}

Outcome ScenarioRunner::perform(const SetInput& s) {
    window_.setScopeInput(*s.input, s.value);
    return {};
}

// Written as the scene's shots are: whole or not at all.
Outcome ScenarioRunner::perform(const ScopeShot& s) {
    if (!window_.session().scope().shown()) return {"scopeshot needs the scope shown (scope on or scope loop)", {}, {}};
    const QImage image = toQImage(window_.session().scope().pictureAt(s.scale));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return cannotWrite(s.file, "the PNG could not be encoded");
    const std::string why =
        gif::writeWholeFile(s.file, {reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<size_t>(png.size())});
    if (!why.empty()) return cannotWrite(s.file, why);
    return {{}, {}, "wrote " + s.file + " (" + std::to_string(image.width()) + " \u00D7 " + std::to_string(image.height()) + ")"};
}

}  // namespace kovarex::scenario
