/*
 * Keeps a follower's target current and a turning picture in step with its settings. The setters
 * store each value and pass it on only once a sprite exists, so they work before attach too.
 * Turning only sets a target angle here; the current rotation stays as it is.
 */
#include "components/effects/following.h"

#include "core/ecs/game_object.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/scene/sprite.h"

#include <cmath>
#include <utility>

namespace ferrowick {

bool FollowerComp::hasTarget() {
    if (!isInPlay(getTarget()))
        setTarget(nullptr);
    return getTarget() != nullptr;
}

bool RotateComp::onAttach(const GameObjectPtr& owner) {
    sprite_ = engine::makeRef<engine::Sprite>();
    // Replays the stored values onto the new sprite, which missed any set earlier.
    setTextureName(textureName_);
    setAnchor(anchor_);
    setCurrentRotation(currentRotation_);
    if (auto* render = owner->get<RenderComp>()) {
        render->setSprite(sprite_);
        if (engine::Node* node = render->getNode())
            node->addChild(sprite_);
    }
    return true;
}

void RotateComp::setTextureName(std::string name) {
    textureName_ = std::move(name);
    if (auto frame = sprite_ ? engine::findSpriteFrame(textureName_) : nullptr)
        sprite_->setFrame(std::move(frame));
}

void RotateComp::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    if (sprite_)
        sprite_->setAnchor(anchor);
}

void RotateComp::setCurrentRotation(float degrees) {
    currentRotation_ = degrees;
    if (sprite_)
        sprite_->setRotation(degrees);
}

void RotateComp::rotateTo(float degrees) {
    if (sibling<TransformComp>())
        setTargetRotation(degrees);
}

void RotateComp::rotateBy(float degrees) {
    // Starts from the transform, so repeated calls do not add up: at rotation 30, turning by 15
    // twice gives 45.
    if (const auto* transform = sibling<TransformComp>())
        setTargetRotation(transform->getRotation() + degrees);
}

Vec3 RotateComp::aim(float degrees, Vec3 offset) {
    rotateTo(degrees);
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // At 90 degrees an offset of (10, 0, 0) becomes (0, 0, -10).
    return {offset.x * cosine + offset.z * sine, offset.y, offset.z * cosine - offset.x * sine};
}

} // namespace ferrowick
