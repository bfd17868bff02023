#pragma once

#include "components/combat/timers.h"
#include "components/combat/unit_bar.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ferrowick {

class HealComp;

/// The units that the health pass has something to do for, in the order in which they joined it. A unit that has hit
/// points, does not regenerate and whose bar shows them has nothing to be done until one of these changes, which its
/// health reports here, so that the pass looks at the few that are due rather than at the whole crowd. Its owner lets
/// every unit leave before it goes.
class HealthDues {
public:
    HealthDues() = default;
    HealthDues(const HealthDues&) = delete;
    HealthDues& operator=(const HealthDues&) = delete;

    /// A unit that joins is due at once, and comes after all that joined before it.
    void join(HealComp& health);
    void leave(HealComp& health);
    /// Makes a unit that has joined due, if it is not yet. One that the pass has reached already waits for the next.
    void call(HealComp& health);
    /// Takes off the next unit of the pass, the first to have joined of those that are due. Null ends the pass.
    HealComp* takeNext();

private:
    struct Due {
        std::uint64_t turn;
        HealComp* health;
    };

    std::uint64_t joined_ = 0;
    /// The turn of the unit at hand while a pass is under way, otherwise 0.
    std::uint64_t atTurn_ = 0;
    /// The units of the pass under way by turn, the last first, so that the next one is at the back.
    std::vector<Due> pass_;
    /// The units for the next pass, in the order in which they were called.
    std::vector<Due> next_;
};

/// A unit's hit points, their own regeneration, who hit it last, and the bar above its head.
class HealComp final : public Component<HealComp, ComponentType::Heal> {
    // The health system's pass reads the regeneration, the hit points and the bar's last figure of a unit that is due,
    // so these come first and lie within 16 bytes, which a block mostly holds in one line. What the pass reads seldom
    // or never follows them.
public:
    PROPERTY(float, HealRegenCurrentInterval);
    /// Hit points gained per tick; only a positive amount ticks.
    READONLY_PROPERTY(float, HealRegen);
    void setHealRegen(float amount);
    /// Lowering it leaves CurrentHP alone until that is next set.
    READONLY_PROPERTY(float, MaxHP);
    void setMaxHP(float amount);

private:
    float currentHp_ = 0;
    UnitBar bar_;

public:
    /// What percentage modifiers of hit points are taken of.
    PROPERTY(float, BaseHP);
    PROPERTY(float, HealRegenInterval);
    PROPERTY(bool, IsDead);
    PROPERTY(bool, IsRemoveWhenDead);
    /// Read once, when the component is attached.
    PROPERTY(bool, IsShowHealBar);
    PROPERTY(std::string, HealBarUrl);
    PROPERTY(std::string, HealBarEmptyUrl);
    DATA_FIELDS(BaseHP, MaxHP, CurrentHP, HealRegen, HealRegenInterval, HealRegenCurrentInterval, IsDead,
                IsRemoveWhenDead, IsShowHealBar, HealBarUrl, HealBarEmptyUrl, HealBarOffset);

    /// The unit behind the last hit, such as a projectile's shooter.
    PROPERTY(GameObjectPtr, OwnerLastHit);
    /// The object that dealt the last hit.
    PROPERTY(GameObjectPtr, ObjectLastHit);

    float getCurrentHP() const { return currentHp_; }
    /// Clamps to 0..MaxHP and announces the change, which is measured before the floor at 0. A loss is ignored while
    /// the unit resists it.
    void setCurrentHP(float value);
    void changeCurrentHP(float amount) { setCurrentHP(currentHp_ + amount); }
    /// Moves the maximum and the current hit points together. Even a unit that resists losses ends within the maximum.
    void changeMaxHP(float amount);
    /// Starts the unit afresh at full health on a new base; the hit-point modifiers it carries stay on top.
    void resetToBaseHP(float baseHp);
    /// Runs the unit's own regeneration for one frame.
    void regenerate(float dt);

    Vec2 getHealBarOffset() const { return barOffset_; }
    void setHealBarOffset(Vec2 offset);
    /// Shows the hit points on the bar.
    void showHitPoints();
    void setHealBarVisible(bool isVisible) { bar_.setVisible(isVisible); }
    const UnitBar& getHealBar() const { return bar_; }

    /// Whether the health pass would leave it as it is: it has hit points, does not regenerate, and its bar shows them.
    bool isSettled() const;

private:
    friend class HealthDues;

    bool onAttach(const GameObjectPtr& owner) override;
    void storeCurrentHP(float value);
    /// Sets one of the figures that the pass reads, and makes the unit due if it has changed.
    void setFigure(float& figure, float value);

    Vec2 barOffset_{};
    /// The pass that it has joined, which it tells of every change; null while it is in none.
    HealthDues* dues_ = nullptr;
    /// Its place in that pass's order.
    std::uint64_t turn_ = 0;
    bool isDue_ = false;
};

/// False for an object without hit points.
bool isDead(const GameObject& object);

/// Adds hit points on every tick, or takes them when the amount is negative, which is how poison works.
class HealRegenComp final : public Component<HealRegenComp, ComponentType::HealRegen>, public Ticking {
public:
    PROPERTY(float, HealRegen);
    DATA_FIELDS(HealRegen, Interval, CurrentInterval);
};

/// Costs its unit hit points once, when it lands.
class HpRemoveComp final : public Component<HpRemoveComp, ComponentType::HpRemove> {
public:
    enum class HpAffectType { Flat, PercentOfMax, PercentOfCurrent };
    enum class HpRemoveType { OnLanding };

    PROPERTY(HpAffectType, HpAffectType, HpAffectType::PercentOfCurrent);
    PROPERTY(HpRemoveType, HpRemoveType, HpRemoveType::OnLanding);
    PROPERTY(float, Hp);
    DATA_FIELDS(HpAffectType, HpRemoveType, Hp);
};

/// Holds its unit at one hit point for a spell instead of letting it die, at most once per cool-down.
class ImmortalComp final : public Component<ImmortalComp, ComponentType::Immortal> {
public:
    ImmortalComp() { setIsAllowMutiple(false); }

    PROPERTY(float, Duration);
    PROPERTY(float, CurrentDuration);
    PROPERTY(float, CoolDown);
    PROPERTY(float, CurrentCoolDown);
    DATA_FIELDS(Duration, CurrentDuration, CoolDown, CurrentCoolDown);

    /// A spell is running.
    PROPERTY(bool, IsDurationImmortal);
};

/// Brings its unit back at full health instead of letting it die.
class ReviveComp final : public Component<ReviveComp, ComponentType::Revive> {
public:
    ReviveComp() { setIsAllowMutiple(false); }

    /// Revivals left; one that starts at 0 never runs out.
    PROPERTY(int, RemainTimes);
    /// Seconds a revival takes.
    PROPERTY(float, Duration);
    DATA_FIELDS(RemainTimes, Duration);

    PROPERTY(bool, IsReviving);
    /// Seconds that the present revival has taken so far.
    PROPERTY(float, ElapsedTime);
};

} // namespace ferrowick
