#pragma once

#include <vector>

namespace kovarex::session {

// How large the program is shown, as a value both shells keep the same way: a
// whole zoom asked for (1x to 3x), or the fit, the largest factor that fits
// into the area the shell gives it; full screen and a maximised window show
// the fit unless a smaller whole zoom is asked for, and leaving either gives
// back what was shown before. The shell only reports its area and does the
// resizing; every rule about which zoom shows is here.
class Zoom {
public:
    // What a change of zoom asks of the shell: nothing, to show the new
    // factor, or to show it and give the window the whole zoom's size.
    enum class Change { None, Shown, Resize };

    // The area the scene may fill now, in the shell's pixels of one layout
    // pixel at 1x, and the layout height of what stands below the scene at
    // 1x (the explanation, while it is shown), which grows with the factor
    // shown, fractional included.
    void setArea(int width, int height, int belowHeight);

    // A whole zoom, clamped to 1 to 3. Filling the screen, one larger than
    // fits shows the fit instead, and the window keeps its size.
    Change setWhole(int zoom);
    // The largest factor that fits, fractional included.
    void fit();
    // Full screen on or off: off, the zoom is as before.
    void setFullScreen(bool on);
    // The window system maximised the window or gave it back its size.
    void setMaximised(bool on);
    // The zoom keys: the next step either way, never larger than fits while
    // the screen is filled.
    Change step(int direction);

    int whole() const { return whole_; }
    bool fitting() const { return fitting_; }
    bool fullScreen() const { return fullScreen_; }
    bool maximised() const { return maximised_; }
    bool fillsScreen() const { return fullScreen_ || maximised_; }
    // The factor the area fits the scene at.
    double fitFactor() const;
    // The factor shown now.
    double shown() const;
    // The whole scale pictures of what is shown are made at: the shown
    // factor, or the next whole one above a fractional one.
    int pictureScale() const;
    bool canStep(int direction) const;
    // Whether a whole zoom can be shown as it is, not only as the fit.
    bool wholeFits(int zoom) const;

    bool operator==(const Zoom&) const = default;

private:
    // What a window of its own size showed.
    struct Shown {
        int whole = 1;
        bool fitting = false;
        bool operator==(const Shown&) const = default;
    };

    std::vector<double> stepsNow() const;
    void fill(Shown& before);
    void giveBack(const Shown& before);

    int whole_ = 1;
    bool fitting_ = false;
    bool fullScreen_ = false;
    bool maximised_ = false;
    int width_ = 0;
    int height_ = 0;
    int below_ = 0;
    Shown beforeFullScreen_;
    Shown beforeMaximised_;
};

}  // namespace kovarex::session
