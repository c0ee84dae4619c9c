#pragma once

#include <QObject>
#include <QString>
#include <atomic>

#include "history/frame_history.h"

class QThread;

namespace kovarex {

// Writes recorded frames as a looping GIF of 100 ms frames, as kovarex-scenario's
// record does, on a thread of its own so that the animation goes on meanwhile.
class GifExport : public QObject {
    Q_OBJECT
public:
    explicit GifExport(QObject* parent = nullptr);
    ~GifExport() override;  // cancels a file still being written and waits for it

    bool running() const { return thread_ != nullptr; }

    // Starts writing `recording` to `path`. Does nothing while another file is
    // being written.
    void start(const QString& path, history::FrameHistory::Recording recording);
    // Stops a file being written; finished() then reports it as cancelled.
    void cancel() { cancelled_ = true; }
    // Returns once the file being written, if any, is finished and reported.
    void waitForFinished();

signals:
    void progress(int framesDone, int frameCount);
    // `error` is empty when the file was written. A file that fails or is
    // cancelled never takes the path's name: what was there stays as it was.
    void finished(const QString& path, const QString& error, bool cancelled);

private:
    void report(const QString& path, const QString& error, bool cancelled);

    QThread* thread_ = nullptr;
    std::atomic<bool> cancelled_ = false;
};

}  // namespace kovarex
