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
/// How many units ahead the order's walk begins to fetch. A unit's step is short, so the fetches start early.
constexpr std::size_t kOrderFetchAhead = 16;

} // namespace

void ShadowSystem::update(float) {
    forEach([](GameObject&, ShadowComp& shadow, const TransformComp& transform) {
        shadow.setPitch(transform.getPosition().z);
    });
}

void ZOrderSystem::update(float) {
    // The order is read from the transform and written to the node, which the transform knows, each a block of its
    // own, so these are fetched a few units ahead, stage after stage, as the walk does with the watched ones. Nothing
    // but the nodes changes, so the walk borrows the units.
    for (auto cursor = objects().borrowed().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
        if (const GameObject* coming = cursor.ahead(kOrderFetchAhead))
            coming->prefetchSlots<ZOrderComp, TransformComp, RenderComp>();
        if (const GameObject* next = cursor.ahead(kOrderFetchAhead / 2)) {
            next->prefetchComponents<TransformComp>();
            if (const auto* order = next->get<ZOrderComp>())
                order->prefetch();
        }
        if (const GameObject* near = cursor.ahead(kOrderFetchAhead / 4))
            if (const auto* transform = near->get<TransformComp>())
                if (const engine::Node* node = nodeOf(*near, *transform))
                    node->prefetchLocalZ();

        const GameObject& object = **cursor;
        const auto* order = object.get<ZOrderComp>();
        const auto* transform = object.get<TransformComp>();
        if (!order || !transform)
            continue;
        if (engine::Node* node = nodeOf(object, *transform))
            node->setLocalZ(static_cast<int>(kFrontOrder - kOrderPerDepth * transform->getPosition().y +
                                             static_cast<float>(order->getZOrderOffset())));
    }
}

void RotateSystem::update(float dt) {
    forEach([dt](GameObject&, RotateComp& turret) {
        const float gap = turret.getTargetRotation() - turret.getCurrentRotation();
        if (std::abs(gap) < kAimTolerance)
            return;
        const float step = turret.getRotationSpeed() * dt;
        turret.setCurrentRotation(std::abs(gap) > step ? turret.getCurrentRotation() + std::copysign(step, gap)
                                                       : turret.getTargetRotation());
    });
}

} // namespace ferrowick
