#include "classroom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>

#include "about_box.h"
#include "desktop/window/language.h"
#include "desktop/window/main_window.h"
#include "desktop/window/qt_conversions.h"
#include "remembered_language.h"
#include "settings.h"
#include "saving/file_name.h"
#include "texts/marker.h"
#include "texts/translation.h"
#include "session/worksheet.h"
#include "worksheet_pdf.h"

namespace kovarex {

namespace {

using Tool = ClassroomMenu::Tool;
using session::kMenu;
using session::kTools;
using session::Row;
using session::Shells;
using session::ToolDef;
using texts::N_;

// The keys as QKeySequence::listFromString reads them.
QList<QKeySequence> shortcutsOf(const ToolDef& def) {
    return QKeySequence::listFromString(QString::fromLatin1(def.keys.data(), static_cast<qsizetype>(def.keys.size())));
}

// Where the last picture or GIF went, for the next save and the next start,
// beside the language chosen.
const char* const kSaveFolderKey = "saving/folder";

// The folder a save dialog opens in: where the last save went while it is
// there, otherwise the user's pictures, otherwise home.
QString saveFolder() {
    const QString last = programSetting(QString::fromLatin1(kSaveFolderKey)).toString();
    if (!last.isEmpty() && QDir(last).exists()) return last;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

bool rememberSaveFolder(const QString& path) {
    return keepProgramSetting(QString::fromLatin1(kSaveFolderKey), QFileInfo(path).absolutePath());
}

QString proposedName(const session::Session& session, std::string_view extension) {
    const QDateTime now = QDateTime::currentDateTime();
    const WallClock clock{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                          now.time().minute()};
    return toQString(session.proposedFileName(clock, extension));
}

QString cannotWrite(const QString& path, const QString& reason) {
    return toQString(texts::arg(texts::tr(texts::N_("Nelze zapsat %1: %2")), {path.toStdString(), reason.toStdString()}));
}

// Writes `bytes` at `path`; returns why it could not, empty when it did. The
// file takes the path's name only once it is whole: a failed save leaves the
// old file as it was. A device or a pipe has no old file to keep and is
// written directly.
QString saveWhole(const QByteArray& bytes, const QString& path) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile device(path);
        if (device.open(QIODevice::WriteOnly) && device.write(bytes) == bytes.size() && device.flush()) return {};
        return device.errorString();
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return {};
    return file.errorString();
}

// Writes `picture` as a PNG at `path`; returns why it could not, empty when it
// did. The picture is encoded in memory first, so that a disk that fails stops
// nothing halfway in the encoder, and it takes the path's name only once it is
// whole: a failed save leaves the old file as it was. A device or a pipe has no
// old file to keep and is written directly.
QString savePng(const QImage& picture, const QString& path) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "png");
    if (!encoder.write(picture)) return encoder.errorString();
    return saveWhole(png, path);
}

// `text` gives the warning in the current language, again when it changes.
void warn(QWidget* parent, std::function<QString()> text) {
    // The text comes as a function because a finished string could not follow a change of language
    // while the box is open. The box lives on the heap and deletes itself, as open returns at
    // once.
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kovarex"), QString(), QMessageBox::Close, parent);
    followLanguage(*box, [box, text = std::move(text)] {
        box->setText(text());
        box->button(QMessageBox::Close)->setText(toQString(texts::tr("Zavřít")));
    });
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// A file dialog for saving that does not hold up the window. Its title and
// filter are given in Czech; Qt's own words come from Qt's translations.
QFileDialog* saveDialog(QWidget* parent, const char* title, const QString& file, const char* filter,
                        const QString& suffix) {
    // Returned unopened, so that the caller can connect fileSelected before calling open. The
    // dialog keeps the title and filter as bare pointers for later translations, so they must
    // outlive it, as string literals do.
    auto* dialog = new QFileDialog(parent, QString(), QDir(saveFolder()).filePath(file));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Completes a name typed without an extension: with the suffix png, "lesson" becomes
    // "lesson.png".
    dialog->setDefaultSuffix(suffix);
    followLanguage(*dialog, [dialog, title, filter] {
        dialog->setWindowTitle(toQString(texts::tr(title)));
        dialog->setNameFilter(toQString(texts::tr(filter)));
    });
    return dialog;
}

}  // namespace

