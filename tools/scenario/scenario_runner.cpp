/*
 * Carries out parsed script commands on the live window and reports what came of each as an
 * Outcome. The run method dispatches on the command's type to the matching perform overload, which
 * sends Qt mouse and key events, calls the window directly or asks the circuit model. The window
 * keeps its state between commands, and the runner keeps its own circuit values and fault. The
 * model commands combine those two with the mode read from the form at that moment. Text results
 * go to the output stream a line at a time, pictures and netlists to files.
 */
#include "scenario_runner.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>

#include "circuit/analysis.h"
#include "circuit/report.h"
#include "desktop/window/bitmap_image.h"
#include "circuit/transient.h"
#include "modes/selector_look.h"
#include "tasks/built_in.h"
#include "tasks/panel_json.h"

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
    // Cleared first, or a value left by some earlier call would be quoted as the reason. If it is
    // still 0 after a failed write, the message gives no reason.
    errno = 0;
    // The flush makes a failed write show here, with the command that caused it, and not at a
    // later line or at exit.
    out << line << '\n' << std::flush;
    if (out) return {};
    // Saved before further library calls can change it. The clear after it lets the next print try
    // again, since a stream in a failed state ignores what is written to it.
    const int error = errno;
    out.clear();
    return {"cannot write standard output" + (error == 0 ? std::string() : ": " + gif::systemReason(error)), {}, {}};
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

std::string failed(circuit::Failure f) { return std::string(circuit::failureText(f)); }

// The quotes are part of the text, so that the pulse line can put either a state or a bare null in
// the same place.
const char* stateName(circuit::Start s) { return s == circuit::Start::T1On ? "\"T1\"" : "\"T2\""; }

// The PNG is made in memory and written as the GIFs are: whole or not at all,
// with the system's reason in English as the rest of the message is.
Outcome writePng(const QImage& image, const std::string& file) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding comes before the file is touched, so a picture that fails here leaves an existing
    // file as it was.
    if (!image.save(&buffer, "PNG")) return cannotWrite(file, "the PNG could not be encoded");
    const std::string why =
        gif::writeWholeFile(file, {reinterpret_cast<const std::uint8_t*>(png.constData()), static_cast<size_t>(png.size())});
    if (!why.empty()) return cannotWrite(file, why);
    return {{}, {}, "wrote " + file + " (" + std::to_string(image.width()) + " \u00D7 " + std::to_string(image.height()) + ")"};
}

}  // namespace

// Read from the form at each call and not stored, so a selector clicked between two model commands
// counts for the second. Positive pulses stand in when the selector has no mode.
circuit::Mode ScenarioRunner::mode() const {
    return circuit::modeOfSelector(activeSelector(window_.form())).value_or(circuit::Mode::PositivePulses);
}

Outcome ScenarioRunner::perform(const Set& s) {
    // The definition carries a pointer to its member of Parameters, so this one line serves all
    // the parameters. The parser has already checked the range.
    parameters_.*(s.parameter->member) = s.value;
    // With tasks open the window's experiment gets the same value, besides the runner's own copy.
    if (window_.session().tasks() != nullptr) window_.setExperimentValue({s.parameter, s.value});
    return {};
}

std::optional<std::string> ScenarioRunner::faultMismatch() const { return circuit::faultError(mode(), fault_); }

Outcome ScenarioRunner::perform(const SetFault& f) {
    // Tested before it is stored, so a refused fault leaves the previous one in force.
    if (std::optional<std::string> why = circuit::faultError(mode(), f.fault)) return {*why, {}, {}};
    fault_ = f.fault;
    return {};
}

Outcome ScenarioRunner::perform(const ShowVerdict&) {
    if (std::optional<std::string> why = faultMismatch()) return {*why, {}, {}};
    const circuit::VerdictResult result = circuit::verdictOf(mode(), parameters_, fault_);
    // The result holds either a failure or a verdict. The failure must be ruled out first, as
    // std::get throws on the wrong alternative.
    if (const circuit::Failure* f = std::get_if<circuit::Failure>(&result)) return {failed(*f), {}, {}};
    return printed(out_, circuit::verdictJson(std::get<circuit::Verdict>(result)));
}

Outcome ScenarioRunner::perform(const Netlist& n) {
    if (std::optional<std::string> why = faultMismatch()) return {*why, {}, {}};
    // Built from the same mode, values and fault as the verdict, so both describe one circuit.
    const std::string deck = circuit::netlist(mode(), parameters_, fault_);
    const std::string why =
        gif::writeWholeFile(n.file, {reinterpret_cast<const std::uint8_t*>(deck.data()), deck.size()});
    if (!why.empty()) return cannotWrite(n.file, why);
    return {{}, {}, "wrote " + n.file + " (SPICE netlist)"};
}

