#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

namespace kovarex::e2e {

// One run of kovarex-scenario, with what it printed: standard output as written
// and as one JSON object per dump, standard error, and a temporary folder for
// the files it writes.
struct ScenarioRun {
    int exitCode = -1;
    std::string output;
    std::vector<QJsonObject> dumps;
    QString errors;
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    QImage shot(const QString& name) const { return QImage(path(name)).convertToFormat(QImage::Format_RGB888); }
};

// What kovarex-scenario finds on its standard input.
enum class Input { Piped, Closed, Terminal };

// Runs kovarex-scenario with `arguments`, piping `script` in (Input::Piped) or
// giving it a closed standard input or a terminal instead; `inChild` runs in
// the child before the program starts (a limit, another standard output).
inline void runScenarioWith(ScenarioRun& run, const QStringList& arguments, Input input = Input::Piped,
                            const QByteArray& script = {}, std::function<void()> inChild = {}) {
    QProcess p;
    // The terminal lives as long as its master side stays open.
    int master = -1;
    int terminal = -1;
    if (input == Input::Terminal) {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    }
    p.setChildProcessModifier([input, terminal, inChild] {
        if (input == Input::Terminal) ::dup2(terminal, STDIN_FILENO);
        if (input == Input::Closed) ::close(STDIN_FILENO);
        if (inChild) inChild();
    });
    p.start(KOVAREX_SCENARIO, arguments);
    if (input == Input::Piped) p.write(script);
    p.closeWriteChannel();
    p.waitForFinished(240000);
    for (int fd : {terminal, master})
        if (fd >= 0) ::close(fd);
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.errors = QString::fromUtf8(p.readAllStandardError());
    run.output = p.readAllStandardOutput().toStdString();
    for (const QByteArray& line : QByteArray::fromStdString(run.output).split('\n'))
        if (!line.trimmed().isEmpty()) run.dumps.push_back(QJsonDocument::fromJson(line).object());
}

// Placeholders "@name" in the script stand for files in the run's folder.
inline QByteArray withPlaceholders(const ScenarioRun& run, QString script) {
    return script.replace("@", run.dir.path() + "/").toUtf8();
}

// Pipes the script in on standard input.
inline void runScenario(ScenarioRun& run, const QString& script) {
    runScenarioWith(run, {}, Input::Piped, withPlaceholders(run, script));
}

// Saves the script in the run's folder and names it on the command line.
inline void runScenarioFile(ScenarioRun& run, const QString& script) {
    QFile file(run.path("script.txt"));
    if (file.open(QIODevice::WriteOnly)) file.write(withPlaceholders(run, script));
    file.close();
    runScenarioWith(run, {file.fileName()}, Input::Closed);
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
