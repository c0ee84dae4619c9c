#pragma once

#include <optional>
#include <string>

#include "change_record.h"
#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "experiment.h"
#include "form1.h"
#include "lesson.h"
#include "pace.h"
#include "readings.h"
#include "recorder.h"
#include "scope_session.h"
#include "saving/file_name.h"
#include "tasks/runner.h"
#include "slow_switch.h"
#include "texts/languages.h"
#include "tools.h"
#include "view.h"
#include "zoom.h"

namespace kovarex::session {

// Everything a shell would otherwise decide for itself, decided once for the
// window and the page alike: the teacher's tools and their states, the pace,
// the zoom, the explanation shown or not, the last ten seconds, and the view
// derived from the form. Every event goes through it to the form, and each
// returns one change record; a shell shows the topics it names and decides
// nothing.
class Session {
public:
    explicit Session(TForm1& form);

    TForm1& form() { return form_; }
    const TForm1& form() const { return form_; }

    // A click on an element, as the pointer or the keyboard delivers it.
    ChangeRecord click(ElementId id);
    // A timeout of Timer1, as the shell's timer delivers it.
    ChangeRecord tick();
    // Changes made to the form outside an event, caught up with.
    ChangeRecord catchUp();
    // A tool chosen from the menu or by its key. The session carries out what
    // it decides itself; the rest come back as the record's request.
    ChangeRecord choose(Tool tool);
    ChangeRecord setSpeed(int slowdown);
    ChangeRecord setLanguage(const texts::Language& language);
    ChangeRecord setExplanationShown(bool shown);
    // The shell's area for the scene and the explanation, and the layout
    // height the explanation takes at 1x while it is shown.
    ChangeRecord setArea(int width, int height, int stripHeight);
    // The window system maximised the window or gave it back its size.
    ChangeRecord setMaximised(bool maximised);
    // Full screen asked for by the shell itself (Esc leaves it).
    ChangeRecord setFullScreen(bool on);
    // A lesson's speed, mode, START and high contrast, clicked as a teacher
    // would: the mode first, since choosing a mode stops the timer. The zoom, the
    // explanation and the language change the shell's size and texts, so
    // the shell asks for them itself (choose, setLanguage).
    ChangeRecord openLesson(const Lesson& lesson);
    // The lesson that opens the program as it is now, for a link.
    Lesson currentLesson() const;
    // The shell started or finished saving a GIF: its entry waits meanwhile.
    ChangeRecord setGifRunning(bool running);

    const Pace& pace() const { return pace_; }
    const Zoom& zoom() const { return zoom_; }
    bool explanationShown() const { return explanationShown_; }
    // The scene in the high-contrast look (the form keeps it, for the compositor).
    bool highContrast() const { return form_.look().highContrast; }
    bool soundOn() const { return soundOn_; }
    // Q, Q̄ and the inputs' roles written on the picture.
    bool logicShown() const { return logicShown_; }
    const View& view() const { return view_; }
    // What the strip says now, shown or not.
    explain::Strip strip() const { return explanationShown_ ? view_.strip : explain::stripOf(form_); }
    const texts::Language* language() const { return language_; }
    std::string title() const { return windowTitle(pace_.held()); }
    std::string sceneDescription() const;
    const ToolStates& tools() const { return tools_; }
    const ToolState& tool(Tool t) const { return tools_[static_cast<size_t>(t)]; }
    // The real interval of the shell's timer, and whether it is to run.
    int timerInterval() const { return pace_.realInterval(form_.Timer1.Interval); }
    bool timerRuns() const { return form_.Timer1.Enabled && form_.Timer1.Interval > 0 && !pace_.held(); }

    // The name a picture or a GIF is offered under: a picture's names the
    // mode shown now, a GIF's the mode its frames were recorded in.
    std::string proposedFileName(const WallClock& time, std::string_view extension) const;

