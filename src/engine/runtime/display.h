#pragma once

#include <memory>
#include <stdexcept>

#include "engine/graphics/gpu.h"
#include "engine/runtime/application.h"
#include "engine/runtime/stage_options.h"

struct SDL_Window;

namespace engine {

class Stage;

/// There is nothing to draw on; `what` says so in one line.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The SDL side of a stage that draws: a window, seen or not, its GL context and its events.
class Display {
public:
    /// Throws `DisplayError`.
    Display(const StageOptions& options, const Application& application);
    ~Display();

    Gpu& gpu() { return *gpu_; }
    /// The largest centred part of the window that has the proportions of `visible`.
    Viewport viewport(Size visible) const;
    void present();
    /// Seconds between two refreshes of the screen that shows the window.
    double refreshPeriod() const;

    /// Turns the pending events into calls on `stage`.
    void pumpEvents(Stage& stage);
    void setKeepScreenOn(bool on);

private:
    struct Video {
        explicit Video(DisplayMode mode);
        ~Video();
    };

    Vec2 toDesign(int x, int y, Size visible) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Gpu> gpu_;
};

} // namespace engine
