#pragma once

#include <vector>

namespace kovarex {

// The largest factor, fractional included, at which a layout of the given size
// fits into an area: the screen in full screen, the window's inside when it is
// maximised or asked to fit. Nothing smaller than a pixel counts as a size.
double largestFactorThatFits(int layoutWidth, int layoutHeight, int areaWidth, int areaHeight);

// The factors the zoom keys step through, smallest first: the whole ones from 1
// up to the largest the drawings are made for and no larger than `ceiling`,
// and `fit` as well when it is above 0 and within the ceiling. A factor within
// a hair of another is the same step. Where nothing whole fits, `fit` alone.
std::vector<double> zoomSteps(double fit, double ceiling);

// The steps the zoom keys go through now, in a window or in a page: the whole
// zooms and, while it is shown (`fitting`), the fit; filling the screen, none
// larger than the screen, the fit among them.
std::vector<double> zoomStepsNow(double fit, bool fitting, bool fillsScreen);

// The step next to `current` in `direction` (+1 larger, -1 smaller), or
// `current` itself when there is none that way.
double nextZoomStep(const std::vector<double>& steps, double current, int direction);

// Whether two factors are the same step.
bool sameZoom(double a, double b);

}  // namespace kovarex
