#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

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
        root = fs::path(::testing::TempDir()) / ("kovarex_layout_" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    fs::path root;
};

TEST_F(SourceTree, QuotedIncludesAreFoundBesideTheFileOrFromTheRoot) {
    write("form.h", "#include \"anim/levels.h\"\n#include <vector>\n");
    write("anim/levels.h", "#pragma once\n");
    write("anim/run.cpp", "#include \"levels.h\"\n  #  include \"form.h\"\n#include \"QWidget\"\n");
    write("ui/window.cpp", "#include \"anim/levels.h\"\n// #include \"form.h\" is not read as an include\n");
    const FolderGraph graph = folderIncludes(root);
    EXPECT_EQ(graph, (FolderGraph{{".", {"anim"}}, {"anim", {"."}}, {"ui", {"anim"}}}));
    EXPECT_EQ(joined(findCycle(graph)), ". -> anim -> .");
}

TEST(AppFolders, IncludeEachOtherWithoutACycle) {
    const FolderGraph graph = folderIncludes(KOVAREX_APP_DIR);
    for (const char* folder : {".", "scene", "animation", "modes", "plots", "handlers", "scaling", "history", "dump",
                               "session", "about", "desktop/startup", "desktop/window", "desktop/classroom"})
        EXPECT_TRUE(graph.contains(folder)) << folder;
    EXPECT_EQ(joined(findCycle(graph)), "");
}

TEST(AppFolders, TheShellsSharedPartsAndTheCoreReachNoDesktopRoom) {
    const FolderGraph graph = folderIncludes(KOVAREX_APP_DIR);
    // The window shows the form; the classroom tools and the start-up drive it,
    // never the other way round.
    const std::map<std::string, std::vector<std::string>> forbidden{
        {".", {"desktop/startup", "desktop/window", "desktop/classroom"}},
        {"scene", {"desktop/startup", "desktop/window", "desktop/classroom"}},
        {"scaling", {"desktop/startup", "desktop/window", "desktop/classroom"}},
        {"history", {"desktop/startup", "desktop/window", "desktop/classroom"}},
        {"dump", {"desktop/startup", "desktop/window", "desktop/classroom"}},
        {"saving", {"desktop/startup", "desktop/window", "desktop/classroom"}},
        {"session", {"desktop/startup", "desktop/window", "desktop/classroom"}},
        {"about", {"desktop/startup", "desktop/window", "desktop/classroom"}},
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

}  // namespace
}  // namespace kovarex::layout
