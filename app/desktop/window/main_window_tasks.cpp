// The window's part of the guided tasks: the panel below the program, a
// teacher's file opened from a path or dropped on the window.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QVBoxLayout>

#include "main_window.h"
#include "qt_conversions.h"
#include "tasks/built_in.h"
#include "tasks/task_parser.h"
#include "tasks_panel.h"
#include "texts/translation.h"

namespace kovarex {

void MainWindow::createTasksPanel(QVBoxLayout& layout) {
    tasksPanel_ = new TasksPanel(session_, this);
    tasksPanel_->hide();
    layout.addWidget(tasksPanel_);
    connect(tasksPanel_, &TasksPanel::chosen, this, [this](int choice) { answerTask(choice); });
    connect(tasksPanel_, &TasksPanel::numberGiven, this, [this](double value) { answerTaskNumber(value); });
    connect(tasksPanel_, &TasksPanel::hintAsked, this, [this] { showTaskHint(); });
    connect(tasksPanel_, &TasksPanel::backAsked, this, [this] { backTask(); });
    connect(tasksPanel_, &TasksPanel::nextAsked, this, [this] { nextTask(); });
    connect(tasksPanel_, &TasksPanel::summaryAsked, this, [this] { choose(session::Tool::SaveTasksSummary); });
    setAcceptDrops(true);
}

void MainWindow::showTasks() {
    // The window grows by the panel as it does by the panel "Pokus".
    if (const bool shown = session_.tasks() != nullptr; shown == tasksPanel_->isHidden()) {
        if (shown) tasksPanel_->showTasks();
        const int height = shown ? tasksPanel_->sizeHint().height() : tasksGrowth_;
        tasksGrowth_ = height;
        // Held at the height the window grew by, whatever a step shows: the
        // scene above keeps its place, and a click lands where it did.
        if (shown) tasksPanel_->setFixedHeight(height);
        const QSize target = size() + QSize(0, shown ? height : -height);
        tasksPanel_->setVisible(shown);
        layout()->activate();
        publish(session_.setTasksHeight(height));
        if (!session_.zoom().fullScreen()) zoom_->askForSize(target);
    }
    tasksPanel_->showTasks();
}

std::optional<std::string> MainWindow::openTasksFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts::arg(texts::tr("Soubor „%1“ nejde otevřít."), {QFileInfo(path).fileName().toStdString()});
    // One byte past the limit is enough for the parser to refuse the file.
    const QByteArray bytes = file.read(static_cast<qint64>(tasks::kMaxFileBytes) + 1);
    tasks::ParseResult read = tasks::parseTaskSet(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    if (const tasks::ParseError* e = std::get_if<tasks::ParseError>(&read)) return e->message;
    openTasks(std::move(std::get<tasks::TaskSet>(read)));
    return std::nullopt;
}

std::optional<std::string> MainWindow::openLessonTasks(const session::Lesson& lesson) {
    if (lesson.tasks.empty() || tasks::builtInSet(lesson.tasks) != nullptr) return std::nullopt;
    return openTasksFile(QString::fromStdString(lesson.tasks));
}

namespace {

// The one local .txt among what is dragged, or nothing.
QString droppedTasksFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) return {};
    return url.toLocalFile();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedTasksFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = droppedTasksFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    if (const std::optional<std::string> why = openTasksFile(path))
        QMessageBox::warning(this, toQString(texts::tr("Úlohy")), toQString(*why));
}

}  // namespace kovarex
