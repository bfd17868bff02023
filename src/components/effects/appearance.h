#pragma once

#include "core/ecs/component.h"
#include "core/geometry.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class Sprite;
}

namespace ferrowick {

/// A shadow that stays on the ground under its object, and shrinks and fades as the object rises. It is refused by an
/// object that has no picture yet.
class ShadowComp final : public Component<ShadowComp, ComponentType::Shadow> {
public:
    DATA_FIELDS(SpriteName, Scale);

    /// Where the object's feet are in the node that the shadow hangs on.
    PROPERTY(Vec2, Offset);

    const std::string& getSpriteName() const { return spriteName_; }
    void setSpriteName(std::string name);
    float getScale() const { return scale_; }
    void setScale(float scale);
    /// Follows the object to `height`; an unchanged height costs nothing.
    void setPitch(float height);
    engine::Sprite* getSprite() const { return sprite_.get(); }

private:
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;
    void applyPitch();

    std::string spriteName_;
    float scale_ = 1;
    float pitch_ = 0;
    engine::Ref<engine::Sprite> sprite_;
};

/// Draws its object in front of those that stand farther back.
class ZOrderComp final : public Component<ZOrderComp, ComponentType::ZOrder> {
public:
    /// Positive is in front of others at the same depth.
    READONLY_PROPERTY(int, ZOrderOffset);
    DATA_FIELDS(ZOrderOffset);

    /// Unsettles the drawing order of the object's transforms, so that the order is worked out again.
    void setZOrderOffset(int offset);

    /// Hints that the offset is read soon. It follows the part that all components share, often on the next line.
    void prefetch() const { __builtin_prefetch(&ZOrderOffset_); }

    /// The drawing order that the node of the object's transform was last given with this offset. It holds for as long
    /// as the transform's order comes from this component, since every other change of the node's order unsettles
    /// that: a unit that has only moved in depth, which mostly leaves its order as it was, need not read its node.
    int getGivenOrder() const { return givenOrder_; }
    void setGivenOrder(int order) { givenOrder_ = order; }

private:
    bool onAttach(const GameObjectPtr& owner) override;

    int givenOrder_ = 0;
};

/// Switches the animation of its object's sub-sprite. It acts while being added.
class ChangeSubSpriteAnimComp final : public Component<ChangeSubSpriteAnimComp, ComponentType::ChangeSubSpriteAnim> {
public:
    ChangeSubSpriteAnimComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(std::string, AnimationName);
    DATA_FIELDS(AnimationName);

private:
    bool onAttach(const GameObjectPtr& owner) override;
};

/// Speeds one of its unit's animations up, or slows it down, step by step.
class ChangeAnimDurationComp final : public Component<ChangeAnimDurationComp, ComponentType::ChangeAnimDuration> {
public:
    PROPERTY(std::string, AnimName);
    PROPERTY(float, Interval);
    PROPERTY(float, CurrentInterval);
    /// The factor on CurrentScale at each step.
    PROPERTY(float, ScalePerInterval);
    /// The time scale that the next step gives.
    PROPERTY(float, CurrentScale);
    DATA_FIELDS(AnimName, Interval, CurrentInterval, ScalePerInterval, CurrentScale);
};

} // namespace ferrowick
