#include "classroom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

#include "about_box.h"
#include "desktop/window/language.h"
#include "desktop/window/main_window.h"
#include "playback/playback.h"
#include "desktop/window/qt_conversions.h"
#include "desktop/window/zoom.h"
#include "remembered_language.h"
#include "settings.h"
#include "saving/file_name.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

using Tool = ClassroomMenu::Tool;
using texts::N_;

struct ToolDef {
    Tool tool;
    const char* text;  // in Czech
    const char* shortcuts;  // as QKeySequence::listFromString reads them
};

constexpr std::array<ToolDef, static_cast<size_t>(Tool::Count)> kTools{{
    // tool              text                                       shortcuts
    {Tool::Pause,       N_("Pozastavit"),                          "P"},
    {Tool::Step,        N_("Krok"),                                "N"},
    {Tool::ZoomIn,      N_("Zvětšit"),                             "Ctrl++; Ctrl+="},
    {Tool::ZoomOut,     N_("Zmenšit"),                             "Ctrl+-"},
    {Tool::Zoom1,       "1×",                                      "Ctrl+0"},
    {Tool::Zoom2,       "2×",                                      ""},
    {Tool::Zoom3,       "3×",                                      ""},
    {Tool::ZoomFit,     N_("Přizpůsobit oknu"),                    ""},
    {Tool::FullScreen,  N_("Celá obrazovka"),                      "F11"},
    {Tool::Explanation, N_("Vysvětlení"),                          "F2"},
    {Tool::SavePicture, N_("Uložit obrázek…"),                     "Ctrl+S"},
    {Tool::CopyPicture, N_("Kopírovat obrázek"),                   "Ctrl+C"},
    {Tool::SaveGif,     N_("Uložit posledních 10 s jako GIF…"),    "Ctrl+G"},
    {Tool::About,       N_("O programu"),                          "F1"},
}};

const char* const kContinueText = N_("Pokračovat");

const ToolDef& toolDef(Tool tool) {
    for (const ToolDef& def : kTools)
        if (def.tool == tool) return def;
    return kTools.front();
}

// Where the last picture or GIF went, for the next save and the next start,
// beside the language chosen.
const char* const kSaveFolderKey = "saving/folder";

// The folder a save dialog opens in: where the last save went while it is
// there, otherwise the user's pictures, otherwise home.
QString saveFolder() {
    const QString last = programSettings().value(QString::fromLatin1(kSaveFolderKey)).toString();
    if (!last.isEmpty() && QDir(last).exists()) return last;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

void rememberSaveFolder(const QString& path) {
    programSettings().setValue(QString::fromLatin1(kSaveFolderKey), QFileInfo(path).absolutePath());
}

QString proposedName(const Form& form, std::string_view extension) {
    const QDateTime now = QDateTime::currentDateTime();
    const WallClock clock{now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                          now.time().minute()};
    return toQString(proposedFileName(form, clock, extension));
}

QString cannotWrite(const QString& path, const QString& reason) {
    return toQString(texts::arg(texts::tr(texts::N_("Nelze zapsat %1: %2")), {path.toStdString(), reason.toStdString()}));
}

// `text` gives the warning in the current language, again when it changes.
void warn(QWidget* parent, std::function<QString()> text) {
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
    auto* dialog = new QFileDialog(parent, QString(), QDir(saveFolder()).filePath(file));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    followLanguage(*dialog, [dialog, title, filter] {
        dialog->setWindowTitle(toQString(texts::tr(title)));
        dialog->setNameFilter(toQString(texts::tr(filter)));
    });
    return dialog;
}

}  // namespace

ClassroomMenu::ClassroomMenu(MainWindow& window) : QObject(&window), window_(window), live_(window) {
    createActions();
    createMenu();
    followLanguage(*menu_, [this] { retranslate(); });
    // START is announced before the window has handled the rest of its click,
    // so the history starts anew once the picture has caught up with it.
    connect(&window_, &MainWindow::animationStarted, this, [this] { restartHistory_ = true; });
    connect(&window_, &MainWindow::eventHandled, this, &ClassroomMenu::afterEvent);
    connect(&window_, &MainWindow::ticked, this, &ClassroomMenu::record);
    connect(&window_, &MainWindow::zoomShown, this, &ClassroomMenu::refresh);
    connect(&window_, &MainWindow::menuRequested, this, &ClassroomMenu::popup);
    connect(&gifExport_, &GifExport::finished, this, &ClassroomMenu::gifFinished);
    refresh();
}

ClassroomMenu::~ClassroomMenu() {
    gifExport_.cancel();
    gifExport_.waitForFinished();
}

