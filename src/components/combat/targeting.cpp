/*
 * Links attackers and targets from both ends: `AIComp::setTarget` enters the unit in its target's
 * lists, `clearTarget` takes it out, and `unTargetAllAttacker` breaks the links from the target's
 * side. The AI also keeps answers about its unit's machine, skills, movement and status, which the
 * `forget` functions and `noteStatus` renew. `TargetComp` just lists objects and places.
 */
#include "components/combat/targeting.h"

#include "components/combat/state_machine.h"
#include "components/effects/status.h"
#include "core/ecs/game_object.h"
#include "core/scene/transform_comp.h"

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

void addOnce(std::vector<GameObjectPtr>& units, const GameObjectPtr& unit) {
    if (std::ranges::find(units, unit) == units.end())
        units.push_back(unit);
}

} // namespace

bool AIComp::onAttach(const GameObjectPtr& owner) {
    unit_ = owner.get();
    // Another unit's skill lists and movements have not told it of their changes.
    mayFindSkill_ = true;
    isStandGiven_ = false;
    return true;
}

bool AIComp::onDetach(const GameObjectPtr& owner) {
    // Needs the component's object still set, since the targets find the attacker to remove by it.
    clearTarget();
    // Its unit's status and machine no longer tell it of changes.
    noteStatus(nullptr);
    machineHearing_ = MachineHearing::Unknown;
    // An object that removes a component which is not its own leaves the component its object.
    if (owner.get() == unit_)
        unit_ = nullptr;
    return true;
}

void AIComp::forgetMachineOf(GameObject& unit) {
    for (GameComponent* const component : unit.cell(kType))
        if (auto* const ai = component->as<AIComp>())
            ai->machineHearing_ = MachineHearing::Unknown;
}

void AIComp::forgetSkillsOf(GameObject& unit) {
    for (GameComponent* const component : unit.cell(kType))
        if (auto* const ai = component->as<AIComp>())
            ai->mayFindSkill_ = true;
}

void AIComp::forgetStandOf(GameObject& unit) {
    for (GameComponent* const component : unit.cell(kType))
        if (auto* const ai = component->as<AIComp>())
            ai->isStandGiven_ = false;
}

void AIComp::noteStatus(const StatusComp* status) {
    seenStatus_ = status;
    maySteer_ = status && status->isAllowControl();
    mayUseSkill_ = !status || status->isAllowUseSkill();
    mayAttack_ = !status || status->isAllowAttack();
}

// Lets go first, even for a null `target`, so that the unit leaves its old target's list before it
// joins another. The parameter's own share keeps the new target alive meanwhile.
void AIComp::setTarget(GameObjectPtr target, bool asAttacker, bool isMelee) {
    clearTarget();
    if (!target)
        return;
    if (auto* targetable = asAttacker ? target->get<TargetableComp>() : nullptr) {
        if (isMelee)
            targetable->addMeleeAttacker(getGameObject());
        else
            targetable->addRangedAttacker(getGameObject());
        isRegisteredAttacker_ = true;
    }
    setTargetTime(0);
    addTarget(std::move(target));
}

void AIComp::clearTarget() {
    if (isRegisteredAttacker_) {
        isRegisteredAttacker_ = false;
        // Targets that came through `addTarget` were not registered; removing the unit from their
        // lists changes nothing.
        for (const GameObjectPtr& target : targets_)
            if (auto* targetable = componentOf<TargetableComp>(target))
                targetable->removeAttacker(getGameObject());
    }
    targets_.clear();
    // The list held the share that kept this object alive, so the two must be cleared together.
    firstTarget_ = nullptr;
    setTargetTime(kNoTargetTime);
}

void initIdlePosition(const GameObject& unit, Vec3 position) {
    // From (100, 50, 30) a walker gets the home (100, 50, 0), and a flier keeps the 30.
    if (auto* ai = unit.get<AIComp>())
        ai->setIdlePosition({position.x, position.y, unit.containTag(Tag::Flying) ? position.z : 0});
}

void TargetComp::setTarget(GameObjectPtr target) {
    clearTargets();
    addTarget(std::move(target));
}

// Takes the list by value: a reference to this component's own `getTargets()` would be emptied
// before it was read.
void TargetComp::setTargets(std::vector<GameObjectPtr> targets) {
    clearTargets();
    addTargets(targets);
}

