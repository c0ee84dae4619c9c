#include "zoom_steps.h"

#include <algorithm>
#include <cmath>

#include "scene/art.h"

namespace kovarex {

namespace {

// A factor computed as 1080 / 377 * 377 may land a hair off the whole number.
constexpr double kSameStep = 1e-6;

}  // namespace

bool sameZoom(double a, double b) { return std::abs(a - b) < kSameStep; }

double largestFactorThatFits(int layoutWidth, int layoutHeight, int areaWidth, int areaHeight) {
    if (layoutWidth <= 0 || layoutHeight <= 0) return 1;
    const double across = static_cast<double>(std::max(areaWidth, 1)) / layoutWidth;
    const double down = static_cast<double>(std::max(areaHeight, 1)) / layoutHeight;
    // The tighter side decides: 800 x 600 in 1600 x 900 gives min(2, 1.5) = 1.5.
    return std::min(across, down);
}

std::vector<double> zoomSteps(double fit, double ceiling) {
    std::vector<double> steps;
    for (int whole = 1; whole <= kMaxScale && whole <= ceiling + kSameStep; ++whole) steps.push_back(whole);
    if (fit > 0 && fit <= ceiling + kSameStep &&
        std::none_of(steps.begin(), steps.end(), [fit](double step) { return sameZoom(step, fit); })) {
        steps.push_back(fit);
        // The browser edition's compiler has no std::ranges algorithms.
        std::sort(steps.begin(), steps.end());
    }
    return steps;
}

std::vector<double> zoomStepsNow(double fit, bool fitting, bool fillsScreen) {
    if (fillsScreen) return zoomSteps(fit, fit);
    // A window of its own size grows and shrinks with whole steps; the fit is
    // one more step only while it is shown.
    return zoomSteps(fitting ? fit : 0, kMaxScale);
}

double nextZoomStep(const std::vector<double>& steps, double current, int direction) {
    // The current factor need not be in the list: from 1.5 among 1, 2 and 3, up gives 2 and down
    // gives 1.
    if (direction > 0) {
        for (double step : steps)
            if (step > current + kSameStep) return step;
    } else {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step)
            if (*step < current - kSameStep) return *step;
    }
    return current;
}

}  // namespace kovarex
