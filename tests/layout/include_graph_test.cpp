#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string_view>

#include "include_graph.h"

namespace kovarex::layout {
namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& folders) {
    std::string out;
    for (const std::string& f : folders) out += (out.empty() ? "" : " -> ") + f;
    return out;
}

TEST(IncludeGraph, FindsACycleOnlyWhereOneIs) {
    struct Case {
        FolderGraph graph;
        std::vector<std::string> cycle;
    };
    // The graph's containers are ordered, so the start of the search and the cycle reported are
    // fixed: a, b, a and not b, a, b. In the last case the search starts at ".", which leads into
    // the cycle but is not part of it.
    for (const Case& c : {
             Case{{}, {}},
             Case{{{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, {}},
             Case{{{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}, {}},  // two ways to one folder
             Case{{{"a", {"b"}}, {"b", {"a"}}}, {"a", "b", "a"}},
             Case{{{".", {"x"}}, {"x", {"y"}}, {"y", {"z"}}, {"z", {"x"}}}, {"x", "y", "z", "x"}},
         })
        EXPECT_EQ(joined(findCycle(c.graph)), joined(c.cycle));
}

class SourceTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's tree.
        root = fs::path(::testing::TempDir()) / ("kovarex_layout_" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        // ofstream creates no folders. The stream below is a temporary, so the file is flushed and
        // closed before folderIncludes reads it.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    fs::path root;
};

TEST_F(SourceTree, QuotedIncludesAreFoundBesideTheFileOrFromTheRoot) {
    write("form.h", "#include \"anim/levels.h\"\n#include <vector>\n");
    write("anim/levels.h", "#pragma once\n");
    // levels.h lies beside run.cpp and adds no edge; form.h is found only from the root and gives
    // the edge from anim to "."; QWidget matches no file.
    write("anim/run.cpp", "#include \"levels.h\"\n  #  include \"form.h\"\n#include \"QWidget\"\n");
    write("ui/window.cpp", "#include \"anim/levels.h\"\n// #include \"form.h\" is not read as an include\n");
    const FolderGraph graph = folderIncludes(root);
    EXPECT_EQ(graph, (FolderGraph{{".", {"anim"}}, {"anim", {"."}}, {"ui", {"anim"}}}));
    EXPECT_EQ(joined(findCycle(graph)), ". -> anim -> .");
}

// The core's folders as the build compiles them (cmake/core_sources.cmake).
std::set<std::string> coreFolders() {
    std::set<std::string> out;
    std::string_view list = KOVAREX_CORE_FOLDERS;
    while (!list.empty()) {
        const size_t end = list.find(',');
        out.emplace(list.substr(0, end));
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return out;
}

TEST(AppFolders, IncludeEachOtherWithoutACycle) {
    const FolderGraph graph = folderIncludes(KOVAREX_APP_DIR);
    std::set<std::string> folders = coreFolders();
    folders.insert({"gif", "desktop/startup", "desktop/window", "desktop/classroom"});
    for (const std::string& folder : folders) EXPECT_TRUE(graph.contains(folder)) << folder;
    EXPECT_EQ(joined(findCycle(graph)), "");
}

// What both shells compile is the core, and it stands on its own: its folders
// include only each other, so none reaches a desktop room or the GIF writer
// (which the browser links beside it), and every folder of app/ outside the
// desktop and the GIF writer is in the list the build compiles.
TEST(AppFolders, TheCoreIncludesOnlyItselfAndHoldsEveryToolkitFreeFolder) {
    const FolderGraph graph = folderIncludes(KOVAREX_APP_DIR);
    const std::set<std::string> core = coreFolders();
    ASSERT_TRUE(core.contains(".") && core.contains("scene")) << KOVAREX_CORE_FOLDERS;
    for (const std::string& from : core) {
        ASSERT_TRUE(graph.contains(from)) << from << " is listed for the core but holds no source";
        for (const std::string& to : graph.at(from)) EXPECT_TRUE(core.contains(to)) << from << " includes " << to;
    }
    for (const auto& [folder, includes] : graph) {
        if (folder == "gif" || folder.starts_with("desktop")) continue;
        EXPECT_TRUE(core.contains(folder)) << folder << " is not in the core's list";
    }
}

TEST(AppFolders, TheDesktopRoomsIncludeEachOtherOneWay) {
    const FolderGraph graph = folderIncludes(KOVAREX_APP_DIR);
    // The window shows the form; the classroom tools and the start-up drive it,
    // never the other way round.
    const std::map<std::string, std::vector<std::string>> forbidden{
        {"desktop/window", {"desktop/startup", "desktop/classroom"}},
        {"desktop/classroom", {"desktop/startup"}},
    };
    for (const auto& [from, targets] : forbidden)
        for (const std::string& to : targets) EXPECT_FALSE(graph.at(from).contains(to)) << from << " includes " << to;
}

// Three floors: the form and everything toolkit-free beside it at the bottom,
// the session above it, the shells on top. Nothing below the session reaches
// up to it, and the session reaches no shell.
TEST(AppFolders, TheSessionStandsAboveTheFormAndBelowTheShells) {
    const FolderGraph graph = folderIncludes(KOVAREX_APP_DIR);
    const auto isShell = [](const std::string& folder) { return folder.starts_with("desktop"); };
    ASSERT_TRUE(graph.contains("session"));
    for (const auto& [from, targets] : graph) {
        if (from == "session" || isShell(from)) continue;
        EXPECT_FALSE(targets.contains("session")) << from << " lies below the session but includes it";
    }
    for (const std::string& to : graph.at("session")) EXPECT_FALSE(isShell(to)) << "the session includes " << to;
    EXPECT_TRUE(graph.at("desktop/window").contains("session")) << "the window shows the session";
    EXPECT_TRUE(graph.at("session").contains(".")) << "the session drives the form";
}

// The page's side of the browser edition stands on the session as the window
// does, and nothing of app/ reaches it: read as one tree, app/'s folders with
// web/src/ beside them as "web".
TEST(AppFolders, ThePagesShellStandsOnTheSessionAndNothingBelowReachesIt) {
    const fs::path tree = fs::path(::testing::TempDir()) / ("kovarex_shells_" + std::to_string(::getpid()));
    fs::remove_all(tree);
    fs::copy(KOVAREX_APP_DIR, tree, fs::copy_options::recursive);
    fs::copy(KOVAREX_WEB_SRC_DIR, tree / "web", fs::copy_options::recursive);
    const FolderGraph graph = folderIncludes(tree);
    fs::remove_all(tree);
    ASSERT_TRUE(graph.contains("web"));
    EXPECT_TRUE(graph.at("web").contains("session")) << "the page shows the session";
    for (const auto& [from, targets] : graph)
        EXPECT_FALSE(from != "web" && targets.contains("web")) << from << " includes the page's shell";
    EXPECT_EQ(joined(findCycle(graph)), "");
}

}  // namespace
}  // namespace kovarex::layout
