#include "classroom_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>

#include "about_box.h"
#include "desktop/window/main_window.h"
#include "desktop/window/playback.h"
#include "desktop/window/zoom.h"

namespace kovarex {

namespace {

using Tool = ClassroomMenu::Tool;

struct ToolDef {
    Tool tool;
    const char* text;
    const char* shortcuts;  // as QKeySequence::listFromString reads them
};

constexpr std::array<ToolDef, static_cast<size_t>(Tool::Count)> kTools{{
    // tool              text                                       shortcuts
    {Tool::Pause,       "Pozastavit",                              "P"},
    {Tool::Step,        "Krok",                                    "N"},
    {Tool::ZoomIn,      "Zvětšit",                                 "Ctrl++; Ctrl+="},
    {Tool::ZoomOut,     "Zmenšit",                                 "Ctrl+-"},
    {Tool::Zoom1,       "1×",                                      "Ctrl+0"},
    {Tool::Zoom2,       "2×",                                      ""},
    {Tool::Zoom3,       "3×",                                      ""},
    {Tool::FullScreen,  "Celá obrazovka",                          "F11"},
    {Tool::SavePicture, "Uložit obrázek…",                         "Ctrl+S"},
    {Tool::CopyPicture, "Kopírovat obrázek",                       "Ctrl+C"},
    {Tool::SaveGif,     "Uložit posledních 10 s jako GIF…",        "Ctrl+G"},
    {Tool::About,       "O programu",                              "F1"},
}};

const char* const kContinueText = "Pokračovat";

const ToolDef& toolDef(Tool tool) {
    for (const ToolDef& def : kTools)
        if (def.tool == tool) return def;
    return kTools.front();
}

QString folderFor(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

void warn(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kovarex"), text, QMessageBox::Close, parent);
    box->button(QMessageBox::Close)->setText(QStringLiteral("Zavřít"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// A file dialog for saving that does not hold up the window.
QFileDialog* saveDialog(QWidget* parent, const QString& title, const QString& file, const QString& filter,
                        const QString& suffix) {
    auto* dialog = new QFileDialog(parent, title, folderFor(QStandardPaths::PicturesLocation) + '/' + file, filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    return dialog;
}

}  // namespace

ClassroomMenu::ClassroomMenu(MainWindow& window) : QObject(&window), window_(window), live_(window) {
    createActions();
    createMenu();
    // START is announced before the window has handled the rest of its click,
    // so the history starts anew once the picture has caught up with it.
    connect(&window_, &MainWindow::animationStarted, this, [this] { restartHistory_ = true; });
    connect(&window_, &MainWindow::eventHandled, this, &ClassroomMenu::afterEvent);
    connect(&window_, &MainWindow::ticked, this, &ClassroomMenu::record);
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
        auto* action = new QAction(QString::fromUtf8(def.text), this);
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(def.shortcuts)));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, tool = def.tool] { trigger(tool); });
        actions_[static_cast<size_t>(def.tool)] = action;
        // Shortcuts work whether or not the menu is open.
        window_.addAction(action);
    }
    action(Tool::FullScreen)->setCheckable(true);
    zooms_ = new QActionGroup(this);
    for (Tool t : {Tool::Zoom1, Tool::Zoom2, Tool::Zoom3}) {
        action(t)->setCheckable(true);
        zooms_->addAction(action(t));
    }
    speeds_ = new QActionGroup(this);
    for (const Playback::Speed& speed : Playback::kSpeeds) {
        auto* a = new QAction(QString::fromUtf8(speed.name), this);
        a->setCheckable(true);
        a->setData(speed.slowdown);
        connect(a, &QAction::triggered, this, [this, slowdown = speed.slowdown] {
            window_.setSlowdown(slowdown);
            refresh();
        });
        speeds_->addAction(a);
    }
}

void ClassroomMenu::createMenu() {
    menu_ = new QMenu(&window_);
    menu_->addAction(action(Tool::Pause));
    menu_->addAction(action(Tool::Step));
    QMenu* speed = menu_->addMenu(QStringLiteral("Rychlost"));
    speed->addActions(speeds_->actions());
    menu_->addSeparator();
    QMenu* zoom = menu_->addMenu(QStringLiteral("Zvětšení"));
    zoom->addAction(action(Tool::ZoomIn));
    zoom->addAction(action(Tool::ZoomOut));
    zoom->addSeparator();
    zoom->addActions(zooms_->actions());
    menu_->addAction(action(Tool::FullScreen));
    menu_->addSeparator();
    menu_->addAction(action(Tool::SavePicture));
    menu_->addAction(action(Tool::CopyPicture));
    menu_->addAction(action(Tool::SaveGif));
    menu_->addSeparator();
    menu_->addAction(action(Tool::About));
    connect(menu_, &QMenu::aboutToShow, this, &ClassroomMenu::refresh);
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
        case Tool::ZoomIn: window_.setZoom(window_.zoom() + 1); break;
        case Tool::ZoomOut: window_.setZoom(window_.zoom() - 1); break;
        case Tool::Zoom1: window_.setZoom(1); break;
        case Tool::Zoom2: window_.setZoom(2); break;
        case Tool::Zoom3: window_.setZoom(3); break;
        case Tool::FullScreen: window_.setFullScreenFit(!window_.isFullScreenFit()); break;
        case Tool::SavePicture: askForPicturePath(); break;
        case Tool::CopyPicture: copyPicture(); break;
        case Tool::SaveGif: askForGifPath(); break;
        case Tool::About: showAboutBox(&window_); break;
        case Tool::Count: break;
    }
    refresh();
}

