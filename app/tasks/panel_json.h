#pragma once

#include <string>

#include "runner.h"

namespace kovarex::tasks {

// The panel as one JSON object on one line, for the scenario's dump and the
// page: {"title":…,"progress":"3 / 8","kind":"prediction","prompt":…,
// "choices":[…],"chosen":2,"unit":"","number":"","verdict":"waiting",
// "feedback":…,"hint":"","has_hint":true,"summary":false,"back":true,
// "next":true}. A choice is counted from 1, as the scenario's `answer` names it.
std::string panelJson(const Panel& panel);

}  // namespace kovarex::tasks
