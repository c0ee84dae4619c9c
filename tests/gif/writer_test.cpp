#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gif/gif_palette.h"
#include "support/bad_streams.h"
#include "support/gif_reader.h"
#include "support/read_file.h"
#include "gif/gif_writer.h"

namespace kovarex::gif {
namespace {

using test::DecodedGif;
using test::FrameArea;

// Named after the process as well: two builds' suites may run at once.
std::string tempFile(const char* name) { return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name; }

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the frames to a file and decodes it.
DecodedGif writeAndRead(const std::vector<Bitmap>& frames, const char* name) {
    const std::string path = tempFile(name);
    std::string error;
    auto gif = GifWriter::create(path, 10, error);
    EXPECT_NE(gif, nullptr) << error;
    if (!gif) return {};
    for (const Bitmap& f : frames) EXPECT_EQ(gif->add(f), "");
    EXPECT_EQ(gif->finish(), "");
    return test::readGif(path);
}

// Each frame in the colours of its own palette, as a whole-frame GIF shows it.
std::vector<Bitmap> throughPalettes(const std::vector<Bitmap>& frames) {
    FramePalettes palettes;
    std::vector<Bitmap> out;
    for (const Bitmap& f : frames) {
        const IndexedFrame indexed = palettes.index(f);
        Bitmap shown(f.width(), f.height());
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x)
                shown.set(x, y, palettes.palette()[indexed.indices[static_cast<size_t>(y) * f.width() + x]]);
        out.push_back(std::move(shown));
    }
    return out;
}

// The scene's size at a zoom: a sky-blue picture with two bands of red and
// white dashes 2 pixels long, which move by `shift`, far apart as the stripes of
// the schematic are.
constexpr int kTopBand = 50;
constexpr int kBottomBand = 300;
constexpr int kBandRows = 4;
Bitmap stripes(int zoom, int shift) {
    Bitmap b(633 * zoom, 377 * zoom, Rgb{166, 202, 240});
    for (const int band : {kTopBand, kBottomBand})
        for (int y = band * zoom; y < (band + kBandRows) * zoom; ++y)
            for (int x = 0; x < b.width(); ++x) b.set(x, y, (x + shift) / 2 % 2 == 0 ? palette::red : palette::white);
    return b;
}

// A picture of `colours` colours in no order: nothing repeats for LZW to use.
Bitmap noise(int width, int height, int colours, std::uint32_t seed) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const std::uint32_t colour = (seed >> 16) % static_cast<std::uint32_t>(colours);
            b.set(x, y, Rgb{static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(255 - colour / 2), 7});
        }
    return b;
}

TEST(GifWriter, WritesALoopingAnimationThatDecodesToTheFrames) {
    Bitmap a(3, 2, palette::white);
    a.set(0, 0, palette::red);
    Bitmap b(3, 2, palette::lightYellow);
    b.set(2, 1, palette::blue);
    const std::vector<Bitmap> frames{a, b, a};
    const DecodedGif decoded = writeAndRead(frames, "kovarex_gif_writer_test.gif");
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_TRUE(decoded.loopsForever);
    EXPECT_EQ(decoded.delays, (std::vector<int>{10, 10, 10}));
    // The second frame's new colours need a table of its own, and so does every
    // frame after it, whose indices refer to that table.
    EXPECT_EQ(decoded.ownColourTables, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(decoded.frames.size(), 3u);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(decoded.frames[i], frames[i]) << i;
}

TEST(GifWriter, FramesWithoutNewColoursUseTheGlobalTable) {
    Bitmap a(5, 5, palette::white);
    a.set(1, 1, palette::red);
    Bitmap b(5, 5, palette::red);
    b.set(4, 4, palette::white);
    const DecodedGif decoded = writeAndRead({a, b, a, b}, "kovarex_gif_global_table.gif");
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.ownColourTables, (std::vector<bool>(4, false)));
    ASSERT_EQ(decoded.frames.size(), 4u);
    EXPECT_EQ(decoded.frames[3], b);
}

