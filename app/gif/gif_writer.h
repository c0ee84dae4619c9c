#pragma once

#include <memory>
#include <string>

#include "gif/gif_palette.h"

struct GifFileType;

namespace kovarex::scenario {

// An animated GIF file that loops for ever, written one frame at a time: only
// the frame at hand is held, however long the animation. Opened before the
// frames exist, so a file that cannot be written is known before any tick is
// spent on it.
class GifWriter {
public:
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Creates the file for frames each shown for `delayCentiseconds`; empty with
    // `error` set when it cannot.
    static std::unique_ptr<GifWriter> create(const std::string& path, int delayCentiseconds, std::string& error);

    // Appends a frame. The first one sets the size of the picture; the others
    // must have it too. Returns what went wrong, empty on success.
    std::string add(const Bitmap& frame);

    // Ends the file after at least one frame and closes it. Returns what went
    // wrong, empty on success.
    std::string finish();

private:
    GifWriter(GifFileType* gif, int delayCentiseconds) : gif_(gif), delay_(delayCentiseconds) {}
    bool putHeader(const Bitmap& first);
    bool putFrame(const IndexedFrame& frame);

    GifFileType* gif_;  // open until finish() closes it
    int delay_;
    int width_ = 0;
    int height_ = 0;
    bool started_ = false;
    // Once the palette differs from the file's global colour table, every frame
    // carries its own table.
    bool ownTables_ = false;
    FramePalettes palettes_;
};

}  // namespace kovarex::scenario
