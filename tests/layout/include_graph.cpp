/*
 * Builds a graph of which source folders include which, and searches it for a cycle.
 * folderIncludes walks the tree, takes the names from quotedIncludes and turns paths into graph
 * keys with folderOf. findCycle needs only the finished graph, so it also works on one made by
 * hand.
 */
#include "include_graph.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace kovarex::layout {

namespace fs = std::filesystem;

namespace {

// Gives "anim" for root/anim/levels.h and "." for a file in root itself. relative resolves ".."
// first, so anim/../form.h gets the same key as form.h.
std::string folderOf(const fs::path& file, const fs::path& root) {
    return fs::relative(file.parent_path(), root).generic_string();
}

std::vector<std::string> quotedIncludes(const fs::path& file) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> out;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, include)) out.push_back(m[1]);
    return out;
}

// Unseen is the zero value, so marks[x] enters a folder not met before as Unseen. Done means
// explored without finding a cycle.
enum class Mark { Unseen, OnPath, Done };

// Depth-first search; `path` holds the folders from the start to `folder`.
bool walk(const FolderGraph& graph, const std::string& folder, std::map<std::string, Mark>& marks,
          std::vector<std::string>& path) {
    marks[folder] = Mark::OnPath;
    path.push_back(folder);
    if (const auto it = graph.find(folder); it != graph.end()) {
        for (const std::string& next : it->second) {
            if (marks[next] == Mark::OnPath) {
                // The folders before next only lead into the cycle and are cut: ., x, y, z with an
                // edge z to x becomes x, y, z, x.
                path.erase(path.begin(), std::find(path.begin(), path.end(), next));
                path.push_back(next);
                return true;
            }
            if (marks[next] == Mark::Unseen && walk(graph, next, marks, path)) return true;
        }
    }
    marks[folder] = Mark::Done;
    path.pop_back();
    return false;
}

}  // namespace

FolderGraph folderIncludes(const fs::path& root) {
    FolderGraph graph;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
        const std::string from = folderOf(file, root);
        // Enters the folder even if it turns out to have no edges.
        graph[from];
        for (const std::string& name : quotedIncludes(file)) {
            fs::path target = file.parent_path() / name;
            if (!fs::exists(target)) target = root / name;
            if (!fs::exists(target)) continue;
            const std::string to = folderOf(target, root);
            // An edge to itself would be reported as a cycle.
            if (to != from) graph[from].insert(to);
        }
    }
    return graph;
}

std::vector<std::string> findCycle(const FolderGraph& graph) {
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    // A walk that returns false has popped all it pushed, so path is empty again for the next
    // start.
    for (const auto& [folder, includes] : graph)
        if (marks[folder] == Mark::Unseen && walk(graph, folder, marks, path)) return path;
    return {};
}

}  // namespace kovarex::layout
