#include "gif_writer.h"

#include <algorithm>
#include <array>
#include <bitset>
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

std::uint32_t packed(Rgb c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }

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

// The smallest rectangle holding every pixel whose colour next_ changes; the
// top left pixel when none changes, and the whole picture for the first frame.
GifWriter::Area GifWriter::changedArea() const {
    if (shown_.empty()) return {0, 0, width_, height_};
    int left = width_;
    int right = -1;
    int top = height_;
    int bottom = -1;
    for (int y = 0; y < height_; ++y) {
        const auto from = shown_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        const auto to = next_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        const auto [before, after] = std::mismatch(from, from + width_, to);
        if (before == from + width_) continue;
        const auto last = std::mismatch(std::make_reverse_iterator(from + width_), std::make_reverse_iterator(from),
                                        std::make_reverse_iterator(to + width_));
        left = std::min(left, static_cast<int>(before - from));
        right = std::max(right, static_cast<int>(last.first.base() - from) - 1);
        top = std::min(top, y);
        bottom = y;
    }
    if (bottom < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Copies the frame's indices inside `area` into area_, the unchanged pixels as
// an index that no changed pixel uses. Returns that index, or -1 when every
// pixel changed or the changed ones use every index of the table.
int GifWriter::fillArea(const IndexedFrame& frame, const Area& area) {
    std::bitset<kGifColours> used;
    bool anyUnchanged = false;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const size_t i = static_cast<size_t>(y) * width_ + x;
            if (shown_.empty() || next_[i] != shown_[i])
                used.set(frame.indices[i]);
            else
                anyUnchanged = true;
        }
    int transparent = -1;
    const int tableSize = 1 << tableBits(palettes_.palette().size());
    for (int t = 0; anyUnchanged && transparent < 0 && t < tableSize; ++t)
        if (!used.test(static_cast<size_t>(t))) transparent = t;

    area_.clear();
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            const size_t i = static_cast<size_t>(y) * width_ + x;
            const bool unchanged = !shown_.empty() && next_[i] == shown_[i];
            area_.push_back(unchanged && transparent >= 0 ? static_cast<std::uint8_t>(transparent) : frame.indices[i]);
        }
    return transparent;
}

void GifWriter::putFrame(const IndexedFrame& frame) {
    const std::vector<Rgb>& palette = palettes_.palette();
    std::array<std::uint32_t, kGifColours> colours{};
    std::ranges::transform(palette, colours.begin(), packed);
    next_.resize(frame.indices.size());
    std::ranges::transform(frame.indices, next_.begin(), [&](std::uint8_t i) { return colours[i]; });

    const Area area = changedArea();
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
