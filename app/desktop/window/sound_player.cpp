/*
 * Synthesizes all tones into 16-bit mono sample arrays when the output opens, then plays each from
 * memory through one sink that pulls from a shared buffer.
 */
#include "sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "tones.h"

namespace kovarex {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() {
    // Members go in reverse order, buffer_ before sink_, so the sink must stop reading first.
    if (sink_) sink_->stop();
}

bool SoundPlayer::open() {
    if (output_ != Output::NotOpened) return output_ == Output::Open;
    // Set before the checks, so each early return below leaves the failure remembered.
    output_ = Output::Missing;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;
    for (const session::ToneDef& tone : session::kTones) {
        const std::vector<std::int16_t> samples = toneSamples(tone, format.sampleRate());
        // Copies the samples, two bytes each: 4410 samples make 8820 bytes.
        tones_[static_cast<size_t>(tone.sound)] =
            QByteArray(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(samples.size() * 2));
    }
    sink_ = std::make_unique<QAudioSink>(device, format);
    output_ = Output::Open;
    return true;
}

void SoundPlayer::play(session::Sound sound) {
    if (sound == session::Sound::None || !open()) return;
    // A new sound cuts the one still playing short: each says what happened last.
    sink_->stop();
    // QBuffer refuses new data while open, so it is closed first.
    buffer_.close();
    buffer_.setData(tones_[static_cast<size_t>(sound)]);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
}

}  // namespace kovarex
