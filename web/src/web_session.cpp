/*
 * Turns the page's calls into session events and passes each resulting change record through
 * afterEvent(), which recomposites the invalidated rectangles and updates the RGBA canvas and the
 * recorded picture from them. Topics, request, sound and dirty rectangles describe the last event
 * alone, while changed elements and the timer flag add up until the page takes them. Events work
 * before a scale is set, but leave no pixels. Separate buffers serve the scope, the worksheet and
 * the freshly composited pictures.
 */
#include "web_session.h"

#include "tasks/built_in.h"
#include "tasks/task_parser.h"

#include <cstring>

#include <algorithm>
#include <utility>

#include "scene/art.h"
#include "scene/compositor.h"
#include "scene/dirty_region.h"

namespace kovarex::web {

// Changes the form has gathered during construction are taken and dropped, so they don't count
// towards the first event.
WebSession::WebSession() { form_.takeChanges(); }

void WebSession::setScale(int scale) {
    scene_.emplace(form_, std::clamp(scale, 1, kMaxScale));
    canvasCurrent_ = false;
    // The history holds a pointer to the scene's bitmap, so it must be reset after each emplace,
    // before anything else uses it. The marks come out after that, from the new picture.
    pictures_.reset(scene_->pixels());
    pictures_.omitMarks(form_, scene_->scale());
    dirty_ = {kSceneRect};
}

void WebSession::click(ElementId id) { afterEvent(session_.click(id)); }

void WebSession::tick() { afterEvent(session_.tick()); }

void WebSession::choose(session::Tool tool) { afterEvent(session_.choose(tool)); }

void WebSession::setSpeed(int slowdown) { afterEvent(session_.setSpeed(slowdown)); }

void WebSession::pressScope(int x) { afterEvent(session_.pressScope(x)); }

void WebSession::dragScope(int x) { afterEvent(session_.dragScope(x)); }

const std::vector<std::uint8_t>& WebSession::scopePixels() {
    scopePixels_.clear();
    if (!session_.scope().shown()) return scopePixels_;
    const Bitmap& b = session_.scope().picture().bitmap();
    // The 8 bytes in front hold width and height as two 32-bit integers; a 100 by 50 picture takes
    // 8 + 20000 bytes. The next call overwrites the buffer.
    scopePixels_.resize(8 + static_cast<size_t>(b.width()) * b.height() * 4);
    const std::int32_t size[2] = {b.width(), b.height()};
    std::memcpy(scopePixels_.data(), size, sizeof size);
    std::uint8_t* out = scopePixels_.data() + 8;
    for (int y = 0; y < b.height(); ++y)
        for (const Rgb* p = b.row(y); p != b.row(y) + b.width(); ++p) {
            *out++ = p->r;
            *out++ = p->g;
            *out++ = p->b;
            *out++ = 255;
        }
    return scopePixels_;
}

void WebSession::setArea(int width, int height, int stripHeight) {
    afterEvent(session_.setArea(width, height, stripHeight));
}

void WebSession::setFullScreen(bool on) { afterEvent(session_.setFullScreen(on)); }

void WebSession::setGifRunning(bool running) { afterEvent(session_.setGifRunning(running)); }

void WebSession::setExplanationShown(bool shown) { afterEvent(session_.setExplanationShown(shown)); }

void WebSession::showLesson(const session::Lesson& lesson) {
    const auto& wholes = session::kWholeZoomTools;
    // Zoom n picks entry n - 1, so 1 gives the first tool. Zero, a negative number, one past the
    // list or no zoom at all falls back to ZoomFit.
    const bool whole = lesson.zoom && *lesson.zoom >= 1 && static_cast<size_t>(*lesson.zoom) <= wholes.size();
    session::ChangeRecord record =
        session_.choose(whole ? wholes[static_cast<size_t>(*lesson.zoom - 1)] : session::Tool::ZoomFit);
    // Both changes go into one record because afterEvent() replaces topics and dirty rectangles: a
    // second call would lose those of the first.
    record.merge(session_.setExplanationShown(lesson.explain));
    afterEvent(record);
}

void WebSession::openLesson(const session::Lesson& lesson) { afterEvent(session_.openLesson(lesson)); }

void WebSession::setExperiment(const session::Lesson& lesson, bool reset) {
    // The reset comes before the lesson's settings, which would otherwise be overwritten by the
    // defaults; the measurement is asked for last, with values and fault in place.
    session::ChangeRecord record = reset ? session_.resetParameters() : session::ChangeRecord{};
    for (const session::Setting& s : lesson.settings) record.merge(session_.setParameter(*s.parameter, s.value));
    if (lesson.fault) record.merge(session_.setFault(*lesson.fault, lesson.faultHidden));
    if (lesson.measure) record.merge(session_.askMeasurement());
    afterEvent(record);
}

bool WebSession::tasks(TasksOp op, std::string_view text) {
    session::ChangeRecord record;
    // Any operation drops the previous worksheet, even one that then returns false. Those early
    // returns skip afterEvent(), so the topics and dirty rectangles of the event before stay.
    worksheet_.reset();
    switch (op) {
        case TasksOp::Worksheet:
            if (session_.tasks() == nullptr) return false;
            worksheet_ = session::worksheetOf(session_.tasks()->set());
            record.add(session::Topic::Tasks);
            break;
        case TasksOp::OpenBuiltIn:
        case TasksOp::OpenFile: {
            const tasks::BuiltInSet* set = op == TasksOp::OpenBuiltIn ? tasks::builtInSet(text) : nullptr;
            if (op == TasksOp::OpenBuiltIn && set == nullptr) return false;
            // For a file, set is always null here, so the text itself is parsed; an unknown
            // built-in name has already returned.
            tasks::ParseResult read = set != nullptr ? tasks::loadBuiltIn(*set) : tasks::parseTaskSet(text);
            if (const tasks::ParseError* e = std::get_if<tasks::ParseError>(&read)) {
                // A parse error never reaches the session, so its open set stays. The topic is
                // still reported and the call returns true, since the operation itself was
                // recognised.
                tasksError_ = e->message;
                record.add(session::Topic::Tasks);
                break;
            }
            tasksError_.clear();
            record = session_.openTasks(std::move(std::get<tasks::TaskSet>(read)));
            break;
        }
        case TasksOp::Choose: {
            // Exactly one digit counts: "3" gives 3, while "12", "x" and empty text give -1 and
            // return false. Whether the set has such a choice is left to the session.
            const int choice = text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
            if (choice < 0) return false;
            record = session_.answerTask(choice);
            break;
        }
        case TasksOp::Number: {
            const std::optional<double> value = tasks::readDecimal(text);
            if (!value) return false;
            record = session_.answerTaskNumber(*value);
            break;
        }
        case TasksOp::Hint: record = session_.showTaskHint(); break;
        case TasksOp::Next: record = session_.nextTask(); break;
        case TasksOp::Back: record = session_.backTask(); break;
        case TasksOp::Close:
            tasksError_.clear();
            record = session_.closeTasks();
            break;
    }
    afterEvent(record);
    return true;
}

const std::uint8_t* WebSession::worksheetPixels(int step) {
    if (!worksheet_ || step < 0 || step >= static_cast<int>(worksheet_->steps.size())) return nullptr;
    const Bitmap& picture = worksheet_->steps[static_cast<size_t>(step)].picture;
    // One buffer serves all steps, so the returned pointer holds its picture only until the next
    // call.
    worksheetPixels_.resize(static_cast<size_t>(picture.width()) * picture.height() * 4);
    std::uint8_t* out = worksheetPixels_.data();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x, out += 4) {
            const Rgb c = picture.at(x, y);
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            out[3] = 255;
        }
    return worksheetPixels_.data();
}