TEST(GifWriter, LaterFramesCoverOnlyTheRectangleOfWhatChanged) {
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        const int width = 633 * zoom;
        const int height = 377 * zoom;
        Bitmap corner = stripes(zoom, 2);
        corner.set(width - 1, height - 1, palette::black);
        Bitmap corners = corner;
        corners.set(0, 0, palette::black);
        const std::vector<Bitmap> frames{stripes(zoom, 0), stripes(zoom, 2), stripes(zoom, 2), corner, corners};

        const DecodedGif decoded = writeAndRead(frames, "kovarex_gif_areas.gif");
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.frames, frames);
        EXPECT_EQ(decoded.delays, std::vector<int>(frames.size(), 10));
        const std::vector<FrameArea> areas{
            {0, 0, width, height},
            // Both bands and the still sky between them, whose pixels are transparent.
            {0, kTopBand * zoom, width, (kBottomBand + kBandRows - kTopBand) * zoom},
            {0, 0, 1, 1},  // nothing changed: one transparent pixel keeps the frame
            {width - 1, height - 1, 1, 1},
            {0, 0, 1, 1},
        };
        EXPECT_EQ(decoded.areas, areas);
    }
}

// A frame that changes two far corners covers the whole picture, yet costs far
// less than one that holds the picture again.
TEST(GifWriter, UnchangedPixelsInsideTheRectangleCostAlmostNothing) {
    const Bitmap first = noise(633, 377, 200, 1);
    Bitmap second = first;
    second.set(0, 0, palette::black);
    second.set(632, 376, palette::black);
    const DecodedGif one = writeAndRead({first}, "kovarex_gif_one.gif");
    const DecodedGif two = writeAndRead({first, second}, "kovarex_gif_two.gif");
    ASSERT_TRUE(two.ok);
    EXPECT_EQ(two.frames, (std::vector<Bitmap>{first, second}));
    EXPECT_EQ(two.areas.back(), (FrameArea{0, 0, 633, 377}));
    EXPECT_LT(bytesOf(tempFile("kovarex_gif_two.gif")).size(), bytesOf(tempFile("kovarex_gif_one.gif")).size() + 2000);
}

TEST(GifWriter, ANewPaletteShowsEveryFrameAsItsOwnPaletteDoes) {
    // Beyond 256 colours the second frame's new blues take palette entries
    // from shades of the first, so still pixels change colour too.
    Bitmap shades(400, 30, Rgb{166, 202, 240});
    for (int i = 0; i < 400; ++i)
        shades.set(i, 0, Rgb{static_cast<std::uint8_t>(i % 200), static_cast<std::uint8_t>(i / 200 * 3), 0});
    Bitmap blues = shades;
    for (int i = 0; i < 400; ++i)
        for (int y = 20; y < 30; ++y) blues.set(i, y, Rgb{0, 0, static_cast<std::uint8_t>(100 + i / 4)});
    Bitmap moved = blues;
    moved.set(5, 25, blues.at(300, 25));
    const std::vector<Bitmap> frames{shades, blues, moved};
    const std::vector<Bitmap> expected = throughPalettes(frames);
    int remapped = 0;
    for (int x = 0; x < 400; ++x) remapped += expected[0].at(x, 0) != expected[1].at(x, 0);
    ASSERT_GT(remapped, 0) << "the fixture should make still shades change colour";

    const DecodedGif decoded = writeAndRead(frames, "kovarex_gif_palettes.gif");
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.frames, expected);
    EXPECT_EQ(decoded.ownColourTables, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(decoded.areas.back(), (FrameArea{5, 25, 1, 1}));
}

