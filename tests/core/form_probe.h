#pragma once

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "form1.h"

namespace kovarex::test {

// Names of the visible pictures of the scene.
inline std::set<std::string> visiblePictures(const Form& f) {
    std::set<std::string> out;
    for (int i = 0; i < kElementCount; ++i) {
        const Element& e = f[static_cast<ElementId>(i)];
        if (e.kind() == Kind::Picture && e.visible()) out.insert(std::string(e.name()));
    }
    return out;
}

inline const Element& el(const Form& f, std::string_view name) {
    const Element* e = f.find(name);
    if (e == nullptr) throw std::runtime_error("no element " + std::string(name));
    return *e;
}

// Checks the START/STOP panel: "START" raised on the button face, or "STOP"
// lowered on silver.
inline void expectStartStopLook(const Form& f, bool running) {
    const Element& panel = el(f, "Panel7");
    EXPECT_EQ(panel.caption(), running ? "STOP" : "START");
    EXPECT_EQ(panel.bevelOuter(), running ? Bevel::bvLowered : Bevel::bvRaised);
    EXPECT_EQ(panel.color(), running ? NamedColor::clSilver : NamedColor::clBtnFace);
    EXPECT_EQ(f.Timer1.Enabled, running);
}

// Runs n ticks the way the timer would deliver them.
inline void tick(TForm1& f, int n = 1) {
    for (int i = 0; i < n; ++i) f.timerTick();
}

}  // namespace kovarex::test
