#include "gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <array>
#include <cstdint>
#include <vector>

namespace kovarex::scenario {

namespace {

std::string describe(int code) {
    const char* text = GifErrorString(code);
    return text == nullptr ? "GIF error " + std::to_string(code) : std::string(text);
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// GIF colour tables hold a power of two of entries; the unused ones stay black.
std::unique_ptr<ColorMapObject, MapDeleter> colourMap(const std::vector<Rgb>& palette) {
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(size, nullptr));
    if (!map) return map;
    for (int i = 0; i < size; ++i) {
        const Rgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : Rgb{};
        map->Colors[i] = GifColorType{c.r, c.g, c.b};
    }
    return map;
}

bool putLoopForever(GifFileType* gif) {
    static const char kApplication[] = "NETSCAPE2.0";
    static const std::array<GifByteType, 3> kLoop{1, 0, 0};  // sub-block 1, repeat count 0: for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, kApplication) == GIF_OK &&
           EGifPutExtensionBlock(gif, static_cast<int>(kLoop.size()), kLoop.data()) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const IndexedFrames& frames, size_t n, int scale, int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()) != GIF_OK)
        return false;
    const int width = frames.width * scale;
    if (EGifPutImageDesc(gif, 0, 0, width, frames.height * scale, false, nullptr) != GIF_OK) return false;
    std::vector<GifPixelType> row(static_cast<size_t>(width));
    for (int y = 0; y < frames.height; ++y) {
        const std::uint8_t* from = frames.frames[n].data() + static_cast<size_t>(y) * frames.width;
        for (int x = 0; x < width; ++x) row[static_cast<size_t>(x)] = from[x / scale];
        for (int copy = 0; copy < scale; ++copy)
            if (EGifPutLine(gif, row.data(), width) != GIF_OK) return false;
    }
    return true;
}

}  // namespace

GifWriter::~GifWriter() {
    int code = 0;
    if (gif_ != nullptr) EGifCloseFile(gif_, &code);
}

std::unique_ptr<GifWriter> GifWriter::create(const std::string& path, std::string& error) {
    // The library's own open makes the file readable by its owner only; a GIF
    // for slides gets the usual permissions of the user's umask instead.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    int code = 0;
    GifFileType* gif = EGifOpenFileHandle(fd, &code);
    if (gif == nullptr) {
        ::close(fd);
        error = describe(code);
        return nullptr;
    }
    return std::unique_ptr<GifWriter>(new GifWriter(gif));
}

std::string GifWriter::write(const IndexedFrames& frames, int scale, int delayCentiseconds) {
    GifFileType* gif = gif_;
    if (gif == nullptr) return "the file is already closed";
    const auto map = colourMap(frames.palette);
    if (!map) return "out of memory";
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, frames.width * scale, frames.height * scale, map->BitsPerPixel, 0, map.get()) == GIF_OK &&
              putLoopForever(gif);
    for (size_t n = 0; ok && n < frames.frames.size(); ++n) ok = putFrame(gif, frames, n, scale, delayCentiseconds);
    const int failure = ok ? 0 : gif->Error;
    int code = 0;
    const bool closed = EGifCloseFile(gif, &code) == GIF_OK;
    gif_ = nullptr;
    if (!ok) return describe(failure);
    if (!closed) return describe(code);
    return {};
}

}  // namespace kovarex::scenario