// One line: {"switched":true,"from":"T1","after":"T2","switching_time_s":1.66e-08}.
Outcome ScenarioRunner::perform(const TryPulse&) {
    if (std::optional<std::string> why = faultMismatch()) return {*why, {}, {}};
    // The pulse itself is the mode's default; the script has a say only in the fault and the
    // circuit values.
    circuit::PulseSetup setup = circuit::defaultPulse(mode());
    setup.fault = fault_;
    const circuit::PulseResult result = circuit::pulseResponse(setup, parameters_);
    if (const circuit::Failure* f = std::get_if<circuit::Failure>(&result)) return {failed(*f), {}, {}};
    const circuit::PulseResponse& r = std::get<circuit::PulseResponse>(result);
    std::string line("{\"switched\":");
    line.append(r.switched ? "true" : "false").append(",\"from\":").append(stateName(r.before));
    // The state after and the switching time may both be absent, and then print as null and not as
    // a made-up value.
    line.append(",\"after\":").append(r.after ? stateName(*r.after) : "null");
    line.append(",\"switching_time_s\":").append(r.switchingTime ? number(*r.switchingTime) : "null").append("}");
    return printed(out_, line);
}

// The overload is picked at compile time, so a new command type needs its own perform before this
// builds.
Outcome ScenarioRunner::run(const Command& command) { return std::visit([this](const auto& c) { return perform(c); }, command); }

Outcome ScenarioRunner::perform(const Click& c) {
    // A caption is looked up only now, because earlier commands may have changed what the form
    // shows.
    const ClickTarget target = clickTarget(c, window_.form());
    if (!target.error.empty()) return {target.error, {}, {}};
    const Rect r = window_.form().windowRect(target.element);
    // Whole pixels: left 10 and width 25 give 22. The point is in the scene's coordinates, and
    // mapTo moves it to the window's, where the event is sent.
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
    // Control has returned above, so what is neither Tab nor Space is Return. The key goes to the
    // window, and Qt passes it to the widget with the focus.
    const Qt::Key key = k.key == KeyName::Tab ? Qt::Key_Tab : k.key == KeyName::Space ? Qt::Key_Space : Qt::Key_Return;
    QTest::keyClick(window_.windowHandle(), key);
    return {};
}

// The timer is looked at before each tick, so once it is disabled the rest of the count is
// dropped.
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

// None when nothing has the focus, or when it is on a widget that belongs to no element. Without
// the null test, an element with no widget would match an absent focus.
ElementId ScenarioRunner::focusedElement() const {
    const QWidget* focus = QApplication::focusWidget();
    for (int i = 0; i < kElementCount; ++i)
        if (focus != nullptr && window_.widgetFor(static_cast<ElementId>(i)) == focus) return static_cast<ElementId>(i);
    return ElementId::None;
}

Outcome ScenarioRunner::perform(const Dump& d) {
    // The state line goes out first. The panel line follows only if that one was written, so an
    // error from the first is the one returned.
    Outcome dumped = printed(out_, dump::dumpState(window_.form(), focusedElement(), d.names));
    // The panel's state only while a set is open, so that every other dump
    // stays as it was.
    if (const tasks::Runner* runner = window_.session().tasks(); runner != nullptr && dumped.error.empty())
        return printed(out_, "{\"tasks\":" + tasks::panelJson(runner->panel()) + "}");
    return dumped;
}

Outcome ScenarioRunner::perform(const Shot& s) {
    const QImage image = pictures_.grabScene(s.scale);
    return writePng(image, s.file);
}

Outcome ScenarioRunner::perform(const Record& r) {
    std::string why;
    const std::unique_ptr<gif::GifWriter> gif = gif::GifWriter::create(r.file, gif::kSceneFrameDelay, why);
    if (!gif) return cannotWrite(r.file, why);
    // The picture before the first tick is a frame too, so 3 ticks give 4 frames and 0 ticks give
    // 1.
    why = gif->add(pictures_.scenePicture(r.scale));
    for (int i = 0; i < r.ticks && why.empty(); ++i) {
        // On a stopped animation this does nothing and the same picture is added again, so the
        // number of frames does not depend on the timer.
        tickWhileEnabled(1);
        why = gif->add(pictures_.scenePicture(r.scale));
    }
    // Only a recording with all its frames is finished; otherwise the first reason is kept and
    // reported.
    if (why.empty()) why = gif->finish();
    if (!why.empty()) return cannotWrite(r.file, why);
    const int frames = r.ticks + 1;
    return {{}, {}, "wrote " + r.file + " (" + std::to_string(frames) + (frames == 1 ? " frame)" : " frames)")};
}

