#pragma once

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace kovarex::e2e {

// Runs one script through kovarex-scenario and keeps what it printed: one JSON
// object per dump, and the screenshots in a temporary folder.
struct ScenarioRun {
    int exitCode = -1;
    std::vector<QJsonObject> dumps;
    QString errors;
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    QImage shot(const QString& name) const { return QImage(path(name)).convertToFormat(QImage::Format_RGB888); }
};

// Placeholders "@name" in the script stand for files in the run's folder.
inline void runScenario(ScenarioRun& run, QString script) {
    script.replace("@", run.dir.path() + "/");
    QProcess p;
    p.start(KOVAREX_SCENARIO, {});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(240000);
    run.exitCode = p.exitCode();
    run.errors = QString::fromUtf8(p.readAllStandardError());
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) run.dumps.push_back(QJsonDocument::fromJson(line).object());
}

inline std::string rgb(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
}

inline bool visible(const QJsonObject& dump, const char* element) {
    return dump[element].toObject()["Visible"].toBool();
}

// The Y of point i (1 to 144) of a dumped trace.
inline int traceY(const QJsonObject& dump, const char* trace, int i) {
    return dump[trace].toArray()[i - 1].toArray()[1].toInt();
}

}  // namespace kovarex::e2e
