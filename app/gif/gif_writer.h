#pragma once

#include <memory>
#include <string>

#include "gif_palette.h"

struct GifFileType;

namespace kovarex::scenario {

// An animated GIF file that loops for ever. Opened before the frames exist, so a
// file that cannot be written is known before any tick is spent on it.
class GifWriter {
public:
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // Creates the file; empty with `error` set when it cannot.
    static std::unique_ptr<GifWriter> create(const std::string& path, std::string& error);

    // Writes every frame, each pixel as a scale x scale block and each frame
    // shown for `delayCentiseconds`, and closes the file. Returns what went
    // wrong, empty on success.
    std::string write(const IndexedFrames& frames, int scale, int delayCentiseconds);

private:
    explicit GifWriter(GifFileType* gif) : gif_(gif) {}
    GifFileType* gif_;  // open until write() closes it
};

}  // namespace kovarex::scenario
