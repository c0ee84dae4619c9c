#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gif/gif_writer.h"
#include "history/frame_history.h"
#include "scene/bitmap.h"

namespace kovarex::web {

// Recorded frames written as a looping GIF into memory, as kovarex-scenario's
// record writes them: the same frame delay, palettes and delta frames. A few
// frames at a time, so that the page (and its animation) goes on meanwhile;
// the recording shares the frames as they were when it was taken.
class GifEncoding {
public:
    explicit GifEncoding(history::FrameHistory::Recording recording);

    size_t frameCount() const { return recording_.frameCount(); }
    size_t framesDone() const { return next_; }
    bool finished() const { return finished_; }

    // Encodes up to `frames` more frames and ends the GIF after the last one.
    // Returns what went wrong, empty on success.
    std::string encode(size_t frames);

    // The whole GIF once finished.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    history::FrameHistory::Recording recording_;
    Bitmap frame_;
    size_t next_ = 0;
    bool finished_ = false;
    std::vector<std::uint8_t> bytes_;  // before the writer, which appends to it
    gif::GifWriter writer_;
};

}  // namespace kovarex::web
