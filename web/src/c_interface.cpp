// The C interface the page calls: a description of everything that never
// changes (or changes only with the language), one record after each event,
// and a few commands. Elements are passed by their index in the form's
// creation order. Every string or record returned is allocated afresh and the
// caller frees it with the module's _free; pixels stay in the program's memory,
// where the page copies them from.
//
// Every call checks its arguments first: a bad one (an index out of range, a
// null or unknown name, a scale outside 1 to kMaxScale, a negative size, a
// buffer too small) returns the error value, 0 for a pointer and -1 for a
// number, and changes nothing.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "about/about.h"
#include "circuit/report.h"
#include "circuit/settings.h"
#include "dump/json_writer.h"
#include "dump/state_dump.h"
#include "explain/explanation.h"
#include "explain/explanation_json.h"
#include "explain/part_areas.h"
#include "gif_encoding.h"
#include "modes/selector_look.h"
#include "scope/scope_view.h"
#include "saving/file_name.h"
#include "scaling/scaled_scene.h"
#include "scene/art.h"
#include "scene/element_table.h"
#include "scene/font_faces.h"
#include "scene/label_box.h"
#include "session/fault_finding.h"
#include "session/fault_lesson.h"
#include "session/lesson.h"
#include "session/worksheet.h"
#include "tasks/panel_json.h"
#include "tasks/task_parser.h"
#include "session/pace.h"
#include "session/scene_parts.h"
#include "session/scope_words.h"
#include "session/sounds.h"
#include "session/tools.h"
#include "session/view.h"
#include "texts/translation.h"
#include "version.h"
#include "web_session.h"

using kovarex::ElementId;
using kovarex::dump::JsonWriter;
using kovarex::web::WebSession;

