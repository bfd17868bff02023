#pragma once

#include <string>

namespace engine {

/// The least bits per pixel, and samples, that the window's framebuffer should have.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    /// Nothing tests depth, but without the buffer Mesa's software rasteriser takes a short cut that garbles uniforms.
    int depth = 16;
    int stencil = 0;
    int samples = 0;
};

/// What a game gives the stage: the callbacks of its life. Its destructor is the teardown, which
/// comes after the last scene has gone and while the stage can still be used.
class Application {
public:
    virtual ~Application() = default;

    /// Both are asked before the window is made.
    virtual std::string title() const { return {}; }
    virtual GlAttributes glAttributes() const { return {}; }

    /// Sets the design resolution and shows the first scene. False gives up the launch.
    virtual bool onLaunch() { return true; }
    /// The window has been minimised, or restored.
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The stage is about to close; the running scene is still there.
    virtual void onClosing() {}
};

} // namespace engine
