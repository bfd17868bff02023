#include "components/effects/appearance.h"

#include "core/ecs/game_object.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/scene/sprite.h"
#include "render/drawables/flat_drawables.h"
#include "render/drawables/sub_visuals.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace ferrowick {
namespace {

/// The height at which a shadow has faded out.
constexpr float kFadedHeight = 500;
/// The heights at which it would have shrunk to nothing: as the object rises, and right after a change of scale.
constexpr float kVanishingHeight = 1000;
constexpr float kRescaledVanishingHeight = 800;
constexpr int kBehindParent = -1;

constexpr std::size_t kCacheLineSize = 64;
/// `makeInArena` puts the counts of the shadow's shares in front of it, in the same block.
constexpr std::size_t kCountsSize = 2 * sizeof(int) + sizeof(void*);
static_assert((kCountsSize + sizeof(ShadowComp)) % kCacheLineSize == 0, "a shadow's block must be whole lines");

float shareLeft(float height, float limit) { return (limit - height) / limit; }

/// Has the drawing order of the object worked out again. Disabled transforms too, since they may be enabled again.
void unsettleOrderOf(const GameObject& object) {
    for (GameComponent* const transform : object.cell(TransformComp::kType))
        transform->as<TransformComp>()->unsettleOrder();
}

} // namespace

bool ShadowComp::onAttach(const GameObjectPtr& owner) {
    const auto* picture = owner->get<SpriteComp>();
    engine::Node* parent = picture ? picture->getSprite() : nodeOf(*owner);
    if (!parent)
        return false;
    // It may have followed another object. A newcomer goes behind the object's other shadows, so none of those that
    // follow anything stops being the first.
    followed_ = nullptr;

    setOffset(picture ? parent->anchorInPoints() : Vec2{0});
    sprite_ = engine::makeRef<engine::Sprite>(spriteName_);
    setScale(scale_);
    parent->addChild(sprite_, kBehindParent);
    if (const auto* transform = owner->get<TransformComp>()) {
        pitch_ = transform->getPosition().z;
        applyPitch();
    }
    return true;
}

bool ShadowComp::onDetach(const GameObjectPtr&) {
    if (sprite_)
        sprite_->removeFromParent();
    return true;
}

void ShadowComp::setSpriteName(std::string name) {
    spriteName_ = std::move(name);
    if (sprite_)
        sprite_->setPicture(spriteName_);
}

void ShadowComp::setScale(float scale) {
    scale_ = scale;
    if (sprite_)
        sprite_->setScale(scale * shareLeft(pitch_, kRescaledVanishingHeight));
}

const TransformComp* ShadowComp::lookUpFollowed() const {
    const GameObject* object = peekGameObject();
    return object && object->get<ShadowComp>() == this ? object->get<TransformComp>() : nullptr;
}

void ShadowComp::forgetFollowedOf(GameObject& object) {
    for (GameComponent* const shadow : object.cell(kType))
        static_cast<ShadowComp*>(shadow)->followed_ = nullptr;
}

void ShadowComp::applyPitch() {
    const float strength = std::clamp(shareLeft(pitch_, kFadedHeight), 0.f, 1.f);
    sprite_->setOpacity(static_cast<std::uint8_t>(strength * engine::Node::kOpaque));
    if (pitch_ > kFadedHeight)
        return;
    sprite_->setPosition(getOffset() - Vec2{0, pitch_});
    sprite_->setScale(scale_ * shareLeft(pitch_, kVanishingHeight));
}

void ZOrderComp::setZOrderOffset(int offset) {
    ZOrderOffset_ = offset;
    if (const GameObject* object = peekGameObject())
        unsettleOrderOf(*object);
}

bool ZOrderComp::onAttach(const GameObjectPtr& owner) {
    // A component that takes the place of one that has gone may also take its address, which a settled order names.
    unsettleOrderOf(*owner);
    return true;
}

bool ChangeSubSpriteAnimComp::onAttach(const GameObjectPtr& owner) {
    auto* picture = owner->get<SubSpriteComp>();
    if (!picture)
        return false;
    picture->setAnimName(getAnimationName());
    return true;
}

} // namespace ferrowick
