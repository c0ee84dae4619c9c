#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include "session/session.h"

class QScrollArea;
class QWidget;

namespace kovarex {

class ExplanationStrip;
class FormWidgets;
class SceneWidget;

// The window's side of the zoom: the geometry only. Which factor shows, when
// the fit applies and what full screen and a maximised window give back are
// the session's (session::Zoom); this tells the session the window's area and
// sizes the scene, the widgets, the strip and the window to what it says.
class WindowZoom {
public:
    struct Parts {
        QWidget& window;
        QScrollArea& scroll;
        SceneWidget& scene;
        FormWidgets& widgets;
        ExplanationStrip& strip;
    };
    WindowZoom(Parts parts, session::Session& session);

    // The factor the window shows now.
    double shown() const { return shown_; }

    // Tells the session the window's size, which the fit depends on.
    void reportArea();
    // Shows the factor that the zoom, the fit and the window's size call for.
    void show();
    // The Qt side of a change of zoom: the factor shown, and the window's size
    // when a whole zoom asks for it.
    void showChange(session::Zoom::Change change);
    // Resizes the window and remembers the size asked for.
    void askForSize(const QSize& size);
    // The explanation came or went: the window grows or shrinks by its height
    // alone, so that switching it off gives back the window exactly as it was.
    void stripShown(bool shown);
    // Full screen entered or left, as the session has it now.
    void enterFullScreen();
    void leaveFullScreen();

    // The window was first activated, or moved: the window system has told
    // how thick its frame is.
    void activated();
    void moved();

private:
    void fitOuterSizeToFrame();
    void fitWindowToZoom();
    void alignScene();
    QMargins frameMargins() const;
    // What the window holds below the scene at a zoom: the explanation's height
    // while it is shown, nothing otherwise.
    QSize belowScene(int zoom) const;
    const session::Zoom& zoom() const { return session_.zoom(); }

    Parts parts_;
    session::Session& session_;
    double shown_ = 1;
    QSize askedSize_;
    QRect geometryBeforeFullScreen_;
    // The frame the window's size was last fitted to.
    QMargins fittedFrame_;
};

}  // namespace kovarex
