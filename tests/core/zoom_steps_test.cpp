#include <gtest/gtest.h>

#include <vector>

#include "scaling/zoom_steps.h"

namespace kovarex::test {
namespace {

TEST(Zoom, LargestFactorThatFitsIsFractionalAndLimitedByTheTighterSide) {
    struct Case {
        int width, height;
        double factor;
    };
    for (const Case& c : {
             Case{1920, 1080, 1080.0 / 377},  // 2.86: the height decides
             Case{1366, 768, 768.0 / 377},
             Case{1266, 754, 2},
             Case{3840, 2160, 2160.0 / 377},
             Case{1000, 2000, 1000.0 / 633},  // the width decides
             Case{320, 200, 320.0 / 633},     // below 1 on a small area
             Case{0, 0, 1.0 / 633},
         })
        EXPECT_DOUBLE_EQ(largestFactorThatFits(633, 377, c.width, c.height), c.factor) << c.width << "x" << c.height;
}

TEST(Zoom, TheKeysStepBetweenTheWholeFactorsAndTheFitWithinTheCeiling) {
    const double fit = 1080.0 / 377;
    struct Case {
        double fit, ceiling;
        std::vector<double> steps;
    };
    for (const Case& c : {
             Case{fit, fit, {1, 2, fit}},              // full screen at 1920 x 1080: no 3
             Case{0, 3, {1, 2, 3}},                    // a window of its own size
             Case{1.5, 3, {1, 1.5, 2, 3}},             // a window fitted by hand
             Case{2 + 1e-9, 2 + 1e-9, {1, 2}},         // a fit a hair off 2 is 2
             Case{0.8, 0.8, {0.8}},                    // nothing whole fits
             Case{5.7, 5.7, {1, 2, 3, 5.7}},           // never a whole factor without drawings
         })
        EXPECT_EQ(zoomSteps(c.fit, c.ceiling), c.steps) << c.fit << " within " << c.ceiling;

    // Which of them the window and the page step through now.
    EXPECT_EQ(zoomStepsNow(1.76, false, false), (std::vector<double>{1, 2, 3})) << "at a whole zoom, no fit";
    EXPECT_EQ(zoomStepsNow(1.76, true, false), (std::vector<double>{1, 1.76, 2, 3})) << "fitted to a window";
    EXPECT_EQ(zoomStepsNow(fit, false, true), (std::vector<double>{1, 2, fit})) << "full screen, fitted or not";

    const std::vector<double> steps = zoomSteps(fit, fit);
    EXPECT_EQ(nextZoomStep(steps, fit, +1), fit) << "nothing beyond the fit";
    EXPECT_EQ(nextZoomStep(steps, fit, -1), 2);
    EXPECT_EQ(nextZoomStep(steps, 2, +1), fit);
    EXPECT_EQ(nextZoomStep(steps, 1, -1), 1);
    EXPECT_EQ(nextZoomStep(steps, 3, -1), fit) << "from a zoom that no longer fits, down to the fit";
}

}  // namespace
}  // namespace kovarex::test
