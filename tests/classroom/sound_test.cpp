// The sound: the entry that switches it, the records the window publishes
// with it, and the tones the desktop makes for them, checked without playing.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>

#include <cmath>

#include "classroom_window.h"
#include "desktop/window/tones.h"

namespace kovarex::test {
namespace {

// The frequency of a stretch of samples from its upward zero crossings.
double frequencyOf(const std::vector<std::int16_t>& samples, size_t from, size_t to, int rate) {
    int crossings = 0;
    size_t first = 0;
    size_t last = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    if (crossings < 2) return 0;
    return (crossings - 1) * static_cast<double>(rate) / static_cast<double>(last - first);
}

TEST(Tones, EachGlidesFromItsFrequencyToTheOtherQuietlyAndEndsInSilence) {
    constexpr int kRate = 44100;
    for (const session::ToneDef& tone : session::kTones) {
        const double gain = tone.gainPercent / 100.0;
        const std::vector<std::int16_t> s = toneSamples(tone, kRate);
        ASSERT_EQ(s.size(), static_cast<size_t>(tone.milliseconds * kRate / 1000)) << tone.fromHz;
        const size_t window = s.size() / 4;
        EXPECT_NEAR(frequencyOf(s, 0, window, kRate), tone.fromHz, tone.fromHz * 0.08) << tone.fromHz;
        EXPECT_NEAR(frequencyOf(s, s.size() - window, s.size(), kRate), tone.toHz, tone.toHz * 0.08) << tone.toHz;
        int peak = 0;
        for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LE(peak, std::lround(32767 * gain)) << "not louder than its gain";
        EXPECT_GT(peak, 32767 * gain * 0.5);
        EXPECT_LE(std::abs(s.front()), 1);
        EXPECT_LE(std::abs(s.back()), 32767 * gain * 0.05) << "fades out";
    }
    const session::ToneDef* rising = session::toneOf(session::Sound::Rising);
    const session::ToneDef* falling = session::toneOf(session::Sound::Falling);
    ASSERT_TRUE(rising && falling);
    EXPECT_LT(rising->fromHz, rising->toHz);
    EXPECT_GT(falling->fromHz, falling->toHz);
    EXPECT_LE(session::toneOf(session::Sound::Click)->milliseconds, 15);
}

class SoundTest : public ClassroomWindow {};

// The entry switches the session's sound; on, a trigger that switches the
// circuit names its tone in the window's record, and playing it on a machine
// that may have no audio output neither fails nor waits.
TEST_F(SoundTest, TheEntrySwitchesTheSoundAndTheWindowsRecordNamesIt) {
    QAction* entry = action(Tool::Sound);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_FALSE(entry->isChecked()) << "off by default";
    QSignalSpy records(&window, &MainWindow::eventHandled);
    startAndTick(20);
    const auto lastSound = [&records] {
        return records.last().at(0).value<session::ChangeRecord>().sound;
    };
    clickAt(centreOf(ElementId::Button3));
    EXPECT_EQ(lastSound(), session::Sound::None) << "sound off";
    clickAt(centreOf(ElementId::Button5));
    entry->trigger();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(window.session().soundOn());
    QElapsedTimer clock;
    clock.start();
    clickAt(centreOf(ElementId::Button3));
    EXPECT_EQ(lastSound(), session::Sound::Falling);
    clickAt(centreOf(ElementId::Button3));
    EXPECT_EQ(lastSound(), session::Sound::Click);
    clickAt(centreOf(ElementId::Button5));
    EXPECT_EQ(lastSound(), session::Sound::Rising);
    EXPECT_LT(clock.elapsed(), 2000) << "the audio output, or none, is opened without a wait";
    entry->trigger();
    EXPECT_FALSE(window.session().soundOn());
}

}  // namespace
}  // namespace kovarex::test
