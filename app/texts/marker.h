#pragma once

namespace kovarex::texts {

// Marks a text of the program, written in Czech, the program's own language,
// for the language catalogues. It returns the Czech text unchanged: tables keep
// the Czech words, and the shells translate them where they are shown.
constexpr const char* N_(const char* czech) { return czech; }

}  // namespace kovarex::texts