ClassroomMenu::ClassroomMenu(MainWindow& window) : QObject(&window), window_(window), pictures_(window), live_(window, pictures_) {
    createActions();
    createMenu();
    followLanguage(*menu_, [this] { retranslate(); });
    connect(&window_, &MainWindow::eventHandled, this, &ClassroomMenu::afterEvent);
    connect(&window_, &MainWindow::toolsChanged, this, &ClassroomMenu::refresh);
    connect(&window_, &MainWindow::toolRequested, this, &ClassroomMenu::carryOut);
    connect(&window_, &MainWindow::menuRequested, this, &ClassroomMenu::popup);
    connect(&gifExport_, &GifExport::finished, this, &ClassroomMenu::gifFinished);
    refresh();
}

ClassroomMenu::~ClassroomMenu() {
    // An export may still be running when the menu goes away. Cancelling first shortens the wait,
    // and the wait makes sure the work has ended before the members are destroyed.
    gifExport_.cancel();
    gifExport_.waitForFinished();
}

void ClassroomMenu::createActions() {
    for (const ToolDef& def : kTools) {
        auto* action = new QAction(this);
        action->setShortcuts(shortcutsOf(def));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(def.checkable);
        connect(action, &QAction::triggered, this, [this, tool = def.tool] { window_.choose(tool); });
        actions_[static_cast<size_t>(def.tool)] = action;
        // Shortcuts work whether or not the menu is open; a tool the window
        // does not offer has none.
        if (def.shells != Shells::PageOnly) window_.addAction(action);
    }
    // Esc leaves full screen, as it leaves a slide show or a browser's full
    // screen; in a window it does nothing.
    auto* leaveFullScreen = new QAction(this);
    leaveFullScreen->setShortcut(Qt::Key_Escape);
    leaveFullScreen->setShortcutContext(Qt::WindowShortcut);
    connect(leaveFullScreen, &QAction::triggered, this, [this] {
        if (window_.isFullScreenFit()) window_.choose(Tool::FullScreen);
    });
    window_.addAction(leaveFullScreen);
    zooms_ = new QActionGroup(this);
    for (Tool t : session::kWholeZoomTools) zooms_->addAction(action(t));
    zooms_->addAction(action(Tool::ZoomFit));
    // One mode runs: choosing the one that runs again keeps it checked.
    modes_ = new QActionGroup(this);
    for (const session::ControlDef& control : session::kControls)
        if (session::toolDef(control.tool).checkable) modes_->addAction(action(control.tool));
    speeds_ = new QActionGroup(this);
    for (const session::Pace::Speed& speed : session::Pace::kSpeeds) {
        auto* a = new QAction(this);
        a->setCheckable(true);
        a->setData(speed.slowdown);
        connect(a, &QAction::triggered, this, [this, slowdown = speed.slowdown] { window_.setSlowdown(slowdown); });
        speeds_->addAction(a);
    }
    languages_ = new QActionGroup(this);
    for (const texts::Language& language : texts::languages()) {
        // Each in its own name, whatever the language shown: a user lost in a
        // foreign one still finds theirs.
        auto* a = new QAction(toQString(texts::ownName(language)), this);
        a->setCheckable(true);
        a->setData(toQString(language.code));
        connect(a, &QAction::triggered, this, [this, &language] {
            const bool kept = rememberLanguage(language);
            showLanguage(language);
            if (!kept) choiceNotKept();
        });
        languages_->addAction(a);
    }
}

void ClassroomMenu::choiceNotKept() {
    // Once a run: the next choice would only hear it again.
    if (std::exchange(toldChoiceNotKept_, true)) return;
    warn(&window_, [] {
        // TRANSLATORS: %1 is the settings file's path.
        return toQString(texts::arg(texts::tr(N_("Tuto volbu si program do příštího spuštění nezapamatuje: soubor "
                                                  "nastavení %1 nelze zapsat.")),
                                    {settingsFile().toStdString()}));
    });
}

void ClassroomMenu::retranslate() {
    // The window's captions have changed, and no event tells the kept picture.
    live_.retakeAtNextUpdate();
    for (QAction* a : speeds_->actions())
        for (const session::Pace::Speed& speed : session::Pace::kSpeeds)
            if (a->data().toInt() == speed.slowdown) a->setText(toQString(texts::tr(speed.name)));
    for (const auto& [submenu, title] : groups_) submenu->setTitle(toQString(texts::tr(title)));
    refresh();
}

