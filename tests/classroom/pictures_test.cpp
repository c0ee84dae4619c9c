#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSignalSpy>

#include "classroom_window.h"
#include "desktop/window/explanation_strip.h"
#include "desktop/window/scene_widget.h"
#include "desktop/window/language.h"
#include "desktop/window/trigger_button.h"
#include "support/gif_reader.h"
#include "support/scenario_session.h"
#include "modes/mode_table.h"
#include "texts/languages.h"

namespace kovarex::test {
namespace {

using PicturesTest = ClassroomWindow;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers the save dialog that the last action opened with `path`.
void answerSaveDialog(QWidget& window, const QString& path) {
    auto* dialog = window.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
    QCoreApplication::processEvents();
}

// The same clicks and ticks in the window, at its zoom, and in kovarex-scenario.
class SameRun : public PicturesTest {
protected:
    void playInWindow(int zoom) {
        window.setManualClock(true);
        window.setZoom(zoom);
        window.resize(633 * zoom, 377 * zoom);
        clickAt(centreOf(ElementId::Panel6) * zoom);
        clickAt(centreOf(ElementId::Panel7) * zoom);
        for (int i = 0; i < 30; ++i) window.tick();
        clickAt(centreOf(ElementId::Button3) * zoom);
        for (int i = 0; i < 3; ++i) window.tick();
    }
    static constexpr const char* kScript = "click Panel6\nclick Panel7\ntick 30\nclick Button3\ntick 3\n";

    void expectSavedAndCopiedPictureEqualTheShot(int zoom) {
        playInWindow(zoom);
        const QString saved = scenario.path("saved.png");
        action(Tool::SavePicture)->trigger();
        answerSaveDialog(window, saved);
        action(Tool::CopyPicture)->trigger();

        e2e::runScenario(scenario, QString(kScript) + QString("shot @shot.png %1\n").arg(zoom));
        ASSERT_EQ(scenario.exitCode, 0) << scenario.errors.toStdString();
        const QImage shot = scenario.shot("shot.png");
        ASSERT_EQ(shot.size(), QSize(633, 377) * zoom);
        EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_RGB888), shot);
        EXPECT_EQ(bytesOf(saved), bytesOf(scenario.path("shot.png")));
        EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB888), shot);
    }

    // Saves the history as a GIF at the window's zoom while the animation goes
    // on, and compares it with what the script records.
    void expectGifEqualsTheRecord(const QString& script) {
        const QString path = scenario.path("window.gif");
        QSignalSpy finished(&tools().gifExport(), &GifExport::finished);
        const size_t frames = tools().history().frameCount();
        action(Tool::SaveGif)->trigger();
        answerSaveDialog(window, path);
        ASSERT_NE(window.findChild<QProgressDialog*>(), nullptr);
        EXPECT_EQ(window.findChild<QProgressDialog*>()->minimumDuration(), 500);
        // Ticks go on while the file is written, and do not get into it.
        for (int i = 0; i < 5; ++i) window.tick();
        ASSERT_TRUE(finished.wait(120000));
        EXPECT_EQ(finished.front().at(1).toString(), QString());

        e2e::runScenario(scenario, script);
        ASSERT_EQ(scenario.exitCode, 0) << scenario.errors.toStdString();
        const DecodedGif mine = readGif(path.toStdString());
        const DecodedGif theirs = readGif(scenario.path("g.gif").toStdString());
        ASSERT_TRUE(mine.ok);
        EXPECT_EQ(mine.frames.size(), frames);
        EXPECT_EQ(mine.width, 633 * window.zoom());
        EXPECT_TRUE(mine.loopsForever);
        EXPECT_EQ(mine.delays, std::vector<int>(mine.frames.size(), 10));
        EXPECT_EQ(mine.frames, theirs.frames);
        EXPECT_EQ(bytesOf(path), bytesOf(scenario.path("g.gif")));
    }

    e2e::ScenarioRun scenario;
};

TEST_F(SameRun, SavedPictureAndClipboardEqualTheScenarioShotAt1x) { expectSavedAndCopiedPictureEqualTheShot(1); }

TEST_F(SameRun, SavedPictureAndClipboardEqualTheScenarioShotAt2x) { expectSavedAndCopiedPictureEqualTheShot(2); }

TEST_F(SameRun, GifOfFewerThanAHundredTicksHoldsAllSinceStart) {
    startAndTick(5);
    expectGifEqualsTheRecord("click Panel7\nrecord @g.gif 5\n");
}

TEST_F(SameRun, GifHoldsTheLastHundredFramesAtTheZoom) {
    // The frames are kept at the zoom they are shown at.
    window.setManualClock(true);
    window.setZoom(2);
    window.resize(633 * 2, 377 * 2);
    clickAt(centreOf(ElementId::Panel7) * 2);
    for (int i = 0; i < 120; ++i) window.tick();  // frames after ticks 21 to 120
    expectGifEqualsTheRecord("click Panel7\ntick 21\nrecord @g.gif 99 2\n");
}

