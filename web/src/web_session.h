#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "canvas_pixels.h"
#include "downscaled_pixels.h"
#include "form1.h"
#include "picture_history.h"
#include "scaling/scaled_scene.h"
#include "scene/bitmap.h"
#include "session/session.h"
#include "session/worksheet.h"

namespace kovarex::web {

// The program behind one page: the form with its handlers and the scene at the
// canvas's scale, in RGB as the compositor draws it and in RGBA as the canvas
// takes it. Like the desktop window it decides nothing: events go to the form,
// and afterwards it recomposites what the form invalidated. There is no
// picture until the page has set the scale its layout needs: the first
// composite is then the only one, at that scale.
class WebSession {
public:
    WebSession();

    TForm1& form() { return form_; }
    const TForm1& form() const { return form_; }
    // The layer both shells stand on: the view derived from the form, and the
    // topics the last event changed.
    const session::Session& session() const { return session_; }
    const session::Topics& topics() const { return topics_; }
    // The tool the last event asks the page to carry out itself, if any.
    const std::optional<session::Tool>& request() const { return request_; }
    // The sound the last event named (Sound::None while sound is off).
    session::Sound sound() const { return sound_; }
    // The language the page shows its texts in.
    void setLanguage(const texts::Language& language);

    // A click on an element, as the mouse delivers it, and one timer tick. Each
    // leaves in dirty() the layout rectangles whose pixels changed.
    void click(ElementId id);
    void tick();
    // The teacher's tools and what the page tells the session about itself;
    // each is an event like a click, with its dirty rectangles and topics.
    void choose(session::Tool tool);
    void setSpeed(int slowdown);
    void setArea(int width, int height, int stripHeight);
    void setFullScreen(bool on);
    void setGifRunning(bool running);
    void setExplanationShown(bool shown);
    // What a lesson asks of the page's window: its zoom, the fit when it asks
    // for none (a page fills its window), and the explanation.
    void showLesson(const session::Lesson& lesson);
    // Its speed, mode and START, as the session opens a lesson.
    void openLesson(const session::Lesson& lesson);
    // The experiment's values, back at the defaults first when asked, then
    // those given, the fault chosen (fault=open-R3) and the measurement asked
    // (measure=1), as the page's panel sets them, in one record.
    void setExperiment(const session::Lesson& lesson, bool reset);
    // The guided tasks as the page's panel drives them: a built-in set by its
    // name, a teacher's file by its text, a choice (from 0), a number as the
    // pupil wrote it, the hint, Next, Back, closed. False for what names
    // nothing; a refused file leaves the open set and says why in tasksError().
    // Worksheet plays the open set through a program of its own for the
    // page's print: worksheet() and each step's picture, until the next op.
    enum class TasksOp { OpenBuiltIn, OpenFile, Choose, Number, Hint, Next, Back, Close, Worksheet };
    bool tasks(TasksOp op, std::string_view text);
    const std::string& tasksError() const { return tasksError_; }
    const std::optional<session::Worksheet>& worksheet() const { return worksheet_; }
    // A step's picture of the worksheet as RGBA, 633 × 377; nullptr for no such step.
    const std::uint8_t* worksheetPixels(int step);

    // The scope below the program: a press or a drag at a layout column of
    // its picture, events like a click; and its picture as the page's canvas
    // takes it: two words, its width and height, then RGBA. Empty while off.
    void pressScope(int x);
    void dragScope(int x);
    const std::vector<std::uint8_t>& scopePixels();

    // Composites the whole canvas at a scale (1 to 3), the first time or anew.
    void setScale(int scale);
    // Whether setScale has made a picture yet: before it there are no pixels.
    bool hasPicture() const { return scene_.has_value(); }

    const std::vector<Rect>& dirty() const { return dirty_; }
    // The page's own elements (panels, the label, buttons) with a property
    // written to a new value, and whether Timer1 changed, since the page last
    // asked; asking forgets them.
    ElementSet takeChangedElements();
    bool takeTimerChanged();
    // The scene at the canvas's whole scale as RGBA. A page that scales the
    // picture down never shows it whole, so it is converted when first asked
    // for after a scale change, and from then on kept up to date.
    const CanvasPixels& canvas();

    // The whole scene composited afresh at scale k, as RGBA.
    const CanvasPixels& freshScene(int scale);

    // The canvas at a fractional ratio: `width` × `height` device pixels
    // scaled down from the scene at the canvas's scale, recomputed over `area`
    // (device pixels), or whole when the size changed.
    const DownscaledPixels& downscaled(int width, int height, const Rect& area);
    // The same, whole and afresh from the scene composited afresh at scale k.
    const DownscaledPixels& freshDownscaled(int scale, int width, int height);

    // The page's picture and its last ten seconds: the scene's part is kept up
    // to date here, the page's own elements are put over it by the page.
    PictureHistory& pictures() { return pictures_; }
    // Once the page has drawn its part of the last event, what the session's
    // recorder says is due: START begins the history anew and a running tick
    // adds a frame to it; a click between ticks only changes the next frame.
    void recordFrame();

private:
    void afterEvent(const session::ChangeRecord& record);
    std::string tasksError_;
    std::optional<session::Worksheet> worksheet_;
    std::vector<std::uint8_t> worksheetPixels_;

    TForm1 form_;
    session::Session session_{form_};
    session::Topics topics_;
    std::optional<ScaledScene> scene_;  // none until the first setScale
    CanvasPixels canvas_;
    bool canvasCurrent_ = false;
    DownscaledPixels device_;
    DownscaledPixels freshDevice_;
    std::vector<Rect> dirty_;
    ElementSet changed_;
    bool timerChanged_ = false;
    CanvasPixels fresh_;
    PictureHistory pictures_;
    std::optional<session::Tool> request_;
    session::Sound sound_ = session::Sound::None;
    std::vector<std::uint8_t> scopePixels_;
};

}  // namespace kovarex::web
