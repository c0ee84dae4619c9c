#pragma once

#include <span>
#include <string>
#include <string_view>

#include "form1.h"

namespace kovarex::dump {

// Whether `name` is a key of the state dump: a value of the form's state, Timer1
// or an element name.
bool isDumpKey(std::string_view name);

// The form's state as one line of JSON: the keys in `names`, in that order, or
// every key when `names` is empty. A name that is no key is left out. `focused` is the element holding the keyboard
// focus (ElementId::None for none).
std::string dumpState(const TForm1& form, ElementId focused, std::span<const std::string> names);

}  // namespace kovarex::dump