void ClassroomMenu::createActions() {
    for (const ToolDef& def : kTools) {
        auto* action = new QAction(this);
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(def.shortcuts)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, tool = def.tool] { trigger(tool); });
        actions_[static_cast<size_t>(def.tool)] = action;
        // Shortcuts work whether or not the menu is open.
        window_.addAction(action);
    }
    // Esc leaves full screen, as it leaves a slide show or a browser's full
    // screen; in a window it does nothing.
    auto* leaveFullScreen = new QAction(this);
    leaveFullScreen->setShortcut(Qt::Key_Escape);
    leaveFullScreen->setShortcutContext(Qt::WindowShortcut);
    connect(leaveFullScreen, &QAction::triggered, this, [this] {
        if (window_.isFullScreenFit()) trigger(Tool::FullScreen);
    });
    window_.addAction(leaveFullScreen);
    action(Tool::FullScreen)->setCheckable(true);
    action(Tool::Explanation)->setCheckable(true);
    zooms_ = new QActionGroup(this);
    for (Tool t : {Tool::ZoomFit, Tool::Zoom1, Tool::Zoom2, Tool::Zoom3}) {
        action(t)->setCheckable(true);
        zooms_->addAction(action(t));
    }
    speeds_ = new QActionGroup(this);
    for (const Playback::Speed& speed : Playback::kSpeeds) {
        auto* a = new QAction(this);
        a->setCheckable(true);
        a->setData(speed.slowdown);
        connect(a, &QAction::triggered, this, [this, slowdown = speed.slowdown] {
            window_.setSlowdown(slowdown);
            refresh();
        });
        speeds_->addAction(a);
    }
    languages_ = new QActionGroup(this);
    for (const texts::Language& language : texts::languages()) {
        // Each in its own name, whatever the language shown: a user lost in a
        // foreign one still finds theirs.
        auto* a = new QAction(toQString(texts::ownName(language)), this);
        a->setCheckable(true);
        a->setData(toQString(language.code));
        connect(a, &QAction::triggered, this, [&language] {
            rememberLanguage(language);
            showLanguage(language);
        });
        languages_->addAction(a);
    }
}

void ClassroomMenu::retranslate() {
    // The window's captions have changed, and no event tells the kept picture.
    live_.retakeAtNextUpdate();
    for (const ToolDef& def : kTools) action(def.tool)->setText(toQString(texts::tr(def.text)));
    for (QAction* a : speeds_->actions())
        for (const Playback::Speed& speed : Playback::kSpeeds)
            if (a->data().toInt() == speed.slowdown) a->setText(toQString(texts::tr(speed.name)));
    speedMenu_->setTitle(toQString(texts::tr("Rychlost")));
    zoomMenu_->setTitle(toQString(texts::tr("Zvětšení")));
    languageMenu_->setTitle(toQString(texts::tr("Jazyk / Language")));
    refresh();
}

void ClassroomMenu::createMenu() {
    menu_ = new QMenu(&window_);
    menu_->addAction(action(Tool::Pause));
    menu_->addAction(action(Tool::Step));
    speedMenu_ = menu_->addMenu(QString());
    speedMenu_->addActions(speeds_->actions());
    menu_->addSeparator();
    zoomMenu_ = menu_->addMenu(QString());
    zoomMenu_->addAction(action(Tool::ZoomIn));
    zoomMenu_->addAction(action(Tool::ZoomOut));
    zoomMenu_->addSeparator();
    zoomMenu_->addActions(zooms_->actions());
    menu_->addAction(action(Tool::FullScreen));
    menu_->addAction(action(Tool::Explanation));
    menu_->addSeparator();
    menu_->addAction(action(Tool::SavePicture));
    menu_->addAction(action(Tool::CopyPicture));
    menu_->addAction(action(Tool::SaveGif));
    menu_->addSeparator();
    languageMenu_ = menu_->addMenu(QString());
    languageMenu_->addActions(languages_->actions());
    menu_->addAction(action(Tool::About));
    connect(menu_, &QMenu::aboutToShow, this, &ClassroomMenu::refresh);
}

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
    menu_->popup(globalPos);
}

void ClassroomMenu::trigger(Tool tool) {
    switch (tool) {
        case Tool::Pause: window_.setHeld(!window_.playback().held()); break;
        case Tool::Step: window_.step(); break;
        case Tool::ZoomIn: window_.zoomIn(); break;
        case Tool::ZoomOut: window_.zoomOut(); break;
        case Tool::Zoom1: window_.setZoom(1); break;
        case Tool::Zoom2: window_.setZoom(2); break;
        case Tool::Zoom3: window_.setZoom(3); break;
        case Tool::ZoomFit: window_.fitToWindow(); break;
        case Tool::FullScreen: window_.setFullScreenFit(!window_.isFullScreenFit()); break;
        case Tool::Explanation: window_.setExplanationShown(!window_.isExplanationShown()); break;
        case Tool::SavePicture: askForPicturePath(); break;
        case Tool::CopyPicture: copyPicture(); break;
        case Tool::SaveGif: askForGifPath(); break;
        case Tool::About: showAboutBox(&window_); break;
        case Tool::Count: break;
    }
    refresh();
}

