#pragma once

#include <QObject>
#include <functional>

#include "texts/languages.h"

class QWidget;

namespace kovarex {

// Shows the program in `language` from now on, every open window included: the
// core's lookup, Qt's own texts (buttons of its dialogs, the file dialog) from
// the translations Qt installs for that language, and a QEvent::LanguageChange
// sent at once to every top-level widget and so to all of their children.
// Nothing else changes: the form keeps its Czech captions.
void showLanguage(const texts::Language& language);

// Keeps a widget's own texts in the current language: `fill` puts them in now
// and again whenever the language changes. The widget owns what it installs.
void followLanguage(QWidget& widget, std::function<void()> fill);

}  // namespace kovarex