// When the changed pixels use all 256 indices, none is left to mean "unchanged":
// the unchanged pixels of the rectangle are written as they are.
TEST(GifWriter, AFullTableLeavesTheUnchangedPixelsOpaque) {
    Bitmap ramp(256, 2, palette::black);
    for (int x = 0; x < 256; ++x) ramp.set(x, 0, Rgb{static_cast<std::uint8_t>(x), 0, 0});
    Bitmap shifted = ramp;
    for (int x = 0; x < 256; ++x) shifted.set(x, 0, ramp.at((x + 1) % 256, 0));
    shifted.set(0, 1, Rgb{1, 0, 0});
    const DecodedGif decoded = writeAndRead({ramp, shifted, ramp}, "kovarex_gif_full_table.gif");
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.frames, (std::vector<Bitmap>{ramp, shifted, ramp}));
    EXPECT_EQ(decoded.areas[1], (FrameArea{0, 0, 256, 2}));
}

// Noise soon fills the 4096 codes of LZW, whose table then starts over, after
// codes that have grown from the smallest size: 3 bits for 2 colours.
TEST(GifWriter, NoiseDecodesExactlyThroughFullCodeTables) {
    for (const int colours : {2, 4, 256}) {
        SCOPED_TRACE(colours);
        const Bitmap first = noise(300, 200, colours, 7);
        Bitmap second = first;
        const Bitmap patch = noise(150, 120, colours, 11);
        for (int y = 0; y < patch.height(); ++y)
            for (int x = 0; x < patch.width(); ++x) second.set(100 + x, 40 + y, patch.at(x, y));
        const DecodedGif decoded = writeAndRead({first, second}, "kovarex_gif_noise.gif");
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.frames, (std::vector<Bitmap>{first, second}));
    }
}

TEST(GifWriter, TheSameBytesGoToMemoryAsToAFile) {
    const std::vector<Bitmap> frames{stripes(1, 0), stripes(1, 2), noise(633, 377, 300, 3), stripes(1, 2)};
    const std::string path = tempFile("kovarex_gif_file.gif");
    std::string error;
    auto file = GifWriter::create(path, 10, error);
    ASSERT_NE(file, nullptr) << error;
    std::vector<std::uint8_t> bytes;
    GifWriter memory(std::make_unique<MemorySink>(bytes), 10);
    for (const Bitmap& f : frames) {
        EXPECT_EQ(file->add(f), "");
        EXPECT_EQ(memory.add(f), "");
    }
    EXPECT_EQ(file->finish(), "");
    EXPECT_EQ(memory.finish(), "");
    EXPECT_EQ(bytes, bytesOf(path));
    EXPECT_EQ(bytes.back(), 0x3B) << "the trailer ends the GIF";
}

TEST(GifWriter, TheFileHasTheUsualPermissionsAndWriteErrorsAreReported) {
    const std::string path = tempFile("kovarex_gif_mode.gif");
    std::remove(path.c_str());
    const mode_t before = ::umask(027);
    std::string error;
    auto gif = GifWriter::create(path, 10, error);
    ::umask(before);
    ASSERT_NE(gif, nullptr) << error;
    EXPECT_EQ(gif->add(Bitmap(3, 2)), "");
    EXPECT_EQ(gif->finish(), "");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);

    auto full = GifWriter::create("/dev/full", 10, error);
    ASSERT_NE(full, nullptr) << error;
    EXPECT_EQ(full->add(Bitmap(3, 2)), std::strerror(ENOSPC));
}

// A folder of its own, empty, with a GIF of last week in it.
struct Folder {
    explicit Folder(const char* name) : path(tempFile(name)) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        std::ofstream(old, std::ios::binary) << kOldBytes;
    }
    ~Folder() {
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        std::filesystem::remove_all(path);
    }
    static constexpr const char* kOldBytes = "GIF89a of last week's lesson";
    std::filesystem::path path;
    std::string old = (path / "lesson.gif").string();
};

// Two frames of noise, far more than 20 KiB of GIF.
std::string writeNoise(const std::string& path, bool finish = true) {
    std::string error;
    auto gif = GifWriter::create(path, 10, error);
    if (!gif) return error;
    error = gif->add(noise(633, 377, 256, 5));
    if (error.empty()) error = gif->add(noise(633, 377, 256, 6));
    if (error.empty() && finish) error = gif->finish();
    return error;
}

