#pragma once

#include "components/combat/timers.h"
#include "core/ecs/component.h"
#include "core/ecs/walk_list.h"
#include "core/geometry.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace ferrowick {

class PostProcess;

/// What is shown where its object's hits land.
class FxHitComp final : public Component<FxHitComp, ComponentType::FxHit> {
public:
    enum class FxHitType { PrefabOnTarget, ShaderOnTarget, PrefabAtAttacker };

    PROPERTY(FxHitType, FxHitType, FxHitType::PrefabOnTarget);
    /// A prefab or a shader; empty shows nothing.
    PROPERTY(std::string, FxName);
    PROPERTY(bool, IsScaleXWithTarget);
    /// Wins over IsScaleXWithTarget.
    PROPERTY(bool, IsScaleYWithTarget);
    /// On the target, in fractions of its width and height; at the attacker, in world units.
    PROPERTY(Vec2, Offset);
    PROPERTY(bool, IsAffectForever);
    PROPERTY(float, Duration);
    PROPERTY(std::string, KeySound);
    DATA_FIELDS(FxHitType, FxName, IsScaleXWithTarget, IsScaleYWithTarget, Offset, IsAffectForever, Duration, KeySound);
};

/// Makes a coin rise from its object whenever coins are looted.
class FxLootComp final : public Component<FxLootComp, ComponentType::FxLoot> {};

/// Scatters effect prefabs around its object, once.
class GenerateFxComp final : public Component<GenerateFxComp, ComponentType::GenerateFx> {
public:
    enum class FxPositionType { Disc, Rectangle, Row, Column };

    PROPERTY(std::vector<std::string>, ListFxName);
    PROPERTY(int, Num);
    PROPERTY(FxPositionType, PositionType, FxPositionType::Disc);
    /// The area's width, or the disc's diameter.
    PROPERTY(float, RangeX);
    PROPERTY(float, RangeY);
    PROPERTY(bool, IsRandomScale);
    PROPERTY(Vec2, ScaleMinMax, Vec2(1));
    PROPERTY(bool, IsRandomFlip);
    PROPERTY(bool, IsSelfRemove);
    /// The effects last as long as the object's area effect.
    PROPERTY(bool, PassDuration);
    DATA_FIELDS(ListFxName, Num, AS_ENUM(PositionType, "FxPositionType"), RangeX, RangeY, IsRandomScale, ScaleMinMax,
                IsRandomFlip, IsSelfRemove, PassDuration);

    /// The effects are still to be made.
    PROPERTY(bool, IsActive, true);
};

/// Keeps a graphic stretched from its object to the object it has just created, for as long as that one exists.
class GraphicFireStraightComp final : public Component<GraphicFireStraightComp, ComponentType::GraphicFireStraight> {
public:
    PROPERTY(std::string, Prefab);
    /// x is the length that the graphic covers unscaled.
    PROPERTY(Vec2, SizeSprite);
    /// The muzzle.
    PROPERTY(Vec3, OffsetFire);
    DATA_FIELDS(Prefab, SizeSprite, OffsetFire);

    PROPERTY(GameObjectPtr, TargetObject);
    /// The graphic.
    PROPERTY(GameObjectPtr, FxFire);

private:
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;
};

/// A laser from its object to a created object that it drives along the ground, faster and faster.
class LaserFireGroundComp final : public Component<LaserFireGroundComp, ComponentType::LaserFireGround> {
public:
    static constexpr float kDefaultEaseRatio = 10;

    /// How far the laser's end runs.
    PROPERTY(float, Lenght);
    PROPERTY(float, Duration);
    PROPERTY(float, CurrentDuration);
    PROPERTY(std::string, LineLaserPrefab);
    /// The length that the line covers unscaled.
    PROPERTY(float, WidthSprite);
    PROPERTY(Vec2, Offset);
    DATA_FIELDS(Lenght, Duration, CurrentDuration, LineLaserPrefab, WidthSprite, Offset);

    PROPERTY(float, Velocity);
    PROPERTY(float, Acceleration);
    /// Acceleration over starting speed.
    PROPERTY(float, EaseRatio, kDefaultEaseRatio);
    PROPERTY(GameObjectPtr, MovingObject);
    PROPERTY(GameObjectPtr, LineObject);

private:
    bool onAttach(const GameObjectPtr& owner) override;
};

/// A beam of repeated segments from its object to a target, built once per activation.
class LinkEffectComp final : public Component<LinkEffectComp, ComponentType::LinkEffect> {
public:
    PROPERTY(bool, IsActive);
    PROPERTY(float, SpriteWidth);
    PROPERTY(std::string, SubSpriteAnimName);
    DATA_FIELDS(IsActive, SpriteWidth, SubSpriteAnimName);

    PROPERTY(GameObjectPtr, Target);

    /// Where on the screen a beam meets an object that has a transform: a third of the way up.
    static Vec2 endPointOn(const GameObject& object);
};

/// Sends a shock wave over the whole screen when it is attached. Removing it cuts the wave short.
class PostEffectExplosionComp final : public Component<PostEffectExplosionComp, ComponentType::PostEffectExplosion> {
public:
    /// The wave's centre in the game layer.
    PROPERTY(Vec2, PositionFx);
    DATA_FIELDS(PositionFx);

private:
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;

    /// Weak, because a wave that is kept alive would leave its last picture on the screen.
    engine::WeakRef<PostProcess> wave_;
};

/// After a delay, creates an object that is scaled to its carrier and rides on it for a time.
class CreateObjectFollowComp final : public Component<CreateObjectFollowComp, ComponentType::CreateObjectFollow>,
                                     public Delayed {
public:
    /// Which ratio of the two objects' sizes becomes the scale.
    enum class ScaleType { None, Width, Height, Larger, Smaller, Average, Stretch };

    // The system reads these of every request in every frame, and most requests are refused their rider and leave in
    // their first. They follow the delay, with which the request's own fields begin, so that they share its line and
    // lie next to the link to the carrier.
    /// The object has been created.
    PROPERTY(bool, IsActive);
    PROPERTY(bool, IsDeleteWhenOwnerDead);
    /// Negative is for good.
    PROPERTY(float, Duration);
    PROPERTY(float, CurrentTime);
    PROPERTY(GameObjectPtr, CreatedObject);
    PROPERTY(std::string, PrefabName);
    PROPERTY(ScaleType, ScaleType, ScaleType::None);
    PROPERTY(bool, IsCenterTarget);
    /// In fractions of the carrier's width and height.
    PROPERTY(Vec2, Offset);
    DATA_FIELDS(DelayTime, PrefabName, ScaleType, IsCenterTarget, Offset, Duration, IsDeleteWhenOwnerDead);

    /// A full field turns most of a crowd's requests down as their system first looks at them.
    bool waitsForPlace() const override { return true; }

    /// A crowd's heals make and end these by the hundred in every frame: their system finds each through the request
    /// itself.
    WalkPlace walkPlace;
};

} // namespace ferrowick