// The window's menu, laid out by the session's rows: a group is a submenu.
void ClassroomMenu::createMenu() {
    menu_ = new QMenu(&window_);
    QMenu* into = menu_;
    for (const session::MenuRow& row : kMenu) {
        switch (row.row) {
            case Row::ToolEntry:
                if (session::toolDef(row.tool).shells != Shells::PageOnly) into->addAction(action(row.tool));
                break;
            case Row::Separator:
                // A separator ends a group of the top level only; inside a
                // submenu it divides its entries.
                into->addSeparator();
                break;
            case Row::GroupStart:
                into = menu_->addMenu(QString());
                groups_.emplace_back(into, row.title);
                break;
            case Row::GroupEnd: into = menu_; break;
            case Row::Speeds: into->addActions(speeds_->actions()); break;
            case Row::Languages: into->addActions(languages_->actions()); break;
            case Row::NarrowEntry: break;
        }
    }
    connect(menu_, &QMenu::aboutToShow, this, &ClassroomMenu::refresh);
}

// Finds the action by the language code stored as its data. Null means that no action carries the
// code, and refresh then leaves the ticks as they are.
QAction* ClassroomMenu::languageAction(const texts::Language& language) const {
    for (QAction* a : languages_->actions())
        if (a->data().toString() == toQString(language.code)) return a;
    return nullptr;
}

QAction* ClassroomMenu::speedAction(int slowdown) const {
    for (QAction* a : speeds_->actions())
        if (a->data().toInt() == slowdown) return a;
    return nullptr;
}

void ClassroomMenu::popup(const QPoint& globalPos) {
    refresh();
    // Unlike exec, popup returns at once, so the animation is not held up while the menu is open.
    menu_->popup(globalPos);
}

// The tools the session leaves to the window: dialogs, files, the clipboard.
void ClassroomMenu::carryOut(Tool tool) {
    switch (tool) {
        case Tool::SavePicture: askForPicturePath(); break;
        case Tool::CopyPicture: copyPicture(); break;
        case Tool::SaveGif: askForGifPath(); break;
        case Tool::About: showAboutBox(&window_); break;
        case Tool::SaveNetlist: askForNetlistPath(); break;
        case Tool::OpenTasks: askForTasksFile(); break;
        case Tool::PrintWorksheet: askForWorksheetPath(); break;
        case Tool::SaveTasksSummary: askForSummaryPath(); break;
        default: break;
    }
}

// Shows the session's state of every entry.
void ClassroomMenu::refresh() {
    const session::Session& s = window_.session();
    for (const ToolDef& def : kTools) {
        const session::ToolState& state = s.tool(def.tool);
        QAction* a = action(def.tool);
        a->setText(toQString(texts::tr(state.text)));
        a->setEnabled(state.enabled);
        if (def.checkable) a->setChecked(state.checked);
    }
    if (QAction* speed = speedAction(s.pace().slowdown())) speed->setChecked(true);
    if (QAction* language = languageAction(texts::currentLanguage())) language->setChecked(true);
}

// The frames are kept at the zoom they were shown at, so that the GIF is the
// picture of that zoom; a change of zoom starts the history anew (the picture
// changes size).
void ClassroomMenu::afterEvent(const session::ChangeRecord& record) {
    live_.update();
    session::Recorder& recorder = window_.recorder();
    switch (recorder.due()) {
        case session::Recorder::Due::Restart:
            live_.takeChangedAreas();
            recorder.restart(live_.picture());
            break;
        case session::Recorder::Due::Frame: {
            const std::vector<Rect> changed = live_.takeChangedAreas();
            recorder.add(live_.picture(), changed);
            break;
        }
        case session::Recorder::Due::Nothing: break;
    }
    if (record.has(session::Topic::Tools)) refresh();
}

void ClassroomMenu::copyPicture() {
    QGuiApplication::clipboard()->setImage(pictures_.grabScene(window_.pictureScale()));
}

void ClassroomMenu::askForPicturePath() {
    // The picture of the moment the teacher asked for, not of when the dialog closes.
    const QImage picture = pictures_.grabScene(window_.pictureScale());
    QFileDialog* dialog = saveDialog(&window_, N_("Uložit obrázek"), proposedName(window_.session(), "png"),
                                     N_("Obrázky PNG (*.png)"), QStringLiteral("png"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, picture](const QString& path) {
        if (!rememberSaveFolder(path)) choiceNotKept();
        const QString reason = savePng(picture, path);
        if (!reason.isEmpty()) warn(&window_, [path, reason] { return cannotWrite(path, reason); });
    });
    dialog->open();
}

