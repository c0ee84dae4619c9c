#pragma once

#include <QByteArray>

#include "tasks/task_set.h"

namespace kovarex {

// The worksheet of a set (session::worksheetOf) as a PDF in the language
// shown: the title and a line for the name, then each step's prompt, the
// program in the step's set-up, its choices to tick and lines for the answer,
// as many A4 pages as they take. Written in memory; nothing leaves the computer.
QByteArray worksheetPdf(const tasks::TaskSet& set);

}  // namespace kovarex
