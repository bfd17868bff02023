/*
 * Uses skills and collects pick-ups on the player's behalf. Attach and detach keep lists of active
 * skills, enemies and pick-ups and remember the robot, so that update need not search for them.
 * Two separate timers space out the actions. When the skill timer is due, either the first usable
 * skill is taken or the battle is scored and the best match chosen; both ways end in the same use
 * step.
 */
#include "systems/skills/auto_play_system.h"

#include "components/combat/auto_play.h"
#include "components/combat/energy.h"
#include "components/combat/skill.h"
#include "components/combat/targeting.h"
#include "components/effects/loot.h"
#include "components/effects/markers.h"
#include "core/events/battle_events.h"
#include "core/scene/transform_comp.h"
#include "systems/skills/battle_situation.h"
#include "systems/skills/skill_use.h"

#include <algorithm>

namespace ferrowick {
namespace {

// The wait after an attempt that used no skill; a skill that is used replaces it with the longer
// pause.
constexpr float kRetryTime = 1;

/// Runs a timer down; true from the frame after the one in which it has run out.
bool isDue(float& timer, float dt) {
    // With a timer of 1 and a dt of 0.5 two calls return false and the third true. The timer is
    // not restarted here, so the caller must set it again, and it stands still while nobody calls.
    if (timer <= 0)
        return true;
    timer -= dt;
    return false;
}

// The components may arrive in any order, so the whole object is tested at each arrival.
bool isPickUp(const GameObject& object) {
    return object.containTag(Tag::PickUp) && object.has<LootComp>() && object.has<SelfTouchComp>();
}

bool isMeantFor(const SkillComp& skill, Tag tag) {
    return std::ranges::any_of(skill.getTargetMasks().getMasks(),
                               [tag](const TagSet& mask) { return mask[static_cast<std::size_t>(tag)]; });
}

} // namespace

AutoPlaySystem::AutoPlaySystem() {
    watch<AutoPlayComp, TeamComp, SelfTouchComp, LootComp, SkillComp>();
    setIsComponentCached(true);
}

void AutoPlaySystem::attach(const ComponentPtr& component, const GameObjectPtr& object) {
    if (auto* settings = component->as<AutoPlayComp>()) {
        settings_ = settings;
    } else if (auto* skill = component->as<SkillComp>()) {
        // Only active skills of player units are listed; toggles and the like are left to the
        // player.
        if (object->containTag(Tag::PlayerUnit) && skill->getSkillType() == SkillComp::SkillType::Active)
            skills_.add(share(*skill));
    } else if (const auto* team = component->as<TeamComp>()) {
        if (team->getTeamId() == Team::Enemy)
            enemies_.add(object);
        else if (team->getTeamId() == Team::Player && object->containTag(Tag::Robot) &&
                 !object->containTag(Tag::BattleOnly))
            robot_ = object;
    } else if (isPickUp(*object) && !pickUps_.contains(object.get())) {
        // Both the loot and the touch component lead here, and the check keeps the object from
        // being listed twice.
        pickUps_.add(object);
    }
}

void AutoPlaySystem::detach(const ComponentPtr& component, const GameObjectPtr& object) {
    if (const auto* skill = component->as<SkillComp>()) {
        skills_.remove(skill);
    } else if (component->as<TeamComp>()) {
        enemies_.remove(object.get());
        if (object == robot_)
            robot_.reset();
    } else if (!component->as<AutoPlayComp>()) {
        // What remains is loot or touch, and losing either one ends the pick-up.
        pickUps_.remove(object.get());
    }
}

void AutoPlaySystem::update(float dt) {
    const AutoPlayComp* settings = settings_.get();
    if (!settings)
        return;

    const bool usesSkills = settings->getIsAutoUseSkill() || settings->getIsAutoUseSkillBetter();
    // The order matters: without enemies the timer is not even run down, so the remaining pause is
    // kept until one appears.
    if (usesSkills && !enemies_.empty() && isDue(skillTimer_, dt)) {
        // Set before the attempt, because a skill that gets used overwrites it with its own pause.
        skillTimer_ = kRetryTime;
        if (settings->getIsAutoUseSkillBetter())
            updateAutoPlayAdvanced(*settings);
        else
            updateAutoPlayBasic();
    }
    if (settings->getIsAutoCollectMaterial() && !pickUps_.empty() && isDue(collectTimer_, dt))
        collectOldestPickUp();
}

// One skill at most is used per attempt. The enemy list must not be empty, which update has
// checked.
void AutoPlaySystem::updateAutoPlayBasic() {
    for (const auto& skill : skills_) {
        if (isUsable(*skill, EnergyWarning::Silent)) {
            const auto* oldestEnemy = enemies_.front()->get<TransformComp>();
            use(*skill, oldestEnemy ? oldestEnemy->getPosition().x : 0);
            return;
        }
    }
}

void AutoPlaySystem::updateAutoPlayAdvanced(const AutoPlayComp& settings) {
    const auto situation = BattleSituation::survey(settings, robot_, enemies_);
    if (situation.highest() < settings.getActivePoint())
        return;
    if (SkillComp* skill = chooseSkill(settings, situation))
        use(*skill, findBestTarget(enemies_));
}

/// In danger the dearest of the skills that suit best is chosen; otherwise only one that costs nothing.
SkillComp* AutoPlaySystem::chooseSkill(const AutoPlayComp& settings, const BattleSituation& situation) const {
    // Both skills below score 12 and the danger point is 10: one costing 3 is taken first, then
    // one costing 5 replaces it. With a score of 7 neither is taken, since each costs more than no
    // choice at all, but a free skill would be.
    SkillComp* choice = nullptr;
    float bestScore = settings.getActivePoint() - 1;
    const auto consider = [&](SkillComp& skill, float score) {
        if (score < bestScore)
            return;
        bestScore = score;
        const bool isDearer = getEnergyCost(&skill) > getEnergyCost(choice);
        const bool isDanger = score >= settings.getDangerPoint();
        if (isDearer == isDanger)
            choice = &skill;
    };

    for (const auto& skill : skills_) {
        if (!isUsable(*skill, EnergyWarning::Silent))
            continue;
        if (isMeantFor(*skill, Tag::Robot))
            consider(*skill, situation.robot);
        // Once chosen for the robot's sake, it is no skill against the ground any more.
        const bool isForGround = isMeantFor(*skill, Tag::Ground) && choice != skill.get();
        // True when the skill is meant for both ground and air or for neither; then the general
        // score applies. Otherwise exactly one of the two holds, and its own score is used.
        if (isForGround == isMeantFor(*skill, Tag::Flying))
            consider(*skill, situation.general);
        else
            consider(*skill, isForGround ? situation.ground : situation.air);
    }
    return choice;
}

// No skill costs 0, which gives the first candidate something to be compared with. Without an
// energy pool only fixed costs can be told; others count as 0.
float AutoPlaySystem::getEnergyCost(const SkillComp* skill) const {
    if (!skill)
        return 0;
    if (const auto* pool = componentOf<EnergyComp>(robot_))
        return pool->costOf(skill->getEnergy(), skill->getEnergyCostType());
    return skill->getEnergyCostType() == EnergyCostType::Fixed ? skill->getEnergy() : 0;
}

// The skill has to be current and have its target before it is activated. The x matters only to
// skills that need aiming.
void AutoPlaySystem::use(SkillComp& skill, float x) {
    makeCurrent(skill);
    if (skill.needsAiming())
        skill.setTargetPosition(aimOnLane(x));
    skill.setActive();
    skillTimer_ = kPauseAfterSkill;
}

void AutoPlaySystem::collectOldestPickUp() {
    // The pointer is copied because removal takes the entry out of the list. Removing it before
    // publishing means each listed pick-up is touched once, even if the touch does not make it
    // vanish.
    const GameObjectPtr pickUp = pickUps_.front();
    pickUps_.remove(pickUp.get());
    collectTimer_ = kPauseAfterPickUp;
    publish(SelfTouchEvent{.phase = TouchPhase::Began, .object = pickUp});
}

} // namespace ferrowick
