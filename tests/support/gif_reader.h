#pragma once

#include <gif_lib.h>

#include <string>
#include <string_view>
#include <vector>

#include "scene/bitmap.h"

namespace kovarex::test {

// The rectangle of the picture that one frame of a GIF covers.
struct FrameArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const FrameArea&) const = default;
};

// A GIF as libgif decodes it.
struct DecodedGif {
    bool ok = false;
    int width = 0;
    int height = 0;
    bool loopsForever = false;
    std::vector<int> delays;  // centiseconds, one per frame
    std::vector<bool> ownColourTables;  // one per frame: whether it carries a colour table of its own
    std::vector<FrameArea> areas;       // one per frame
    // The whole picture shown with each frame: the frame laid over the picture
    // before it, its transparent pixels letting that show through, as a viewer
    // composes them.
    std::vector<Bitmap> frames;
};

// The identifier and authentication code of the application extension that
// makes an animation loop.
inline constexpr std::string_view kLoopApplication = "NETSCAPE2.0";

// A GIF whose frames ask to be cleared away, or that uses an index past its
// colour table, is not read: a viewer would not show what `frames` holds.
inline DecodedGif readGif(const std::string& path) {
    DecodedGif out;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) return out;
    if (DGifSlurp(gif) == GIF_OK) {
        out.ok = true;
        out.width = gif->SWidth;
        out.height = gif->SHeight;
        Bitmap shown(out.width, out.height, palette::black);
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
            control.TransparentColor = NO_TRANSPARENT_COLOR;
            out.delays.push_back(DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK ? control.DelayTime : -1);
            if (control.DisposalMode != DISPOSAL_UNSPECIFIED && control.DisposalMode != DISPOSE_DO_NOT) out.ok = false;
            const GifImageDesc& desc = image.ImageDesc;
            out.ownColourTables.push_back(desc.ColorMap != nullptr);
            out.areas.push_back({desc.Left, desc.Top, desc.Width, desc.Height});
            const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
            if (map == nullptr || desc.Left + desc.Width > out.width || desc.Top + desc.Height > out.height) {
                out.ok = false;
                break;
            }
            for (int y = 0; y < desc.Height; ++y)
                for (int x = 0; x < desc.Width; ++x) {
                    const int index = image.RasterBits[y * desc.Width + x];
                    if (index == control.TransparentColor) continue;
                    if (index >= map->ColorCount) out.ok = false;
                    const GifColorType c = map->Colors[index % map->ColorCount];
                    shown.set(desc.Left + x, desc.Top + y, {c.Red, c.Green, c.Blue});
                }
            out.frames.push_back(shown);
        }
    }
    DGifCloseFile(gif, &error);
    return out;
}

}  // namespace kovarex::test
