/*
 * One amount is applied to all skills of a unit and, for the modifiers that last, taken back
 * later. Constant pairs of functions say what a percentage is taken of and how a change is made,
 * so a single pair of loops serves them all. What each skill received is recorded in the modifier,
 * and removal runs the same change with the sign reversed.
 */
#include "systems/status/skill_modifier_systems.h"

#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"

#include <algorithm>

namespace ferrowick {
namespace {

/// One value of a skill, as a modifier sees it.
struct SkillValue {
    float (SkillComp::*base)() const;
    void (*change)(SkillComp& skill, float amount);
};

// The cut to the running time is not undone later. With a cool-down of 10 and 9 still to run, a
// change of -4 leaves 6 and 6; taking it back restores the 10 but not the lost waiting time.
constexpr SkillValue kCoolDown{&SkillComp::getBaseCoolDown, [](SkillComp& skill, float amount) {
                                   skill.setCoolDown(skill.getCoolDown() + amount);
                                   skill.setCurrentCoolDown(std::min(skill.getCurrentCoolDown(), skill.getCoolDown()));
                               }};
// A percentage is of the base cool-down, not of the time left: 25 percent of a base of 8 moves the
// wait by 2.
constexpr SkillValue kTimeToWait{&SkillComp::getBaseCoolDown, [](SkillComp& skill, float amount) {
                                     skill.setCurrentCoolDown(skill.getCurrentCoolDown() + amount);
                                 }};
constexpr SkillValue kEnergyCost{&SkillComp::getBaseEnergy,
                                 [](SkillComp& skill, float amount) { skill.setEnergy(skill.getEnergy() + amount); }};

SkillChanges give(const GameObject& unit, const SkillValue& value, AmountType type, float amount) {
    SkillChanges changes;
    for (const auto& skill : skillsOf(unit)) {
        // The resolved amount is recorded, not the percentage, so removal returns the same figure
        // even if the base has changed.
        const float given = resolveAmount(type, amount, (*skill.*value.base)());
        value.change(*skill, given);
        changes.push_back({.skill = skill, .amount = given});
    }
    return changes;
}

// The record does not keep a skill alive, so one that has gone in the meantime is skipped.
void takeBack(const SkillChanges& changes, const SkillValue& value) {
    for (const SkillChange& change : changes)
        if (const auto skill = change.skill.lock())
            value.change(*skill, -change.amount);
}

} // namespace

void ExtraCoolDownSystem::onAdded(ExtraCoolDownComp& modifier, const GameObjectPtr& unit) {
    modifier.given = give(*unit, kCoolDown, modifier.getBuffType(), modifier.getCoolDown());
}

void ExtraCoolDownSystem::onRemoved(ExtraCoolDownComp& modifier, const GameObjectPtr&) {
    takeBack(modifier.given, kCoolDown);
}

void BuffSkillEnergySystem::onAdded(BuffSkillEnergyComp& buff, const GameObjectPtr& holder) {
    buff.given = give(*holder, kEnergyCost, buff.getBuffType(), buff.getBuffEnergy());
}

void BuffSkillEnergySystem::onRemoved(BuffSkillEnergyComp& buff, const GameObjectPtr&) {
    takeBack(buff.given, kEnergyCost);
}

void BuffCurrentCoolDownSystem::update(float) {
    for (const auto& buff : components())
        buff->removeFromObject();
}

void BuffCurrentCoolDownSystem::onAdded(BuffCurrentCoolDownComp& buff, const GameObjectPtr& holder) {
    // The record is dropped, because this change is never taken back.
    give(*holder, kTimeToWait, buff.getBuffType(), buff.getBuffCurrentCoolDown());
}

} // namespace ferrowick