void TargetComp::addTarget(GameObjectPtr target) {
    if (!target)
        return;
    // Indexes of the two lists may differ: if the second of three targets has no transform,
    // `positions_[1]` belongs to the third.
    if (const auto* transform = target->get<TransformComp>())
        positions_.push_back(transform->getPosition());
    targets_.push_back(std::move(target));
}

void TargetComp::addTargets(const std::vector<GameObjectPtr>& targets) {
    for (const GameObjectPtr& target : targets)
        addTarget(target);
}

void TargetComp::clearTargets() {
    targets_.clear();
    positions_.clear();
}

GameObjectPtr liveTargetOf(const GameObject& unit) {
    const auto* targets = unit.get<TargetComp>();
    GameObjectPtr target = targets ? targets->getTarget() : nullptr;
    return isInPlay(target) ? target : nullptr;
}

bool TargetableComp::onAttach(const GameObjectPtr&) {
    // It may be given attackers before it comes, and may be the one that the unit's look-up finds.
    tellMachines();
    return true;
}

// The attackers keep their target; only the lists are emptied.
bool TargetableComp::onDetach(const GameObjectPtr&) {
    melee_.clear();
    ranged_.clear();
    // The unit's look-up may find another one now.
    tellMachines();
    return true;
}

void TargetableComp::onEnableChanged() { tellMachines(); }

void TargetableComp::tellMachines() const {
    if (const GameObject* const unit = peekGameObject())
        tellMachinesOfAttackers(*unit);
}

void TargetableComp::addMeleeAttacker(const GameObjectPtr& unit) {
    addOnce(melee_, unit);
    tellMachines();
}

void TargetableComp::addRangedAttacker(const GameObjectPtr& unit) {
    addOnce(ranged_, unit);
    tellMachines();
}

// Searches the ranged list only if the melee list held nothing, which suffices as `setTarget` lets
// go before it registers the unit in one of them.
void TargetableComp::removeAttacker(const GameObjectPtr& unit) {
    if (std::erase(melee_, unit) == 0)
        std::erase(ranged_, unit);
}

void TargetableComp::unTargetAllAttacker() {
    for (auto* attackers : {&melee_, &ranged_}) {
        while (!attackers->empty()) {
            // Taken off the list before `clearTarget`, which calls back into `removeAttacker` and
            // would otherwise change the list in mid-step. The loop also ends for attackers
            // without an AI.
            const GameObjectPtr attacker = std::move(attackers->back());
            attackers->pop_back();
            if (auto* ai = attacker->get<AIComp>())
                ai->clearTarget();
        }
    }
}

// With two melee and three ranged attackers, index 3 gives `ranged_[1]`. The index must be at
// least 0 and below `getNumAttacker()`; it is not checked.
const GameObjectPtr& TargetableComp::getAttackerAt(int index) const {
    const auto position = static_cast<std::size_t>(index);
    return position < melee_.size() ? melee_[position] : ranged_[position - melee_.size()];
}

SeekingWeightComp* SeekingWeightComp::find(const GameObject& unit, const std::string& name) {
    for (SeekingWeightComp* weights : unit.getComponents<SeekingWeightComp>())
        if (name.empty() || weights->getWeightsName() == name)
            return weights;
    return nullptr;
}

// A team set before the component had an object was announced to nobody, so joining announces it.
bool TeamComp::onAttach(const GameObjectPtr& owner) {
    owner->tellChangeOf(kType);
    return RoleComponent::onAttach(owner);
}

bool TeamComp::onDetach(const GameObjectPtr& owner) {
    owner->tellChangeOf(kType);
    return RoleComponent::onDetach(owner);
}

bool areAllies(const GameObject& first, const GameObject& second) {
    const auto* one = first.get<TeamComp>();
    const auto* other = second.get<TeamComp>();
    return one && other && one->getTeamId() == other->getTeamId();
}

// Not the opposite of `areAllies`: both are false if either object lacks a team component. Two
// components left at `Team::None` count as allies.
bool areEnemies(const GameObject& first, const GameObject& second) {
    const auto* one = first.get<TeamComp>();
    const auto* other = second.get<TeamComp>();
    return one && other && one->getTeamId() != other->getTeamId();
}

} // namespace ferrowick
