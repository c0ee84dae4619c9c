#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovarex::about {

// What "O programu" says, in the present language, the same in both shells.
struct Paragraph {
    std::string text;
    std::string_view address;  // an address `text` holds, shown as a link; empty when none
};

std::string title();
// Rich text: the program's name in bold, then its version.
std::string versionLine();
// What the program shows, its licence, its homepage and where its source is.
std::vector<Paragraph> paragraphs();

}  // namespace kovarex::about
