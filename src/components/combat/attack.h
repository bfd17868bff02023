#pragma once

#include "components/combat/role_component.h"
#include "components/combat/stats.h"
#include "components/combat/targeting.h"
#include "core/ecs/component.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// An attack runs in two steps. The AI calls AttackComp::attack, which starts the animation and the cool-down; when the
// animation reaches its trigger time the attack system calls onAttack, and the blow lands or the shot leaves.

namespace ferrowick {

class AttackComp;
class CoolDowns;

/// The animator's triggers that start an attack, and the names of the states that land it.
inline const std::string kMeleeAttackAnimation = "attack";
inline const std::string kRangeAttackAnimation = "attackRange";

/// One way in which a unit attacks: how far it reaches, whom it may pick and how often it strikes.
class IAttack {
public:
    enum class TargetType { Enemy };

    /// Leaves the cool-downs that run it, as an attack does whose unit is let go of without being taken apart.
    virtual ~IAttack();

    PROPERTY(TargetType, TargetType, TargetType::Enemy);
    /// 100 gives one attack every two seconds.
    PROPERTY(float, BaseAttackSpeed);
    PROPERTY(float, Range);
    PROPERTY(TagMasks, TargetTags);
    PROPERTY(TagMasks, ExcludeTags);
    PROPERTY(float, CoolDown);
    /// Falls below zero while the unit has nothing to attack.
    float getCurrentCoolDown() const;
    void setCurrentCoolDown(float seconds);

private:
    // What tells whether the attack is ready lies together behind the cool-down: the cool-down itself or where it runs,
    // and the speed modifiers.

    /// The cool-down while it stands still. While it runs, it lies among the cool-downs that run it instead.
    float CurrentCoolDown_ = 0;
    /// The cool-downs that run it, and its place among them; null while it stands still.
    CoolDowns* clock_ = nullptr;
    std::size_t tick_ = 0;
    ModifierList<IAttackSpeed, &IAttackSpeed::getCalculateAttackSpeed> modifiers_;

public:
    PROPERTY(std::string, SeekingWeightName);

    /// The weights chosen by name when the attack was attached; null once they have left the unit.
    SeekingWeightComp* getSeekingWeight() const { return seekingWeight_.get(); }
    void setSeekingWeight(SeekingWeightComp* weights) { seekingWeight_ = weights; }

    /// Starts the animation and the cool-down. Does nothing without an animator or while the speed is not positive.
    virtual void attack() = 0;
    /// Lands the blow or fires the shot.
    virtual void onAttack() = 0;

    bool subcribeAttack(const GameObjectPtr& owner);
    bool unSubcribeAttack(const GameObjectPtr& owner);

    void addIAttackSpeed(const IAttackSpeed* modifier) { modifiers_.add(modifier); }
    void removeIAttackSpeed(const IAttackSpeed* modifier) { modifiers_.remove(modifier); }
    float getCalculatedAttackSpeed() const { return modifiers_.addedTo(getBaseAttackSpeed()); }

    /// True when the cool-down is over and the unit has any attack speed left.
    bool isReady() const { return getCurrentCoolDown() <= 0 && getCalculatedAttackSpeed() > 0; }
    void resetCoolDown();
    /// Follows a change of speed: a running cool-down may be shortened, never lengthened.
    void reloadAttackSpeed();

protected:
    void enlist(const GameObjectPtr& owner, GameComponent&) { subcribeAttack(owner); }
    void withdraw(const GameObjectPtr& owner, GameComponent&) { unSubcribeAttack(owner); }

    void beginAttack(const GameObjectPtr& owner, const std::string& animatorTrigger);

private:
    friend class AttackComp;
    friend class CoolDowns;

    std::weak_ptr<AttackComp> holder_;
    ComponentRef<SeekingWeightComp> seekingWeight_;
};

/// The cool-downs that run: those of the current attack of each enabled attack list that has joined. Each list keeps
/// its entry up to date. A running cool-down lies here rather than in its attack, which reads it from here, so that
/// counting them all down reads and writes a few lines of their own instead of one line of each attack, which lie each
/// in a block of their own. Its owner lets every list leave before it goes.
class CoolDowns {
public:
    CoolDowns() = default;
    CoolDowns(const CoolDowns&) = delete;
    CoolDowns& operator=(const CoolDowns&) = delete;