// What writing the noise to `path` comes to in a child process after `setUp`.
std::string writeNoiseInChild(void (*setUp)(), const std::string& path) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        setUp();
        const std::string error = writeNoise(path);
        const ssize_t ignored = ::write(pipe[1], error.data(), error.size());
        static_cast<void>(ignored);
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string error;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child died of " << status;
    return error;
}

// However the bytes fail to reach the disk, the GIF that was there stays byte
// for byte, and nothing else is left in the folder.
TEST(GifWriter, AFailedWriteLeavesTheOldFileAsItWas) {
    struct Case {
        const char* what;
        void (*setUp)();
        bool readOnlyFolder;
        std::string error;
    };
    for (const Case& c : {
             Case{"a file-size limit", [] { test::limitFileSize(20480); }, false, std::strerror(EFBIG)},
             Case{"a read-only folder", [] { static test::FileOverridesDropped dropped; }, true, std::strerror(EACCES)},
         }) {
        Folder folder("kovarex_gif_bad_streams");
        const std::set<std::string> names = test::namesIn(folder.path);
        if (c.readOnlyFolder) std::filesystem::permissions(folder.path, std::filesystem::perms(0555));
        EXPECT_EQ(writeNoiseInChild(c.setUp, folder.old), c.error) << c.what;
        EXPECT_TRUE(test::readFile(folder.old) == Folder::kOldBytes) << c.what;
        EXPECT_EQ(test::namesIn(folder.path), names) << c.what;
    }

    Folder folder("kovarex_gif_full_disk");
    const std::string full = (folder.path / "full.gif").string();
    std::filesystem::create_symlink("/dev/full", full);
    EXPECT_EQ(writeNoiseInChild([] {}, full), std::strerror(ENOSPC));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << "the device was written over";
    EXPECT_TRUE(std::filesystem::is_symlink(full));

    EXPECT_EQ(writeNoise(folder.old, false), "");
    EXPECT_TRUE(test::readFile(folder.old) == Folder::kOldBytes) << "a GIF never finished";
    EXPECT_EQ(test::namesIn(folder.path), (std::set<std::string>{"full.gif", "lesson.gif"}));
}

// A finished GIF takes the old one's place with its permissions, and through a
// link the file linked to.
TEST(GifWriter, AFinishedGifReplacesTheOldFileKeepingItsPermissionsAndLinks) {
    Folder folder("kovarex_gif_replaced");
    std::filesystem::permissions(folder.old, std::filesystem::perms(0604));
    const std::string link = (folder.path / "link.gif").string();
    std::filesystem::create_symlink("lesson.gif", link);
    EXPECT_EQ(writeNoise(link), "");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(test::readGif(folder.old).frames.size(), 2u);
    EXPECT_EQ(std::filesystem::status(folder.old).permissions(), std::filesystem::perms(0604));
    EXPECT_EQ(test::namesIn(folder.path), (std::set<std::string>{"lesson.gif", "link.gif"}));
}

TEST(GifWriter, MisuseAndUnwritablePathsAreRefused) {
    std::string error;
    EXPECT_EQ(GifWriter::create("/nonexistent-directory/a.gif", 10, error), nullptr);
    EXPECT_EQ(error, std::strerror(ENOENT));

    auto empty = GifWriter::create(tempFile("kovarex_gif_empty.gif"), 10, error);
    ASSERT_NE(empty, nullptr) << error;
    EXPECT_EQ(empty->add(Bitmap()), "the frame is empty");
    EXPECT_EQ(empty->finish(), "no frame to write");

    auto gif = GifWriter::create(tempFile("kovarex_gif_sizes.gif"), 10, error);
    ASSERT_NE(gif, nullptr) << error;
    EXPECT_EQ(gif->add(Bitmap(3, 2)), "");
    EXPECT_EQ(gif->add(Bitmap(2, 3)), "the frames differ in size");
    EXPECT_EQ(gif->finish(), "");
    EXPECT_EQ(gif->add(Bitmap(3, 2)), "the file is already closed");
}

}  // namespace
}  // namespace kovarex::gif
