#include "rgba_png.h"

// A private copy of the decoder, so that this file does not depend on how the
// program's own copy was configured.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace kovarex::drawings_test {

RgbaImage decodeRgba(std::span<const unsigned char> png) {
    RgbaImage image;
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &image.width,
                                                &image.height, &channels, 4);
    if (data == nullptr) return {};
    image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
    stbi_image_free(data);
    return image;
}

}  // namespace kovarex::drawings_test
