#include "gif/gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace kovarex::scenario {

namespace {

// The application extension that browsers read as "loop": its identifier and
// authentication code, then a sub-block of 1 and a little-endian repeat count,
// where 0 means for ever.
constexpr std::string_view kLoopApplication = "NETSCAPE2.0";
constexpr std::array<GifByteType, 3> kLoopForever{1, 0, 0};

std::string describe(int code) {
    const char* text = GifErrorString(code);
    return text == nullptr ? "GIF error " + std::to_string(code) : std::string(text);
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

// GIF colour tables hold a power of two of entries; the unused ones stay black.
ColourMap colourMap(const std::vector<Rgb>& palette) {
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    ColourMap map(GifMakeMapObject(size, nullptr));
    if (!map) return map;
    for (int i = 0; i < size; ++i) {
        const Rgb c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : Rgb{};
        map->Colors[i] = GifColorType{c.r, c.g, c.b};
    }
    return map;
}

bool putLoopForever(GifFileType* gif) {
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, static_cast<int>(kLoopApplication.size()), kLoopApplication.data()) == GIF_OK &&
           EGifPutExtensionBlock(gif, static_cast<int>(kLoopForever.size()), kLoopForever.data()) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putDelay(GifFileType* gif, int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    std::array<GifByteType, 4> extension{};
    EGifGCBToExtension(&control, extension.data());
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extension.size()), extension.data()) == GIF_OK;
}

}  // namespace

GifWriter::~GifWriter() {
    int code = 0;
    if (gif_ != nullptr) EGifCloseFile(gif_, &code);
}

std::unique_ptr<GifWriter> GifWriter::create(const std::string& path, int delayCentiseconds, std::string& error) {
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
    return std::unique_ptr<GifWriter>(new GifWriter(gif, delayCentiseconds));
}

// The screen takes the first frame's size and palette as its global colour table.
bool GifWriter::putHeader(const Bitmap& first) {
    width_ = first.width();
    height_ = first.height();
    EGifSetGifVersion(gif_, true);
    const ColourMap map = colourMap(palettes_.palette());
    return map && EGifPutScreenDesc(gif_, width_, height_, map->BitsPerPixel, 0, map.get()) == GIF_OK &&
           putLoopForever(gif_);
}

bool GifWriter::putFrame(const IndexedFrame& frame) {
    if (!putDelay(gif_, delay_)) return false;
    ColourMap own;
    if (ownTables_) {
        own = colourMap(palettes_.palette());
        if (!own) return false;
    }
    if (EGifPutImageDesc(gif_, 0, 0, width_, height_, false, own.get()) != GIF_OK) return false;
    std::vector<GifPixelType> row(static_cast<size_t>(width_));
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* from = frame.indices.data() + static_cast<size_t>(y) * width_;
        std::copy(from, from + width_, row.begin());
        if (EGifPutLine(gif_, row.data(), width_) != GIF_OK) return false;
    }
    return true;
}

std::string GifWriter::add(const Bitmap& frame) {
    if (gif_ == nullptr) return "the file is already closed";
    if (started_ && (frame.width() != width_ || frame.height() != height_)) return "the frames differ in size";
    const IndexedFrame indexed = palettes_.index(frame);
    if (!started_) {
        if (!putHeader(frame)) return describe(gif_->Error);
        started_ = true;
    } else if (indexed.newPalette) {
        ownTables_ = true;
    }
    if (!putFrame(indexed)) return describe(gif_->Error);
    return {};
}

std::string GifWriter::finish() {
    if (gif_ == nullptr) return "the file is already closed";
    if (!started_) return "no frame to write";
    int code = 0;
    const bool closed = EGifCloseFile(gif_, &code) == GIF_OK;
    gif_ = nullptr;
    return closed ? std::string() : describe(code);
}

}  // namespace kovarex::scenario
