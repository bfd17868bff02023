#include "engine/runtime/stage.h"

#include <malloc.h>
#include <algorithm>
#include <cassert>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/base/game_thread.h"
#include "engine/effects/armature_data.h"
#include "engine/effects/particle_config.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/sprite_frame.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/display.h"
#include "engine/scene/scheduler.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/font.h"
#include "engine/ui/input_dispatcher.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on from where it was, rather than leap ahead.
constexpr float kLongestFrame = 0.1f;
/// How often a stage without frames looks for events.
constexpr Seconds kIdlePeriod{0.05};
/// A frame lasts at least this share of a refresh. Where swapping waits for the screen, it has by
/// then used up the time; elsewhere a sleep does.
constexpr double kShortestFrameShare = 0.95;

/// From this size on, a block of memory is mapped on its own and given back to the system when freed.
constexpr int kLargeBlockBytes = 1 << 20;

Stage* openStage = nullptr;

/// Pictures come and go in blocks of megabytes: their decoded pixels and the driver's copy. glibc
/// raises its threshold for such blocks each time one is freed and then keeps the next ones in its
/// heap, where a freed picture stays resident; a fixed threshold lets each go back when it goes.
void returnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

/// A software rasteriser samples every texture of a call for every pixel, so a player who has only that is better off
/// with many calls of one texture. A stage that nobody watches batches as a graphics card does.
int texturesPerCall(DisplayMode mode, Display* display) {
    if (!display)
        return DrawCall::kMaxTextures;
    return mode == DisplayMode::Window && display->gpu().isSoftware() ? 1 : display->gpu().textureUnits();
}

} // namespace

Stage::Stage(const StageOptions& options, std::unique_ptr<Application> application)
    : options_(options),
      application_(std::move(application)),
      display_(options.mode == DisplayMode::Headless ? nullptr : std::make_unique<Display>(options, *application_)),
      renderer_(texturesPerCall(options.mode, display_.get())),
      router_(std::make_unique<InputDispatcher>()) {
    assert(!openStage);
    openStage = this;
    if (display_)
        returnLargeBlocksWhenFreed();
    setVisibleSize(frameSize());
    scheduler().setFramesRunning(true);
    if (options.mode == DisplayMode::Window)
        audio::openDevice();
}

Stage::~Stage() {
    application_->onClosing();
    if (scene_) {
        scene_->exit();
        scene_->stopSubtreeActions();
    }
    scene_.reset();
    next_.reset();
    scheduler().setFramesRunning(false);
    scheduler().releaseRemoved();
    application_.reset();
    router_.reset();
    clearGameThreadQueue();

    scheduler().setHalted(false);
    audio::close();
    clearLayouts();
    clearFonts();
    clearBitmapFonts();
    clearArmatures();
    clearParticleConfigs();
    clearSpriteFrames();
    clearTextures();
    clearShaders();
    setVisibleSize(kDefaultFrame.toSize());
    openStage = nullptr;
}

Stage* Stage::current() { return openStage; }

Stage& stage() {
    assert(openStage);
    return *openStage;
}

bool Stage::launch() {
    if (!application_->onLaunch())
        return false;
    endFrame();
    return true;
}

void Stage::run() {
    using Clock = std::chrono::steady_clock;
    for (auto previous = Clock::now(); !quitting_;) {
        const auto start = Clock::now();
        const Seconds elapsed = start - std::exchange(previous, start);
        if (display_)
            display_->pumpEvents(*this);
        if (framesStopped_) {
            std::this_thread::sleep_for(kIdlePeriod);
            continue;
        }
        advance(std::min(static_cast<float>(elapsed.count()), kLongestFrame));
        if (display_) {
            render();
            display_->present();
            uploadDecodedTexture();
        }
        endFrame();
        const Seconds refresh{display_ ? display_->refreshPeriod() : kFixedStep};
        std::this_thread::sleep_until(start + refresh * kShortestFrameShare);
    }
}

void Stage::step(float dt) {
    if (framesStopped_)
        return;
    advance(dt);
    endFrame();
}

void Stage::advance(float dt) {
    drainGameThreadQueue();
    if (!paused_)
        scheduler().tick(dt * timeScale_);
    if (fadeSeconds_ > 0) {
        const float change = dt / (fadeSeconds_ / 2);
        blackness_ = std::clamp(blackness_ + (next_ ? change : -change), 0.0f, 1.0f);
    }
}

void Stage::endFrame() {
    if (next_ && (fadeSeconds_ <= 0 || blackness_ >= 1))
        startNextScene();
    scheduler().releaseRemoved();
}