    // The last thing said to screen readers, and the count of ticks the
    // announcements are timed by.
    const std::optional<Announcement>& announcement() const { return announcer_.last(); }
    int announcementTicks() const { return announcer_.ticks(); }
    // The mode shown as the circuit model names it, and the SPICE deck of it
    // with the present values (circuitParameters), which the menu's entry saves.
    circuit::Mode circuitMode() const;
    std::string circuitNetlist() const;

    Recorder& recorder() { return recorder_; }
    const Recorder& recorder() const { return recorder_; }

    // The scope below the program (scope_session.h): its view (none hides
    // it), a cursor put at a time or at a column the pointer pressed or
    // dragged, the input's values and the circuit model's.
    const ScopeSession& scope() const { return scope_; }
    ChangeRecord showScope(std::optional<scope::View> view);
    ChangeRecord setScopeCursor(int which, double seconds);
    // The pointer pressed at layout x of the scope's picture: the nearer
    // cursor comes there, and a drag then moves that one.
    ChangeRecord pressScope(int x);
    ChangeRecord dragScope(int x);
    // A value of the input's table, kept within its range: a row of the experiment.
    ChangeRecord setScopeInput(const scope::InputDef& def, double value);
    // The values: the model's voltages beside the meters and its currents in
    // the parts' names, for the mode and state shown, from these parameters.
    bool valuesShown() const { return valuesShown_; }
    const Readings& readings() const { return readings_; }
    // The guided tasks (app/tasks/): a set opened puts each step's set-up in
    // place as the pupil comes to it, and every event afterwards is checked
    // against the step's goal. Each change of the panel names Topic::Tasks.
    ChangeRecord openTasks(tasks::TaskSet set);
    ChangeRecord closeTasks();
    ChangeRecord answerTask(int choice);
    ChangeRecord answerTaskNumber(double value);
    ChangeRecord showTaskHint();
    ChangeRecord nextTask();
    ChangeRecord backTask();
    const tasks::Runner* tasks() const { return tasks_ ? &*tasks_ : nullptr; }
    // The layout height the tasks' panel takes below the scene at 1x while a
    // set is open, and what it takes now.
    ChangeRecord setTasksHeight(int height);
    int tasksHeight() const { return tasks_ ? tasksHeight_ : 0; }
    // Each switch played slowly from the circuit's transient, and the one
    // being played.
    bool slowSwitchOn() const { return slowSwitchOn_; }
    const SlowPlayback& slowPlayback() const { return slow_; }
    // The experiment: the model's values, changed one at a time or all back
    // to the defaults, and the model's answer, worked out at once on a change.
    // While a value differs from the defaults the model drives the picture.
    ChangeRecord setParameter(const circuit::ParameterDef& parameter, double value);
    ChangeRecord resetParameters();
    ChangeRecord setPulseHeight(double volts);
    ChangeRecord setExperimentShown(bool shown);
    const circuit::Parameters& circuitParameters() const { return experiment_.parameters(); }
    const Experiment& experiment() const { return experiment_; }
    bool experimentShown() const { return experimentShown_; }
    // The layout height the experiment's panel takes below the scene at 1x while shown.
    ChangeRecord setExperimentHeight(int height);
    // What the panel takes below the scene now: its height while shown, else 0.
    int experimentHeight() const { return experimentShown_ ? experimentHeight_ : 0; }
    // A fault put into the experiment's circuit (circuit::kFaults; none takes
    // it out), the picture, the values and the scope following it. Hidden,
    // it acts the same, but nothing the session says names it.
    ChangeRecord setFault(const circuit::Fault& fault, bool hidden = false);
    const circuit::Fault& fault() const { return experiment_.fault(); }
    bool faultHidden() const { return faultHidden_; }
    // The panel's "Co ukáže měření?": once asked, a line of the panel says
    // what the meters reveal in the state shown (fault_finding.h), following
    // the state, until the fault changes; empty while not asked.
    ChangeRecord askMeasurement();
    const std::string& measurement() const { return measurement_; }
    // What the experiment's last refused trigger press says, until the next
    // click or for as many ticks as a click is news.
    const std::optional<explain::Text>& experimentNote() const { return experimentNote_; }

private:
    // Brings the derived state up to date after the form and the session's
    // own state may have changed, and names what changed since `before`.
    struct Before {
        Pace pace;
        Zoom zoom;
        bool explanationShown;
        const texts::Language* language;
    };
    Before before() const { return {pace_, zoom_, explanationShown_, language_}; }
    ChangeRecord finish(const Before& before, ChangeRecord record = {});
    ToolStates toolStates() const;
    void updateZoomArea();