namespace {

// Created on the first call that needs it, so that no call finds it missing.
WebSession& web() {
    static WebSession session;
    return session;
}

std::unique_ptr<kovarex::web::GifEncoding> gif;

bool validIndex(int i) { return i >= 0 && i < kovarex::kElementCount; }

ElementId idOf(int i) { return static_cast<ElementId>(i); }

const kovarex::Element& element(int i) { return web().form()[idOf(i)]; }

// A copy the caller owns, freed with _free.
char* handOver(std::string_view s) {
    char* out = static_cast<char*>(std::malloc(s.size() + 1));
    if (out == nullptr) return nullptr;
    std::memcpy(out, s.data(), s.size());
    out[s.size()] = '\0';
    return out;
}

std::string_view kindName(kovarex::Kind k) {
    switch (k) {
        case kovarex::Kind::Picture: return "Picture";
        case kovarex::Kind::Panel: return "Panel";
        case kovarex::Kind::Button: return "Button";
        case kovarex::Kind::PaintBox: return "PaintBox";
        case kovarex::Kind::Label: return "Label";
    }
    return {};
}

std::string_view fontName(kovarex::FontRole f) {
    switch (f) {
        case kovarex::FontRole::None: return "";
        case kovarex::FontRole::Selector: return "Selector";
        case kovarex::FontRole::Caption: return "Caption";
        case kovarex::FontRole::Button: return "Button";
    }
    return {};
}

std::string_view shellsName(kovarex::session::Shells s) {
    if (s == kovarex::session::Shells::PageSwitch) return "switch";
    return s == kovarex::session::Shells::PageOnly ? "page" : "both";
}

std::string_view topicName(kovarex::session::Topic t) {
    using kovarex::session::Topic;
    switch (t) {
        case Topic::Tools: return "tools";
        case Topic::Title: return "title";
        case Topic::Pace: return "pace";
        case Topic::Zoom: return "zoom";
        case Topic::Description: return "description";
        case Topic::Strip: return "strip";
        case Topic::Language: return "language";
        case Topic::Scope: return "scope";
        case Topic::Announcement: return "announcement";
        case Topic::Readings: return "readings";
        case Topic::Tasks: return "tasks";
        case Topic::Experiment: return "experiment";
        case Topic::Count: break;
    }
    return {};
}

std::string_view rowName(kovarex::session::Row r) {
    using kovarex::session::Row;
    switch (r) {
        case Row::ToolEntry: return "tool";
        case Row::Separator: return "separator";
        case Row::GroupStart: return "group";
        case Row::GroupEnd: return "end";
        case Row::Speeds: return "speeds";
        case Row::Languages: return "languages";
        case Row::NarrowEntry: return "narrow";
    }
    return {};
}

// A colour as the page's 0xRRGGBB.
int rgbWord(kovarex::Rgb c) { return c.r << 16 | c.g << 8 | c.b; }

int selectorIndex(ElementId id) { return id == ElementId::None ? -1 : kovarex::indexOf(id); }

void writeElementDef(JsonWriter& j, int i) {
    const kovarex::Element& e = element(i);
    const kovarex::FontFace* f = kovarex::fontFaceOf(e.def().font);
    j.beginObject();
    j.key("index").value(i).key("name").value(e.name()).key("kind").value(kindName(e.kind()));
    j.key("parent").value(selectorIndex(e.def().parent)).key("bevelWidth").value(e.def().bevelWidth);
    j.key("font").value(fontName(e.def().font));
    // The font as the page's styles write it: the face list, the pixel size
    // and whether bold; an empty list for elements without a font.
    j.key("fontFamily").value(f == nullptr ? std::string() : "\"" + std::string(f->face) + "\", \"" + f->substitute + "\"");
    j.key("fontSize").value(f == nullptr ? 0 : f->pixelSize).key("fontBold").value(f != nullptr && f->bold);
    j.key("tabOrder").value(e.def().tabOrder);
    j.key("clickable").value(kovarex::isClickable(e.def()));
    j.endObject();
}

// The properties the handlers write, and where the element stands in window
// coordinates (its parents' offsets added).
void writeElementState(JsonWriter& j, int i) {
    const kovarex::Element& e = element(i);
    const kovarex::Rect window = web().form().windowRect(idOf(i));
    j.beginObject();
    j.key("left").value(e.left()).key("top").value(e.top()).key("width").value(e.width()).key("height").value(e.height());
    j.key("windowLeft").value(window.left).key("windowTop").value(window.top);
    j.key("visible").value(e.visible()).key("caption").value(e.caption());
    j.key("color").value(rgbWord(kovarex::rgbOf(e.color()))).key("bevel").value(nameOf(e.bevelOuter()));
    j.key("pressed").value(kovarex::isPressed(e));
    j.endObject();
}

// What the session decides for the page besides the form: the tools' states
// (enabled, checked, the Czech text), the zoom, the pace, whether the
// explanation shows, the title and the scene's description.
// A number as text, every digit kept: the writer has no fractions.
std::string exactNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The experiment as the session has it: shown or not, each control's value in
// its shown unit, the verdict and what the trigger press does, in words.
void writeExperiment(JsonWriter& j) {
    namespace session = kovarex::session;
    const session::Session& s = web().session();
    j.beginObject().key("shown").value(s.experimentShown()).key("values").beginArray();
    for (const session::ParameterControl& c : session::kExperimentControls)
        j.value(exactNumber(s.experiment().value(session::parameterDef(c.parameter)) / c.factor));
    j.endArray();
    j.key("atDefaults").value(s.experiment().atDefaults());
    // Which rows show in the mode shown: the scope's input only in the mode it feeds.
    j.key("rows").beginArray();
    for (const session::ParameterControl& c : session::kExperimentControls) j.value(session::rowShown(c.parameter, s.circuitMode()));
    j.endArray();
    j.key("verdict").value(session::verdictText(s.experiment().result()));
    const std::string press = s.experimentNote() ? std::string(kovarex::texts::tr(s.experimentNote()->czech))
                                                 : session::pulseText(s.experiment().result());
    j.key("pulse").value(press);
    // The fault's choices and the chosen one by their link words, none of
    // them while the fault is hidden: the page then has nothing to name it by.
    const bool hidden = s.faultHidden();
    j.key("faultHidden").value(hidden).key("fault").value(hidden ? std::string() : session::faultWord(s.fault()));
    j.key("faults").beginArray();
    if (!hidden)
        for (const kovarex::circuit::Fault& f : session::faultChoices(s.circuitMode()))
            j.beginObject().key("word").value(session::faultWord(f)).key("text").value(session::faultName(f)).endObject();
    j.endArray();
    j.key("faultLine").value(hidden ? session::faultLine(s.fault(), true) : std::string());
    j.key("measurement").value(s.measurement()).endObject();
}

// The panel's controls, from the session's table: the link's name of each
// value, its text in Czech, its shown unit and the prefix a link writes it
// with, its range and step in that unit, and its decimals.
void writeExperimentControls(JsonWriter& j) {
    namespace session = kovarex::session;
    j.beginArray();
    for (const session::ParameterControl& c : session::kExperimentControls) {
        const kovarex::circuit::ParameterDef& def = session::parameterDef(c.parameter);
        std::string_view link = c.parameter;
        for (const session::ParameterName& n : session::kParameterNames)
            if (n.parameter == c.parameter && static_cast<unsigned char>(n.name.front()) < 0x80) {
                link = n.name;
                break;
            }
        const std::string prefix = c.unit.size() > def.unit.size() ? std::string(c.unit.substr(0, c.unit.size() - def.unit.size())) : "";
        j.beginObject().key("name").value(link).key("text").value(c.text).key("unit").value(c.unit).key("prefix").value(prefix);
        j.key("min").value(exactNumber(def.min / c.factor)).key("max").value(exactNumber(def.max / c.factor));
        j.key("step").value(exactNumber(def.step / c.factor)).key("decimals").value(c.decimals).endObject();
    }
    j.endArray();
}

void writeSession(JsonWriter& j) {
    const kovarex::session::Session& s = web().session();
    j.beginObject().key("tools").beginArray();
    for (const kovarex::session::ToolState& t : s.tools())
        j.beginObject().key("enabled").value(t.enabled).key("checked").value(t.checked).key("text").value(t.text).endObject();
    j.endArray();
    const kovarex::session::Zoom& z = s.zoom();
    // The factor as text: the writer has no fractions, and the page needs
    // every digit to size the canvas as the session meant it.
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.17g", z.shown());
    j.key("zoom").beginObject().key("shown").value(shown).key("whole").value(z.whole());
    j.key("fitting").value(z.fitting()).key("fullScreen").value(z.fullScreen()).endObject();
    j.key("speed").value(s.pace().slowdown()).key("held").value(s.pace().held());
    j.key("explanation").value(s.explanationShown()).key("title").value(s.title());
    // What screen readers hear of the scene, as the desktop's scene widget has it.
    j.key("description").value(s.sceneDescription());
    // The last thing said to screen readers (the session times it), for the
    // page's live region; empty, at tick -1, before the first.
    const std::optional<kovarex::session::Announcement>& said = s.announcement();
    j.key("announcement").beginObject().key("text").value(said ? said->text : std::string());
    j.key("tick").value(said ? said->tick : -1).endObject();
    // With the values on, what each part adds to its name, by the part's index
    // (empty for a part that names no value), as the desktop's tooltips add it.
    j.key("partReadings").beginArray();
    for (const kovarex::explain::PartArea& p : kovarex::explain::kParts)
        j.value(kovarex::session::partReading(p.key, s.readings()));
    j.endArray();
    writeExperiment(j.key("experiment"));
    // The tasks' panel as the scenario's dump prints it (null while no set is
    // open), and why the last file was refused.
    const kovarex::tasks::Runner* tasks = s.tasks();
    if (tasks == nullptr) j.key("tasks").null();
    else j.key("tasks").value(kovarex::tasks::panelJson(tasks->panel()));
    // What the pupil did, as the summary's file holds it.
    j.key("tasksSummary").value(tasks == nullptr ? std::string() : kovarex::session::summaryText(*tasks));
    j.key("tasksError").value(web().tasksError());
    // The worksheet the page prints, right after it asked for one.
    if (const auto& sheet = web().worksheet()) {
        j.key("worksheet").beginObject().key("title").value(sheet->title).key("name").value(sheet->name);
        j.key("answer").value(sheet->answer).key("steps").beginArray();
        for (const kovarex::session::WorksheetStep& step : sheet->steps) {
            j.beginObject().key("progress").value(step.progress).key("prompt").value(step.prompt);
            j.key("unit").value(step.unit).key("width").value(step.picture.width());
            j.key("height").value(step.picture.height()).key("choices").beginArray();
            for (const std::string& c : step.choices) j.value(c);
            j.endArray().endObject();
        }
        j.endArray().endObject();
    }
    j.endObject();
}

std::string description() {
    namespace session = kovarex::session;
    JsonWriter j;
    j.beginObject();
    j.key("elements").beginArray();
    for (int i = 0; i < kovarex::kElementCount; ++i) writeElementDef(j, i);
    j.endArray();
    // The parts of the schematic that name themselves, bottom to top.
    writeExperimentControls(j.key("experiment"));
    j.key("parts").beginArray();
    for (size_t i = 0; i < kovarex::explain::kParts.size(); ++i) {
        const kovarex::explain::PartArea& p = kovarex::explain::kParts[i];
        j.beginObject().key("index").value(static_cast<int>(i)).key("key").value(p.key).key("name").value(p.name);
        j.key("role").value(p.role).key("left").value(p.area.left).key("top").value(p.area.top);
        j.key("width").value(p.area.width).key("height").value(p.area.height);
        j.key("reading").value(static_cast<int>(kovarex::session::readingOfPart(i))).endObject();
    }
    j.endArray();
    j.key("speeds").beginArray();
    for (const session::Pace::Speed& s : session::Pace::kSpeeds)
        j.beginObject().key("slowdown").value(s.slowdown).key("name").value(s.name).endObject();
    j.endArray();
    j.key("languages").beginArray();
    for (const kovarex::texts::Language& l : kovarex::texts::languages())
        j.beginObject().key("code").value(l.code).key("name").value(kovarex::texts::ownName(l)).endObject();
    j.endArray();
    j.key("tools").beginArray();
    for (const session::ToolDef& t : session::kTools) {
        j.beginObject().key("id").value(t.id).key("text").value(t.text).key("checkedText");
        if (t.checkedText == nullptr) j.null(); else j.value(t.checkedText);
        j.key("keys").value(t.keys).key("checkable").value(t.checkable).key("shells").value(shellsName(t.shells));
        // A control names the element its key clicks.
        j.key("clicks");
        if (const ElementId e = session::clickedElement(t.tool); e == ElementId::None) j.null();
        else j.value(kovarex::definitionOf(e).name);
        j.endObject();
    }
    j.endArray();
    j.key("menu").beginArray();
    for (const session::MenuRow& r : session::kMenu) {
        j.beginObject().key("row").value(rowName(r.row));
        if (r.tool != session::Tool::Count) j.key("tool").value(session::toolDef(r.tool).id);
        if (r.title != nullptr) j.key("title").value(r.title);
        if (r.folded) j.key("folded").value(true);
        j.endObject();
    }
    j.endArray();
    // The names of a record's topic bits, bit 0 first.
    j.key("topics").beginArray();
    for (size_t t = 0; t < static_cast<size_t>(session::Topic::Count); ++t)
        j.value(topicName(static_cast<session::Topic>(t)));
    j.endArray();
    // The sounds a record names, by its word: the tones the page makes for them.
    j.key("sounds").beginArray().null();
    for (const session::ToneDef& t : session::kTones) {
        j.beginObject().key("from").value(t.fromHz).key("to").value(t.toHz);
        j.key("ms").value(t.milliseconds).key("gainPercent").value(t.gainPercent).endObject();
    }
    j.endArray();
    j.key("attackMs").value(session::kAttackMilliseconds);
    j.key("maxScale").value(kovarex::kMaxScale);
    j.key("bevelColours").beginObject();
    j.key("light").value(rgbWord(kovarex::palette::bevelLight)).key("shadow").value(rgbWord(kovarex::palette::bevelShadow));
    j.endObject();
    j.key("homepage").value(kovarex::kHomepage);
    // The session as it is now; a record says it again when it changed.
    writeSession(j.key("session"));
    // Timer1 as it is now; each record says it again.
    j.key("timer").beginObject().key("enabled").value(web().form().Timer1.Enabled);
    j.key("runs").value(web().session().timerRuns()).key("interval").value(web().session().timerInterval()).endObject();
    // What depends on the language: asked for again after it changed.
    j.key("title").value(session::windowTitle(false));
    j.key("about").beginObject().key("title").value(kovarex::about::title());
    j.key("version").value(kovarex::about::versionLine()).key("paragraphs").beginArray();
    for (const kovarex::about::Paragraph& p : kovarex::about::paragraphs())
        j.beginObject().key("text").value(p.text).key("address").value(p.address).endObject();
    j.endArray().endObject();
    j.endObject();
    return j.text();
}

// The record of the last event, in 32-bit words: a header of kRecordHeader
// words, the dirty rectangles (left, top, width, height in layout pixels), the
// indices of the page's elements whose properties changed, and then, when
// there is anything to say, a UTF-8 JSON object: "elements", those elements'
// new properties, and "session", the session's state, when a topic of it
// changed. A running tick has neither, so that the page parses nothing ten
// times a second.
enum RecordWord {
    kDirtyCount,
    kChangedCount,
    kTimerChanged,   // Timer1 or the pace changed: the page's timer follows
    kTimerEnabled,   // Timer1 as the form has it
    kTimerRuns,      // whether the page's timer runs (not while held)
    kTimerInterval,  // its real interval
    kTopics,
    kPartsLive,
    kRequest,        // the tool the page carries out itself, or -1
    kTextBytes,
    kSound,          // the sound to play, by its index in "sounds", or 0 for none
    kRecordHeader,
};

std::uint32_t partsLive() {
    static_assert(kovarex::explain::kParts.size() <= 32);
    std::uint32_t live = 0;
    for (size_t i = 0; i < kovarex::explain::kParts.size(); ++i)
        if (web().form().showing(kovarex::explain::kParts[i].liveWith)) live |= std::uint32_t{1} << i;
    return live;
}

bool sessionChanged(const kovarex::session::Topics& topics) {
    using kovarex::session::Topic;
    for (Topic t : {Topic::Tools, Topic::Title, Topic::Pace, Topic::Zoom, Topic::Description, Topic::Language,
                    Topic::Announcement, Topic::Readings, Topic::Experiment, Topic::Tasks})
        if (topics.test(static_cast<size_t>(t))) return true;
    return false;
}

std::int32_t* record() {
    WebSession& s = web();
    const kovarex::ElementSet changed = s.takeChangedElements();
    const bool sessionText = sessionChanged(s.topics());
    std::string text;
    if (changed.any() || sessionText) {
        JsonWriter j;
        j.beginObject();
        if (changed.any()) {
            j.key("elements").beginArray();
            for (int i = 0; i < kovarex::kElementCount; ++i)
                if (changed.test(static_cast<size_t>(i))) writeElementState(j, i);
            j.endArray();
        }
        if (sessionText) writeSession(j.key("session"));
        j.endObject();
        text = j.text();
    }
    const size_t words = kRecordHeader + 4 * s.dirty().size() + changed.count();
    auto* out = static_cast<std::int32_t*>(std::malloc(words * 4 + text.size() + 1));
    if (out == nullptr) return nullptr;
    const kovarex::session::Session& session = s.session();
    out[kDirtyCount] = static_cast<std::int32_t>(s.dirty().size());
    out[kChangedCount] = static_cast<std::int32_t>(changed.count());
    out[kTimerChanged] = s.takeTimerChanged() || s.topics().test(static_cast<size_t>(kovarex::session::Topic::Pace));
    out[kTimerEnabled] = s.form().Timer1.Enabled;
    out[kTimerRuns] = session.timerRuns();
    out[kTimerInterval] = session.timerInterval();
    out[kTopics] = static_cast<std::int32_t>(s.topics().to_ulong());
    out[kPartsLive] = static_cast<std::int32_t>(partsLive());
    out[kRequest] = s.request() ? static_cast<std::int32_t>(*s.request()) : -1;
    out[kTextBytes] = static_cast<std::int32_t>(text.size());
    out[kSound] = static_cast<std::int32_t>(s.sound());
    std::int32_t* at = out + kRecordHeader;
    for (const kovarex::Rect& r : s.dirty()) {
        *at++ = r.left;
        *at++ = r.top;
        *at++ = r.width;
        *at++ = r.height;
    }
    for (int i = 0; i < kovarex::kElementCount; ++i)
        if (changed.test(static_cast<size_t>(i))) *at++ = i;
    char* chars = reinterpret_cast<char*>(at);
    std::memcpy(chars, text.data(), text.size());
    chars[text.size()] = '\0';
    return out;
}

// A link's query (after the "?", with it or without) as the session reads it,
// and the messages about the values it leaves out.
kovarex::session::Lesson lessonOf(std::string_view query, std::vector<std::string>* messages) {
    namespace session = kovarex::session;
    const std::vector<std::pair<std::string, std::string>> pairs = session::queryPairs(query);
    const std::vector<std::pair<std::string_view, std::string_view>> views(pairs.begin(), pairs.end());
    session::Lesson lesson;
    std::vector<std::string> said = session::readLesson(lesson, views);
    if (messages != nullptr) *messages = std::move(said);
    return lesson;
}

// A link's query read by the session's rules: the lesson, the messages about
// the values left out, and the query of a link to the program as it is now,
// which keeps whatever else the address holds, as it was written.
std::string lessonJson(std::string_view query) {
    namespace session = kovarex::session;
    std::vector<std::string> messages;
    const session::Lesson lesson = lessonOf(query, &messages);
    JsonWriter j;
    j.beginObject().key("lesson").beginObject().key("lang");
    if (lesson.language == nullptr) j.null(); else j.value(lesson.language->code);
    j.key("explain").value(lesson.explain).key("tasks");
    // Only a set on the page's own site is the page's to fetch.
    if (session::tasksOnSite(lesson.tasks)) j.value(lesson.tasks); else j.null();
    j.endObject();
    j.key("messages").beginArray();
    for (const std::string& m : messages) j.value(m);
    j.endArray();
    std::string link;
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::vector<std::pair<std::string, std::string>> named = session::queryPairs(pair);
        if (named.empty() || session::lessonKey(named.front().first) != nullptr) continue;
        if (session::parameterNamed(named.front().first) != nullptr) continue;
        link.append(link.empty() ? "" : "&").append(pair);
    }
    const std::string now = session::lessonQuery(web().session().currentLesson());
    if (!now.empty()) link.append(link.empty() ? "" : "&").append(now);
    j.key("link").value(link).endObject();
    return j.text();
}

