#pragma once

#include <gif_lib.h>

#include <string>
#include <string_view>
#include <vector>

#include "scene/bitmap.h"

namespace kovarex::test {

// A GIF as libgif decodes it.
struct DecodedGif {
    bool ok = false;
    int width = 0;
    int height = 0;
    bool loopsForever = false;
    std::vector<int> delays;  // centiseconds, one per frame
    std::vector<bool> ownColourTables;  // one per frame: whether it carries a colour table of its own
    std::vector<Bitmap> frames;
};

// The identifier and authentication code of the application extension that
// makes an animation loop.
inline constexpr std::string_view kLoopApplication = "NETSCAPE2.0";

inline DecodedGif readGif(const std::string& path) {
    DecodedGif out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) return out;
    if (DGifSlurp(gif) == GIF_OK) {
        out.ok = true;
        out.width = gif->SWidth;
        out.height = gif->SHeight;
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& image = gif->SavedImages[i];
            for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
                const ExtensionBlock& block = image.ExtensionBlocks[e];
                const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
                if (block.Function == APPLICATION_EXT_FUNC_CODE &&
                    std::string_view(reinterpret_cast<const char*>(block.Bytes), static_cast<size_t>(block.ByteCount)) ==
                        kLoopApplication &&
                    next.ByteCount == 3 && next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0)
                    out.loopsForever = true;
            }
            GraphicsControlBlock control{};
            out.delays.push_back(DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK ? control.DelayTime : -1);
            out.ownColourTables.push_back(image.ImageDesc.ColorMap != nullptr);
            const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
            Bitmap frame(image.ImageDesc.Width, image.ImageDesc.Height);
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x) {
                    const GifColorType c = map->Colors[image.RasterBits[y * frame.width() + x]];
                    frame.set(x, y, {c.Red, c.Green, c.Blue});
                }
            out.frames.push_back(std::move(frame));
        }
    }
    DGifCloseFile(gif, &error);
    return out;
}

}  // namespace kovarex::test
