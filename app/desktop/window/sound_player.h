#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include <array>
#include <memory>

#include "session/change_record.h"

class QAudioSink;

namespace kovarex {

// Plays the sound a change record names. The audio output is opened at the
// first sound, that is only once sound is on; a machine without one stays
// silent and is not asked again.
class SoundPlayer : public QObject {
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(session::Sound sound);

private:
    bool open();

    enum class Output { NotOpened, Open, Missing };
    Output output_ = Output::NotOpened;
    std::unique_ptr<QAudioSink> sink_;
    std::array<QByteArray, 4> tones_;
    QBuffer buffer_;
};

}  // namespace kovarex
