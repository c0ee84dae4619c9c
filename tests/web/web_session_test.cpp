#include <gtest/gtest.h>

#include <cstring>

#include "scene/compositor.h"
#include "web_session.h"

namespace kovarex::web {
namespace {

// The canvas's RGBA as a fresh composite at the session's scale would give it.
bool canvasIsFresh(WebSession& session, int scale) {
    const size_t bytes = static_cast<size_t>(kSceneRect.width) * kSceneRect.height * scale * scale * 4;
    std::vector<std::uint8_t> shown(session.canvas().data(), session.canvas().data() + bytes);
    return std::memcmp(shown.data(), session.freshScene(scale).data(), bytes) == 0;
}

void runTicks(WebSession& session, int ticks) {
    for (int i = 0; i < ticks; ++i) session.tick();
}

// The page asks for the canvas's RGBA only at a whole scale, and a session
// makes it when first asked: asked before the animation or only after it,
// after a change of scale or a click before any picture, the canvas always
// shows what a fresh composite shows.
TEST(WebSession, TheCanvasShowsTheSceneWheneverItIsFirstAskedFor) {
    WebSession early;
    early.setScale(2);
    ASSERT_TRUE(canvasIsFresh(early, 2));
    early.click(ElementId::Panel7);
    runTicks(early, 12);
    EXPECT_TRUE(canvasIsFresh(early, 2)) << "kept up to date tick by tick";

    WebSession late;
    late.click(ElementId::Panel4);  // before any scale: no picture to redraw yet
    late.setScale(1);
    late.click(ElementId::Panel7);
    runTicks(late, 12);
    EXPECT_TRUE(canvasIsFresh(late, 1)) << "made when first asked, after the ticks";

    late.setScale(2);
    runTicks(late, 3);
    EXPECT_TRUE(canvasIsFresh(late, 2)) << "made anew after a change of scale";
}

bool covers(const std::vector<Rect>& rects, const Rect& r) {
    for (const Rect& a : rects)
        if (intersect(a, r) == r) return true;
    return false;
}

// The canvas and the GIF's picture take only what came out different: the
// shaper's plot boxes are invalidated whole on every tick while their traces
// move by a few pixels. After a click that changed one of the page's own
// elements (drawn by the page over the scene), everything invalidated is
// reported, so that the page draws those elements anew.
TEST(WebSession, ReportsWhatChangedAndAfterAPageElementChangedAllThatWasInvalidated) {
    WebSession session;
    session.setScale(1);
    ASSERT_TRUE(canvasIsFresh(session, 1));
    session.click(ElementId::Panel4);
    EXPECT_TRUE(covers(session.dirty(), session.form().windowRect(ElementId::Panel4)));
    EXPECT_TRUE(covers(session.dirty(), session.form().windowRect(ElementId::Panel2)));
    session.click(ElementId::Panel7);
    runTicks(session, 6);
    ASSERT_FALSE(session.dirty().empty());
    int plotBoxes = 0;
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        if (definitionOf(id).kind != Kind::PaintBox || !session.form().showing(id)) continue;
        ++plotBoxes;
        EXPECT_FALSE(covers(session.dirty(), session.form().windowRect(id))) << definitionOf(id).name;
    }
    EXPECT_EQ(plotBoxes, 2);
    EXPECT_TRUE(canvasIsFresh(session, 1));
    session.click(ElementId::Panel6);  // another mode while running: plots, buttons and terminals change
    EXPECT_TRUE(canvasIsFresh(session, 1));
}

// The page keeps nodes for its panels, label and buttons only, and re-reads
// those it is told changed: a tick moves pictures but tells it of nothing,
// a click on a selector tells it of the panels it changed and of those alone.
TEST(WebSession, TellsThePageOfChangesToItsOwnElementsOnly) {
    WebSession session;
    session.setScale(1);
    session.click(ElementId::Panel7);
    EXPECT_TRUE(session.takeChangedElements().test(static_cast<size_t>(ElementId::Panel7)));
    for (int i = 0; i < 6; ++i) {
        session.tick();
        ASSERT_FALSE(session.dirty().empty());
        EXPECT_TRUE(session.takeChangedElements().none()) << "tick " << i;
    }
    session.click(ElementId::Panel4);
    const ElementSet changed = session.takeChangedElements();
    EXPECT_TRUE(changed.test(static_cast<size_t>(ElementId::Panel4)));
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        if (changed.test(static_cast<size_t>(i))) {
            EXPECT_TRUE(shownAsWidget(definitionOf(id).kind)) << definitionOf(id).name;
        }
    }
    EXPECT_TRUE(session.takeChangedElements().none()) << "asking forgets them";
}

}  // namespace
}  // namespace kovarex::web
