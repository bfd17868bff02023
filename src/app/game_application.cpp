#include "app/game_application.h"

#include "core/build_keys.h"
#include "engine/audio/audio.h"
#include "engine/runtime/stage.h"

namespace ferrowick {
namespace {

constexpr engine::Size kDesignResolution{1334, 750};
/// Screens at least this much wider than high keep the design height and show more of the field.
constexpr float kWideAspect = 1.8f;

} // namespace

std::string GameApplication::title() const { return "Ferrowick Holdout"; }

engine::GlAttributes GameApplication::glAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::onLaunch() {
    engine::Stage& stage = engine::stage();
    stage.setKeepScreenOn(true);
    const engine::Size frame = stage.frameSize();
    const bool wide = frame.width / frame.height >= kWideAspect;
    stage.setDesignResolution(kDesignResolution, wide ? engine::FitPolicy::FixedHeight : engine::FitPolicy::FixedWidth);
    stage.setTextureKey(textureArchiveKey());
    stage.replaceScene(engine::makeRef<engine::Scene>());
    return true;
}

void GameApplication::onBackground() {
    engine::stage().stopFrames();
    engine::audio::pauseAll();
}

void GameApplication::onForeground() {
    engine::stage().startFrames();
    engine::audio::resumeAll();
}

} // namespace ferrowick
