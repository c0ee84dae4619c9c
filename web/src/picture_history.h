#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scene/bitmap.h"
#include "scene/form.h"
#include "scene/geometry.h"
#include "session/recorder.h"

namespace kovarex::web {

// What the page shows of the program at the canvas's whole scale (the scene
// with the page's panels and buttons drawn over it), kept up to date from what
// each event changed; the session's recorder keeps the frames of the last ten
// seconds, as it does for the window.
// The scene's rectangles come from the compositor; the page hands over the
// pixels of its own elements, since only the browser can draw their captions.
// Both cost what an event changed, never a whole picture per tick.
class PictureHistory {
public:
    // Starts the picture anew from the whole scene (at another scale, another
    // size). The scene is copied when the picture is next needed, from
    // `scene`, which must outlive this history.
    void reset(const Bitmap& scene);
    // Takes the rectangle `area` of the scene, redrawn by an event (picture pixels).
    void copyScene(const Bitmap& scene, const Rect& area);
    // Takes the form's marks (the pause mark) out of the picture again after
    // the scene was copied in: the GIF shows the circuit only.
    void omitMarks(const Form& form, int scale);
    // Takes RGBA pixels the page drew, `area.width` by `area.height`, row by row.
    void put(const Rect& area, const std::uint8_t* rgba);

    // The picture START showed: the recorder starts anew with it.
    void restart(session::Recorder& recorder);
    // The picture a tick showed: the recorder's newest frame.
    void addFrame(session::Recorder& recorder);

private:
    void noteChanged(const Rect& area);
    void takeScene();

    const Bitmap* scene_ = nullptr;
    bool fromScene_ = false;  // the picture is still to be taken from *scene_
    Bitmap picture_;
    std::vector<Rect> changed_;  // since the last frame, in picture pixels
};

}  // namespace kovarex::web