TEST_F(PicturesTest, NothingToSaveBeforeTheFirstStart) {
    EXPECT_EQ(tools().history().frameCount(), 0u);
    action(Tool::SaveGif)->trigger();
    EXPECT_EQ(window.findChild<QFileDialog*>(), nullptr);
    auto* box = window.findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains("START"));
    box->close();
}

TEST_F(PicturesTest, TheHistoryStartsAnewAtEachStartAndKeepsTheLastHundredTicks) {
    startAndTick(3);
    EXPECT_EQ(tools().history().frameCount(), 4u);
    clickAt(centreOf(ElementId::Panel7));  // STOP keeps the frames
    EXPECT_EQ(tools().history().frameCount(), 4u);
    clickAt(centreOf(ElementId::Panel7));
    EXPECT_EQ(tools().history().frameCount(), 1u);
    for (int i = 0; i < 150; ++i) window.tick();
    EXPECT_EQ(tools().history().frameCount(), 100u);
}

// The history records from a picture that each event only patches; a patch that
// misses a rectangle or a widget shows up here as a difference from the picture
// taken whole.
// Held, the window's scene shows the pause mark; the picture kept, the
// clipboard's copy and the GIF's frames show the circuit without it.
TEST_F(PicturesTest, TheScreenShowsThePauseMarkWhileHeldAndNoPictureKeepsIt) {
    const QPoint bar(kPausedMarkRect.left + 9, kPausedMarkRect.top + 12);
    const auto shownAt = [this](QPoint at) { return window.scene()->grab().toImage().pixelColor(at); };
    startAndTick(5);
    ASSERT_EQ(shownAt(bar), QColor(Qt::white));
    action(Tool::Pause)->trigger();
    EXPECT_LT(shownAt(bar).lightness(), 60) << "the mark's bar, dark";
    window.grab().save(QString::fromLocal8Bit(qgetenv("TEST_TMPDIR")) + QStringLiteral("held_window.png"));
    action(Tool::Step)->trigger();
    EXPECT_LT(shownAt(bar).lightness(), 60) << "a step keeps it";
    const Bitmap kept = tools().pictures().scenePicture(1);
    EXPECT_EQ(kept.at(bar.x(), bar.y()), palette::white) << "the picture kept";
    EXPECT_EQ(tools().livePicture().picture(), kept) << "the GIF's picture";
    Bitmap last;
    tools().history().recording().play([&last](const Bitmap& frame) {
        last = frame;
        return true;
    });
    EXPECT_EQ(last, kept) << "the GIF's last frame, the step";
    action(Tool::CopyPicture)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().pixelColor(bar), QColor(Qt::white)) << "the clipboard's copy";

    action(Tool::Pause)->trigger();
    EXPECT_EQ(shownAt(bar), QColor(Qt::white)) << "Continue";
    action(Tool::Pause)->trigger();
    clickAt(centreOf(ElementId::Panel7));  // STOP while held
    EXPECT_EQ(shownAt(bar), QColor(Qt::white)) << "STOP";
}

TEST_F(PicturesTest, TheKeptPictureIsTheWholePictureAfterTicksClicksAndZooms) {
    const auto lastRecorded = [this] {
        Bitmap last;
        tools().history().recording().play([&last](const Bitmap& frame) {
            last = frame;
            return true;
        });
        return last;
    };
    startAndTick(5);
    EXPECT_EQ(tools().livePicture().picture(), tools().pictures().scenePicture(1)) << "ticks at 1x";
    EXPECT_EQ(lastRecorded(), tools().pictures().scenePicture(1));

    clickAt(centreOf(ElementId::Button3));  // a trigger between ticks; the button takes the focus
    window.tick();
    EXPECT_EQ(lastRecorded(), tools().pictures().scenePicture(1)) << "a click between ticks gets into the next frame";

    clickAt(centreOf(ElementId::Panel4));  // selectors, START/STOP, buttons and plots change
    EXPECT_EQ(tools().livePicture().picture(), tools().pictures().scenePicture(1)) << "a click that changes panels";
    for (ElementId selector : kSelectors) {  // buttons shown, hidden and swapped, plots shown and hidden
        clickAt(centreOf(selector));
        window.tick();
        EXPECT_EQ(tools().livePicture().picture(), tools().pictures().scenePicture(1)) << form[selector].name();
    }

    window.setZoom(2);
    clickAt(centreOf(ElementId::Panel7) * 2);
    for (int i = 0; i < 7; ++i) window.tick();
    EXPECT_EQ(tools().livePicture().picture(), tools().pictures().scenePicture(2)) << "ticks at 2x";
    EXPECT_EQ(lastRecorded(), tools().pictures().scenePicture(2));

    clickAt(centreOf(ElementId::Panel2) * 2);
    EXPECT_EQ(tools().livePicture().picture(), tools().pictures().scenePicture(2)) << "a mode change at 2x";
}

