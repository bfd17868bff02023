#pragma once

#include "core/ecs/component.h"
#include "core/geometry.h"
#include "core/scene/transform_comp.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstddef>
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

    const std::string& getSpriteName() const { return spriteName_; }
    void setSpriteName(std::string name);
    float getScale() const { return scale_; }
    void setScale(float scale);
    /// Follows the object to `height`; an unchanged height costs nothing.
    void setPitch(float height) {
        // Most objects keep their height from one frame to the next, and a store of the same height would still mark
        // the line as changed, to be written back to memory.
        if (height == pitch_)
            return;
        pitch_ = height;
        if (sprite_)
            applyPitch();
    }
    engine::Sprite* getSprite() const { return sprite_.get(); }

    /// Follows the height of the object's transform, if this is the object's first enabled shadow. Every shadow follows
    /// in every frame, and nearly every one finds the height that it has, so this is made where it is called.
    void followHeight() {
        if (!followed_)
            followed_ = lookUpFollowed();
        if (followed_)
            setPitch(followed_->getPosition().z);
    }
    /// Has each shadow of the object look up again what it follows. Every change of the object's look-up of its
    /// shadows or of its transform must come through here.
    static void forgetFollowedOf(GameObject& object);

    /// Hints that `followHeight` comes soon: all that it reads of the shadow lies on one line.
    void prefetch() const { __builtin_prefetch(&followed_); }
    /// Once the shadow has arrived, hints at the height of the transform that it follows.
    void prefetchFollowed() const {
        if (followed_)
            followed_->prefetchPosition();
    }

private:
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;
    void applyPitch();
    /// The object's transform, if this is its first enabled shadow; null otherwise.
    const TransformComp* lookUpFollowed() const;

    // What a frame reads of every shadow, and what a change of height reads too, lie on the line after the part that
    // all components share; the name, which is read only as the shadow is made, lies behind them.

    /// A copy of what `lookUpFollowed` gives, so that a frame need not read the object, or null to look it up again.
    /// Only the first enabled shadow keeps one, and the object forgets it on every change that could make it wrong: a
    /// transform tells as it comes and goes, and turning a component on or off or moving it first tells for any class.
    const TransformComp* followed_ = nullptr;
    float pitch_ = 0;
    float scale_ = 1;
    engine::Ref<engine::Sprite> sprite_;

public:
    /// Where the object's feet are in the node that the shadow hangs on.
    PROPERTY(Vec2, Offset);

private:
    std::string spriteName_;
    /// Pads the block to whole lines, which the arena then starts on a line.
    [[maybe_unused]] std::array<std::byte, 48> roomAtEnd_{};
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