ClassroomMenu::Inputs ClassroomMenu::inputs() const {
    return {window_.playback().held(), window_.form().Timer1.Enabled, window_.zoom(), window_.isFullScreenFit(),
            gifExport_.running(), window_.playback().slowdown()};
}

// Events come ten times a second and almost none of them touches what the
// menu shows; nor does an open menu show anything else.
void ClassroomMenu::refreshIfChanged() {
    if (inputs() != shown_) refresh();
}

void ClassroomMenu::refresh() {
    shown_ = inputs();
    const bool held = window_.playback().held();
    action(Tool::Pause)->setText(QString::fromUtf8(held ? kContinueText : toolDef(Tool::Pause).text));
    action(Tool::Step)->setEnabled(held && window_.form().Timer1.Enabled);
    action(Tool::ZoomIn)->setEnabled(window_.zoom() < kMaxZoom);
    action(Tool::ZoomOut)->setEnabled(window_.zoom() > kMinZoom);
    const std::array zoomTools{Tool::Zoom1, Tool::Zoom2, Tool::Zoom3};
    action(zoomTools[static_cast<size_t>(window_.zoom() - 1)])->setChecked(true);
    action(Tool::FullScreen)->setChecked(window_.isFullScreenFit());
    action(Tool::SaveGif)->setEnabled(!gifExport_.running());
    if (QAction* speed = speedAction(window_.playback().slowdown())) speed->setChecked(true);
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
    QGuiApplication::clipboard()->setImage(window_.grabScene(window_.zoom()));
}

void ClassroomMenu::askForPicturePath() {
    // The picture of the moment the teacher asked for, not of when the dialog closes.
    const QImage picture = window_.grabScene(window_.zoom());
    QFileDialog* dialog = saveDialog(&window_, QStringLiteral("Uložit obrázek"), QStringLiteral("kovarex.png"),
                                     QStringLiteral("Obrázky PNG (*.png)"), QStringLiteral("png"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, picture](const QString& path) {
        if (!picture.save(path, "PNG")) warn(&window_, QStringLiteral("Obrázek se nepodařilo uložit do %1.").arg(path));
    });
    dialog->open();
}

void ClassroomMenu::askForGifPath() {
    if (history_.frameCount() == 0) {
        warn(&window_, QStringLiteral("Animace ještě neběžela: zatím není co uložit. Spusťte ji tlačítkem START."));
        return;
    }
    const history::FrameHistory::Recording recording = history_.recording();
    QFileDialog* dialog = saveDialog(&window_, QStringLiteral("Uložit posledních 10 s jako GIF"),
                                     QStringLiteral("kovarex.gif"), QStringLiteral("Animace GIF (*.gif)"),
                                     QStringLiteral("gif"));
    connect(dialog, &QFileDialog::fileSelected, this, [this, recording](const QString& path) {
        if (gifExport_.running()) {
            warn(&window_, QStringLiteral("Ještě se ukládá předchozí GIF."));
            return;
        }
        auto* progress = new QProgressDialog(QStringLiteral("Ukládám GIF…"), QStringLiteral("Zrušit"), 0,
                                             static_cast<int>(recording.frameCount()) + 1, &window_);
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
    if (!cancelled && !error.isEmpty()) warn(&window_, QStringLiteral("GIF se nepodařilo uložit do %1: %2").arg(path, error));
}

}  // namespace kovarex
