/*
 * Encodes finished bitmaps as PNG files. An RGB picture is first turned into palette indices; if
 * that succeeds, the chunks are assembled here in memory and stb_image_write only compresses the
 * rows. If there are too many colours, or the picture has alpha, stb_image_write produces the
 * whole file. Failures come back as false and are not printed here.
 */
#include "png_file.h"

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace asset_gen {

namespace {

// The palette in the order the colours first appear, row by row, so that the
// same picture always gives the same bytes; none when there are over 256.
struct Indexed {
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> rows;  // each row behind its filter byte (0, none)
};

std::optional<Indexed> indexed(const Bitmap& picture) {
    Indexed out;
    std::map<std::array<std::uint8_t, 3>, std::uint8_t> indexOf;
    out.rows.reserve(static_cast<size_t>(picture.width() + 1) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        out.rows.push_back(0);
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.at(x, y);
            // The map finds a known colour's index, and a new colour gets the current palette size
            // as its index. With 256 colours already stored the cast would wrap to 0, but the
            // function returns before that index is used.
            const auto [at, added] = indexOf.try_emplace({c.r, c.g, c.b}, static_cast<std::uint8_t>(out.palette.size()));
            if (added) {
                if (out.palette.size() == 256) return std::nullopt;
                out.palette.push_back(c);
            }
            out.rows.push_back(at->second);
        }
    }
    return out;
}

// Bitwise CRC-32 as PNG defines it: the register starts as all ones, bits are taken lowest first,
// and the result is inverted. It runs over the chunk's type and then its data, without the length.
std::uint32_t crc32(std::string_view type, const std::vector<std::uint8_t>& data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    auto add = [&crc](std::uint8_t byte) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    };
    for (char c : type) add(static_cast<std::uint8_t>(c));
    for (std::uint8_t b : data) add(b);
    return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

// The length counts the data alone, not the type or the CRC; an empty chunk such as IEND therefore
// has length 0 but still carries a CRC.
void putChunk(std::vector<std::uint8_t>& png, std::string_view type, const std::vector<std::uint8_t>& data) {
    putBigEndian(png, static_cast<std::uint32_t>(data.size()));
    png.insert(png.end(), type.begin(), type.end());
    png.insert(png.end(), data.begin(), data.end());
    putBigEndian(png, crc32(type, data));
}

bool writeIndexedPng(const std::filesystem::path& file, const Bitmap& picture, Indexed& image) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(picture.width()));
    putBigEndian(header, static_cast<std::uint32_t>(picture.height()));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8-bit palette indices, not interlaced
    putChunk(png, "IHDR", header);
    std::vector<std::uint8_t> palette;
    for (const Rgb& c : image.palette) palette.insert(palette.end(), {c.r, c.g, c.b});
    putChunk(png, "PLTE", palette);
    int length = 0;
    unsigned char* deflated = stbi_zlib_compress(image.rows.data(), static_cast<int>(image.rows.size()), &length, 9);
    if (deflated == nullptr) return false;
    // The chunk takes a copy, so the buffer that stb allocated can be released straight
    // afterwards.
    putChunk(png, "IDAT", std::vector<std::uint8_t>(deflated, deflated + length));
    STBIW_FREE(deflated);
    putChunk(png, "IEND", {});
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), out) == png.size();
    // fclose comes first in the condition so that the file is closed even after a short write, and
    // because a flush can still fail while closing.
    return std::fclose(out) == 0 && written;
}

}  // namespace

bool writeRgbPng(const std::filesystem::path& file, const Bitmap& picture) {
    static_assert(sizeof(Rgb) == 3);
    if (std::optional<Indexed> image = indexed(picture)) return writeIndexedPng(file, picture, *image);
    // stb reads the picture as one block starting at row 0 with width * 3 bytes per row, which
    // relies on Rgb having no padding and on the rows lying one after another.
    return stbi_write_png(file.c_str(), picture.width(), picture.height(), 3, picture.row(0), picture.width() * 3) != 0;
}

bool writeRgbaPng(const std::filesystem::path& file, const Bitmap& picture, const std::vector<std::uint8_t>& alpha) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(alpha.size() * 4);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb c = picture.at(x, y);
            // Alpha is indexed row by row, so the vector must hold at least width x height values.
            rgba.insert(rgba.end(), {c.r, c.g, c.b, alpha[static_cast<size_t>(y) * picture.width() + x]});
        }
    return stbi_write_png(file.c_str(), picture.width(), picture.height(), 4, rgba.data(), picture.width() * 4) != 0;
}

}  // namespace asset_gen
