#pragma once

#include <ostream>
#include <string>

#include "scene/bitmap.h"
#include "script.h"
#include "ui/main_window.h"

namespace kovarex::scenario {

// Plays script commands on the real window: clicks and keys go through Qt as a
// user's would, ticks are the timer's own, and pictures are grabbed from the
// widgets as they are shown.
class ScenarioRunner {
public:
    ScenarioRunner(MainWindow& window, std::ostream& out) : window_(window), out_(out) {}

    // Runs one command; returns what went wrong (nothing has taken effect then),
    // empty on success.
    std::string run(const Command& command);

private:
    std::string perform(const Click& c);
    std::string perform(const Key& k);
    std::string perform(const Tick& t);
    std::string perform(const Dump& d);
    std::string perform(const Shot& s);
    std::string perform(const Record& r);

    void tickWhileEnabled(int count);
    Bitmap sceneAsShown() const;
    ElementId focusedElement() const;

    MainWindow& window_;
    std::ostream& out_;
};

}  // namespace kovarex::scenario
