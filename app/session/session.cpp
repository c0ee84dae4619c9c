#include "session.h"

#include <algorithm>
#include <utility>

#include "fault_finding.h"

#include "animation/phase.h"
#include "events/last_event.h"
#include "explain/explanation.h"
#include "logic_view.h"
#include "circuit/circuit.h"
#include "modes/selector_look.h"
#include "saving/file_name.h"
#include "tasks/built_in.h"
#include "texts/translation.h"

namespace kovarex::session {

namespace {

bool outputHigh(Conducting c) { return c == Conducting::T1; }
bool settled(Conducting c) { return c == Conducting::T1 || c == Conducting::T2; }

// The sound of an event, from which transistor conducted before and after
// it. The output first settles high when T1 wins the power-up, which rises
// from nothing; a stop, or a mode chosen, silences rather than falls. A
// trigger pulse the circuit took that leaves the state as it was still
// clicks, so that a pupil hears the press went in.
Sound soundOf(Conducting before, Conducting after, bool triggerTaken) {
    if (!settled(after)) return Sound::None;
    if (outputHigh(after) != outputHigh(before) && (settled(before) || outputHigh(after)))
        return outputHigh(after) ? Sound::Rising : Sound::Falling;
    if (triggerTaken) return Sound::Click;
    return Sound::None;
}

}  // namespace

Session::Session(TForm1& form)
    : form_(form),
      language_(&texts::currentLanguage()),
      view_(viewOf(form, false)),
      recorder_(form.Timer1.Interval) {
    tools_ = toolStates();
    formConducting_ = view_.conducting;
}

ChangeRecord Session::click(ElementId id) {
    const Before was = before();
    const bool wasRunning = form_.Timer1.Enabled;
    // Held, the picture shows what a click on the running circuit did only at
    // the next step: until then the strip keeps telling what the picture
    // shows, so that it gives nothing away before the step does.
    const bool waitsForStep = pace_.held() && wasRunning;
    const explain::Strip shownBefore = waitsForStep && !stripUntilStep_ ? explain::stripOf(form_) : explain::Strip{};
    // A trigger button acts only once the power-up is over, and only where it
    // shows.
    triggerTaken_ = (id == ElementId::Button5 || id == ElementId::Button3) && wasRunning && form_[id].visible() &&
                    (inT1State(form_.Phase) || inT2State(form_.Phase));
    if (triggerTaken_) taskPulse_ = id;
    const Transistor conductedBefore = conductingTransistor(form_.Phase, wasRunning);
    slow_.stop();
    // A play cut short: its news is still news, unless this click brings its own.
    if (slowEvent_) announcer_.event(*std::exchange(slowEvent_, std::nullopt));
    // With the experiment's values a press the model says does not switch the
    // circuit leaves it as it was, and the strip says why.
    const std::optional<explain::Text> noteBefore = experimentNote_;
    experimentNote_.reset();
    if (triggerTaken_ && !experiment_.atDefaults() && !experiment_.result().pulseSwitches) {
        experimentNote_ = refusedPressNote(experiment_.result());
        experimentNoteTicks_ = 0;
    }
    else
        form_.click(id);
    if (experimentNote_ != noteBefore) experimentChanged_ = true;
    if (slowSwitchOn_) slow_.follow(form_, conductedBefore);
    // A switch played slowly is news when the picture reaches the new state,
    // not at the press: no click's sound now, and the words wait for it.
    if (slow_.playing()) triggerTaken_ = false;
    if (isClickable(definitionOf(id)) && form_.lastEvent().kind == EventKind::Click && form_.lastEvent().ticksSince == 0)
        tellEvent(explain::explain(form_).event);
    if (!wasRunning && form_.Timer1.Enabled) recorder_.startAnew(activeSelector(form_));
    if (!waitsForStep || !form_.Timer1.Enabled) stripUntilStep_.reset();
    else if (!stripUntilStep_) stripUntilStep_ = shownBefore;
    return finish(was);
}

ChangeRecord Session::tick() {
    const Before was = before();
    const bool runs = form_.Timer1.Enabled;
    const Transistor conductedBefore = conductingTransistor(form_.Phase, runs);
    form_.timerTick();
    // The input signal may switch the circuit again while a switch plays:
    // the new one is then played from its start.
    if (slowSwitchOn_) {
        slow_.follow(form_, conductedBefore);
        slow_.showNext(form_);
    }
    scopeTicked_ = runs;
    announcer_.tick();
    if (form_.lastEvent().kind == EventKind::Signal && form_.lastEvent().ticksSince == 0)
        tellEvent(explain::explain(form_).event);
    stripUntilStep_.reset();
    // A refused press is news as long as a click is.
    if (experimentNote_ && ++experimentNoteTicks_ >= explain::kNewsTicks) {
        experimentNote_.reset();
        experimentChanged_ = true;
    }
    // A tick that started nothing new adds a frame; after START the picture
    // the history starts with is still due.
    if (runs && recorder_.due() == Recorder::Due::Nothing) recorder_.setDue(Recorder::Due::Frame);
    return finish(was);
}

ChangeRecord Session::catchUp() {
    const Before was = before();
    const bool wasRunning = view_.running;
    if (!wasRunning && form_.Timer1.Enabled) recorder_.startAnew(activeSelector(form_));
    return finish(was);
}

ChangeRecord Session::choose(Tool tool) {
    // A control is a click on its element, the mouse's very click, and only
    // where the mouse could reach it.
    if (const ElementId element = clickedElement(tool); element != ElementId::None)
        return this->tool(tool).enabled ? click(element) : ChangeRecord{};
    const Before was = before();
    ChangeRecord record;
    switch (tool) {
        case Tool::Pause: pace_.setHeld(!pace_.held()); break;
        case Tool::Step:
            if (pace_.held() && form_.Timer1.Enabled) return tick();
            break;
        case Tool::ZoomIn: record.zoom = zoom_.step(+1); break;
        case Tool::ZoomOut: record.zoom = zoom_.step(-1); break;
        case Tool::Zoom1: record.zoom = zoom_.setWhole(1); break;
        case Tool::Zoom2: record.zoom = zoom_.setWhole(2); break;
        case Tool::Zoom3: record.zoom = zoom_.setWhole(3); break;
        case Tool::ZoomFit:
            zoom_.fit();
            record.zoom = Zoom::Change::Shown;
            break;
        case Tool::FullScreen:
            zoom_.setFullScreen(!zoom_.fullScreen());
            record.zoom = Zoom::Change::Shown;
            break;
        case Tool::Explanation:
            explanationShown_ = !explanationShown_;
            updateZoomArea();
            break;
        case Tool::HighContrast: {
            SceneLook look = form_.look();
            look.highContrast = !look.highContrast;
            form_.setLook(look);
            record.add(Topic::Tools);
            break;
        }
        case Tool::Sound:
            soundOn_ = !soundOn_;
            record.add(Topic::Tools);
            break;
        case Tool::Scope:
            scopeChanged_ = scope_.show(scope_.view() == scope::View::Time ? std::nullopt
                                                                           : std::optional{scope::View::Time});
            updateZoomArea();
            break;
        case Tool::ScopeLoop:
            scopeChanged_ = scope_.show(scope_.view() == scope::View::Loop ? std::nullopt
                                                                           : std::optional{scope::View::Loop});
            updateZoomArea();
            break;
        case Tool::CursorALeft: scopeChanged_ = scope_.moveCursor(0, -1); break;
        case Tool::CursorARight: scopeChanged_ = scope_.moveCursor(0, +1); break;
        case Tool::CursorBLeft: scopeChanged_ = scope_.moveCursor(1, -1); break;
        case Tool::CursorBRight: scopeChanged_ = scope_.moveCursor(1, +1); break;
        case Tool::Logic:
            logicShown_ = !logicShown_;
            record.add(Topic::Tools);
            break;
        case Tool::Values:
            valuesShown_ = !valuesShown_;
            record.add(Topic::Tools);
            break;
        case Tool::SlowSwitch:
            slowSwitchOn_ = !slowSwitchOn_;
            slow_.stop();
            record.add(Topic::Tools);
            break;
        case Tool::Experiment:
            experimentShown_ = !experimentShown_;
            experimentChanged_ = true;
            updateZoomArea();
            break;
        case Tool::Tasks:
            // The key opens the program's first set, as a pupil alone would
            // begin; a teacher's file comes through its own entry.
            if (tasks_) return closeTasks();
            if (const auto read = tasks::loadBuiltIn(tasks::builtInSets().front());
                std::holds_alternative<tasks::TaskSet>(read))
                return openTasks(std::get<tasks::TaskSet>(read));
            break;
        case Tool::OpenTasks:
        case Tool::PrintWorksheet:
        case Tool::SaveTasksSummary:
        case Tool::SavePicture:
        case Tool::CopyPicture:
        case Tool::SaveGif:
        case Tool::CopyLink:
        case Tool::SaveNetlist:
        case Tool::About: record.request = tool; break;
        default: break;
    }
    return finish(was, std::move(record));
}

ChangeRecord Session::setSpeed(int slowdown) {
    const Before was = before();
    pace_.setSlowdown(slowdown);
    return finish(was);
}

ChangeRecord Session::setLanguage(const texts::Language& language) {
    const Before was = before();
    texts::setLanguage(language);
    language_ = &language;
    return finish(was);
}

ChangeRecord Session::setExplanationShown(bool shown) {
    if (shown == explanationShown_) return {};
    return choose(Tool::Explanation);
}

ChangeRecord Session::setArea(int width, int height, int stripHeight) {
    const Before was = before();
    areaWidth_ = width;
    areaHeight_ = height;
    stripHeight_ = stripHeight;
    updateZoomArea();
    return finish(was);
}

void Session::updateZoomArea() {
    zoom_.setArea(areaWidth_, areaHeight_,
                  (explanationShown_ ? stripHeight_ : 0) + (experimentShown_ ? experimentHeight_ : 0) +
                      (scope_.shown() ? scope::kHeight : 0) + tasksHeight());
}

ChangeRecord Session::setMaximised(bool maximised) {
    const Before was = before();
    zoom_.setMaximised(maximised);
    return finish(was);
}

ChangeRecord Session::setFullScreen(bool on) {
    const Before was = before();
    zoom_.setFullScreen(on);
    return finish(was);
}

ChangeRecord Session::openLesson(const Lesson& lesson) {
    ChangeRecord record = setSpeed(lesson.speed);
    if (lesson.mode != ElementId::None) record.merge(click(lesson.mode));
    if (lesson.run && !form_.Timer1.Enabled) record.merge(click(ElementId::Panel7));
    if (lesson.contrast && !highContrast()) record.merge(choose(Tool::HighContrast));
    if (lesson.sound && !soundOn_) record.merge(choose(Tool::Sound));
    for (const auto& [def, value] : lesson.signal) record.merge(setScopeInput(*def, value));
    if (lesson.scope || lesson.loop) record.merge(showScope(lesson.loop ? scope::View::Loop : scope::View::Time));
    if (lesson.logic && !logicShown_) record.merge(choose(Tool::Logic));
    if (lesson.values && !valuesShown_) record.merge(choose(Tool::Values));
    if (lesson.slowSwitch && !slowSwitchOn_) record.merge(choose(Tool::SlowSwitch));
    for (const Setting& setting : lesson.settings) record.merge(setParameter(*setting.parameter, setting.value));
    if (lesson.fault) record.merge(setFault(*lesson.fault, lesson.faultHidden));
    if (lesson.measure) record.merge(askMeasurement());
    // A built-in set opens here; a file's name the shell reads or fetches itself.
    if (const tasks::BuiltInSet* set = tasks::builtInSet(lesson.tasks))
        if (const auto read = tasks::loadBuiltIn(*set); std::holds_alternative<tasks::TaskSet>(read))
            record.merge(openTasks(std::get<tasks::TaskSet>(read)));
    return record;
}

Lesson Session::currentLesson() const {
    Lesson lesson;
    lesson.mode = view_.mode;
    lesson.run = view_.running;
    lesson.speed = pace_.slowdown();
    if (!zoom_.fitting()) lesson.zoom = zoom_.whole();
    lesson.fit = zoom_.fitting();
    lesson.language = language_;
    lesson.explain = explanationShown_;
    lesson.contrast = highContrast();
    lesson.sound = soundOn_;
    lesson.scope = scope_.view() == scope::View::Time;
    lesson.loop = scope_.view() == scope::View::Loop;
    for (const scope::InputDef& def : scope::kInputs)
        if (experiment_.input().*def.member != def.value) lesson.signal.emplace_back(&def, experiment_.input().*def.member);
    lesson.logic = logicShown_;
    lesson.values = valuesShown_;
    lesson.slowSwitch = slowSwitchOn_;
    const circuit::Parameters defaults = circuit::defaultParameters();
    for (const circuit::ParameterDef& def : circuit::kParameters)
        if (experiment_.parameters().*def.member != defaults.*def.member)
            lesson.settings.push_back({&def, experiment_.parameters().*def.member});
    if (experiment_.pulseHeight() != kPulseHeight.value) lesson.settings.push_back({&kPulseHeight, experiment_.pulseHeight()});
    // A hidden fault stays out of a link the pupil may copy: the teacher
    // keeps the link that made it.
    if (experiment_.fault().kind != circuit::FaultKind::None && !faultHidden_) lesson.fault = experiment_.fault();
    lesson.measure = measurementAsked_;
    return lesson;
}

std::string Session::proposedFileName(const WallClock& time, std::string_view extension) const {
    const ElementId shown = extension == kGifExtension ? recorder_.mode() : activeSelector(form_);
    return kovarex::proposedFileName(form_, shown, time, extension);
}

// The mode shown, or the first one's inputs before any is chosen, as
// kovarex-scenario's netlist writes it.
circuit::Mode Session::circuitMode() const {
    return circuit::modeOfSelector(activeSelector(form_)).value_or(circuit::Mode::PositivePulses);
}

std::string Session::circuitNetlist() const { return circuit::netlist(circuitMode(), circuitParameters()); }

ChangeRecord Session::setGifRunning(bool running) {
    const Before was = before();
    gifRunning_ = running;
    ChangeRecord record;
    record.add(Topic::Tools);
    return finish(was, std::move(record));
}

ToolStates Session::toolStates() const {
    ToolStates states{};
    for (const ToolDef& def : kTools) states[static_cast<size_t>(def.tool)] = {true, false, def.text};
    const auto state = [&states](Tool t) -> ToolState& { return states[static_cast<size_t>(t)]; };
    if (pace_.held()) state(Tool::Pause).text = toolDef(Tool::Pause).checkedText;
    state(Tool::Pause).checked = pace_.held();
    state(Tool::Step).enabled = pace_.held() && form_.Timer1.Enabled;
    state(Tool::ZoomIn).enabled = zoom_.canStep(+1);
    state(Tool::ZoomOut).enabled = zoom_.canStep(-1);
    for (size_t i = 0; i < kWholeZoomTools.size(); ++i) {
        const int whole = static_cast<int>(i) + 1;
        state(kWholeZoomTools[i]).enabled = zoom_.wholeFits(whole);
        state(kWholeZoomTools[i]).checked = !zoom_.fitting() && zoom_.whole() == whole;
    }
    state(Tool::ZoomFit).checked = zoom_.fitting();
    state(Tool::FullScreen).checked = zoom_.fullScreen();
    state(Tool::Explanation).checked = explanationShown_;
    state(Tool::HighContrast).checked = highContrast();
    state(Tool::Sound).checked = soundOn_;
    state(Tool::Logic).checked = logicShown_;
    state(Tool::Values).checked = valuesShown_;
    state(Tool::SlowSwitch).checked = slowSwitchOn_;
    state(Tool::Experiment).checked = experimentShown_;
    state(Tool::Tasks).checked = tasks_.has_value();
    state(Tool::PrintWorksheet).enabled = tasks_.has_value();
    state(Tool::SaveTasksSummary).enabled = tasks_.has_value();
    state(Tool::SaveGif).enabled = !gifRunning_;
    state(Tool::Scope).checked = scope_.view() == scope::View::Time;
    state(Tool::ScopeLoop).checked = scope_.view() == scope::View::Loop;
    for (Tool t : {Tool::CursorALeft, Tool::CursorARight, Tool::CursorBLeft, Tool::CursorBRight})
        state(t).enabled = scope_.view() == scope::View::Time;
    for (const ControlDef& control : kControls) {
        state(control.tool).enabled = form_[control.element].visible();
        state(control.tool).checked = view_.mode == control.element;
    }
    if (view_.running) state(Tool::StartStop).text = toolDef(Tool::StartStop).checkedText;
    return states;
}

ChangeRecord Session::finish(const Before& was, ChangeRecord record) {
    // The scene tells that the animation is held only while there is one to
    // hold, and the logic view follows the state; off, a tick only compares.
    SceneLook look = form_.look();
    look.pausedMark = pace_.held() && form_.Timer1.Enabled;
    look.logic = logicShown_ ? logicLabelsOf(form_, viewOf(form_, false)) : LogicLabels{};
    form_.setLook(look);
    // The input networks' current while a switch plays; none otherwise, so
    // that the tool off leaves every picture as it was.
    const SwitchFrame* frame = slow_.shown();
    form_.setWireStripes(frame ? inputStripesOf(form_, frame->input, form_.Phase) : std::vector<WireStripe>{});
    refreshExperiment(record);
    if (!experimentShown_) saidVerdict_.clear();
    else if (record.has(Topic::Experiment) || verdictLanguage_ != language_) tellVerdict();
    record.form = form_.takeChanges();
    const Conducting conductedBefore = formConducting_;
    View now = viewOf(form_, explanationShown_);
    if (stripUntilStep_ && explanationShown_) now.strip = *stripUntilStep_;
    if (explanationShown_)
        if (const std::optional<explain::Strip> told = slow_.strip(form_)) now.strip = *told;
    if (experimentNote_ && explanationShown_) now.strip.lead = *experimentNote_;
    formConducting_ = now.conducting;
    if (const std::optional<Transistor> shown = slow_.shownState(); shown && settled(now.conducting))
        now.conducting = *shown == Transistor::T1 ? Conducting::T1 : Conducting::T2;
    if (slowEvent_ && (now.conducting != view_.conducting || !slow_.playing())) {
        announcer_.event(*slowEvent_);
        slowEvent_.reset();
    }
    const bool languageChanged = was.language != language_;
    if (languageChanged) {
        record.add(Topic::Language);
        record.add(Topic::Title);
        record.add(Topic::Description);
        record.add(Topic::Tools);
    }
    if (now.mode != view_.mode || now.running != view_.running || now.conducting != view_.conducting) {
        record.add(Topic::Description);
        announcer_.stateChanged();
    }
    if (soundOn_) record.sound = soundOf(view_.conducting, now.conducting, triggerTaken_);
    triggerTaken_ = false;
    if (now.strip != view_.strip || was.explanationShown != explanationShown_) record.add(Topic::Strip);
    view_ = now;
    if (!(was.pace == pace_)) record.add(Topic::Pace);
    if (was.pace.held() != pace_.held()) record.add(Topic::Title);
    if (!(was.zoom == zoom_)) record.add(Topic::Zoom);
    if (scope_.follow(playedInScope())) scopeChanged_ = true;
    // Off, the scope costs a tick one comparison of the mode.
    const circuit::Mode scopeMode = circuit::modeOfSelector(view_.mode).value_or(circuit::Mode::PositivePulses);
    if (scope_.update(scopeMode, experiment_.parameters(), experiment_.input(), scopeTicked_, language_->code,
                      zoom_.pictureScale()) ||
        scopeChanged_)
        record.add(Topic::Scope);
    scopeTicked_ = false;
    scopeChanged_ = false;
    updateReadings(languageChanged, record);
    // New readings are said as a new state is: the description ends with them.
    if (valuesShown_ && record.has(Topic::Readings)) announcer_.stateChanged();
    // The entries depend on the pace, the zoom, the explanation, whether a
    // GIF is being written and whether the animation runs; a tick of a running
    // animation changes none of them, and is spared working them out.
    if (record.topics.any() || record.form.timer || record.request) {
        if (ToolStates states = toolStates(); states != tools_) {
            tools_ = states;
            record.add(Topic::Tools);
        }
    }
    announce(record);
    if (tasks_ && !applyingTaskSetup_ && tasks_->observe(taskObservation(conductedBefore))) record.add(Topic::Tasks);
    taskPulse_ = ElementId::None;
    return record;
}

namespace {

Transistor transistorOf(Conducting c) {
    if (c == Conducting::T1) return Transistor::T1;
    if (c == Conducting::T2) return Transistor::T2;
    return Transistor::None;
}

ChangeRecord withTasks(ChangeRecord record) {
    record.add(Topic::Tasks);
    return record;
}

}  // namespace

tasks::Observation Session::taskObservation(Conducting before) const {
    return {form_, transistorOf(before), transistorOf(formConducting_), taskPulse_, 0, circuitParameters()};
}

ChangeRecord Session::openTasks(tasks::TaskSet set) {
    const Before was = before();
    tasks_.emplace(std::move(set));
    updateZoomArea();
    return finishTasks(was, enterTaskStep(withTasks({})));
}

ChangeRecord Session::closeTasks() {
    if (!tasks_) return {};
    const Before was = before();
    tasks_.reset();
    updateZoomArea();
    return finishTasks(was, withTasks({}));
}

// The panel shown or gone changes the zoom's area and the entries, but is no
// event the step's goal may count.
ChangeRecord Session::finishTasks(const Before& was, ChangeRecord record) {
    applyingTaskSetup_ = true;
    record = finish(was, std::move(record));
    applyingTaskSetup_ = false;
    return record;
}

ChangeRecord Session::setTasksHeight(int height) {
    if (height == tasksHeight_) return {};
    const Before was = before();
    tasksHeight_ = height;
    updateZoomArea();
    return finishTasks(was, {});
}

// A step's set-up, clicked as a teacher would: the mode first, since choosing
// a mode stops the timer, then START or STOP, the pace and the values. None of
// it counts towards the step's goal.
ChangeRecord Session::enterTaskStep(ChangeRecord record) {
    const tasks::Step* step = tasks_->current();
    if (step == nullptr) return record;
    const tasks::Setup& setup = step->setup;
    applyingTaskSetup_ = true;
    // The values are the experiment's: the picture, the panel "Pokus" and the
    // values beside the meters follow the step.
    for (const tasks::ValueSetting& v : setup.values) record.merge(setParameter(*v.parameter, v.value));
    if (setup.mode != ElementId::None && activeSelector(form_) != setup.mode) record.merge(click(setup.mode));
    if (setup.run && *setup.run != form_.Timer1.Enabled) record.merge(click(ElementId::Panel7));
    if (setup.speed) record.merge(setSpeed(*setup.speed));
    if (setup.held && *setup.held != pace_.held()) record.merge(choose(Tool::Pause));
    applyingTaskSetup_ = false;
    tasks_->beginStep(taskObservation(formConducting_));
    return record;
}

ChangeRecord Session::answerTask(int choice) {
    return tasks_ && tasks_->choose(choice) ? withTasks({}) : ChangeRecord{};
}

ChangeRecord Session::answerTaskNumber(double value) {
    return tasks_ && tasks_->answerNumber(value, circuitParameters()) ? withTasks({}) : ChangeRecord{};
}

ChangeRecord Session::showTaskHint() { return tasks_ && tasks_->showHint() ? withTasks({}) : ChangeRecord{}; }

ChangeRecord Session::nextTask() {
    return tasks_ && tasks_->next() ? enterTaskStep(withTasks({})) : ChangeRecord{};
}

ChangeRecord Session::backTask() {
    return tasks_ && tasks_->back() ? enterTaskStep(withTasks({})) : ChangeRecord{};
}

ChangeRecord Session::showScope(std::optional<scope::View> view) {
    const Before was = before();
    scopeChanged_ = scope_.show(view);
    updateZoomArea();
    return finish(was);
}

ChangeRecord Session::setScopeCursor(int which, double seconds) {
    const Before was = before();
    scopeChanged_ = scope_.setCursor(which, seconds);
    return finish(was);
}

ChangeRecord Session::pressScope(int x) {
    scopeCursor_ = scope_.nearestCursor(x);
    return dragScope(x);
}

ChangeRecord Session::dragScope(int x) {
    const Before was = before();
    scopeChanged_ = scope_.view() == scope::View::Time && scope_.setCursorAtX(scopeCursor_, x);
    return finish(was);
}

ChangeRecord Session::setScopeInput(const scope::InputDef& def, double value) {
    return setParameter(rowOf(def), std::clamp(value, def.min, def.max));
}

// Held, a click on the running circuit shows in the picture only at the next
// step, and is said then too; otherwise what waits is said once the second
// since the last announcement is over, at once while no tick is coming.
void Session::announce(ChangeRecord& record) {
    if (stripUntilStep_ || !announcer_.due(timerRuns())) return;
    record.announcement = announcer_.take(timerRuns(), sceneDescription());
    if (record.announcement) record.add(Topic::Announcement);
}

std::optional<ScopeSession::PlayedSwitch> Session::playedInScope() const {
    const SwitchFrame* frame = slow_.shown();
    if (!frame || !scope_.shown()) return std::nullopt;
    const SlowSwitch& s = *slow_.current();
    // A little either side of the frames, so that the first and the last
    // stand inside the plot.
    const double from = s.frames.front().time, to = s.frames.back().time;
    const double margin = (to - from) / 10;
    return ScopeSession::PlayedSwitch{s.setup,      s.steered, std::max(0.0, from - margin), to + margin, frame->time,
                                      static_cast<int>(frame - s.frames.data())};
}

void Session::tellEvent(const explain::Text& text) {
    if (slow_.playing())
        slowEvent_ = text;
    else
        announcer_.event(text);
}

std::string Session::sceneDescription() const {
    std::string text = session::sceneDescription(view_);
    if (const std::string values = readingsSentence(readings_); !values.empty()) text.append(" ").append(values);
    return text;
}

void Session::updateReadings(bool languageChanged, ChangeRecord& record) {
    if (!valuesShown_) {
        if (readings_.state == ReadingState::Hidden) return;
        readings_ = {};
        readingKey_ = {};
        for (const Rect& r : form_.setPlates({})) record.form.dirty.push_back(r);
        for (const Rect& r : form_.setRules({})) record.form.dirty.push_back(r);
        record.add(Topic::Readings);
        record.add(Topic::Description);
        return;
    }
    const ReadingKey key = readingKeyOf(form_);
    const bool hidden = readings_.state == ReadingState::Hidden;
    const circuit::Fault fault = faultIn(key.mode, experiment_.fault());
    if (!hidden && key == readingKey_ && sameParameters(readingsParameters_, circuitParameters()) && !languageChanged &&
        fault == readingsFault_)
        return;
    if (!sameParameters(readingsParameters_, circuitParameters())) thresholds_.reset();
    readingKey_ = key;
    readingsParameters_ = circuitParameters();
    readingsFault_ = fault;
    const Readings now = readingsOf(key, circuitParameters(), fault);
    const PlatePlace& place = kPlatePlace;
    std::vector<Plate> plates{{place.left, meterText(now, MeterSide::Left)},
                              {place.right, meterText(now, MeterSide::Right)}};
    std::vector<Rule> rules;
    // The thresholds are the healthy circuit's: beside a fault they would mislead.
    if (key.mode == circuit::Mode::Shaper && fault.kind == circuit::FaultKind::None) {
        if (!thresholds_) thresholds_ = circuit::shaperThresholds(circuitParameters());
        ShaperScale scale = shaperScale(*thresholds_);
        plates.insert(plates.end(), scale.plates.begin(), scale.plates.end());
        rules = std::move(scale.rules);
    }
    if (form_[ElementId::PaintBox1].visible()) {
        const double secondsPerSample = form_.Timer1.Interval / 1000.0;
        for (ElementId box : {ElementId::PaintBox1, ElementId::PaintBox2})
            for (Plate& label : timeAxis(box, secondsPerSample)) plates.push_back(std::move(label));
    }
    for (const Rect& r : form_.setPlates(std::move(plates))) record.form.dirty.push_back(r);
    for (const Rect& r : form_.setRules(std::move(rules))) record.form.dirty.push_back(r);
    if (now == readings_ && !languageChanged) return;
    readings_ = now;
    record.add(Topic::Readings);
    record.add(Topic::Description);
}

ChangeRecord Session::setParameter(const circuit::ParameterDef& parameter, double value) {
    const Before was = before();
    const double old = experiment_.value(parameter);
    if (experiment_.set(parameter, value) && experiment_.value(parameter) != old) {
        experimentChanged_ = true;
        scope_.valuesChanged();
    }
    return finish(was);
}

ChangeRecord Session::setPulseHeight(double volts) {
    const Before was = before();
    if (volts != experiment_.pulseHeight()) experimentChanged_ = true;
    experiment_.setPulseHeight(volts);
    return finish(was);
}

ChangeRecord Session::resetParameters() {
    const Before was = before();
    if (!experiment_.atDefaults() || !experiment_.inputAtDefaults()) {
        experimentChanged_ = true;
        scope_.valuesChanged();
    }
    experiment_.reset();
    return finish(was);
}

ChangeRecord Session::setFault(const circuit::Fault& fault, bool hidden) {
    const Before was = before();
    const circuit::Fault wanted = fault.kind == circuit::FaultKind::None ? circuit::Fault{} : fault;
    const bool nowHidden = hidden && wanted.kind != circuit::FaultKind::None;
    if (wanted != experiment_.fault() || nowHidden != faultHidden_) experimentChanged_ = true;
    if (wanted != experiment_.fault()) {
        measurementAsked_ = false;
        measurement_.clear();
    }
    experiment_.setFault(wanted);
    faultHidden_ = nowHidden;
    return finish(was);
}

ChangeRecord Session::askMeasurement() {
    const Before was = before();
    measurementAsked_ = true;
    measurementLanguage_ = nullptr;
    return finish(was);
}

ChangeRecord Session::setExperimentShown(bool shown) {
    if (shown == experimentShown_) return {};
    return choose(Tool::Experiment);
}

ChangeRecord Session::setExperimentHeight(int height) {
    const Before was = before();
    experimentHeight_ = height;
    updateZoomArea();
    return finish(was);
}

void Session::refreshExperiment(ChangeRecord& record) {
    if (experimentChanged_) record.add(Topic::Experiment);
    experimentChanged_ = false;
    // At the defaults the tables draw the picture, as without an experiment.
    // The panel tells the defaults' verdict too; without it they cost nothing.
    if (experiment_.atDefaults() && !form_.Model && !experimentShown_) return;
    {
        const circuit::Mode mode = circuit::modeOfSelector(activeSelector(form_)).value_or(circuit::Mode::PositivePulses);
        if (experiment_.update(mode)) record.add(Topic::Experiment);
    }
    if (measurementAsked_) {
        const ReadingKey key = readingKeyOf(form_);
        if (measurementLanguage_ != language_ || !(key == measurementKey_) ||
            !sameParameters(measurementParameters_, experiment_.parameters())) {
            measurementKey_ = key;
            measurementParameters_ = experiment_.parameters();
            measurementLanguage_ = language_;
            std::string now = measurementText(key, experiment_.parameters(), experiment_.fault(), faultHidden_);
            if (now != measurement_) {
                record.add(Topic::Experiment);
                // What the pressed button found is said, as the verdict is.
                if (!now.empty()) announcer_.note(now);
            }
            measurement_ = std::move(now);
        }
    }
    // The scope shows the faulty circuit as the picture does.
    if (scope_.setFault(faultIn(circuitMode(), experiment_.fault()))) scopeChanged_ = true;
    const std::optional<ModelPicture> wanted =
        experiment_.atDefaults() ? std::nullopt : experiment_.result().picture;
    if (wanted == form_.Model) return;
    form_.Model = wanted;
    // A running circuit in a steady state shows the new values at once, not at the next tick.
    if (!form_.Timer1.Enabled) return;
    const StatePicture* state = form_.Model ? stateOf(*form_.Model, form_.Phase) : nullptr;
    showStatePicture(form_, form_.Phase, form_.Levels, state != nullptr ? *state : tablePicture(form_.Phase));
}

void Session::tellVerdict() {
    std::string verdict = verdictText(experiment_.result());
    if (verdict == saidVerdict_) return;
    // Said when the panel opens too; only another language's words for it are not.
    if (saidVerdict_.empty() || verdictLanguage_ == language_) announcer_.note(verdict);
    saidVerdict_ = std::move(verdict);
    verdictLanguage_ = language_;
}

}  // namespace kovarex::session
