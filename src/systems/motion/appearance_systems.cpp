#include "systems/motion/appearance_systems.h"

#include "core/scene/render_comp.h"
#include "engine/scene/node.h"

#include <array>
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
/// The same for the shadows' walk.
constexpr std::size_t kShadowFetchAhead = 16;

/// Hints that the offset of the object is read soon, unless its order is settled, and its node too, unless only its
/// depth has changed.
void prefetchUnsettledOrder(const GameObject& object) {
    const auto* order = object.get<ZOrderComp>();
    const auto* transform = object.get<TransformComp>();
    if (!order || !transform || transform->isOrderSettledBy(*order))
        return;
    order->prefetch();
    if (transform->isOrderFrom(*order))
        return;
    if (const engine::Node* node = nodeOf(object, *transform))
        node->prefetchLocalZ();
}

int drawingOrderAt(float depth, int offset) {
    return static_cast<int>(kFrontOrder - kOrderPerDepth * depth + static_cast<float>(offset));
}

/// The depths around `depth`, which gives `drawingOrder` with the offset, that give that order too. Each step of the
/// order's sum keeps or lowers it as the depth grows, so every depth between two that give the same order gives that
/// order too: each end is first guessed where the sum would reach the next order, then drawn in towards `depth` until
/// it is seen to give the order.
DepthSpan depthsGiving(int drawingOrder, float depth, int offset) {
    // A guess that the sum reaches exactly gives the next order, so the first draw is short and the others halve.
    constexpr std::array kShares = {1.0f, 0.99f, 0.5f, 0.25f};
    const auto endTowards = [&](float guess) {
        for (const float share : kShares) {
            if (const float end = depth + (guess - depth) * share; drawingOrderAt(end, offset) == drawingOrder)
                return end;
        }
        return depth;
    };
    // Truncated, a sum from the order up to just below the next one gives the order.
    const float sumAtNoDepth = kFrontOrder + static_cast<float>(offset);
    return {endTowards((sumAtNoDepth - static_cast<float>(drawingOrder + 1)) / kOrderPerDepth),
            endTowards((sumAtNoDepth - static_cast<float>(drawingOrder)) / kOrderPerDepth)};
}

void setOrder(ZOrderComp& order, TransformComp& transform, const RenderComp& render) {
    const bool isKnown = transform.isRenderedBy(render);
    engine::Node* node = isKnown ? transform.getDrawnNode() : render.getNode();
    if (!node)
        return;
    const float depth = transform.getPosition().y;
    const int drawingOrder = drawingOrderAt(depth, order.getZOrderOffset());
    // Only a node that the transform knows has its changes passed on to it, and so keeps the order it was given.
    if (!isKnown) {
        node->setLocalZ(drawingOrder);
        return;
    }
    if (!transform.isOrderFrom(order) || drawingOrder != order.getGivenOrder()) {
        node->setLocalZ(drawingOrder);
        order.setGivenOrder(drawingOrder);
    }
    transform.settleOrder(order, depthsGiving(drawingOrder, depth, order.getZOrderOffset()));
}

} // namespace

void ShadowSystem::onStart() {
    // What the shadows keep of their objects' look-ups is forgotten through these hooks, which hold no system.
    GameObject::addChangeHook(ComponentType::Shadow, ShadowComp::forgetFollowedOf);
    GameObject::addChangeHook(ComponentType::Transform, ShadowComp::forgetFollowedOf);
}

void ShadowSystem::update(float) {
    // The shadow and then the transform that it follows, each a block of its own, are fetched a few shadows ahead.
    // Nothing but the shadows' sprites changes, so the walk borrows the shadows.
    const auto walk = components().borrowed();
    for (auto shadow = walk.begin(); shadow != walk.end(); ++shadow) {
        if (const ShadowComp* coming = shadow.ahead(kShadowFetchAhead))
            coming->prefetch();
        if (const ShadowComp* next = shadow.ahead(kShadowFetchAhead / 2))
            next->prefetchFollowed();
        (*shadow)->followHeight();
    }
}

void ZOrderSystem::update(float) {
    // The order is read from the transform and its offset from the ZOrderComp, and written to the node that the
    // transform knows, each a block of its own, so these are fetched a few units ahead, stage after stage, as the walk
    // does with the watched ones; the offset and the node only for a unit whose order is not settled. Nothing but the
    // nodes, the marks of the transforms and the orders that the ZOrderComps keep change, so the walk borrows the
    // units.
    for (auto cursor = objects().borrowed().begin(); cursor != WalkList<GameObject>::End{}; ++cursor) {
        if (const GameObject* coming = cursor.ahead(kOrderFetchAhead))
            coming->prefetchSlots<ZOrderComp, TransformComp, RenderComp>();
        if (const GameObject* next = cursor.ahead(kOrderFetchAhead / 2))
            next->prefetchComponents<TransformComp>();
        if (const GameObject* near = cursor.ahead(kOrderFetchAhead / 4))
            prefetchUnsettledOrder(*near);

        const GameObject& object = **cursor;
        auto* order = object.get<ZOrderComp>();
        auto* transform = object.get<TransformComp>();
        const auto* render = object.get<RenderComp>();
        if (order && transform && render && !transform->isOrderSettledBy(*order))
            setOrder(*order, *transform, *render);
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
