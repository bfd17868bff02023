#include "systems/skills/skill_system.h"

#include "components/combat/skill_manager.h"
#include "components/combat/targeting.h"
#include "components/effects/status.h"
#include "core/events/battle_events.h"
#include "core/events/object_events.h"
#include "core/trigger/trigger_comp.h"

#include <algorithm>
#include <cstddef>

namespace ferrowick {
namespace {

using SkillType = SkillComp::SkillType;

void coolDown(SkillComp& skill, float dt) {
    if (!skill.getIsCoolDownFreeze())
        skill.setCurrentCoolDown(skill.getCurrentCoolDown() - dt);
    skill.updateBars();
}

/// A passive skill is carried out once for each switching-on, and then stays in force.
void activePasiveSkill(SkillComp& skill) {
    if (!skill.getIsAlreadyActivePassive()) {
        skill.skill();
        // Being carried out does not switch it off, as it does the other kinds.
        skill.setIsActive(true);
        skill.setIsAlreadyActivePassive(true);
    }
    skill.onAura();
}

void updatePasiveSkill(SkillComp& skill) {
    const auto* status = skill.sibling<StatusComp>();
    if ((!status || status->isAllowActivePassiveSkill()) && skill.getTriggerActiveConditions().empty())
        skill.setIsActive(true);
    if (skill.getIsActive())
        activePasiveSkill(skill);
}

void recharge(SkillComp& skill) {
    if (skill.getCurrentCoolDown() > 0)
        return;
    if (skill.getCurrentChargeNumber() < skill.getChargeNumber())
        skill.setCurrentChargeNumber(skill.getCurrentChargeNumber() + 1);
    skill.setCurrentCoolDown(skill.getCurrentChargeNumber() < skill.getChargeNumber() ? skill.getCoolDown() : 0);
}

/// Runs a channel for one frame, beginning it if need be; true when the skill need not wait any longer.
bool channel(SkillComp& skill, float dt) {
    if (!skill.getIsChanneling()) {
        if (skill.getChannelingDuration() != 0)
            skill.beginChanneling();
        return skill.getChannelingDuration() == 0;
    }
    skill.setChannelingTime(skill.getChannelingTime() + dt);
    if (skill.getChannelingTime() >= skill.getChannelingDuration())
        return true;
    skill.onAura();
    return false;
}

void activeActiveSkill(SkillComp& skill) {
    skill.skill();
    skill.spendCharge();
}

void updateActiveSkill(SkillComp& skill, float dt) {
    coolDown(skill, dt);
    if (!skill.getIsActive())
        recharge(skill);
    else if (channel(skill, dt))
        activeActiveSkill(skill);
}

void updateAutoSkill(SkillComp& skill, float dt) {
    coolDown(skill, dt);
    if (skill.getCurrentCoolDown() <= 0) {
        skill.setActive();
        skill.setCurrentCoolDown(skill.getCoolDown());
    }
    if (skill.getIsActive())
        skill.skill();
}

/// A toggle that is on is applied afresh in every frame, so that it follows whoever qualifies now.
void updateToggleSkill(SkillComp& skill) {
    if (skill.getIsToggleOn())
        skill.setActive();
    const bool isCarriedOut = skill.getIsActive() && skill.getSkillType() == SkillType::Toggle;
    if (isCarriedOut || !skill.getIsToggleOn())
        skill.removeHoldingComponents();
    if (isCarriedOut)
        skill.skill();
}

void updateTriggeredSkill(SkillComp& skill) {
    if (!skill.getIsActive())
        return;
    skill.skill();
    // Its own effect may have had the conditions tested again while they still held.
    skill.setIsActive(false);
    skill.resetTriggerData();
}

/// How many skills on the walk fetches the state of the skill to come. Fewer than the list's own look-ahead, so that
/// the entry that points to it has arrived.
constexpr std::size_t kFetchAhead = 4;

} // namespace

SkillSystem::SkillSystem() { watch<TeamComp>(); }

void SkillSystem::onStart() {
    subscribe<InitGameEvent>([this](const InitGameEvent&) { isInBattle_ = false; });
    subscribe<BeginBattleEvent>([this](const BeginBattleEvent&) { isInBattle_ = true; });
    subscribe<EndBattleEvent>([this](const EndBattleEvent&) { isInBattle_ = false; });
    subscribe(&SkillSystem::onTrigger);
}

void SkillSystem::attach(const ComponentPtr& component, const GameObjectPtr& object) {
    ComponentSystem::attach(component, object);
    if (component->as<TeamComp>() && !object->containTag(Tag::Projectile))
        for (SkillComp* aura : auras_)
            aura->offerToAura(object);
}

void SkillSystem::onAdded(SkillComp& skill, const GameObjectPtr&) {
    if (skill.getIsAura())
        auras_.push_back(&skill);
}

void SkillSystem::onRemoved(SkillComp& skill, const GameObjectPtr&) {
    if (const auto aura = std::ranges::find(auras_, &skill); aura != auras_.end())
        auras_.erase(aura);
    if (skill.getSkillType() == SkillType::Passive && skill.getIsAura())
        skill.removeHoldingComponents();
}

void SkillSystem::update(float dt) {
    const auto walk = components().growing().borrowed();
    for (auto cursor = walk.begin(); cursor != walk.end(); ++cursor) {
        if (const SkillComp* coming = cursor.ahead(kFetchAhead))
            coming->prefetchForUpdate();
        SkillComp* const skill = *cursor;
        if (!isInBattle_ && skill->getSkillType() != SkillType::Passive)
            continue;
        skill->updateAddComp(dt);
        switch (skill->getSkillType()) {
        case SkillType::Passive: updatePasiveSkill(*skill); break;
        case SkillType::Active: updateActiveSkill(*skill, dt); break;
        case SkillType::Automatic: updateAutoSkill(*skill, dt); break;
        case SkillType::Toggle:
        case SkillType::InertToggle: updateToggleSkill(*skill); break;
        case SkillType::Triggered: updateTriggeredSkill(*skill); break;
        }
    }
}

void SkillSystem::onTrigger(const TriggerEvent& event) const {
    const auto* manager = componentOf<SkillManagerComp>(event.object);
    if (!manager)
        return;
    // A copy: a passive skill that switches off may take other skills with it.
    for (const auto& skill : std::vector(manager->getSkillComps())) {
        const SkillType type = skill->getSkillType();
        if ((type == SkillType::Passive || type == SkillType::Triggered) &&
            allHold(skill->getTriggerActiveConditions()))
            skill->setIsActive(true);
        if (allHold(skill->getTriggerDeactiveConditions()))
            skill->deActivePassive();
    }
}

} // namespace ferrowick
