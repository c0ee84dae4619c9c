#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>

#include "classroom_window.h"
#include "form1.h"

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
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("settings")).toUtf8());
        ClassroomWindow::SetUp();
    }
    void TearDown() override {
        qputenv("HOME", savedHome);
        if (savedConfig.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
        else qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    // The save dialog that `tool` opens, left open.
    static QFileDialog* openDialog(QWidget& parent, QAction* tool) {
        tool->trigger();
        for (QFileDialog* dialog : parent.findChildren<QFileDialog*>())
            if (dialog->isVisible()) return dialog;
        return nullptr;
    }
    static QString folderOf(QFileDialog* dialog) { return dialog->directory().absolutePath(); }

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

    ASSERT_TRUE(QDir(home).mkdir(QStringLiteral("Pictures")));
    dialog = openDialog(window, action(Tool::SavePicture));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(folderOf(dialog), home + QStringLiteral("/Pictures"));

    const QString elsewhere = scratch.filePath(QStringLiteral("lesson"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    emit dialog->fileSelected(elsewhere + QStringLiteral("/circuit.png"));
    dialog->reject();
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/circuit.png")));

    clickAt(centreOf(ElementId::Panel4));
    window.setManualClock(true);
    clickAt(centreOf(ElementId::Panel7));
    window.tick();
    dialog = openDialog(window, action(Tool::SaveGif));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(folderOf(dialog), elsewhere) << "the GIF goes where the picture went";
    EXPECT_TRUE(QFileInfo(dialog->selectedFiles().value(0)).fileName().startsWith(QStringLiteral("kovarex-tvarovac-")));
    dialog->reject();

    // The next start remembers it too.
    TForm1 otherForm;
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
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1) << "told once";
    EXPECT_EQ(boxes.front()->text(), QStringLiteral("Tuto volbu si program do příštího spuštění nezapamatuje: soubor "
                                                    "nastavení %1 nelze zapsat.")
                                         .arg(scratch.filePath(QStringLiteral("settings/Kovarex/kovarex.conf"))));
    boxes.front()->close();
}

}  // namespace
}  // namespace kovarex::test
