/*
 * Turns hits by attackers that carry control givers into timed control components on their
 * targets, and gives those components their effects. Stun and freeze roll a chance for each giver,
 * whereas root and fear land without a roll. The hit handlers only inflict; marks, flight and
 * halted cool-downs come from the add and remove hooks, so they do not depend on which system
 * inflicted the control. Silence and break have no hit handler here and act through those hooks
 * alone.
 */
#include "systems/status/control_systems.h"

#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "components/combat/targeting.h"
#include "components/effects/control_givers.h"
#include "components/effects/movement.h"
#include "core/math/chance.h"
#include "render/shaders/shader_manager.h"

namespace ferrowick {
namespace {

constexpr MarkStyle kStunMark{.picture = "fx_stun_01.png", .animation = "fx_stun"};
constexpr MarkStyle kFearMark{.picture = "fx_terrify.png", .scale = 0.6f};
constexpr MarkStyle kSilenceMark{
    .picture = "fx_silent.png", .animation = "fx_silent", .offset = {20, 10}, .scale = 0.8f};

// The duration getter comes in as a member pointer because its name differs from giver to giver,
// while getProbability is common to them.
template <class Control, class Giver>
void rollEach(const CrowdControlEvent& hit, float (Giver::*duration)() const) {
    // Each giver makes its own roll, so one hit can leave several controls of the same kind, each
    // with its own duration.
    for (const Giver* giver : hit.attacker->getComponents<Giver>())
        if (giver->getProbability() >= rollPercent())
            inflict<Control>(*hit.target, (giver->*duration)());
}

void freezeCoolDowns(const GameObject& unit, bool isFrozen) {
    for (const auto& skill : skillsOf(unit))
        skill->setIsCoolDownFreeze(isFrozen);
}

void switchPassives(const GameObject& unit, void (SkillComp::*change)()) {
    for (const auto& skill : skillsOf(unit))
        (*skill.*change)();
}

} // namespace

void StunSystem::onAdded(TakeStunComp& stun, const GameObjectPtr& victim) { stun.showSign(*victim, kStunMark); }

void StunSystem::onHit(const CrowdControlEvent& hit) { rollEach<TakeStunComp>(hit, &StunComp::getStunDuration); }

void FreezeSystem::onAdded(TakeFreezeComp& freeze, const GameObjectPtr& victim) {
    freeze.showSign(*victim, ShaderType::Ice, freeze.getDuration());
}

void FreezeSystem::onHit(const CrowdControlEvent& hit) {
    rollEach<TakeFreezeComp>(hit, &FreezeComp::getFreezeDuration);
}

void RootSystem::onHit(const CrowdControlEvent& hit) {
    if (const auto* giver = hit.attacker->get<RootComp>())
        inflict<TakeRootComp>(*hit.target, giver->getRootDuration());
}

void FearSystem::onAdded(TakeFearComp& fear, const GameObjectPtr& victim) {
    fear.showSign(*victim, kFearMark);
    auto* movement = victim->get<MovementComp>();
    const auto* team = victim->get<TeamComp>();
    // A Player unit turns toward negative x and a unit of another team toward positive x. A victim
    // without movement or a team still wears the mark but keeps its direction.
    if (movement && team)
        movement->setDirection({team->getTeamId() == Team::Player ? -1 : 1, 0, 0});
}

void FearSystem::onHit(const CrowdControlEvent& hit) {
    if (const auto* giver = hit.attacker->get<FearComp>())
        inflict<TakeFearComp>(*hit.target, giver->getFearDuration());
}

void SkillBlockedSystem::onAdded(SkillBlockedComp& silence, const GameObjectPtr& victim) {
    freezeCoolDowns(*victim, true);
    silence.showSign(*victim, kSilenceMark);
}

void SkillBlockedSystem::onRemoved(SkillBlockedComp& silence, const GameObjectPtr& victim) {
    freezeCoolDowns(*victim, false);
    // This override replaces the base hook, which therefore has to be called by name to run at
    // all.
    VisibleStatusSystem::onRemoved(silence, victim);
}

// A skill remembers only whether it was on at the last switching off, so a second break must not switch again.
void BreakSystem::onAdded(BreakComp&, const GameObjectPtr& victim) {
    // The count already includes the new break. With two breaks, the first sees 1 and switches the
    // passives off, and the second sees 2 and leaves them alone.
    if (victim->getComponentCount<BreakComp>() == 1)
        switchPassives(*victim, &SkillComp::deActivePassive);
}

void BreakSystem::onRemoved(BreakComp&, const GameObjectPtr& victim) {
    if (!keepsAnother<BreakComp>(*victim))
        switchPassives(*victim, &SkillComp::reActivePassive);
}

} // namespace ferrowick
