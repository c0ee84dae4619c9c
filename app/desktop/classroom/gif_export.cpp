/*
 * Encodes a recorded run of frames into a GIF on a worker thread and brings progress and outcome
 * back to the thread the object lives in. The worker owns the recording it was given and shares
 * only the atomic cancel flag; what it has to tell goes back as queued calls. It never touches
 * thread_, which start() sets and report() clears.
 */
#include "gif_export.h"

#include <QCoreApplication>
#include <QThread>
#include <string>

#include "gif/gif_writer.h"
#include "scene/element_table.h"

namespace kovarex {

GifExport::GifExport(QObject* parent) : QObject(parent) {}

GifExport::~GifExport() {
    // The worker calls back through `this`, so it must have ended before the object goes.
    cancel();
    waitForFinished();
}

void GifExport::start(const QString& path, history::FrameHistory::Recording recording) {
    if (running()) return;
    cancelled_ = false;
    const int count = static_cast<int>(recording.frameCount());
    thread_ = QThread::create([this, path, recording = std::move(recording), count] {
        std::string error;
        bool cancelled = false;
        // A writer dropped unfinished leaves whatever the path held as it was.
        const std::unique_ptr<gif::GifWriter> gif =
            gif::GifWriter::create(path.toStdString(), gif::kSceneFrameDelay, error);
        if (gif) {
            int done = 0;
            recording.play([&](const Bitmap& frame) {
                cancelled = cancelled_;
                if (cancelled) return false;
                error = gif->add(frame);
                ++done;
                // Queued, so that progress() is emitted in the object's own thread.
                QMetaObject::invokeMethod(this, [this, done, count] { emit progress(done, count); }, Qt::QueuedConnection);
                return error.empty();
            });
            // A cancel after the last frame still counts, but a failed frame is reported as its
            // error.
            cancelled = cancelled || (error.empty() && cancelled_);
            if (error.empty() && !cancelled) error = gif->finish();
        }
        const QString message = QString::fromStdString(error);
        QMetaObject::invokeMethod(this, [this, path, message, cancelled] { report(path, message, cancelled); },
                                  Qt::QueuedConnection);
    });
    thread_->start();
}

void GifExport::report(const QString& path, const QString& error, bool cancelled) {
    if (thread_ == nullptr) return;
    // The report is queued from inside the thread's function, so the thread may still be running,
    // and a running QThread must not be deleted.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished(path, error, cancelled);
}

void GifExport::waitForFinished() {
    if (thread_ == nullptr) return;
    thread_->wait();
    // The thread's last act was to queue its report; deliver it now.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (thread_ != nullptr) {
        delete thread_;
        thread_ = nullptr;
    }
}

}  // namespace kovarex
