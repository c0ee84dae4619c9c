#pragma once

#include <ostream>
#include <string>

#include "circuit/circuit.h"
#include "circuit/parameters.h"
#include "script.h"
#include "desktop/window/main_window.h"
#include "desktop/window/picture_maker.h"

namespace kovarex::scenario {

// What a command came to. An error stops the script, and nothing of the command
// has taken effect then; a warning is only said, and so is what a picture
// command wrote.
struct Outcome {
    std::string error;
    std::string warning;
    std::string wrote;
};

// Plays script commands on the real window: clicks and keys go through Qt as a
// user's would, ticks are the timer's own, and pictures are grabbed from the
// widgets as they are shown.
class ScenarioRunner {
public:
    ScenarioRunner(MainWindow& window, std::ostream& out) : window_(window), out_(out), pictures_(window) {}

    Outcome run(const Command& command);

private:
    Outcome perform(const Click& c);
    Outcome perform(const Key& k);
    Outcome perform(const Tick& t);
    Outcome perform(const Dump& d);
    Outcome perform(const Shot& s);
    Outcome perform(const Record& r);
    Outcome perform(const Explain& e);
    Outcome perform(const Switch& s);
    Outcome perform(const ExperimentShown& e);
    Outcome perform(const ExperimentValue& e);
    Outcome perform(const ExperimentFault& e);
    Outcome perform(const Lang& l);
    Outcome perform(const Set& s);
    Outcome perform(const ShowVerdict& v);
    Outcome perform(const Netlist& n);
    Outcome perform(const TryPulse& p);
    Outcome perform(const SetFault& f);
    Outcome perform(const Tasks& t);
    Outcome perform(const Answer& a);
    Outcome perform(const TaskPress& p);
    Outcome perform(const ScopeShow& s);
    Outcome perform(const Cursor& c);
    Outcome perform(const SetInput& s);
    Outcome perform(const ScopeShot& s);

    // The mode whose selector is pressed now.
    circuit::Mode mode() const;

    void tickWhileEnabled(int count);
    ElementId focusedElement() const;

    MainWindow& window_;
    std::ostream& out_;
    PictureMaker pictures_;
    // The circuit model's values, which only the model's commands read.
    circuit::Parameters parameters_ = circuit::defaultParameters();
    // The fault put into the model's circuit, none until a fault line.
    circuit::Fault fault_{};
    // Why the fault does not fit the mode shown (a mode chosen since may
    // lack its part), or nothing.
    std::optional<std::string> faultMismatch() const;
};

}  // namespace kovarex::scenario
