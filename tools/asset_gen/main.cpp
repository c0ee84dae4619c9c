// kovarex-asset-gen OUTDIR: draws every bitmap that the program loads from
// assets/ at each scale (schematic.png, schematic@2x.png, ...) and the
// application icon, and writes them as PNG files into OUTDIR.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "drawings.h"
#include "icon.h"
#include "png_file.h"
#include "scene/art_table.h"

namespace {

// Searches linearly and returns a pointer into the constexpr table, which stays valid for the
// whole run; null means that the table has no entry for this art.
const asset_gen::Drawing* drawingOf(kovarex::Art art) {
    for (const asset_gen::Drawing& d : asset_gen::kDrawings)
        if (d.art == art) return &d;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    // A folder that already exists is not an error here, so the tool can be run again over its
    // earlier output.
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
        return 1;
    }

    int failures = 0;
    // Counts a failed write instead of stopping, so one run names every file that could not be
    // written; the count decides the exit code at the end.
    auto report = [&](bool written, const std::filesystem::path& file) {
        if (written) return;
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        ++failures;
    };
    for (const kovarex::ArtDef& def : kovarex::kArt) {
        if (def.file.empty()) continue;
        const asset_gen::Drawing* drawing = drawingOf(def.art);
        if (drawing == nullptr) {
            std::fprintf(stderr, "no drawing for %.*s\n", static_cast<int>(def.file.size()), def.file.data());
            ++failures;
            continue;
        }
        for (int scale = 1; scale <= kovarex::kMaxScale; ++scale) {
            const std::string name = kovarex::ownFile(def, scale);
            // An empty name means that this art has no file of its own at this scale, so nothing
            // is drawn for it.
            if (name.empty()) continue;
            asset_gen::Bitmap picture(def.width * scale, def.height * scale, kovarex::palette::white);
            // The bitmap is enlarged by the same factor that the Painter gets, so the drawing code
            // keeps to its 1x coordinates.
            drawing->draw(asset_gen::Painter(picture, scale));
            const std::filesystem::path file = outDir / name;
            report(asset_gen::writeRgbPng(file, picture), file);
        }
    }
    for (int size : asset_gen::kIconSizes) {
        const asset_gen::Icon icon = asset_gen::drawIcon(size);
        const std::filesystem::path file = outDir / asset_gen::iconFile(size);
        // Most icon names contain a subfolder, which must exist before the file is opened. If
        // creating it fails, the && skips the write and the icon counts as failed.
        std::filesystem::create_directories(file.parent_path(), error);
        report(!error && asset_gen::writeRgbaPng(file, icon.picture, icon.alpha), file);
    }
    return failures == 0 ? 0 : 1;
}
