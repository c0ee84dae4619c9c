/*
 * Drives the save dialogs for pictures and GIFs and checks the folder and name they offer, the
 * file they leave and the warning they raise. A test opens a dialog through its menu action, emits
 * fileSelected itself in place of a user's choice, and closes the dialog with reject. A picture is
 * written before the test goes on, while a GIF is done only when GifExport::finished arrives, so
 * GIF tests wait for that signal before they look at the disk. The fixture points HOME and
 * XDG_CONFIG_HOME into a scratch folder, which keeps the user's own files out of it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "classroom_window.h"
#include "form1.h"
#include "support/bad_streams.h"

namespace kovarex::test {
namespace {

// The save dialogs with a home of their own and the settings in a scratch folder.
class SaveDialogs : public ClassroomWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        home = scratch.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(home));
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        // Both variables change before the base SetUp runs, so whatever it looks up there already
        // finds the scratch folder. The home is empty at first, without a Pictures folder, which
        // the first test relies on.
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("settings")).toUtf8());
        ClassroomWindow::SetUp();
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        // qgetenv gives an empty array for a variable that was not set, so empty means taking it
        // away again rather than setting it to nothing.
        if (savedConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    // The save dialog that `tool` opens, left open.
    static QFileDialog* openDialog(QWidget& parent, QAction* tool) {
        tool->trigger();
        // Dialogs closed earlier can still be children of the window, so the visible one is the
        // one just opened. Null when the action opened none.
        for (QFileDialog* dialog : parent.findChildren<QFileDialog*>())
            if (dialog->isVisible()) return dialog;
        return nullptr;
    }
    static QString folderOf(QFileDialog* dialog) { return dialog->directory().absolutePath(); }

    // Deleted with all its contents when the fixture is destroyed.
    QTemporaryDir scratch;
    QString home;
    QByteArray savedHome;
    QByteArray savedConfig;
};

TEST_F(SaveDialogs, StartInPicturesOrHomeRememberTheLastFolderAndOfferTheModesName) {
    QFileDialog* dialog = openDialog(window, action(Tool::SavePicture));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(folderOf(dialog), home) << "no Pictures folder: home";
    const QString offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    EXPECT_TRUE(offered.startsWith(QStringLiteral("kovarex-kladny-impuls-20")) && offered.endsWith(QStringLiteral(".png")))
        << offered.toStdString();
    dialog->reject();

    // The first dialog was rejected, so no folder has been remembered yet and the new Pictures
    // folder decides.
    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Pictures")));
    dialog = openDialog(window, action(Tool::SavePicture));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(folderOf(dialog), home + QStringLiteral("/Pictures"));

    const QString elsewhere = scratch.filePath(QStringLiteral("lesson"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // The path is handed over directly, so the dialog need not be steered to the folder. The
    // reject that follows only closes it; the save has been asked for by then.
    emit dialog->fileSelected(elsewhere + QStringLiteral("/circuit.png"));
    dialog->reject();
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/circuit.png")));

    clickAt(centreOf(ElementId::Panel4));
    window.setManualClock(true);
    // A GIF needs recorded frames: without a start the action shows a message and no dialog. The
    // mode is chosen before START because a mode switch stops the animation.
    clickAt(centreOf(ElementId::Panel7));
    window.tick();
    dialog = openDialog(window, action(Tool::SaveGif));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(folderOf(dialog), elsewhere) << "the GIF goes where the picture went";
    EXPECT_TRUE(QFileInfo(dialog->selectedFiles().value(0)).fileName().startsWith(QStringLiteral("kovarex-tvarovac-")));
    dialog->reject();

    // The next start remembers it too.
    TForm1 otherForm;
    // A second window with its own form and menu stands for the next start, so the folder cannot
    // come from the first window's objects.
    MainWindow nextStart(otherForm);
    auto* tools = new ClassroomMenu(nextStart);
    dialog = openDialog(nextStart, tools->action(Tool::SavePicture));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(folderOf(dialog), elsewhere);
    dialog->reject();
}

TEST_F(SaveDialogs, AFailedSaveSaysWhy) {
    QFileDialog* dialog = openDialog(window, action(Tool::SavePicture));
    ASSERT_NE(dialog, nullptr);
    // The folder "gone" is never made, so opening the file fails with the system's reason that the
    // message must quote.
    const QString path = scratch.filePath(QStringLiteral("gone/circuit.png"));
    emit dialog->fileSelected(path);
    dialog->reject();
    QMessageBox* box = nullptr;
    for (QMessageBox* b : window.findChildren<QMessageBox*>())
        if (b->isVisible()) box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Nelze zapsat %1: No such file or directory").arg(path));
    box->close();
}

// The warning the window shows now, closed once read; empty when none.
QString shownWarning(QWidget& window) {
    QString text;
    // Every visible box is closed, so that the next case cannot read a warning left from this one;
    // with several, the last one's text is returned.
    for (QMessageBox* b : window.findChildren<QMessageBox*>())
        if (b->isVisible()) {
            text = b->text();
            b->close();
        }
    return text;
}

// However the bytes fail to reach the disk, the picture or GIF that was there
// stays byte for byte and nothing is left beside it; the window says why. A
// cancelled GIF leaves it as well.
TEST_F(SaveDialogs, AFailedSaveLeavesTheOldFileAsItWas) {
    startAndTick(40);
    const QByteArray oldBytes = "the picture of last week's lesson";
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> during;  // the condition, lifted when the pointer goes
        bool readOnlyFolder;
        const char* file;  // "full" names a link to /dev/full
    };
    const auto sizeLimit = [] {
        rlimit before{};
        ::getrlimit(RLIMIT_FSIZE, &before);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error instead, so it has to be ignored before the limit is set.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        test::limitFileSize(20480);
        // The pointer is null, yet its deleter still runs when the last copy goes. It lifts the
        // limit first and restores the handler second, so the default action never meets the low
        // limit.
        return std::shared_ptr<void>(nullptr, [before, handler](void*) {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        });
    };
    const auto noOverrides = [] { return std::shared_ptr<void>(std::make_shared<test::FileOverridesDropped>()); };
    for (const Tool tool : {Tool::SavePicture, Tool::SaveGif}) {
        const QString extension = tool == Tool::SavePicture ? QStringLiteral(".png") : QStringLiteral(".gif");
        for (const Case& c : {
                 Case{"a file-size limit", sizeLimit, false, "lesson"},
                 Case{"a read-only folder", noOverrides, true, "lesson"},
                 Case{"a full disk", [] { return std::shared_ptr<void>(); }, false, "full"},
             }) {
            const std::string what = std::string(c.what) + " " + extension.toStdString();
            const QString folder = scratch.filePath(QStringLiteral("bad streams"));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = folder + "/" + QString::fromLatin1(c.file) + extension;
            const bool full = std::string_view(c.file) == "full";
            if (full) {
                // Every write to /dev/full fails for want of space, so this case needs no
                // condition and its pointer is empty. There are no old bytes to compare here.
                ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
            } else {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(oldBytes) == oldBytes.size());
            }
            // Taken once the old file or link is in place, so a temporary file left behind, or a
            // lost old one, makes the sets differ.
            const std::set<std::string> names = test::namesIn(folder.toStdString());
            QFileDialog* dialog = openDialog(window, action(tool));
            ASSERT_NE(dialog, nullptr) << what;
            {
                // Holds until the end of this block. The wait for the GIF is inside it, so the
                // whole export runs under the condition.
                const std::shared_ptr<void> condition = c.during();
                // The old file keeps its own write permission; what the folder refuses is
                // creating, renaming or removing entries in it.
                if (c.readOnlyFolder) QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
                QSignalSpy finished(&tools().gifExport(), &GifExport::finished);
                emit dialog->fileSelected(path);
                if (tool == Tool::SaveGif) {
                    ASSERT_TRUE(finished.wait(120000)) << what;
                    EXPECT_NE(finished.front().at(1).toString(), QString()) << what;
                }
                // Without the write permission the folder could not be emptied at the end of the
                // round.
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
            dialog->reject();
            const QString warning = shownWarning(window);
            EXPECT_TRUE(warning.contains(path)) << what << ": " << warning.toStdString();
            if (full) {
                // A save that put a new file in place of the link's target would have turned the
                // device into a plain file.
                EXPECT_TRUE(std::filesystem::is_character_file("/dev/full")) << what;
            } else {
                QFile old(path);
                EXPECT_TRUE(old.open(QIODevice::ReadOnly) && old.readAll() == oldBytes) << what;
            }
            EXPECT_EQ(test::namesIn(folder.toStdString()), names) << what;
            // The next case uses the same folder and may use the same name, so each round starts
            // from nothing.
            QDir(folder).removeRecursively();
        }
    }

    const QString path = scratch.filePath(QStringLiteral("cancelled.gif"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(oldBytes) == oldBytes.size());
    // Closing flushes the bytes to the disk before the export starts and lets the same object be
    // opened again for reading.
    old.close();
    QSignalSpy finished(&tools().gifExport(), &GifExport::finished);
    QFileDialog* dialog = openDialog(window, action(Tool::SaveGif));
    ASSERT_NE(dialog, nullptr);
    emit dialog->fileSelected(path);
    dialog->reject();
    // Cancelling must still end in finished, whose third argument tells a cancelled export from a
    // failed one.
    tools().gifExport().cancel();
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_TRUE(finished.front().at(2).toBool()) << "cancelled";
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), oldBytes) << "a cancelled GIF leaves the old one";
    EXPECT_EQ(test::namesIn(scratch.path().toStdString()).count("cancelled.gif"), 1u);
}

TEST_F(SaveDialogs, AFolderThatCannotBeRememberedIsToldOnceAndTheSaveStillDone) {
    // A file where the settings' folder should be: not even root can write them.
    QFile blocker(scratch.filePath(QStringLiteral("settings/Kovarex")));
    ASSERT_TRUE(QDir().mkpath(scratch.filePath(QStringLiteral("settings"))));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const char* name : {"first.png", "second.png"}) {
        QFileDialog* dialog = openDialog(window, action(Tool::SavePicture));
        ASSERT_NE(dialog, nullptr);
        const QString path = scratch.filePath(QString::fromLatin1(name));
        emit dialog->fileSelected(path);
        dialog->reject();
        EXPECT_TRUE(QFileInfo(path).isFile()) << name;
    }
    // No box is closed between the two saves and hidden ones would count too, so a size of 1 means
    // that the second save raised none.
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1) << "told once";
    EXPECT_EQ(boxes.front()->text(), QStringLiteral("Tuto volbu si program do příštího spuštění nezapamatuje: soubor "
                                                    "nastavení %1 nelze zapsat.")
                                         .arg(scratch.filePath(QStringLiteral("settings/Kovarex/kovarex.conf"))));
    boxes.front()->close();
}

}  // namespace
}  // namespace kovarex::test
