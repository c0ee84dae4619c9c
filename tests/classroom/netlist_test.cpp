// "Uložit jako SPICE netlist…": the window writes the deck of the mode shown,
// the same text as kovarex-scenario's netlist, and ngspice reads it.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>

#include "classroom_window.h"
#include "support/scenario_session.h"

namespace kovarex::test {
namespace {

using NetlistTest = ClassroomWindow;

// A file that cannot be opened reads as empty, just like an empty one. Callers must rule out
// emptiness before comparing, or two missing files would count as equal.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(NetlistTest, TheMenusEntrySavesTheDeckOfTheModeShownAndNgspiceReadsIt) {
    e2e::ScenarioRun scenario;
    clickAt(centreOf(ElementId::Panel6));
    action(Tool::SaveNetlist)->trigger();
    auto* dialog = window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), "cir");
    EXPECT_TRUE(dialog->selectedFiles().value(0).contains(QRegularExpression("/kovarex-jeden-vstup-[-0-9]+\\.cir$")))
        << dialog->selectedFiles().value(0).toStdString();
    const QString saved = scenario.path("saved.cir");
    dialog->selectFile(saved);
    // QFileDialog's own accept() is protected; through QDialog it is public, and being virtual it
    // still runs the file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();

    // The same mode is chosen as in the window, since the deck depends on it.
    e2e::runScenario(scenario, "click Panel6\nnetlist @scenario.cir\n");
    ASSERT_EQ(scenario.exitCode, 0) << scenario.errors.toStdString();
    const QByteArray deck = bytesOf(saved);
    ASSERT_FALSE(deck.isEmpty());
    EXPECT_EQ(deck, bytesOf(scenario.path("scenario.cir")));
    // Equality alone would also hold if both sides wrote the same wrong mode; this line ties the
    // deck to Panel6.
    EXPECT_TRUE(deck.contains("RIN1 b1 u ")) << "the single input's network";

    // ngspice's own reading of the file, with an operating point on it.
    QProcess ngspice;
    // -n skips the user's start-up file, which could change the output; -p takes commands from the
    // pipe.
    ngspice.start("ngspice", {"-n", "-p"});
    ASSERT_TRUE(ngspice.waitForStarted()) << "ngspice is missing: install it (bash scripts/install-deps.sh installs it)";
    ngspice.write(("source " + saved + "\nop\nprint v(vcc) v(c1) v(c2)\nquit\n").toUtf8());
    ngspice.closeWriteChannel();
    ASSERT_TRUE(ngspice.waitForFinished(60000));
    const QString out = QString::fromUtf8(ngspice.readAllStandardOutput() + ngspice.readAllStandardError());
    EXPECT_EQ(ngspice.exitCode(), 0) << out.toStdString();
    // Without its first letter the word matches both "Error" and "error"; the output joins both
    // channels, so a message on either is found.
    EXPECT_FALSE(out.contains("rror")) << out.toStdString();
    EXPECT_TRUE(out.contains("Circuit: kovarex flip-flop")) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("v\\(vcc\\) = 6\\.0+e\\+00"))) << out.toStdString();
}

}  // namespace
}  // namespace kovarex::test
