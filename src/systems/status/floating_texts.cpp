#include "systems/status/floating_texts.h"

#include "core/prefab/spawn.h"
#include "core/scene/layer_manager.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "render/size_comp.h"

#include <fmt/format.h>

#include <cmath>

namespace ferrowick {
namespace {

using namespace engine::act;

/// A sign that grows out of nothing while it rises, and then shrinks, drifts and fades.
struct PopUp {
    const char* prefab;
    float riseTime;
    float rise;
    float fullScale;
    float lastScale;
    float driftTime;
    Vec2 drift;
    float fadeTime;
};

constexpr PopUp kMiss{.prefab = "FxMiss", .riseTime = 0.45f, .rise = 60, .fullScale = 1.2f, .lastScale = 0.5f,
                      .driftTime = 0.4f, .drift = {-5, 15}, .fadeTime = 0.5f};
constexpr PopUp kCritical{.prefab = "FxCrit", .riseTime = 0.3f, .rise = 40, .fullScale = 0.9f, .lastScale = 0.4f,
                          .driftTime = 0.3f, .drift = {-5, 10}, .fadeTime = 0.4f};
constexpr float kHeadroom = 20;
constexpr float kShrinkTime = 0.3f;

constexpr const char* kCoinPicture = "res/icon/icon_coin.png";
constexpr float kCoinScale = 0.6f;
constexpr Vec2 kCoinOffset{0, 50};
constexpr const char* kAmountFont = "fonts/main.ttf";
constexpr float kAmountSize = 25;
constexpr engine::Color kAmountColor{255, 250, 111};
constexpr engine::TextOutline kAmountOutline{.width = 1, .color = {84, 58, 58}};
constexpr Vec2 kAmountOffset{20, 55};
constexpr Vec2 kAmountAnchor{0, 0.5f};
constexpr int kGainZ = 9999;
constexpr float kGainRiseTime = 0.4f;
constexpr Vec2 kGainRise{0, 40};
constexpr float kGainFadeTime = 0.3f;
constexpr Vec2 kGainDrift{0, 30};

void show(const PopUp& popUp, const GameObject& unit) {
    const GameObjectPtr sign = spawn(popUp.prefab);
    auto* transform = componentOf<TransformComp>(sign);
    const auto* below = unit.get<TransformComp>();
    if (!transform || !below)
        return;

    transform->setScale(0);
    transform->setPosition(below->getPosition() + Vec3(0, 0, sizeOf(unit).z + kHeadroom));
    if (engine::Node* node = nodeOf(*sign))
        node->run(sequence(parallel(scaleTo(popUp.riseTime, popUp.fullScale), moveBy(popUp.riseTime, {0, popUp.rise})),
                           parallel(scaleTo(kShrinkTime, popUp.lastScale), moveBy(popUp.driftTime, popUp.drift),
                                    fadeOut(popUp.fadeTime))));
}

void floatAway(engine::Node& node, Vec2 start) {
    node.setPosition(start);
    node.setLocalZ(kGainZ);
    node.setCameraMask(LayerManager::instance().getCameraMask());
    node.run(sequence(moveBy(kGainRiseTime, kGainRise), parallel(moveBy(kGainFadeTime, kGainDrift), fadeOut(kGainFadeTime)),
                      removeSelf()));
}

} // namespace

void showMiss(const GameObject& attacker) { show(kMiss, attacker); }

void showCritical(const GameObject& target) { show(kCritical, target); }

void showCoinGain(const GameObject& body, double amount) {
    const auto* transform = body.get<TransformComp>();
    engine::Node* layer = LayerManager::instance().getLayer();
    if (!transform || !layer)
        return;

    auto* coin = layer->add<engine::Sprite>(kCoinPicture);
    coin->setScale(kCoinScale);
    floatAway(*coin, transform->getRenderedPosition() + kCoinOffset);

    // Late waves pay more than an int holds.
    auto* label = layer->add<engine::Label>(
        fmt::format("{:.0f}", std::trunc(amount)),
        engine::TextStyle{.font = kAmountFont, .size = kAmountSize, .color = kAmountColor, .outline = kAmountOutline, .shadow = {}});
    label->setAnchor(kAmountAnchor);
    floatAway(*label, transform->getRenderedPosition() + kAmountOffset);
}

} // namespace ferrowick
