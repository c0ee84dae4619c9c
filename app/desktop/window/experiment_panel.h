#pragma once

#include <QWidget>
#include <vector>

#include "circuit/fault.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QPushButton;

namespace kovarex::session {
class Session;
}

namespace kovarex {

// The panel "Pokus" below the scene: a spin box for each value the session's
// table offers (the pulse's height among them), with its unit and range, the verdict in
// words and a button back to the defaults. It shows the session's
// experiment and forwards each change to it; it decides nothing.
class ExperimentPanel : public QWidget {
    Q_OBJECT
public:
    explicit ExperimentPanel(session::Session& session, QWidget* parent = nullptr);

    // Shows the session's values and verdict, in the current language.
    void showExperiment();

    QDoubleSpinBox* spinBox(int control) const { return boxes_[static_cast<size_t>(control)]; }
    // Whether the row of a control shows: the scope's input only in its mode.
    bool rowShown(int control) const;
    QLabel* verdictLabel() const { return verdict_; }
    QPushButton* defaultsButton() const { return defaults_; }
    // The fault's choice (the session's faultChoices for the mode shown; not
    // shown while the fault is hidden), its line, and the measurement's button and line.
    QComboBox* faultBox() const { return faults_; }
    const circuit::Fault& faultChoice(int index) const { return faultChoices_[static_cast<size_t>(index)]; }
    QLabel* faultLabel() const { return faultLine_; }
    QPushButton* measureButton() const { return measure_; }
    QLabel* measurementLabel() const { return measurement_; }

signals:
    // A change the session returned a record for, for the window to publish.
    void changed(int control, double value);
    void defaultsAsked();
    void faultChosen(int index);
    void measurementAsked();

private:
    session::Session& session_;
    QFormLayout* form_ = nullptr;
    std::vector<QDoubleSpinBox*> boxes_;
    std::vector<QLabel*> labels_;
    QLabel* verdict_ = nullptr;
    QLabel* pulseText_ = nullptr;
    QPushButton* defaults_ = nullptr;
    QLabel* faultCaption_ = nullptr;
    QComboBox* faults_ = nullptr;
    std::vector<circuit::Fault> faultChoices_;
    QLabel* faultLine_ = nullptr;
    QPushButton* measure_ = nullptr;
    QLabel* measurement_ = nullptr;
    bool showing_ = false;
};

}  // namespace kovarex