void WebSession::recordFrame() {
    session::Recorder& recorder = session_.recorder();
    switch (recorder.due()) {
        case session::Recorder::Due::Restart: pictures_.restart(recorder); break;
        case session::Recorder::Due::Frame: pictures_.addFrame(recorder); break;
        case session::Recorder::Due::Nothing: break;
    }
}

void WebSession::setLanguage(const texts::Language& language) { afterEvent(session_.setLanguage(language)); }

void WebSession::afterEvent(const session::ChangeRecord& record) {
    topics_ = record.topics;
    request_ = record.request;
    sound_ = record.sound;
    dirty_.clear();
    const FormChanges& changes = record.form;
    // The page keeps nodes for its widgets only; the pictures a tick moves
    // are pixels on its canvas, so a tick reports none.
    changed_ |= changes.elements & widgetElements();
    timerChanged_ = timerChanged_ || changes.timer;
    if (!scene_) return;  // no picture yet: setScale composites it whole
    // After an event that wrote to one of the page's elements, everything the
    // form invalidated is shown and kept again, so that the page draws those
    // elements anew; otherwise only what came out different.
    const bool whole = changes.widgetWritten();
    for (const Rect& r : coalesce(changes.dirty)) {
        const Rect changed = scene_->redraw(r);
        // The redrawn rectangle may be smaller than r, or empty when nothing came out different. A
        // written widget needs all of r, because the page's own drawing lies over those pixels.
        const Rect area = whole ? intersect(r, kSceneRect) : changed;
        if (area.empty()) continue;
        // Rectangles here are in layout units and are scaled to picture pixels. A canvas that
        // isn't current is skipped, since canvas() will convert the whole scene anyway.
        if (canvasCurrent_) canvas_.copy(scene_->pixels(), scaled(area, scene_->scale()));
        pictures_.copyScene(scene_->pixels(), scaled(area, scene_->scale()));
        // Copying the scene has just put the pause mark back into the recorded picture wherever
        // the area touches it, so it is taken out again.
        if (!intersect(area, kPausedMarkRect).empty()) pictures_.omitMarks(form_, scene_->scale());
        dirty_.push_back(area);
    }
}

