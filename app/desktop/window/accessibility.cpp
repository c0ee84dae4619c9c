#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "animation/phase.h"
#include "form1.h"
#include "label_widget.h"
#include "modes/selector_look.h"
#include "panel_widget.h"
#include "qt_conversions.h"
#include "scene_widget.h"
#include "texts/marker.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

using texts::N_;
using texts::tr;  // QAccessibleWidget has a tr of its own: its subclasses name texts::tr

const char* const kColumnName = N_("Ovládání");
const char* const kSceneName = N_("Schéma klopného obvodu");

// A panel: a button when it has a click handler (pressed while lowered), else
// the group that holds the others.
class PanelAccessible : public QAccessibleWidget {
public:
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
        s.checked = s.pressed = panel()->pressed();
        return s;
    }

    QStringList actionNames() const override {
        return panel()->clickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && panel()->clickable()) emit panel()->clicked();
    }

private:
    PanelWidget* panel() const { return static_cast<PanelWidget*>(widget()); }
};

class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<LabelWidget*>(widget())->caption() : QAccessibleWidget::text(t);
    }
};

class SceneAccessible : public QAccessibleWidget {
public:
    explicit SceneAccessible(SceneWidget* scene) : QAccessibleWidget(scene, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? toQString(texts::tr(kSceneName)) : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<PanelWidget*>(object)) return new PanelAccessible(panel);
    if (auto* label = qobject_cast<LabelWidget*>(object)) return new LabelAccessible(label);
    if (auto* scene = qobject_cast<SceneWidget*>(object)) return new SceneAccessible(scene);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

QString sceneDescription(const TForm1& form) {
    const ElementId active = activeSelector(form);
    const std::string_view mode = active != ElementId::None ? tr(form[active].caption()) : std::string_view{};
    const Transistor conducting = conductingTransistor(form.Phase, form.Timer1.Enabled);
    std::string_view state;
    if (!form.Timer1.Enabled)
        state = tr("Obvod je vypnutý.");
    else if (conducting == Transistor::T1)
        state = tr("Vede tranzistor T1, tranzistor T2 je zavřený.");
    else if (conducting == Transistor::T2)
        state = tr("Vede tranzistor T2, tranzistor T1 je zavřený.");
    else
        state = tr("Obvod se zapíná, zatím nevede žádný tranzistor.");
    return toQString(texts::arg(tr("Režim: %1. %2"), {mode, state}));
}

bool describeScene(QWidget& scene, const TForm1& form) {
    const QString description = sceneDescription(form);
    if (description == scene.accessibleDescription()) return false;
    scene.setAccessibleDescription(description);  // sends QAccessible::DescriptionChanged
    return true;
}

}  // namespace kovarex
