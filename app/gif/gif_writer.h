#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gif/byte_sink.h"
#include "gif/gif_palette.h"
#include "scene/element_table.h"

namespace kovarex::gif {

// A frame of the scene stands as long as a tick of Timer1 lasts, so that a GIF
// plays at the speed of the animation.
inline constexpr int kSceneFrameDelay = kTimer1.interval / 10;

// An animated GIF that loops for ever, written one frame at a time: only the
// frame at hand and the picture shown so far are held, however long the
// animation.
//
// The first frame covers the whole picture. Every later one covers only the
// rectangle around the pixels that show another colour than before, is laid
// over the picture so far, and leaves the unchanged pixels inside its rectangle
// transparent: the stripes move all over the schematic on every tick, so the
// rectangle alone is nearly the whole picture, but long transparent runs cost
// the compression next to nothing. A frame that changes nothing still carries
// one transparent pixel, so that the frames keep their count and timing.
class GifWriter {
public:
    GifWriter(std::unique_ptr<ByteSink> sink, int delayCentiseconds) : sink_(std::move(sink)), delay_(delayCentiseconds) {}
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Writes to a file created now, before the frames exist, so that a file
    // that cannot be written is known before any tick is spent on it. Empty
    // with `error` set when it cannot. The GIF takes the name at finish(): a
    // writer that fails or is dropped before leaves a file of that name as it
    // was (FileSink).
    static std::unique_ptr<GifWriter> create(const std::string& path, int delayCentiseconds, std::string& error);

    // Appends a frame shown for the delay. The first one sets the size of the
    // picture; the others must have it too. Returns what went wrong, empty on
    // success.
    std::string add(const Bitmap& frame);

    // Ends the GIF after at least one frame and closes the sink. Returns what
    // went wrong, empty on success.
    std::string finish();

private:
    struct Area {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    void putHeader();
    void putFrame(const IndexedFrame& frame);
    Area showFrame(const IndexedFrame& frame);
    int fillArea(const IndexedFrame& frame, const Area& area);

    std::unique_ptr<ByteSink> sink_;  // empty once finished
    int delay_;
    int width_ = 0;
    int height_ = 0;
    bool started_ = false;
    // Once the palette differs from the GIF's global colour table, every frame
    // carries its own table.
    bool ownTables_ = false;
    FramePalettes palettes_;
    std::vector<std::uint32_t> shown_;  // packed colour of every pixel after the frames so far
    std::vector<std::uint32_t> next_;   // the same once the frame at hand is laid over them
    std::vector<std::uint8_t> area_;    // the indices the frame at hand carries
    std::vector<std::uint8_t> bytes_;   // the frame at hand, encoded
};

}  // namespace kovarex::gif