ClassroomMenu::Inputs ClassroomMenu::inputs() const {
    return {window_.playback().held(),      window_.form().Timer1.Enabled, window_.shownZoom(),
            window_.fitsToWindow(),         window_.isFullScreenFit(),     window_.isExplanationShown(),
            gifExport_.running(),           window_.playback().slowdown(), &texts::currentLanguage()};
}

// Events come ten times a second and almost none of them touches what the
// menu shows; nor does an open menu show anything else.
void ClassroomMenu::refreshIfChanged() {
    if (inputs() != shown_) refresh();
}

void ClassroomMenu::refresh() {
    shown_ = inputs();
    const bool held = window_.playback().held();
    action(Tool::Pause)->setText(toQString(texts::tr(held ? kContinueText : toolDef(Tool::Pause).text)));
    action(Tool::Step)->setEnabled(held && window_.form().Timer1.Enabled);
    action(Tool::ZoomIn)->setEnabled(window_.canZoomIn());
    action(Tool::ZoomOut)->setEnabled(window_.canZoomOut());
    const std::array zoomTools{Tool::Zoom1, Tool::Zoom2, Tool::Zoom3};
    for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom)
        action(zoomTools[static_cast<size_t>(zoom - 1)])->setEnabled(window_.zoomFits(zoom));
    action(window_.fitsToWindow() ? Tool::ZoomFit : zoomTools[static_cast<size_t>(window_.zoom() - 1)])->setChecked(true);
    action(Tool::FullScreen)->setChecked(window_.isFullScreenFit());
    action(Tool::Explanation)->setText(toQString(texts::tr(toolDef(Tool::Explanation).text)));
    action(Tool::Explanation)->setChecked(window_.isExplanationShown());
    action(Tool::SaveGif)->setEnabled(!gifExport_.running());
    if (QAction* speed = speedAction(window_.playback().slowdown())) speed->setChecked(true);
    if (QAction* language = languageAction(texts::currentLanguage())) language->setChecked(true);
}

void ClassroomMenu::afterEvent() {
    live_.update();
    if (restartHistory_) {
        restartHistory_ = false;
        history_.clear();
        live_.takeChangedAreas();
        history_.add(live_.picture(), {});
    }
    refreshIfChanged();
}

// The frames are kept at the zoom they were shown at, so that the GIF is the
// picture of that zoom; a change of zoom starts the history anew (the picture
// changes size).
void ClassroomMenu::record() {
    const std::vector<Rect> changed = live_.takeChangedAreas();
    history_.add(live_.picture(), changed);
}

void ClassroomMenu::copyPicture() const {
    QGuiApplication::clipboard()->setImage(window_.grabScene(window_.pictureScale()));
}

void ClassroomMenu::askForPicturePath() {
    // The picture of the moment the teacher asked for, not of when the dialog closes.
    const QImage picture = window_.grabScene(window_.pictureScale());
    QFileDialog* dialog = saveDialog(&window_, N_("Uložit obrázek"), proposedName(window_.form(), "png"),
                                     N_("Obrázky PNG (*.png)"), QStringLiteral("png"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, picture](const QString& path) {
        rememberSaveFolder(path);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG")) return;
        warn(&window_, [path, reason = file.errorString()] { return cannotWrite(path, reason); });
    });
    dialog->open();
}

void ClassroomMenu::askForGifPath() {
    if (history_.frameCount() == 0) {
        warn(&window_, [] {
            return toQString(texts::tr("Animace ještě neběžela: zatím není co uložit. Spusťte ji tlačítkem START."));
        });
        return;
    }
    const history::FrameHistory::Recording recording = history_.recording();
    QFileDialog* dialog = saveDialog(&window_, N_("Uložit posledních 10 s jako GIF"), proposedName(window_.form(), "gif"),
                                     N_("Animace GIF (*.gif)"), QStringLiteral("gif"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, recording](const QString& path) {
        rememberSaveFolder(path);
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
        refresh();
    });
    dialog->open();
}

void ClassroomMenu::gifFinished(const QString& path, const QString& error, bool cancelled) {
    refresh();
    if (cancelled || error.isEmpty()) return;
    warn(&window_, [path, error] {
        return toQString(texts::arg(texts::tr("GIF se nepodařilo uložit do %1: %2"), {path.toStdString(), error.toStdString()}));
    });
}

}  // namespace kovarex
