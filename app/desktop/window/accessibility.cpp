#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "explain/part_areas.h"
#include "session/scene_parts.h"

#include "label_widget.h"
#include "modes/mode_table.h"
#include "modes/selector_look.h"
#include "panel_widget.h"
#include "qt_conversions.h"
#include "scene_widget.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

using enum ElementId;
using texts::N_;
using texts::tr;  // QAccessibleWidget has a tr of its own: its subclasses name texts::tr

// Only marked for translation here; the lookup happens at each query, so the names follow a change
// of language.
const char* const kColumnName = N_("Ovládání");
const char* const kSceneName = N_("Schéma klopného obvodu");

// A panel: a button when it has a click handler (pressed while lowered), else
// the group that holds the others.
class PanelAccessible : public QAccessibleWidget {
public:
    // The role is settled once, here, while state and actions ask clickable() anew. A panel
    // therefore has to be made clickable before its interface is first requested, or it stays a
    // group.
    explicit PanelAccessible(PanelWidget* panel)
        : QAccessibleWidget(panel, panel->clickable() ? QAccessible::Button : QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return panel()->clickable() ? panel()->caption() : toQString(texts::tr(kColumnName));
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (!panel()->clickable()) return s;
        s.checkable = true;
        // The bevel is the one source of the pressed state, so no separate flag has to be kept in
        // step with it.
        s.checked = s.pressed = panel()->bevel() == Bevel::bvLowered;
        return s;
    }

    QStringList actionNames() const override {
        return panel()->clickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override {
        // Emits the widget's own signal, so whatever is connected to it runs; other action names
        // and panels that are not clickable are ignored.
        if (name == pressAction() && panel()->clickable()) emit panel()->clicked();
    }

private:
    // The cast holds because the constructor takes nothing but a PanelWidget.
    PanelWidget* panel() const { return static_cast<PanelWidget*>(widget()); }
};

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<LabelWidget*>(widget())->caption() : QAccessibleWidget::text(t);
    }
};

QAccessible::Role roleOf(session::PartKind kind) {
    switch (kind) {
        case session::PartKind::Drawing: break;
        case session::PartKind::Plot: return QAccessible::Chart;
        case session::PartKind::Stripes: return QAccessible::Animation;
    }
    return QAccessible::Graphic;
}

// A child of the scene with no widget of its own: a part of the schematic
// (its name and its role as the tooltip says them, its area at the zoom
// shown), or the line where what changed is told.
class SceneChild : public QAccessibleInterface {
public:
    explicit SceneChild(SceneWidget* scene) : scene_(scene) {}

    bool isValid() const override { return !scene_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return scene_ ? scene_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(scene_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

protected:
    QPointer<SceneWidget> scene_;
};

class PartAccessible : public SceneChild {
public:
    PartAccessible(SceneWidget* scene, size_t reading) : SceneChild(scene), reading_(reading) {}

    const explain::PartArea& part() const { return explain::kParts[session::partIndexRead(reading_)]; }
    bool live() const { return scene_ && scene_->form().showing(part().liveWith); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return toQString(texts::tr(part().name));
        if (t == QAccessible::Description) return toQString(texts::tr(part().role));
        return {};
    }
    QAccessible::Role role() const override { return roleOf(session::kPartReadingOrder[reading_].kind); }
    QRect rect() const override {
        if (!scene_) return {};
        const double zoom = scene_->zoom();
        const Rect& a = part().area;
        const QPoint topLeft(static_cast<int>(std::lround(a.left * zoom)), static_cast<int>(std::lround(a.top * zoom)));
        const QPoint bottomRight(static_cast<int>(std::lround((a.left + a.width) * zoom)),
                                 static_cast<int>(std::lround((a.top + a.height) * zoom)));
        return {scene_->mapToGlobal(topLeft), QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
    }

private:
    size_t reading_;
};

// The latest of what the session said changed. Qt 6.4 has no announcement
// event, so the line's name changes and the change is told, as a live
// region's would be.
class AnnouncementAccessible : public SceneChild {
public:
    using SceneChild::SceneChild;

    QString said;

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? said : QString(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QRect rect() const override { return {}; }
};

// The scene: a graphic whose children are the parts it shows now, in reading
// order, and the line of announcements last. The children are made once and
// handed to Qt's registry, which outlives none of them: they go with the scene.
class SceneAccessible : public QAccessibleWidget {
public:
    explicit SceneAccessible(SceneWidget* scene) : QAccessibleWidget(scene, QAccessible::Graphic) {
        for (size_t i = 0; i < session::kPartReadingOrder.size(); ++i) {
            parts_[i] = new PartAccessible(scene, i);
            ids_[i] = QAccessible::registerAccessibleInterface(parts_[i]);
        }
        announcement_ = new AnnouncementAccessible(scene);
        ids_.back() = QAccessible::registerAccessibleInterface(announcement_);
    }
    ~SceneAccessible() override {
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? toQString(texts::tr(kSceneName)) : QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> all = children();
        const auto at = std::ranges::find(all, child);
        return at == all.end() ? -1 : static_cast<int>(at - all.begin());
    }
    // The topmost part under the point, as the tooltip finds it; the panels
    // and buttons on the scene are the window's own children, not the scene's.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const double zoom = static_cast<const SceneWidget*>(widget())->zoom();
        const std::optional<explain::PartArea> part = explain::partAt(
            static_cast<const SceneWidget*>(widget())->form(),
            {static_cast<int>(std::floor(local.x() / zoom)), static_cast<int>(std::floor(local.y() / zoom))});
        if (!part) return nullptr;
        for (PartAccessible* p : parts_)
            if (p->part().key == part->key) return p;
        return nullptr;
    }

    void announce(const QString& text) {
        announcement_->said = text;
        QAccessibleEvent event(announcement_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }

private:
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> all;
        for (PartAccessible* p : parts_)
            if (p->live()) all.push_back(p);
        all.push_back(announcement_);
        return all;
    }

    std::array<PartAccessible*, session::kPartReadingOrder.size()> parts_{};
    AnnouncementAccessible* announcement_ = nullptr;
    std::array<QAccessible::Id, session::kPartReadingOrder.size() + 1> ids_{};
};

// Qt takes ownership of the interface returned. A null result leaves the object to Qt's other
// factories, which is how ordinary widgets keep their standard interfaces.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<PanelWidget*>(object)) return new PanelAccessible(panel);
    if (auto* label = qobject_cast<LabelWidget*>(object)) return new LabelAccessible(label);
    if (auto* scene = qobject_cast<SceneWidget*>(object)) return new SceneAccessible(scene);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    // A static local is initialised once, on the first call, which is what makes later calls do
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

void announce(QWidget& scene, const QString& text) {
    if (auto* a = dynamic_cast<SceneAccessible*>(QAccessible::queryAccessibleInterface(&scene))) a->announce(text);
}

bool describeScene(QWidget& scene, const QString& description) {
    if (description == scene.accessibleDescription()) return false;
    scene.setAccessibleDescription(description);  // sends QAccessible::DescriptionChanged
    return true;
}

}  // namespace kovarex