void ClassroomMenu::askForGifPath() {
    if (history().frameCount() == 0) {
        warn(&window_, [] {
            return toQString(texts::tr("Animace ještě neběžela: zatím není co uložit. Spusťte ji tlačítkem START."));
        });
        return;
    }
    const history::FrameHistory::Recording recording = history().recording();
    QFileDialog* dialog = saveDialog(&window_, N_("Uložit posledních 10 s jako GIF"), proposedName(window_.session(), "gif"),
                                     N_("Animace GIF (*.gif)"), QStringLiteral("gif"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, recording](const QString& path) {
        if (!rememberSaveFolder(path)) choiceNotKept();
        if (gifExport_.running()) {
            warn(&window_, [] { return toQString(texts::tr("Ještě se ukládá předchozí GIF.")); });
            return;
        }
        auto* progress = new QProgressDialog(QString(), QString(), 0, static_cast<int>(recording.frameCount()) + 1,
                                             &window_);
        followLanguage(*progress, [progress] {
            progress->setLabelText(toQString(texts::tr("Ukládám GIF…")));
            progress->setCancelButtonText(toQString(texts::tr("Zrušit")));
        });
        progress->setWindowTitle(QStringLiteral("Kovarex"));
        progress->setWindowModality(Qt::NonModal);
        progress->setMinimumDuration(500);
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        connect(&gifExport_, &GifExport::progress, progress, &QProgressDialog::setValue);
        connect(&gifExport_, &GifExport::finished, progress, &QObject::deleteLater);
        connect(progress, &QProgressDialog::canceled, &gifExport_, &GifExport::cancel);
        gifExport_.start(path, recording);
        window_.setGifRunning(true);
    });
    dialog->open();
}

// The deck of the moment the teacher asked for: the mode shown, the model's
// values now.
void ClassroomMenu::askForNetlistPath() {
    const QByteArray deck = QByteArray::fromStdString(window_.session().circuitNetlist());
    QFileDialog* dialog = saveDialog(&window_, N_("Uložit jako SPICE netlist"), proposedName(window_.session(), "cir"),
                                     N_("Netlisty SPICE (*.cir)"), QStringLiteral("cir"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, deck](const QString& path) {
        if (!rememberSaveFolder(path)) choiceNotKept();
        const QString reason = saveWhole(deck, path);
        if (!reason.isEmpty()) warn(&window_, [path, reason] { return cannotWrite(path, reason); });
    });
    dialog->open();
}

void ClassroomMenu::askForTasksFile() {
    auto* dialog = new QFileDialog(&window_, QString(), saveFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    followLanguage(*dialog, [dialog] {
        dialog->setWindowTitle(toQString(texts::tr(N_("Otevřít úlohy"))));
        dialog->setNameFilter(toQString(texts::tr(N_("Úlohy (*.txt)"))));
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (const std::optional<std::string> why = window_.openTasksFile(path)) {
            const QString text = toQString(*why);
            warn(&window_, [text] { return text; });
        }
    });
    dialog->open();
}

void ClassroomMenu::askForWorksheetPath() {
    const tasks::Runner* runner = window_.session().tasks();
    if (runner == nullptr) return;
    const tasks::TaskSet set = runner->set();
    QFileDialog* dialog = saveDialog(&window_, N_("Vytisknout pracovní list"), proposedName(window_.session(), "pdf"),
                                     N_("Dokumenty PDF (*.pdf)"), QStringLiteral("pdf"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, set](const QString& path) {
        if (!rememberSaveFolder(path)) choiceNotKept();
        const QString reason = saveWhole(worksheetPdf(set), path);
        if (!reason.isEmpty()) warn(&window_, [path, reason] { return cannotWrite(path, reason); });
    });
    dialog->open();
}

void ClassroomMenu::askForSummaryPath() {
    const tasks::Runner* runner = window_.session().tasks();
    if (runner == nullptr) return;
    const QByteArray text = QByteArray::fromStdString(session::summaryText(*runner));
    QFileDialog* dialog = saveDialog(&window_, N_("Uložit shrnutí úloh"), proposedName(window_.session(), "txt"),
                                     N_("Úlohy (*.txt)"), QStringLiteral("txt"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, text](const QString& path) {
        if (!rememberSaveFolder(path)) choiceNotKept();
        const QString reason = saveWhole(text, path);
        if (!reason.isEmpty()) warn(&window_, [path, reason] { return cannotWrite(path, reason); });
    });
    dialog->open();
}

void ClassroomMenu::gifFinished(const QString& path, const QString& error, bool cancelled) {
    window_.setGifRunning(false);
    if (cancelled || error.isEmpty()) return;
    warn(&window_, [path, error] {
        return toQString(texts::arg(texts::tr("GIF se nepodařilo uložit do %1: %2"), {path.toStdString(), error.toStdString()}));
    });
}

}  // namespace kovarex