std::vector<std::string> splitLines(std::string_view s) {
    std::vector<std::string> out;
    while (!s.empty()) {
        const size_t end = s.find('\n');
        out.emplace_back(s.substr(0, end));
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
    }
    return out;
}

bool validScale(int scale) { return scale >= 1 && scale <= kovarex::kMaxScale; }

// The GIF of the last ten seconds, encoded a few frames at a time.
enum class GifOp { RecordFrame, Begin, Encode, Size, Bytes, End };

// What kx_pixels returns.
enum class Pixels { Canvas, Scene, Downscaled, FreshDownscaled, WorksheetStep };

// What kx_set tells the session.
enum class Setting { Speed, FullScreen, GifRunning, Explanation };

// What of a lesson kx_open_lesson opens: what the page's window shows (the
// zoom, the explanation), or the session's part (speed, mode, START).
// What kx_open_lesson opens of a query: what shows before the first layout,
// what is clicked once the picture is out, or the experiment's values as its
// panel sets them (the rest back at their defaults first, for Defaults).
enum class LessonPart { Shown, Clicked, Experiment, Defaults };

bool validFlag(int on) { return on == 0 || on == 1; }

}  // namespace

extern "C" {

// Everything about the program that does not change while it runs, the texts
// that change with the language (the title, the About box) and Timer1 as it is
// now: JSON.
EMSCRIPTEN_KEEPALIVE char* kx_describe() { return handOver(description()); }

// The events. Each returns the record of what it changed.
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_click(int i) {
    if (!validIndex(i)) return nullptr;
    web().click(idOf(i));
    return record();
}
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_tick() {
    web().tick();
    return record();
}
// Composites the whole canvas at a scale, the first time or anew.
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_set_scale(int scale) {
    if (!validScale(scale)) return nullptr;
    web().setScale(scale);
    return record();
}
// The language the page shows its texts in, by code or locale name ("de",
// "pl-PL"); a language the program does not speak leaves it as it was.
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_set_language(const char* code) {
    const kovarex::texts::Language* language = code == nullptr ? nullptr : kovarex::texts::languageFromCode(code);
    if (language == nullptr) return nullptr;
    web().setLanguage(*language);
    return record();
}

// Element i's present properties (JSON), and where a label shows a caption
// `captionWidth` layout pixels wide, as the desktop places it.
EMSCRIPTEN_KEEPALIVE char* kx_element(int i, int captionWidth) {
    if (!validIndex(i) || captionWidth < 0) return nullptr;
    JsonWriter j;
    j.beginObject().key("state");
    writeElementState(j, i);
    const kovarex::Rect box = kovarex::shownLabelBox(element(i).bounds(), captionWidth);
    j.key("label").beginObject().key("left").value(box.left).key("width").value(box.width).endObject();
    j.endObject();
    return handOver(j.text());
}

// The dump of kovarex-scenario: `names` one per line (none: everything),
// `focused` the index of the element with the keyboard focus or -1.
EMSCRIPTEN_KEEPALIVE char* kx_dump(const char* names, int focused) {
    if (names == nullptr || (focused != -1 && !validIndex(focused))) return nullptr;
    const std::vector<std::string> list = splitLines(names);
    for (const std::string& name : list)
        if (!kovarex::dump::isDumpKey(name)) return nullptr;
    const ElementId f = focused == -1 ? ElementId::None : idOf(focused);
    return handOver(kovarex::dump::dumpState(web().form(), f, list));
}

// 0: the explanation as kovarex-scenario's `explain` prints it, keys and
// texts in the page's language; 1: what the strip shows of it, keys and Czech
// texts (kx_tr translates them), as the session worked it out.
EMSCRIPTEN_KEEPALIVE char* kx_explanation(int which) {
    if (which == 0) return handOver(kovarex::explain::toJson(kovarex::explain::explain(web().form()), kovarex::texts::currentLanguage()));
    if (which == 1) return handOver(kovarex::explain::toJson(web().session().strip()));
    return nullptr;
}

// A text of the program, given in Czech, in the page's language.
EMSCRIPTEN_KEEPALIVE char* kx_tr(const char* czech) {
    return czech == nullptr ? nullptr : handOver(kovarex::texts::tr(czech));
}

// The name the desktop offers a file of the present picture under, for the
// moment given by the page's clock, with the extension ("gif", "png").
EMSCRIPTEN_KEEPALIVE char* kx_file_name(int year, int month, int day, int hour, int minute, const char* extension) {
    if (extension == nullptr || *extension == '\0' || year < 0 || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return nullptr;
    return handOver(web().session().proposedFileName({year, month, day, hour, minute}, extension));
}

// RGBA pixels where they lie in the program's memory, valid until the next
// call that moves them: the canvas at its scale (Canvas); the whole scene
// composited afresh at `scale` (Scene); at a fractional ratio the canvas's
// width × height device pixels scaled down from the scene, brought up to date
// over the device rectangle left, top, w, h, clipped to them (Downscaled); the same whole from a
// scene composited afresh at `scale` (FreshDownscaled); the picture of the
// worksheet's step `scale`, right after kx_tasks asked for the worksheet
// (WorksheetStep). None before the first kx_set_scale.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* kx_pixels(int what, int scale, int width, int height, int left, int top, int w,
                                                   int h) {
    WebSession& s = web();
    if (!s.hasPicture()) return nullptr;
    switch (static_cast<Pixels>(what)) {
        case Pixels::Canvas: return s.canvas().data();
        case Pixels::Scene: return validScale(scale) ? s.freshScene(scale).data() : nullptr;
        case Pixels::Downscaled:
            if (width < 0 || height < 0 || w < 0 || h < 0) return nullptr;
            return s.downscaled(width, height, {left, top, w, h}).data();
        case Pixels::FreshDownscaled:
            if (!validScale(scale) || width < 0 || height < 0) return nullptr;
            return s.freshDownscaled(scale, width, height).data();
        case Pixels::WorksheetStep: return s.worksheetPixels(scale);
    }
    return nullptr;
}

// The page's picture: after an event the page puts the pixels it drew of its
// own elements, `width` × `height` RGBA at left, top (picture pixels), from a
// buffer of `size` bytes it allocated. 0 when put, -1 when refused.
EMSCRIPTEN_KEEPALIVE int kx_picture(int left, int top, int width, int height, const std::uint8_t* pixels, int size) {
    if (!web().hasPicture() || pixels == nullptr || width < 0 || height < 0 || size < 0 ||
        static_cast<std::int64_t>(size) < static_cast<std::int64_t>(width) * height * 4)
        return -1;
    web().pictures().put({left, top, width, height}, pixels);
    return 0;
}

// The picture's history and the GIF of its last ten seconds. RecordFrame: once
// the page has put its part of the last event. Begin: the number of frames (0:
// nothing recorded yet). Encode: `n` frames more, the frames done so far, or
// -1 when the GIF could not be made. Size and Bytes: the finished GIF, valid
// until End.
EMSCRIPTEN_KEEPALIVE int kx_gif(int op, int n) {
    switch (static_cast<GifOp>(op)) {
        case GifOp::RecordFrame:
            if (!web().hasPicture()) return -1;
            web().recordFrame();
            return 0;
        case GifOp::Begin:
            if (!web().hasPicture()) return -1;
            gif = std::make_unique<kovarex::web::GifEncoding>(web().session().recorder().history().recording());
            return static_cast<int>(gif->frameCount());
        case GifOp::Encode:
            if (!gif || n < 1 || !gif->encode(static_cast<size_t>(n)).empty()) return -1;
            return static_cast<int>(gif->framesDone());
        case GifOp::Size: return gif && gif->finished() ? static_cast<int>(gif->bytes().size()) : -1;
        case GifOp::Bytes:
            return gif && gif->finished() ? static_cast<int>(reinterpret_cast<std::uintptr_t>(gif->bytes().data())) : -1;
        case GifOp::End:
            if (!gif) return -1;
            gif.reset();
            return 0;
    }
    return -1;
}

// The scale rule of both shells: the whole scale to composite at for a screen
// showing each layout pixel as `ratio` device pixels. A window with no room
// for the program shows it at ratio 0, which gives the smallest.
EMSCRIPTEN_KEEPALIVE int kx_scale_for(double ratio) {
    return std::isfinite(ratio) && ratio >= 0 ? kovarex::compositeScaleFor(ratio) : -1;
}
// A teacher's tool, by its index in the session's table, chosen from the menu
// or by its key. The record's request names a tool the page carries out.
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_choose(int tool) {
    if (tool < 0 || tool >= static_cast<int>(kovarex::session::kToolCount)) return nullptr;
    web().choose(static_cast<kovarex::session::Tool>(tool));
    return record();
}

// What the page tells the session: the speed (a slowdown of the menu's), full
// screen as the browser gives it, a GIF being saved, the explanation shown
// (0 or 1 for the last three).
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_set(int what, int value) {
    switch (static_cast<Setting>(what)) {
        case Setting::Speed:
            if (!kovarex::session::Pace::isSpeed(value)) return nullptr;
            web().setSpeed(value);
            return record();
        case Setting::FullScreen:
            if (!validFlag(value)) return nullptr;
            web().setFullScreen(value == 1);
            return record();
        case Setting::GifRunning:
            if (!validFlag(value)) return nullptr;
            web().setGifRunning(value == 1);
            return record();
        case Setting::Explanation:
            if (!validFlag(value)) return nullptr;
            web().setExplanationShown(value == 1);
            return record();
    }
    return nullptr;
}

// The room the program has on the page, in CSS pixels, for the scene and what
// stands below it at 1x while the explanation shows.
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_set_area(int width, int height, int stripHeight) {
    if (width < 0 || height < 0 || stripHeight < 0) return nullptr;
    web().setArea(width, height, stripHeight);
    return record();
}

// The lesson of a link's query, as JSON: { lesson: { lang (null when not
// given), explain }, messages (for the console), link (the query of a link to
// the program as it is now, the address's other keys kept) }.
EMSCRIPTEN_KEEPALIVE char* kx_lesson(const char* query) {
    return query == nullptr ? nullptr : handOver(lessonJson(query));
}

// The experiment's values a query names (R2=47k&beta=30), read by the
// lessons' rules, after the defaults when `reset` is 1: the panel's changes.
// Opens part of the lesson of a link's query (LessonPart); the language is the
// page's to show.
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_open_lesson(const char* query, int part) {
    if (query == nullptr) return nullptr;
    switch (static_cast<LessonPart>(part)) {
        case LessonPart::Shown: web().showLesson(lessonOf(query, nullptr)); return record();
        case LessonPart::Clicked: web().openLesson(lessonOf(query, nullptr)); return record();
        case LessonPart::Experiment: web().setExperiment(lessonOf(query, nullptr), false); return record();
        case LessonPart::Defaults: web().setExperiment(lessonOf(query, nullptr), true); return record();
    }
    return nullptr;
}

// The guided tasks (WebSession::TasksOp): a set by its name or a file's text
// opened, an answer, the hint, Next, Back or closing; `text` is the name, the
// file, the choice's digit (from 0) or the number as written.
EMSCRIPTEN_KEEPALIVE std::int32_t* kx_tasks(int op, const char* text) {
    using Op = WebSession::TasksOp;
    if (text == nullptr || op < static_cast<int>(Op::OpenBuiltIn) || op > static_cast<int>(Op::Worksheet)) return nullptr;
    if (std::strlen(text) > kovarex::tasks::kMaxFileBytes + 1) return nullptr;
    return web().tasks(static_cast<Op>(op), text) ? record() : nullptr;
}

// The circuit model in the mode shown with the session's values, changed by
// `settings` as a link's query gives them ("Rb=47k&beta=30"; empty for none),
// as JSON: { verdict (as kovarex-scenario prints it; null when the model did
// not settle), error (why not, or null), netlist (the SPICE deck) }. Null
// when a setting is not one.
EMSCRIPTEN_KEEPALIVE char* kx_circuit(const char* settings) {
    if (settings == nullptr) return nullptr;
    const kovarex::session::Session& s = web().session();
    const kovarex::circuit::Settings set = kovarex::circuit::applySettings(settings, s.circuitParameters());
    if (!set.error.empty()) return nullptr;
    const kovarex::circuit::VerdictResult verdict = kovarex::circuit::verdictOf(s.circuitMode(), set.parameters);
    std::string json("{\"verdict\":");
    if (const auto* v = std::get_if<kovarex::circuit::Verdict>(&verdict)) {
        json.append(kovarex::circuit::verdictJson(*v)).append(",\"error\":null");
    } else {
        JsonWriter why;
        why.value(kovarex::circuit::failureText(std::get<kovarex::circuit::Failure>(verdict)));
        json.append("null,\"error\":").append(why.text());
    }
    JsonWriter deck;
    deck.value(kovarex::circuit::netlist(s.circuitMode(), set.parameters));
    return handOver(json.append(",\"netlist\":").append(deck.text()).append("}"));
}

// The scope below the program: 0 its picture (two 32-bit words, width and
// height, then RGBA, in the module's memory and not to be freed; 0 while the
// scope is off), 1 a press and 2 a drag at a layout column x of it, each
// returning its record; 3 its description in words (the caller's to free; 0
// while the scope is off), which screen readers read for the picture.
EMSCRIPTEN_KEEPALIVE void* kx_scope(int op, int x) {
    WebSession& s = web();
    switch (op) {
        case 0: {
            if (x != 0) return nullptr;
            const std::vector<std::uint8_t>& pixels = s.scopePixels();
            return pixels.empty() ? nullptr : const_cast<std::uint8_t*>(pixels.data());
        }
        case 1:
        case 2:
            if (x < 0 || x >= kovarex::scope::kWidth) return nullptr;
            if (op == 1) s.pressScope(x);
            else s.dragScope(x);
            return record();
        case 3: {
            if (x != 0) return nullptr;
            const std::string words = kovarex::session::scopeDescription(s.session().scope());
            return words.empty() ? nullptr : handOver(words);
        }
        default: return nullptr;
    }
}

}  // extern "C"
