/*
 * Keeps a unit's list of attacks, its current attack and the cool-downs that run. An attack
 * enlists itself with its unit's AttackComp, which picks the current one by index and tells the
 * joined CoolDowns of each change. While an attack runs, its remaining time lies in CoolDowns and
 * its own field is stale; `start` and `stop` move the value across. The arrays of CoolDowns share
 * one numbering, so a place must be changed in all of them together.
 */
#include "components/combat/attack.h"

#include "components/combat/targeting.h"
#include "core/ecs/game_object.h"
#include "core/events/combat_events.h"
#include "render/animation/animator_comp.h"

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

/// Seconds between attacks at a speed of 1.
constexpr float kCoolDownAtUnitSpeed = 200;

} // namespace

IAttack::~IAttack() {
    // Empties only the entry, so that a later `stop` at this place finds null instead of writing
    // to a destroyed attack. The place itself stays with its list.
    if (clock_)
        clock_->running_[tick_] = nullptr;
}

bool IAttack::subcribeAttack(const GameObjectPtr& owner) {
    auto* holder = owner->get<AttackComp>();
    if (!holder)
        return false;
    holder->addAttack(this);
    holder_ = share(*holder);
    setSeekingWeight(SeekingWeightComp::find(*owner, getSeekingWeightName()));
    return true;
}

bool IAttack::unSubcribeAttack(const GameObjectPtr&) {
    // Taking the holder out makes a second call harmless, and a list that is already gone is
    // skipped.
    if (const auto holder = std::exchange(holder_, {}).lock())
        holder->removeAttack(this);
    return true;
}

void IAttack::resetCoolDown() {
    // Comes first, since it works out the full cool-down from the present speed, which the next
    // line then starts.
    reloadAttackSpeed();
    setCurrentCoolDown(getCoolDown());
}

void IAttack::reloadAttackSpeed() {
    // Without any speed the last finite cool-down stands, so that the unit recovers once its speed returns.
    const float speed = getCalculatedAttackSpeed();
    if (speed <= 0)
        return;
    // At a speed of 100 the cool-down is 200 / 100 = 2 seconds. If the speed rises to 200, it
    // becomes 1: a remaining 1.5 is cut to 1, while a remaining 0.4 stays.
    setCoolDown(kCoolDownAtUnitSpeed / speed);
    setCurrentCoolDown(std::min(getCurrentCoolDown(), getCoolDown()));
}

void IAttack::beginAttack(const GameObjectPtr& owner, const std::string& animatorTrigger) {
    auto* animator = componentOf<AnimatorComp>(owner);
    if (!animator || getCalculatedAttackSpeed() <= 0)
        return;
    animator->setTrigger(animatorTrigger);
    resetCoolDown();
}

bool AttackComp::onDetach(const GameObjectPtr&) {
    // Each removal also refreshes the current attack, so the loop ends with none current and with
    // the last cool-down handed back.
    while (!attacks_.empty())
        removeAttack(attacks_.back());
    ProjectileAssignComps_.clear();
    return true;
}

void AttackComp::setCurrentAttackIndex(int index) {
    CurrentAttackIndex_ = index;
    refreshCurrent();
}

void AttackComp::addAttack(IAttack* attack) {
    attacks_.push_back(attack);
    refreshCurrent();
}

void AttackComp::removeAttack(IAttack* attack) {
    if (const auto found = std::ranges::find(attacks_, attack); found != attacks_.end()) {
        // Speed modifiers reach an attack only through this list, so they could never leave it again.
        attack->modifiers_.clear();
        attacks_.erase(found);
    }
    // Called even when the index stays the same, because the current attack may be the one just
    // removed. A negative index becomes 0, which selects the first attack left, if there is one.
    setCurrentAttackIndex(std::max(getCurrentAttackIndex(), 0));
}

void AttackComp::onEnableChanged() {
    if (coolDowns_)
        coolDowns_->refresh(*this);
}

void AttackComp::refreshCurrent() {
    // A negative index turns into a huge unsigned number, so the one comparison below covers both
    // ends: -1 gives null just as an index past the end does.
    const auto index = static_cast<std::size_t>(getCurrentAttackIndex());
    current_ = index < attacks_.size() ? attacks_[index] : nullptr;
    if (coolDowns_)
        coolDowns_->refresh(*this);
}

