#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <span>

#include "form_widgets.h"
#include "scene/bitmap.h"
#include "scene/geometry.h"

namespace kovarex {

class MainWindow;

// Pictures of the window's scene at a whole scale, whatever the window shows:
// the scene composited at that scale with the panels, the label and the
// buttons drawn over it as the window draws them at that zoom, and below it the
// explanation while it is shown. What the clipboard, saved pictures, the last
// ten seconds and kovarex-scenario's shots and GIFs get.
//
// At the zoom the window shows, its own widgets are drawn. At any other, a
// hidden set of the same widgets is: written from the form's elements when the
// window's were, laid out at the picture's zoom and showing the buttons' focus
// and pointer as the window's show them. The widgets on the screen are never
// zoomed for a picture, which would flicker and send them resize events.
class PictureMaker {
public:
    explicit PictureMaker(const MainWindow& window);
    ~PictureMaker();

    // Panel9 with its widgets: (633 x 377) x scale pixels, and the explanation
    // at that zoom below it while it is shown.
    Bitmap scenePicture(int scale);
    // The same picture in the window system's format.
    QImage grabScene(int scale);
    // Draws the widgets over `picture`, the scene at the whole scale `scale`,
    // as scenePicture does, but only inside `areas` (its pixels).
    void drawWidgetsOver(Bitmap& picture, int scale, std::span<const Rect> areas);

private:
    // The widgets that draw a picture at `scale`, up to date.
    const FormWidgets& widgetsAt(int scale);

    const MainWindow& window_;
    // Made when a picture at another zoom is first asked for.
    std::unique_ptr<QWidget> hiddenScene_;
    std::unique_ptr<FormWidgets> hidden_;
    // The window's widget revision the hidden set was last written at.
    int hiddenRevision_ = -1;
};

}  // namespace kovarex
