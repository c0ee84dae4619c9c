#pragma once

#include <cstdint>
#include <string_view>

namespace kovarex {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// The toolkit's named colours. The two system colours get fixed values so that
// the picture is the same on every desktop.
enum class NamedColor { clWhite, clSkyBlue, clSilver, clBlack, clBlue, clBtnFace, clWindowText };

constexpr Rgb rgbOf(NamedColor c) {
    switch (c) {
        case NamedColor::clWhite: return {255, 255, 255};
        case NamedColor::clSkyBlue: return {166, 202, 240};
        case NamedColor::clSilver: return {192, 192, 192};
        case NamedColor::clBlack: return {0, 0, 0};
        case NamedColor::clBlue: return {0, 0, 255};
        case NamedColor::clBtnFace: return {240, 240, 240};
        case NamedColor::clWindowText: return {0, 0, 0};
    }
    return {};
}

constexpr std::string_view nameOf(NamedColor c) {
    switch (c) {
        case NamedColor::clWhite: return "clWhite";
        case NamedColor::clSkyBlue: return "clSkyBlue";
        case NamedColor::clSilver: return "clSilver";
        case NamedColor::clBlack: return "clBlack";
        case NamedColor::clBlue: return "clBlue";
        case NamedColor::clBtnFace: return "clBtnFace";
        case NamedColor::clWindowText: return "clWindowText";
    }
    return {};
}

// Colours of the bitmaps.
namespace palette {
inline constexpr Rgb white{255, 255, 255};
inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb red{255, 0, 0};
inline constexpr Rgb blue{0, 128, 255};
inline constexpr Rgb lightYellow{255, 255, 128};
// A panel's 3D frame, lit from the top left.
inline constexpr Rgb bevelLight{255, 255, 255};
inline constexpr Rgb bevelShadow{128, 128, 128};

// The inks of the high-contrast look, each at least 3:1 against the white
// scene, where the light yellow of the highlight is barely 1.1:1. The red of
// the collector stripes and the needles already holds 4:1 and stays.
namespace highContrast {
inline constexpr Rgb blue{0, 90, 200};
inline constexpr Rgb highlight{200, 120, 0};
inline constexpr Rgb outline{70, 35, 0};
}  // namespace highContrast
}  // namespace palette

// WCAG's relative luminance of a colour, and the contrast ratio of two.
double relativeLuminance(Rgb c);
double contrastRatio(Rgb a, Rgb b);

}  // namespace kovarex
