#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kovarex::layout {

// Which folders the files of each folder include, by folder path relative to
// the source root ("." for the root itself). A folder's includes of its own
// files are left out.
using FolderGraph = std::map<std::string, std::set<std::string>>;

// Reads every .h and .cpp below `root`. A quoted include is looked up beside
// the including file first, then from `root`; angle-bracket includes and names
// that match no file (system and toolkit headers) add no edge.
FolderGraph folderIncludes(const std::filesystem::path& root);

// A cycle of the graph as the folders along it, the first repeated at the end
// ("a", "b", "a"); empty when there is none.
std::vector<std::string> findCycle(const FolderGraph& graph);

}  // namespace kovarex::layout