void AttackComp::addIAttackSpeed(const IAttackSpeed* modifier) {
    for (IAttack* each : attacks_)
        each->addIAttackSpeed(modifier);
}

void AttackComp::removeIAttackSpeed(const IAttackSpeed* modifier) {
    for (IAttack* each : attacks_)
        each->removeIAttackSpeed(modifier);
}

void AttackComp::reloadAttackSpeed() {
    if (IAttack* current = getAttack())
        current->reloadAttackSpeed();
}

void AttackComp::attack(const GameObjectPtr& target) {
    IAttack* current = getAttack();
    if (!current)
        return;
    // The target is stored before the attack begins, because the blow lands later and looks it up
    // then. A null target leaves the previous one in place.
    if (auto* targets = sibling<TargetComp>(); targets && target)
        targets->setTarget(target);
    current->attack();
}

void AttackComp::addProjectileAssign(ComponentPtr component) { ProjectileAssignComps_.push_back(std::move(component)); }

void AttackComp::removeProjectileAssign(const GameComponent& component) {
    const auto found = std::ranges::find(ProjectileAssignComps_, &component, &ComponentPtr::get);
    if (found != ProjectileAssignComps_.end())
        ProjectileAssignComps_.erase(found);
}

void CoolDowns::join(AttackComp& attacks) {
    // A list is in one set of cool-downs at a time. Leaving first also hands the remaining time
    // back to the attack, from where `start` picks it up below.
    if (attacks.coolDowns_)
        attacks.coolDowns_->leave(attacks);
    attacks.coolDowns_ = this;
    attacks.coolDownPlace_ = lists_.size();
    lists_.push_back(&attacks);
    running_.push_back(nullptr);
    remaining_.push_back(0);
    start(attacks.running(), attacks.coolDownPlace_);
}

void CoolDowns::leave(AttackComp& attacks) {
    if (attacks.coolDowns_ != this)
        return;
    // The last list takes the place, since the cool-downs run apart and in any order.
    const std::size_t place = attacks.coolDownPlace_;
    // Must precede the overwriting below, which would lose the remaining time before the attack
    // got it back.
    stop(place);
    lists_[place] = lists_.back();
    running_[place] = running_.back();
    remaining_[place] = remaining_.back();
    lists_[place]->coolDownPlace_ = place;
    // The moved attack finds its time by this number. With three lists, when the one at place 0
    // leaves, the one at 2 moves to 0 and its attack must read there. If the leaving list is
    // itself the last, the entry is already null.
    if (IAttack* const moved = running_[place])
        moved->tick_ = place;
    lists_.pop_back();
    running_.pop_back();
    remaining_.pop_back();
    attacks.coolDowns_ = nullptr;
}

void CoolDowns::run(float dt) {
    for (float& remaining : remaining_)
        remaining -= dt;
}

void CoolDowns::refresh(const AttackComp& attacks) {
    const std::size_t place = attacks.coolDownPlace_;
    // An unchanged attack keeps counting undisturbed. A disabled list runs null, so its cool-down
    // goes back to the attack and stands still until the list is enabled again.
    if (IAttack* const running = attacks.running(); running != running_[place]) {
        stop(place);
        start(running, place);
    }
}

void CoolDowns::start(IAttack* attack, std::size_t place) {
    running_[place] = attack;
    if (!attack)
        return;
    // Reads the field directly: once the clock is set, the getter would look in the array instead.
    remaining_[place] = attack->CurrentCoolDown_;
    attack->clock_ = this;
    attack->tick_ = place;
}

void CoolDowns::stop(std::size_t place) {
    IAttack* const attack = std::exchange(running_[place], nullptr);
    if (!attack)
        return;
    attack->CurrentCoolDown_ = remaining_[place];
    attack->clock_ = nullptr;
}

IAttack* currentAttackOf(const GameObject& unit) {
    const auto* attacks = unit.get<AttackComp>();
    return attacks ? attacks->getAttack() : nullptr;
}

void MeleeAttackComp::attack() { beginAttack(getGameObject(), kMeleeAttackAnimation); }

void MeleeAttackComp::onAttack() {
    const GameObjectPtr attacker = getGameObject();
    // The target is looked up when the blow lands, not when the attack began, so without a live
    // target at that moment nothing is published.
    if (const GameObjectPtr target = attacker ? liveTargetOf(*attacker) : nullptr)
        publish(DirectAttackEvent{.attacker = attacker, .target = target});
}

} // namespace ferrowick