// Fitted into a window, the widgets stand at a fractional zoom (above 1 or
// below it) while the picture is kept at the next whole scale; with the
// explanation shown the picture goes on below the scene. Ticks and clicks
// patch both.
TEST_F(PicturesTest, TheKeptPictureIsTheWholePictureAtAFractionalZoomAndWithTheExplanation) {
    window.setManualClock(true);
    window.resize(950, 566);
    window.fitToWindow();
    const int k = window.pictureScale();
    ASSERT_NE(window.shownZoom(), k);
    const auto clickOn = [this](ElementId id) { QTest::mouseClick(window.widgetFor(id), Qt::LeftButton); };
    const auto expectWhole = [this](const char* after) {
        EXPECT_EQ(tools().livePicture().picture(), tools().pictures().scenePicture(window.pictureScale())) << after;
    };
    clickOn(ElementId::Panel4);
    clickOn(ElementId::Panel7);
    for (int i = 0; i < 5; ++i) window.tick();
    expectWhole("ticks at a fractional zoom");
    clickOn(ElementId::Button3);  // the button takes the focus
    window.tick();
    expectWhole("a button that took the focus");
    clickOn(ElementId::Panel6);
    window.tick();
    expectWhole("a mode change");

    window.setExplanationShown(true);
    for (int i = 0; i < 5; ++i) window.tick();
    expectWhole("ticks with the explanation");
    const int revision = window.explanationStrip()->revision();
    clickOn(ElementId::Panel2);
    for (int i = 0; i < 12; ++i) window.tick();
    ASSERT_NE(window.explanationStrip()->revision(), revision) << "the explanation told something else";
    expectWhole("another explanation");

    window.setExplanationShown(false);
    window.resize(500, 300);  // fitted below 1: the picture at 1x, the widgets smaller
    ASSERT_LT(window.shownZoom(), 1);
    for (int i = 0; i < 3; ++i) window.tick();
    expectWhole("ticks below 1");
    clickOn(ElementId::Panel4);
    window.tick();
    expectWhole("a mode change below 1");
}

// Counts the events that move or resize the window's widgets.
class PlaceWatch : public QObject {
public:
    explicit PlaceWatch(const MainWindow& window) {
        for (int i = 0; i < kElementCount; ++i)
            if (QWidget* w = window.formWidgets().widgetFor(static_cast<ElementId>(i))) w->installEventFilter(this);
    }
    int events = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) ++events;
        return false;
    }
};

// A picture at a zoom other than the window's is drawn from widgets of its own:
// the window's keep their zoom and place and get no event, and the picture is
// the one the window's own widgets give at that zoom, also after the mode, the
// focus and the language changed in between.
TEST_F(PicturesTest, APictureAtAnotherZoomLeavesTheWindowsWidgetsAsTheyAre) {
    struct BackInCzech {
        ~BackInCzech() { showLanguage(texts::czech()); }
    } backInCzech;
    window.setManualClock(true);
    const auto clickInForm = [this](ElementId id) {  // no pointer over a widget, which a resize would move
        form.click(id);
        window.syncWithForm();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    for (const Step& step : {
             Step{"at start", [] {}},
             Step{"a button focused from the keyboard", [&] {
                      clickInForm(ElementId::Panel6);
                      key(Qt::Key_Tab);
                      ASSERT_NE(qobject_cast<TriggerButton*>(focused()), nullptr);
                  }},
             Step{"the buttons swapped, running", [&] {
                      clickInForm(ElementId::Panel3);
                      clickInForm(ElementId::Panel7);
                      for (int i = 0; i < 4; ++i) window.tick();
                  }},
             Step{"another language", [] { showLanguage(*texts::languageFromCode("de")); }},
             Step{"the buttons hidden", [&] { clickInForm(ElementId::Panel5); }},
         }) {
        step.act();
        std::vector<QRect> places;
        for (int i = 0; i < kElementCount; ++i)
            if (QWidget* w = window.formWidgets().widgetFor(static_cast<ElementId>(i))) places.push_back(w->geometry());
        PlaceWatch watch(window);
        const Bitmap at2 = tools().pictures().scenePicture(2);
        const Bitmap at3 = tools().pictures().scenePicture(3);
        EXPECT_EQ(watch.events, 0) << step.what;
        std::vector<QRect> after;
        for (int i = 0; i < kElementCount; ++i)
            if (QWidget* w = window.formWidgets().widgetFor(static_cast<ElementId>(i))) after.push_back(w->geometry());
        EXPECT_EQ(after, places) << step.what;
        EXPECT_EQ(static_cast<const TriggerButton*>(window.widgetFor(ElementId::Button3))->zoom(), 1) << step.what;

        window.setZoom(2);
        EXPECT_EQ(tools().pictures().scenePicture(2), at2) << step.what;
        window.setZoom(3);
        EXPECT_EQ(tools().pictures().scenePicture(3), at3) << step.what;
        window.setZoom(1);
    }
}

}  // namespace
}  // namespace kovarex::test
