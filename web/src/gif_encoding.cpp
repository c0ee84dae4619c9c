/*
 * Rebuilds recorded frames one after another in a single bitmap and feeds them to a GIF writer, a
 * slice per encode() call.
 */
#include "gif_encoding.h"

#include <memory>
#include <utility>

namespace kovarex::web {

GifEncoding::GifEncoding(history::FrameHistory::Recording recording)
    : recording_(std::move(recording)),
      writer_(std::make_unique<gif::MemorySink>(bytes_), gif::kSceneFrameDelay) {}

std::string GifEncoding::encode(size_t frames) {
    for (size_t i = 0; i < frames && next_ < frameCount(); ++i, ++next_) {
        // Each change builds on the frame before it, so frames must be applied in order.
        if (next_ == 0) frame_ = recording_.first;
        else history::apply(*recording_.changes[next_ - 1], frame_);
        if (std::string error = writer_.add(frame_); !error.empty()) return error;
    }
    if (next_ < frameCount() || finished_) return {};
    finished_ = true;
    return writer_.finish();
}

}  // namespace kovarex::web