void Stage::replaceScene(Ref<Scene> next, float fadeSeconds) {
    assert(next);
    next_ = std::move(next);
    fadeSeconds_ = fadeSeconds;
    if (fadeSeconds <= 0)
        blackness_ = 0;
    else if (!scene_)
        blackness_ = 1;
    scheduler().setHalted(true);
}

void Stage::startNextScene() {
    // The old scene hears nothing of a touch that it still holds, as it has left by then.
    if (scene_) {
        scene_->exit();
        cancelTouch();
        scene_->stopSubtreeActions();
    }
    scene_.reset();
    scheduler().releaseRemoved();
    scene_ = std::exchange(next_, nullptr);
    scheduler().setHalted(false);
    scene_->enter();
}

void Stage::setInBackground(bool background) {
    if (std::exchange(inBackground_, background) == background)
        return;
    if (background) {
        cancelTouch();
        application_->onBackground();
    } else {
        application_->onForeground();
    }
}

Size Stage::frameSize() const { return options_.frame.toSize(); }

void Stage::setDesignResolution(Size design, FitPolicy policy) {
    const Size frame = frameSize();
    setVisibleSize(policy == FitPolicy::FixedWidth ? Size{design.width, design.width * frame.height / frame.width}
                                                   : Size{design.height * frame.width / frame.height, design.height});
}

float Stage::pixelsPerUnit() const {
    const int pixels = display_ ? display_->viewport(visibleSize()).width : options_.frame.width;
    return static_cast<float>(pixels) / visibleSize().width;
}

void Stage::setKeepScreenOn(bool on) {
    if (display_)
        display_->setKeepScreenOn(on);
}

void Stage::render() {
    if (display_)
        display_->gpu().begin(Gpu::kWindowFramebuffer, display_->viewport(visibleSize()), 1);
    drawCalls_ = 0;
    forEachPass([this](const DrawList& list) {
        if (display_)
            display_->gpu().draw(list);
        drawCalls_ += static_cast<int>(list.calls.size());
    });
    if (display_) {
        display_->gpu().submit();
        releaseUndrawnTextures();
    }
}

std::vector<DrawList> Stage::drawLists() {
    std::vector<DrawList> lists;
    forEachPass([&lists](const DrawList& list) { lists.push_back(list); });
    return lists;
}

template <class Draw>
void Stage::forEachPass(const Draw& draw) {
    if (!scene_)
        return;
    for (const Camera* camera : scene_->cameras()) {
        if (camera && camera->isRunning() && camera->isShown())
            draw(preparePass(*scene_, camera->view(), camera->flag()));
    }
    draw(preparePass(*scene_, {}, Renderer::kDefaultCamera));
    if (blackness_ > 0) {
        const ColorLayer curtain(kBlack.withAlpha(static_cast<std::uint8_t>(blackness_ * Node::kOpaque)));
        draw(preparePass(curtain, {}, Renderer::kDefaultCamera));
    }
}

Image Stage::capture() {
    render();
    return display_ ? display_->gpu().read() : Image{};
}

void Stage::drawInto(RenderTarget& target, const Node& subtree) {
    if (!display_)
        return;
    display_->gpu().begin(target.framebuffer(), {0, 0, target.texture()->width(), target.texture()->height()}, 0);
    display_->gpu().draw(preparePass(subtree, subtree.parent() ? subtree.parent()->toWorldTransform() : Affine{},
                                     Renderer::kDefaultCamera));
}

const DrawList& Stage::preparePass(const Node& subtree, const Affine& toScreen, unsigned cameraFlag) {
    renderer_.begin(visibleSize(), cameraFlag);
    subtree.visit(renderer_, {.toWorld = toScreen});
    return renderer_.finish();
}

bool Stage::takesInput() const { return scene_ && !next_; }

void Stage::pointer(PointerPhase phase, Vec2 point) {
    if (!takesInput() || !router_)
        return;
    if (phase == PointerPhase::Began)
        cancelTouch();
    else if (!touch_)
        return;
    const bool stillDown = phase == PointerPhase::Began || phase == PointerPhase::Moved;
    touch_ = stillDown ? std::optional(point) : std::nullopt;
    router_->onPointer(*scene_, phase, point);
}

void Stage::cancelTouch() {
    if (const auto point = std::exchange(touch_, std::nullopt); point && router_)
        router_->onPointer(*scene_, PointerPhase::Cancelled, *point);
}

void Stage::wheel(Vec2 point, Vec2 notches) {
    if (takesInput() && router_)
        router_->onWheel(*scene_, point, notches);
}

void Stage::text(std::string_view utf8) {
    if (takesInput() && router_)
        router_->onText(*scene_, utf8);
}

void Stage::key(Key key) {
    if (takesInput() && !(router_ && router_->onKey(*scene_, key)))
        scene_->onKey(key);
}

} // namespace engine