    void join(AttackComp& attacks);
    void leave(AttackComp& attacks);
    /// Counts each running cool-down down by `dt`.
    void run(float dt);

private:
    friend class AttackComp;
    friend class IAttack;

    /// Follows a change of the list's current attack or of its enabled flag.
    void refresh(const AttackComp& attacks);
    /// Takes over the cool-down of the attack, if there is one, at the place.
    void start(IAttack* attack, std::size_t place);
    /// Hands the cool-down at the place back to its attack, if it has one.
    void stop(std::size_t place);

    /// The cool-down of each list's running attack, place by place. A place whose list runs no attack holds a value of
    /// no use, which is counted down all the same, since that costs less than telling the places apart.
    std::vector<float> remaining_;
    /// The running attack of each list, or null, and the lists, place by place.
    std::vector<IAttack*> running_;
    std::vector<AttackComp*> lists_;
};

inline float IAttack::getCurrentCoolDown() const { return clock_ ? clock_->remaining_[tick_] : CurrentCoolDown_; }

inline void IAttack::setCurrentCoolDown(float seconds) {
    (clock_ ? clock_->remaining_[tick_] : CurrentCoolDown_) = seconds;
}

/// Lists a unit's attacks in the order they were attached, knows which one is current, and keeps the components that
/// ride on the unit's projectiles.
class AttackComp final : public Component<AttackComp, ComponentType::Attack> {
    // Kept apart from the list, so that a look at the current attack reaches it in one step.
    IAttack* current_ = nullptr;

public:
    AttackComp() { setIsAllowMutiple(false); }

    /// An index outside the list leaves the unit without an attack.
    READONLY_PROPERTY(int, CurrentAttackIndex);
    void setCurrentAttackIndex(int index);
    READONLY_PROPERTY(std::vector<ComponentPtr>, ProjectileAssignComps);

    void addAttack(IAttack* attack);
    void removeAttack(IAttack* attack);
    /// The current attack, or null.
    IAttack* getAttack() const { return current_; }

    /// Reaches only the attacks that are listed at this moment.
    void addIAttackSpeed(const IAttackSpeed* modifier);
    void removeIAttackSpeed(const IAttackSpeed* modifier);
    void reloadAttackSpeed();

    /// Points the unit's TargetComp at `target`, if there is one, and begins the current attack.
    void attack(const GameObjectPtr& target);

    void addProjectileAssign(ComponentPtr component);
    void removeProjectileAssign(const GameComponent& component);

private:
    friend class CoolDowns;

    bool onDetach(const GameObjectPtr& owner) override;
    void onEnableChanged() override;
    /// Finds the current attack again after a change of the list or of the index.
    void refreshCurrent();
    /// The attack whose cool-down runs, or null.
    IAttack* running() const { return getIsEnable() ? current_ : nullptr; }

    std::vector<IAttack*> attacks_;
    /// The cool-downs that it has joined, and its place among them.
    CoolDowns* coolDowns_ = nullptr;
    std::size_t coolDownPlace_ = 0;
};

/// Null for a unit that has no attack, or whose index names none.
IAttack* currentAttackOf(const GameObject& unit);

/// Strikes the unit's current target directly, wherever it stands when the blow lands.
class MeleeAttackComp final : public RoleComponent<MeleeAttackComp, ComponentType::MeleeAttack, IAttack> {
public:
    PROPERTY(bool, IsSingleTarget, true);
    DATA_FIELDS(TargetType, BaseAttackSpeed, Range, TargetTags, ExcludeTags, SeekingWeightName, IsSingleTarget);

    PROPERTY(bool, IsOnAttack);
    PROPERTY(bool, IsCheckedCollide);

    void attack() override;
    void onAttack() override;
};

} // namespace ferrowick