    TForm1& form_;
    Pace pace_;
    Zoom zoom_;
    bool explanationShown_ = false;
    bool gifRunning_ = false;
    bool soundOn_ = false;
    bool logicShown_ = false;
    // The event was a trigger pulse the circuit took: finish() tells a pulse
    // that switched it from one that found the state already held.
    bool triggerTaken_ = false;
    int areaWidth_ = 0;
    int areaHeight_ = 0;
    int stripHeight_ = 0;
    const texts::Language* language_;
    View view_;
    // What the strip tells while a click made held waits for the step that
    // shows it in the picture.
    std::optional<explain::Strip> stripUntilStep_;
    ToolStates tools_{};
    Recorder recorder_;
    ScopeSession scope_;
    bool scopeTicked_ = false;
    bool scopeChanged_ = false;
    int scopeCursor_ = 0;  // the cursor the pointer holds
    // What screen readers are told, decided here once for both shells.
    Announcer announcer_;
    void announce(ChangeRecord& record);
    // The values and what they were worked out for: the model is asked again
    // only when the state shown, the parameters or the language change, never
    // for a tick that moved only the stripes.
    void updateReadings(bool languageChanged, ChangeRecord& record);
    bool valuesShown_ = false;
    circuit::Parameters readingsParameters_ = circuit::defaultParameters();
    ReadingKey readingKey_{};
    Readings readings_{};
    circuit::Fault readingsFault_{};
    // The shaper's thresholds for readingsParameters_, once the shaper was shown.
    std::optional<circuit::ThresholdResult> thresholds_;

    // The guided tasks, while a set is open.
    ChangeRecord enterTaskStep(ChangeRecord record);
    tasks::Observation taskObservation(Conducting before) const;
    std::optional<tasks::Runner> tasks_;
    ElementId taskPulse_ = ElementId::None;  // the trigger button the event's pulse came from
    bool applyingTaskSetup_ = false;
    int tasksHeight_ = 0;
    ChangeRecord finishTasks(const Before& was, ChangeRecord record);
    bool slowSwitchOn_ = false;
    SlowPlayback slow_;
    // What an event did, said once a switch it started plays to the new state.
    void tellEvent(const explain::Text& text);
    // The switch the scope shows while one plays and the scope is shown.
    std::optional<ScopeSession::PlayedSwitch> playedInScope() const;
    std::optional<explain::Text> slowEvent_;
    // The state as the form has it, which the tasks judge: the view's follows
    // a slow switch's frames.
    Conducting formConducting_ = Conducting::Off;
    // The experiment's part of finish(): its answer for the mode shown, the
    // model's picture in the form, and the topic.
    void refreshExperiment(ChangeRecord& record);
    Experiment experiment_;
    bool experimentShown_ = false;
    bool experimentChanged_ = false;
    int experimentHeight_ = 0;
    std::optional<explain::Text> experimentNote_;
    int experimentNoteTicks_ = 0;
    // The experiment's verdict is said when it changes while the panel
    // shows: the words last said, and in which language (another language's
    // words for the same verdict are no news).
    void tellVerdict();
    std::string saidVerdict_;
    const texts::Language* verdictLanguage_ = nullptr;
    bool faultHidden_ = false;
    bool measurementAsked_ = false;
    std::string measurement_;
    // What measurement_ was worked out for.
    ReadingKey measurementKey_{};
    circuit::Parameters measurementParameters_ = circuit::defaultParameters();
    const texts::Language* measurementLanguage_ = nullptr;
};

}  // namespace kovarex::session