Outcome ScenarioRunner::perform(const Explain& e) {
    // An Explain without a value asks for the text itself, in the language shown now; with one it
    // only shows or hides the explanation.
    if (!e.shown) return printed(out_, explain::toJson(explain::explain(window_.form()), texts::currentLanguage()));
    window_.setExplanationShown(*e.shown);
    return {};
}

Outcome ScenarioRunner::perform(const ExperimentShown& e) {
    // The tool is chosen only when its state differs from the one asked for, so a repeated on
    // changes nothing.
    if (window_.session().experimentShown() != e.on) window_.choose(session::Tool::Experiment);
    return {};
}

Outcome ScenarioRunner::perform(const ExperimentFault& e) {
    window_.setFault(e.fault, e.hidden);
    return {};
}

Outcome ScenarioRunner::perform(const ExperimentValue& e) {
    // No setting means the script wrote defaults.
    if (e.setting) window_.setExperimentValue(*e.setting);
    else window_.resetExperiment();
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

// A built-in set by its name, or else a teacher's file, read no further than
// the format's limit.
Outcome ScenarioRunner::perform(const Tasks& t) {
    // The parser turns off into an empty source.
    if (t.source.empty()) {
        window_.closeTasks();
        return {};
    }
    // A placeholder: both branches below replace it before it is looked at.
    tasks::ParseResult result = tasks::ParseError{};
    // Built-in names are tried first, so a file of the same name is not opened.
    if (const tasks::BuiltInSet* set = tasks::builtInSet(t.source)) {
        result = tasks::loadBuiltIn(*set);
    } else {
        std::ifstream in(t.source, std::ios::binary);
        if (!in)
            return {"cannot open tasks " + scenario::quoted(t.source) + ": neither a built-in set (" + tasks::builtInNames() +
                        ") nor a file that can be read",
                    {}, {}};
        // One byte more than the limit, so that a file that is too long still looks too long to
        // the parser, though the rest of it is never read.
        std::string text(tasks::kMaxFileBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A shorter file ends the read early, which is expected here; gcount tells how much came,
        // and the zero padding is cut off.
        text.resize(static_cast<size_t>(in.gcount()));
        result = tasks::parseTaskSet(text);
    }
    if (const tasks::ParseError* e = std::get_if<tasks::ParseError>(&result))
        return {"cannot open tasks " + scenario::quoted(t.source) + ": " + e->message, {}, {}};
    // Reached only with a good set, so a bad file leaves the tasks already open in place.
    window_.openTasks(std::move(std::get<tasks::TaskSet>(result)));
    return {};
}

// What the word means depends on the step open now, so it is read here and not when the line is
// parsed.
Outcome ScenarioRunner::perform(const Answer& a) {
    const tasks::Runner* runner = window_.session().tasks();
    if (runner == nullptr) return {"answer needs tasks to be open", {}, {}};
    const tasks::Step* step = runner->current();
    if (step == nullptr) return {"answer needs a step; the set is at its summary", {}, {}};
    if (step->kind == tasks::StepKind::Number) {
        const std::optional<double> number = tasks::readDecimal(a.word);
        if (!number) return {"answer " + scenario::quoted(a.word) + " is not a number", {}, {}};
        window_.answerTaskNumber(*number);
        return {};
    }
    if (step->kind == tasks::StepKind::Goal) return {"this step has a goal to reach, nothing to answer", {}, {}};
    const int count = static_cast<int>(step->choices.size());
    int choice = 0;
    const auto [end, ec] = std::from_chars(a.word.data(), a.word.data() + a.word.size(), choice);
    // The end must be the end of the word, which refuses 2x, and a number too big for an int is
    // refused through ec.
    if (ec != std::errc() || end != a.word.data() + a.word.size() || choice < 1 || choice > count)
        return {"answer " + scenario::quoted(a.word) + " is not a choice; this step has 1 to " + std::to_string(count), {}, {}};
    // Scripts count choices from 1 and the window from 0: answer 2 passes 1.
    window_.answerTask(choice - 1);
    return {};
}

Outcome ScenarioRunner::perform(const TaskPress& p) {
    if (window_.session().tasks() == nullptr) return {"hint, next and back need tasks to be open", {}, {}};
    if (p.button == TaskButton::Hint) window_.showTaskHint();
    if (p.button == TaskButton::Next) window_.nextTask();
    if (p.button == TaskButton::Back) window_.backTask();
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

// Written as the scene's shots are.
Outcome ScenarioRunner::perform(const ScopeShot& s) {
    if (!window_.session().scope().shown()) return {"scopeshot needs the scope shown (scope on or scope loop)", {}, {}};
    // Drawn by the session's scope at the scale asked for, not grabbed from a widget.
    const QImage image = toQImage(window_.session().scope().pictureAt(s.scale));
    return writePng(image, s.file);
}

}  // namespace kovarex::scenario
