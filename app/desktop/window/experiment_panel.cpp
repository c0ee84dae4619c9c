/*
 * Builds a column of spin boxes from session::kExperimentControls and mirrors the session's
 * experiment, fault and measurement in them. The user's changes leave as signals, with edited
 * numbers scaled back to the parameter's own unit, and the widgets take the session's state only
 * when showExperiment runs. That method writes the same widgets the user edits, so showing_ is
 * raised meanwhile to keep its writes from being emitted as edits. One index means the same
 * control in the table, in boxes_ and in labels_.
 */
#include "experiment_panel.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "qt_conversions.h"
#include "session/fault_finding.h"
#include "session/session.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

// The spin boxes write numbers as the language does: its decimal separator.
QLocale localeOfLanguage() {
    // The translation of "," acts as the switch: a language that turns it into "." gets English
    // numbers (2.5), and any other gets Czech ones (2,5).
    return texts::tr(",") == std::string_view(".") ? QLocale(QLocale::English) : QLocale(QLocale::Czech);
}

}  // namespace

ExperimentPanel::ExperimentPanel(session::Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("experimentPanel");
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form_ = form;
    outer->addLayout(form);
    for (size_t i = 0; i < session::kExperimentControls.size(); ++i) {
        const session::ParameterControl& c = session::kExperimentControls[i];
        const circuit::ParameterDef& def = session::parameterDef(c.parameter);
        auto* box = new QDoubleSpinBox(this);
        box->setDecimals(c.decimals);
        // The box holds the parameter divided by its factor: with a factor of 0.001, a maximum of
        // 0.02 is shown as 20, and typing 5 emits 0.005. The decimals are set first because the
        // box rounds its bounds to them.
        box->setRange(def.min / c.factor, def.max / c.factor);
        box->setSingleStep(def.step / c.factor);
        if (!c.unit.empty()) box->setSuffix(" " + toQString(c.unit));
        auto* label = new QLabel(this);
        label->setBuddy(box);
        form->addRow(label, box);
        boxes_.push_back(box);
        labels_.push_back(label);
        // Connected after the range is set, so a start value moved by setRange is not emitted as a
        // change.
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, i](double shown) {
            if (!showing_) emit changed(static_cast<int>(i), shown * session::kExperimentControls[i].factor);
        });
    }
    verdict_ = new QLabel(this);
    verdict_->setWordWrap(true);
    verdict_->setObjectName("experimentVerdict");
    pulseText_ = new QLabel(this);
    pulseText_->setWordWrap(true);
    outer->addWidget(verdict_);
    outer->addWidget(pulseText_);
    defaults_ = new QPushButton(this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(defaults_);
    outer->addLayout(row);
    connect(defaults_, &QPushButton::clicked, this, [this] { emit defaultsAsked(); });
    faultCaption_ = new QLabel(this);
    faults_ = new QComboBox(this);
    faults_->setObjectName("experimentFault");
    faultCaption_->setBuddy(faults_);
    auto* faultRow = new QHBoxLayout;
    faultRow->addWidget(faultCaption_);
    faultRow->addWidget(faults_, 1);
    outer->addLayout(faultRow);
    faultLine_ = new QLabel(this);
    faultLine_->setWordWrap(true);
    faultLine_->setObjectName("experimentFaultLine");
    outer->addWidget(faultLine_);
    measure_ = new QPushButton(this);
    measurement_ = new QLabel(this);
    measurement_->setWordWrap(true);
    measurement_->setObjectName("experimentMeasurement");
    auto* measureRow = new QHBoxLayout;
    measureRow->addWidget(measure_);
    measureRow->addStretch();
    outer->addLayout(measureRow);
    outer->addWidget(measurement_);
    // The combo box reports index -1 when it has no current item, and that is no choice to pass
    // on.
    connect(faults_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0) emit faultChosen(index);
    });
    connect(measure_, &QPushButton::clicked, this, [this] { emit measurementAsked(); });
    // Must stay last: it writes to every widget made above.
    showExperiment();
}

// The control is not checked against the table's size, so the caller must pass a valid index.
bool ExperimentPanel::rowShown(int control) const {
    return session::rowShown(session::kExperimentControls[static_cast<size_t>(control)].parameter, session_.circuitMode());
}

void ExperimentPanel::showExperiment() {
    // Stays raised until the last line. An early return in between would leave the boxes and the
    // fault's choice mute.
    showing_ = true;
    const QLocale locale = localeOfLanguage();
    const session::Experiment& e = session_.experiment();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const session::ParameterControl& c = session::kExperimentControls[i];
        const circuit::ParameterDef& def = session::parameterDef(c.parameter);
        boxes_[i]->setLocale(locale);
        // The box rounds to its decimals, so it may show less than the session holds. Without
        // showing_ the rounded value would go back as an edit.
        boxes_[i]->setValue(e.value(def) / c.factor);
        labels_[i]->setText(toQString(texts::tr(c.text)));
        form_->setRowVisible(boxes_[i], session::rowShown(c.parameter, session_.circuitMode()));
    }
    defaults_->setText(toQString(texts::tr("Výchozí hodnoty")));
    verdict_->setText(toQString(session::verdictText(e.result())));
    const std::string note =
        session_.experimentNote() ? std::string(texts::tr(session_.experimentNote()->czech)) : session::pulseText(e.result());
    // A note from the session takes the place of the pulse's text.
    pulseText_->setText(toQString(note));
    // A hidden fault is named by no widget: the choice goes, and its line says only that there is one.
    const bool hidden = session_.faultHidden();
    faultCaption_->setText(toQString(texts::tr("Závada")));
    faultCaption_->setVisible(!hidden);
    faults_->setVisible(!hidden);
    // Rebuilt each time, since the mode decides which faults are offered and the language how they
    // read. Items and faultChoices_ must keep the same order, because faultChosen carries only an
    // index.
    faults_->clear();
    faultChoices_.clear();
    if (!hidden) {
        faultChoices_ = session::faultChoices(session_.circuitMode());
        for (const circuit::Fault& f : faultChoices_) faults_->addItem(toQString(session::faultName(f)));
        const auto chosen = std::find(faultChoices_.begin(), faultChoices_.end(), session_.fault());
        // The third choice gives index 2. A fault missing from this mode's list shows the first
        // entry, and the session's own fault is left as it is.
        faults_->setCurrentIndex(chosen == faultChoices_.end() ? 0 : static_cast<int>(chosen - faultChoices_.begin()));
    }
    faultLine_->setText(toQString(hidden ? session::faultLine(session_.fault(), true) : std::string()));
    faultLine_->setVisible(hidden);
    measure_->setText(toQString(texts::tr("Co ukáže měření?")));
    measurement_->setText(toQString(session_.measurement()));
    // An empty measurement hides its label, so that it takes no room in the layout.
    measurement_->setVisible(!session_.measurement().empty());
    showing_ = false;
}

}  // namespace kovarex
