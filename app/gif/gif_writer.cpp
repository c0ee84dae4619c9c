#include "gif/gif_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "lzw.h"

namespace kovarex::gif {

namespace {

constexpr std::string_view kSignature = "GIF89a";
// The application extension that browsers read as "loop": its identifier and
// authentication code, then a sub-block of 1 and a little-endian repeat count,
// where 0 means for ever.
constexpr std::string_view kLoopApplication = "NETSCAPE2.0";
constexpr std::array<std::uint8_t, 3> kLoopForever{1, 0, 0};

constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kApplicationLabel = 0xFF;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kHasColourTable = 0x80;
// Graphic control: each frame stays under the ones laid over it.
constexpr std::uint8_t kDoNotDispose = 1 << 2;
constexpr std::uint8_t kHasTransparency = 1;
constexpr int kMaxSide = 0xFFFF;

// GIF colour tables hold 2^bits entries, at least two.
int tableBits(size_t colours) {
    int bits = 1;
    while ((size_t{1} << bits) < colours) ++bits;
    return bits;
}

void putWord(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putText(std::vector<std::uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

// The entries past the palette stay black.
void putColourTable(std::vector<std::uint8_t>& out, const std::vector<Rgb>& palette) {
    const size_t size = size_t{1} << tableBits(palette.size());
    for (size_t i = 0; i < size; ++i) {
        const Rgb c = i < palette.size() ? palette[i] : Rgb{};
        out.insert(out.end(), {c.r, c.g, c.b});
    }
}

}  // namespace

std::unique_ptr<GifWriter> GifWriter::create(const std::string& path, int delayCentiseconds, std::string& error) {
    std::unique_ptr<FileSink> file = FileSink::create(path, error);
    if (!file) return nullptr;
    return std::make_unique<GifWriter>(std::move(file), delayCentiseconds);
}

// The screen takes the first frame's size and palette as its global colour table.
void GifWriter::putHeader() {
    const std::uint8_t bits = static_cast<std::uint8_t>(tableBits(palettes_.palette().size()) - 1);
    putText(bytes_, kSignature);
    putWord(bytes_, width_);
    putWord(bytes_, height_);
    bytes_.insert(bytes_.end(), {static_cast<std::uint8_t>(kHasColourTable | bits << 4 | bits), 0, 0});
    putColourTable(bytes_, palettes_.palette());
    bytes_.insert(bytes_.end(), {kExtension, kApplicationLabel, static_cast<std::uint8_t>(kLoopApplication.size())});
    putText(bytes_, kLoopApplication);
    bytes_.push_back(static_cast<std::uint8_t>(kLoopForever.size()));
    bytes_.insert(bytes_.end(), kLoopForever.begin(), kLoopForever.end());
    bytes_.push_back(0);
}

// Sets next_ to the colour each pixel shows with `frame` and returns the
// smallest rectangle holding every pixel whose colour that changes: the top
// left pixel when none does, and the whole picture for the first frame.
GifWriter::Area GifWriter::showFrame(const IndexedFrame& frame) {
    std::array<std::uint32_t, kGifColours> colours{};
    std::transform(palettes_.palette().begin(), palettes_.palette().end(), colours.begin(), packed);
    next_.resize(frame.indices.size());
    const bool first = shown_.empty();
    int left = width_;
    int right = -1;
    int top = height_;
    int bottom = -1;
    // Plain pointers: the writer also runs in unoptimised builds, on every tick.
    const std::uint8_t* index = frame.indices.data();
    std::uint32_t* now = next_.data();
    const std::uint32_t* before = shown_.data();
    for (int y = 0; y < height_; ++y) {
        int rowLeft = width_;
        int rowRight = -1;
        for (int x = 0; x < width_; ++x) {
            now[x] = colours[index[x]];
            if (!first && now[x] != before[x]) {
                rowLeft = std::min(rowLeft, x);
                rowRight = x;
            }
        }
        if (rowRight >= 0) {
            left = std::min(left, rowLeft);
            right = std::max(right, rowRight);
            top = std::min(top, y);
            bottom = y;
        }
        index += width_;
        now += width_;
        if (!first) before += width_;
    }
    if (first) return {0, 0, width_, height_};
    if (bottom < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Copies the frame's indices inside `area` into area_, the unchanged pixels as
// an index that no changed pixel uses. Returns that index, or -1 when every
// pixel changed or the changed ones use every index of the table.
int GifWriter::fillArea(const IndexedFrame& frame, const Area& area) {
    const bool first = shown_.empty();
    std::array<bool, kGifColours> used{};
    bool anyUnchanged = false;
    for (int y = area.top; y < area.top + area.height; ++y) {
        const size_t start = static_cast<size_t>(y) * width_ + area.left;
        const std::uint8_t* index = frame.indices.data() + start;
        const std::uint32_t* now = next_.data() + start;
        const std::uint32_t* before = first ? now : shown_.data() + start;
        for (int x = 0; x < area.width; ++x) {
            if (first || now[x] != before[x])
                used[index[x]] = true;
            else
                anyUnchanged = true;
        }
    }
    int transparent = -1;
    const int tableSize = 1 << tableBits(palettes_.palette().size());
    for (int t = 0; anyUnchanged && transparent < 0 && t < tableSize; ++t)
        if (!used[static_cast<size_t>(t)]) transparent = t;

    area_.resize(static_cast<size_t>(area.width) * area.height);
    std::uint8_t* out = area_.data();
    for (int y = area.top; y < area.top + area.height; ++y) {
        const size_t start = static_cast<size_t>(y) * width_ + area.left;
        const std::uint8_t* index = frame.indices.data() + start;
        const std::uint32_t* now = next_.data() + start;
        const std::uint32_t* before = first ? now : shown_.data() + start;
        for (int x = 0; x < area.width; ++x)
            *out++ = transparent >= 0 && now[x] == before[x] ? static_cast<std::uint8_t>(transparent) : index[x];
    }
    return transparent;
}

void GifWriter::putFrame(const IndexedFrame& frame) {
    const std::vector<Rgb>& palette = palettes_.palette();
    const Area area = showFrame(frame);
    const int transparent = fillArea(frame, area);
    std::swap(shown_, next_);

    const int bits = tableBits(palette.size());
    bytes_.insert(bytes_.end(), {kExtension, kGraphicControlLabel, 4,
                                 static_cast<std::uint8_t>(kDoNotDispose | (transparent >= 0 ? kHasTransparency : 0))});
    putWord(bytes_, delay_);
    bytes_.insert(bytes_.end(), {static_cast<std::uint8_t>(std::max(transparent, 0)), 0});

    bytes_.push_back(kImageSeparator);
    putWord(bytes_, area.left);
    putWord(bytes_, area.top);
    putWord(bytes_, area.width);
    putWord(bytes_, area.height);
    if (ownTables_) {
        bytes_.push_back(static_cast<std::uint8_t>(kHasColourTable | (bits - 1)));
        putColourTable(bytes_, palette);
    } else {
        bytes_.push_back(0);
    }
    appendImageData(area_, std::max(2, bits), bytes_);
}

std::string GifWriter::add(const Bitmap& frame) {
    if (!sink_) return "the file is already closed";
    if (started_ && (frame.width() != width_ || frame.height() != height_)) return "the frames differ in size";
    if (frame.empty()) return "the frame is empty";
    if (frame.width() > kMaxSide || frame.height() > kMaxSide) return "the frame is too large for a GIF";
    const IndexedFrame indexed = palettes_.index(frame);
    bytes_.clear();
    if (!started_) {
        width_ = frame.width();
        height_ = frame.height();
        putHeader();
        started_ = true;
    } else if (indexed.newPalette) {
        ownTables_ = true;
    }
    putFrame(indexed);
    return sink_->write(bytes_);
}

std::string GifWriter::finish() {
    if (!sink_) return "the file is already closed";
    if (!started_) return "no frame to write";
    const std::uint8_t trailer = kTrailer;
    std::string error = sink_->write({&trailer, 1});
    const std::string closing = sink_->close();
    sink_.reset();
    return error.empty() ? closing : error;
}

}  // namespace kovarex::gif