const CanvasPixels& WebSession::canvas() {
    // Needs a scene, so setScale() must have run. After this first conversion afterEvent() keeps
    // the words up to date.
    if (!canvasCurrent_) {
        canvas_.assign(scene_->pixels());
        canvasCurrent_ = true;
    }
    return canvas_;
}

ElementSet WebSession::takeChangedElements() {
    const ElementSet out = changed_;
    changed_.reset();
    return out;
}

bool WebSession::takeTimerChanged() { return std::exchange(timerChanged_, false); }

const DownscaledPixels& WebSession::downscaled(int width, int height, const Rect& area) {
    // A new size ignores area and computes everything, as resized pixels hold nothing usable. Only
    // the size is compared, so after setScale() with the same size the caller has to pass the full
    // area.
    if (width != device_.width() || height != device_.height()) {
        device_.resize(width, height);
        device_.copy(scene_->pixels(), {0, 0, width, height});
    } else {
        device_.copy(scene_->pixels(), area);
    }
    return device_;
}

const DownscaledPixels& WebSession::freshDownscaled(int scale, int width, int height) {
    freshDevice_.resize(width, height);
    // Composited from the form alone, without touching scene_ or device_, so it can be compared
    // with the incrementally updated pixels.
    freshDevice_.copy(compositeScene(form_, std::clamp(scale, 1, kMaxScale)), {0, 0, width, height});
    return freshDevice_;
}

const CanvasPixels& WebSession::freshScene(int scale) {
    // Unlike freshDownscaled(), this leaves the marks out, as the recorded picture does.
    fresh_.assign(compositeScene(form_, std::clamp(scale, 1, kMaxScale), Marks::Omitted));
    return fresh_;
}

}  // namespace kovarex::web
