#include "picture_maker.h"

#include <algorithm>
#include <vector>

#include "bitmap_image.h"
#include "explanation_strip.h"
#include "main_window.h"
#include "qt_conversions.h"
#include "scaling/zoom_steps.h"
#include "scene/compositor.h"
#include "scene_widget.h"
#include "trigger_button.h"

namespace kovarex {

PictureMaker::PictureMaker(const MainWindow& window) : window_(window) {}

PictureMaker::~PictureMaker() = default;

Bitmap PictureMaker::scenePicture(int scale) {
    // The scene the screen shows is reused when it is at that scale already, as
    // on every tick the history records at zoom 1; only the widgets' own
    // rectangles go through a QImage. A picture is kept without the screen's
    // pause mark.
    const SceneWidget& screen = *window_.scene();
    Bitmap picture = screen.compositeScale() == scale ? screen.pixels()
                                                      : compositeScene(window_.form(), scale, Marks::Omitted);
    omitMarks(window_.form(), picture, scale);
    const int sceneHeight = picture.height();
    const bool explained = window_.isExplanationShown();
    if (explained) {
        Bitmap withStrip(picture.width(), sceneHeight + ExplanationStrip::sizeAt(scale).height());
        for (int y = 0; y < sceneHeight; ++y) std::copy_n(picture.row(y), picture.width(), withStrip.row(y));
        picture = std::move(withStrip);
    }
    const Rect scene{0, 0, picture.width(), sceneHeight};
    drawWidgetsOver(picture, scale, {&scene, 1});
    if (explained) copyInto(window_.explanationStrip()->picture(scale), {0, sceneHeight}, picture);
    return picture;
}

QImage PictureMaker::grabScene(int scale) { return toQImage(scenePicture(scale)); }

const FormWidgets& PictureMaker::widgetsAt(int scale) {
    const FormWidgets& shown = window_.formWidgets();
    if (sameZoom(scale, shown.zoom())) return shown;
    if (!hidden_) {
        hiddenScene_ = std::make_unique<QWidget>();
        // What the widgets inherit from the window (the white behind them, the
        // font), every role and property as the window's scene has it, not only
        // those set on it.
        QPalette palette = window_.scene()->palette();
        palette.setResolveMask(~QPalette::ResolveMask(0));
        hiddenScene_->setPalette(palette);
        QFont font = window_.scene()->font();
        font.setResolveMask(QFont::AllPropertiesResolved);
        hiddenScene_->setFont(font);
        hidden_ = std::make_unique<FormWidgets>(window_.form(), hiddenScene_.get());
    }
    // Written again only after the window's widgets were, so that a tick that
    // wrote none costs nothing here.
    if (hiddenRevision_ != window_.widgetsRevision()) {
        hiddenRevision_ = window_.widgetsRevision();
        hidden_->sync(ElementSet().set());
    }
    if (!sameZoom(hidden_->zoom(), scale)) hidden_->setZoom(scale);
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        if (auto* button = qobject_cast<TriggerButton*>(hidden_->widgetFor(id)))
            button->showLook(static_cast<const TriggerButton*>(shown.widgetFor(id))->look());
    }
    return *hidden_;
}

void PictureMaker::drawWidgetsOver(Bitmap& picture, int scale, std::span<const Rect> areas) {
    // Which widgets stand on the scene there is the same at every zoom; the
    // hidden set is only brought up to date when one of them is drawn.
    const FormWidgets& shown = window_.formWidgets();
    struct Under {
        ElementId id;
        Rect at;
    };
    std::vector<Under> under;
    for (int i = 0; i < kElementCount; ++i) {
        const auto id = static_cast<ElementId>(i);
        const QWidget* widget = shown.widgetFor(id);
        if (widget == nullptr || widget->parentWidget() != shown.scene() || widget->isHidden()) continue;
        const Rect at = toRect(shown.shownGeometry(id, scale));
        if (std::ranges::any_of(areas, [&at](const Rect& a) { return intersects(a, at); })) under.push_back({id, at});
    }
    if (under.empty()) return;
    // The widgets are drawn as the window draws them at zoom `scale`: their
    // captions at that size, not enlarged.
    const FormWidgets& widgets = widgetsAt(scale);
    const Rect scene{0, 0, picture.width(), kSceneRect.height * scale};
    const QWidget::RenderFlags flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
    for (const Under& u : under) {
        for (const Rect& a : areas) {
            const Rect part = intersect(intersect(a, u.at), scene);
            if (part.empty()) continue;
            QImage patch = toQImage(picture, part);
            widgets.widgetFor(u.id)->render(&patch, QPoint(u.at.left - part.left, u.at.top - part.top), QRegion(), flags);
            copyInto(patch, {part.left, part.top}, picture);
        }
    }
}

}  // namespace kovarex
