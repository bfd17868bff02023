/*
 * Builds and removes the display for aiming a skill, and turns finger positions into a point on
 * the lane. The marker's transform holds the current aim: moving the finger writes it and getAim
 * reads it back. The caller decides when to show, hide and fire, and passes in what a tap on the
 * cancel button does.
 */
#include "systems/skills/aiming_overlay.h"

#include "core/prefab/spawn.h"
#include "core/scene/layer_manager.h"
#include "core/scene/transform_comp.h"
#include "engine/actions/actions.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "game/play_areas.h"
#include "systems/skills/skill_use.h"

#include <utility>

namespace ferrowick {
namespace {

constexpr std::string_view kMarkerPrefab = "SkillRepresent";
constexpr float kStartX = 800;
constexpr int kOverlayZ = 9999;
constexpr engine::Color kShade{0, 10, 40, 100};

constexpr std::string_view kCancelPicture = "res/hud/hud_button_close.png";
constexpr Vec2 kCancelPosition{1260, 560};
constexpr float kCancelStartScale = 1.25f;
constexpr float kPulseScale = 1.2f;
constexpr float kHalfPulseTime = 0.8f;

} // namespace

void AimingOverlay::show(std::function<void()> onCancel) {
    // The marker comes before the layer check, so aiming works even without a layer, only with no
    // shade and no button.
    marker_ = spawnAt(kMarkerPrefab, Vec3(aimOnLane(kStartX), 0));
    engine::Node* layer = LayerManager::instance().getLayer();
    if (!layer)
        return;

    shade_ = layer->add<engine::ColorLayer>(kShade);
    shade_->setPosition({-PlayAreas::getExtraWidth(), 0});
    shade_->setLocalZ(kOverlayZ);

    using namespace engine::act;
    auto* button = layer->add<engine::Button>(kCancelPicture);
    button->setName("Button_CancelSkill");
    button->setPosition(kCancelPosition);
    button->setLocalZ(kOverlayZ);
    button->setScale(kCancelStartScale);
    // From 1.25 the button shrinks to 1 in 0.8 seconds and grows to 1.2 in another 0.8; then it
    // goes on between 1 and 1.2.
    button->run(forever(sequence(scaleTo(kHalfPulseTime, 1), scaleTo(kHalfPulseTime, kPulseScale))));
    button->onTap = std::move(onCancel);
    cancelButton_ = button;
}

// May be called with nothing shown. The reset at the end makes getAim fall back to the starting
// point and isOverCancelButton answer false.
void AimingOverlay::hide() {
    removeFromPlay(marker_);
    if (shade_)
        shade_->removeFromParent();
    if (cancelButton_)
        cancelButton_->removeFromParent();
    *this = {};
}

void AimingOverlay::setSkillRepresentPosition(Vec2 finger) const {
    if (auto* transform = componentOf<TransformComp>(marker_))
        transform->setPosition(aimOnLane(finger.x));
}

Vec2 AimingOverlay::getAim() const {
    const auto* transform = componentOf<TransformComp>(marker_);
    return transform ? transform->get2dPosition() : aimOnLane(kStartX);
}

bool AimingOverlay::isOverCancelButton(Vec2 finger) const {
    return cancelButton_ && cancelButton_->boundingBox().contains(finger);
}

} // namespace ferrowick
