#include "systems/motion/appearance_systems.h"

#include "core/scene/render_comp.h"
#include "engine/scene/node.h"

#include <cmath>

namespace ferrowick {
namespace {

/// The drawing order at the field's front edge, and how fast it falls with depth.
constexpr float kFrontOrder = 9999;
constexpr float kOrderPerDepth = 0.5f;
/// A turret this many degrees off its target counts as being on it.
constexpr float kAimTolerance = 0.1f;

} // namespace

void ShadowSystem::update(float) {
    forEach([](const GameObjectPtr&, ShadowComp& shadow, const TransformComp& transform) {
        shadow.setPitch(transform.getPosition().z);
    });
}

void ZOrderSystem::update(float) {
    forEach([](const GameObjectPtr& object, const ZOrderComp& order) {
        const auto* transform = object->get<TransformComp>();
        if (engine::Node* node = nodeOf(*object); node && transform)
            node->setLocalZ(static_cast<int>(kFrontOrder - kOrderPerDepth * transform->getPosition().y +
                                             static_cast<float>(order.getZOrderOffset())));
    });
}

void RotateSystem::update(float dt) {
    forEach([dt](const GameObjectPtr&, RotateComp& turret) {
        const float gap = turret.getTargetRotation() - turret.getCurrentRotation();
        if (std::abs(gap) < kAimTolerance)
            return;
        const float step = turret.getRotationSpeed() * dt;
        turret.setCurrentRotation(std::abs(gap) > step ? turret.getCurrentRotation() + std::copysign(step, gap)
                                                       : turret.getTargetRotation());
    });
}

} // namespace ferrowick
