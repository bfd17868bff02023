#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime/application.h"
#include "engine/runtime/stage_options.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace engine {

class Display;
class RenderTarget;

/// Which side of the design resolution fills the screen; the other follows the screen's shape.
enum class FitPolicy { FixedWidth, FixedHeight };

/// The engine while it runs: the window, the running scene and the frame loop. One is open at a
/// time, and closing it leaves nothing behind, so a process can open one after another.
///
/// A frame runs the work posted to the game thread, then actions, then updates; it draws; and last
/// it releases removed nodes and replaces the scene if that was asked for. `run` makes frames by
/// the clock, `step` by hand.
class Stage {
public:
    static constexpr float kFixedStep = 1.0f / 60;

    /// Opens the display that the options ask for. Throws `DisplayError` when there is none.
    explicit Stage(const StageOptions& options = {},
                   std::unique_ptr<Application> application = std::make_unique<Application>());
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The open stage, or null.
    static Stage* current();

    // Life

    /// Calls the application's launch and starts the scene that it shows.
    bool launch();
    /// Makes frames until `quit` or until the window is closed.
    void run();
    /// One frame without its drawing, which `capture` and `render` do on demand.
    void step(float dt = kFixedStep);
    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    /// Tells the application of each change, and takes away any touch.
    void setInBackground(bool background);

    // Time

    /// Stops whole frames, as for the background.
    void stopFrames() { framesStopped_ = true; }
    void startFrames() { framesStopped_ = false; }
    /// Stops actions and updates from the next frame on; drawing and touches go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// Multiplies the time that actions and updates see.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Scenes

    /// The running scene; null before the first has started.
    Scene* scene() const { return scene_; }
    /// Starts `next` at the end of the frame, or halfway through a fade by way of black. From now
    /// on the old scene gets no action, update or touch.
    void replaceScene(Ref<Scene> next, float fadeSeconds = 0);
    /// The scene that is waiting to start, or null.
    Scene* nextScene() const { return next_; }

    // Screen

    /// The size of the window at launch, in pixels.
    Size frameSize() const;
    /// Fixes `visibleSize()`. A window that is resized later scales and letterboxes.
    void setDesignResolution(Size design, FitPolicy policy);
    /// How many pixels of the window a design unit covers at present.
    float pixelsPerUnit() const;
    void setKeepScreenOn(bool on);

    /// Draws the running scene. A headless stage does all of that short of the GL calls.
    void render();
    /// Draws the running scene and returns its pixels; empty on a headless stage.
    Image capture();
    /// Clears `target` and draws a subtree into it as it would appear on screen. May be called
    /// during an update.
    void drawInto(RenderTarget& target, const Node& subtree);
    /// The number of draw calls of the last `render`.
    int drawCalls() const { return drawCalls_; }
    /// What `render` would hand to GL now, one list for each pass, in their order.
    std::vector<DrawList> drawLists();

    // Input, from the window or from a test. Points are in design units.

    void setInputRouter(std::unique_ptr<InputRouter> router) { router_ = std::move(router); }
    InputRouter* inputRouter() const { return router_.get(); }
    void pointer(PointerPhase phase, Vec2 point);
    void wheel(Vec2 point, Vec2 notches);
    void text(std::string_view utf8);
    void key(Key key);

    /// The 128-bit key of the texture archives, in four parts.
    using TextureKey = std::array<std::uint32_t, 4>;
    const TextureKey& textureKey() const { return textureKey_; }
    void setTextureKey(const TextureKey& key) { textureKey_ = key; }

private:
    void advance(float dt);
    void endFrame();
    void startNextScene();
    void cancelTouch();
    bool takesInput() const;
    /// Hands `draw` the list of each pass of the running scene: the cameras', the default one's and the curtain's.
    template <class Draw>
    void forEachPass(const Draw& draw);
    /// Batches what one camera sees of a subtree.
    const DrawList& preparePass(const Node& subtree, const Affine& toScreen, unsigned cameraFlag);

    StageOptions options_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Display> display_;
    Renderer renderer_;
    std::unique_ptr<InputRouter> router_;
    Ref<Scene> scene_;
    Ref<Scene> next_;
    /// Where the finger is, while it is down.
    std::optional<Vec2> touch_;
    TextureKey textureKey_{};
    float timeScale_ = 1;
    /// Rises to 1 while a scene waits behind a fade, and falls again afterwards.
    float blackness_ = 0;
    float fadeSeconds_ = 0;
    int drawCalls_ = 0;
    bool paused_ = false;
    bool framesStopped_ = false;
    bool inBackground_ = false;
    bool quitting_ = false;
};

/// The open stage. There must be one.
Stage& stage();

} // namespace engine
