/*
 * Keeps a camera on one unit: `update` takes the unit's rendered position plus offsets, adds any
 * shake and clamps the result, while `reset` skips the clamp. Positions mean the view's lower left
 * corner. `target` dereferences the unit, so `hasUnit` must have returned true first.
 */
#include "render/battle_camera.h"

#include "core/scene/transform_comp.h"
#include "engine/base/random.h"

namespace ferrowick {
namespace {

/// Where the camera looks, seen from the unit.
constexpr Vec2 kLead{160, 155};
/// The point of the window that a scaled camera keeps in place.
constexpr Vec2 kZoomPivot{350, 451.13f};
constexpr float kShakeDecay = 50;
constexpr float kBottomMargin = 20;

} // namespace

MyCamera::MyCamera(engine::Node& layer) : Camera_(layer.add<engine::Camera>(kMask)) {}

void MyCamera::update(float dt) {
    if (!hasUnit())
        return;
    Vec2 position = target();
    // Shaking before the clamp keeps the view within the limits. An amplitude of 10 fades out in
    // 10 / 50 = 0.2 seconds.
    if (shake_ > 0) {
        position.x += engine::random::real(-shake_, shake_);
        position.y += engine::random::real(-shake_, shake_);
        shake_ -= kShakeDecay * dt;
    }
    moveTo(glm::min(glm::max(position, min_), max_));
}

void MyCamera::reset() {
    if (!hasUnit())
        return;
    const float scale = Camera_->scale().x;
    // Worked out only here, so a new camera scale affects the target from the next reset on.
    originOffset_ = scale == 1 ? Vec2(0) : scale * (window_ / 2.f - kZoomPivot);
    moveTo(target());
    if (ParallaxNode_) {
        ParallaxNode_->removeAllChildren();
        ParallaxNode_->setCameraMask(kMask);
    }
}

void MyCamera::setLimit(float left, float bottom, float right, float top) {
    // With a window 960 wide and limits 0 to 800, the widening is 80 and both x limits become -80,
    // which centres the view.
    const Vec2 widening = glm::max(window_ - Vec2(right - left, top - bottom), 0.f) / 2.f;
    min_ = Vec2(left, bottom + kBottomMargin) - widening;
    max_ = Vec2(right, top) + widening - window_;
}

bool MyCamera::isViewable(Vec2 point, float marginX, float marginY) const {
    const Rect view(getPosition() - Vec2(marginX, marginY), {window_.x + 2 * marginX, window_.y + 2 * marginY});
    return view.contains(point);
}

// A unit without a `TransformComp` stays tracked but counts as none.
bool MyCamera::hasUnit() {
    if (!isInPlay(TrackedUnit_))
        TrackedUnit_.reset();
    return componentOf<TransformComp>(TrackedUnit_) != nullptr;
}

Vec2 MyCamera::target() const {
    return TrackedUnit_->get<TransformComp>()->getRenderedPosition() + originOffset_ + kLead;
}

void MyCamera::moveTo(Vec2 position) {
    Camera_->setPosition(position);
    if (ParallaxNode_)
        ParallaxNode_->setPosition(position - originOffset_);
}

} // namespace ferrowick
