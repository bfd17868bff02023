/*
 * Turns the player's touches into skill use during a battle. A touch on a unit flips its toggles
 * and starts its usable skills: one that needs no aim is activated at once, another opens the
 * overlay and pauses the game. Further touches then drag the marker, and lifting the finger fires
 * or cancels and resumes the game. Skills that wait for their animation are completed by its
 * trigger event.
 */
#include "systems/skills/skill_manager_system.h"

#include "components/combat/skill.h"
#include "components/effects/status.h"
#include "core/events/battle_events.h"
#include "core/events/object_events.h"
#include "game/brindor_game.h"
#include "systems/skills/skill_use.h"

#include <utility>
#include <vector>

namespace ferrowick {

void SkillManagerSystem::onStart() {
    subscribe(&SkillManagerSystem::onSelfTouch);
    subscribe(&SkillManagerSystem::onTouch);
    // Touches and triggers count only between the beginning and the end of a battle; the handlers
    // check the switch themselves.
    subscribe<InitGameEvent>([this](const InitGameEvent&) { setIsEnable(false); });
    subscribe<BeginBattleEvent>([this](const BeginBattleEvent&) { onBeginBattle(); });
    subscribe<EndBattleEvent>([this](const EndBattleEvent&) { onEndBattle(); });
    subscribe(&SkillManagerSystem::onSkill);
}

SkillManagerSystem::~SkillManagerSystem() {
    for (SkillManagerComp* const manager : components().borrowed())
        creators_.dismiss(*manager);
}

void SkillManagerSystem::update(float) { creators_.sweep(); }

void SkillManagerSystem::onBeginBattle() {
    // Clears any aiming left over, without resuming the game as endSkillTarget would.
    stopAiming();
    setIsEnable(true);
    for (const auto& manager : components())
        for (const auto& skill : manager->getSkillComps())
            skill->getCoolDownBar().setVisible(true);
}

void SkillManagerSystem::onEndBattle() {
    stopAiming();
    setIsEnable(false);
}

void SkillManagerSystem::onSelfTouch(const SelfTouchEvent& event) {
    // While a skill is being aimed, touches belong to the overlay and not to the units beneath it.
    if (!getIsEnable() || isTargeting() || event.phase != TouchPhase::Began)
        return;
    // One touch goes to all skills of the unit. Toggles flip without any check of usability.
    for (const auto& skill : skillsOf(*event.object)) {
        if (skill->getSkillType() == SkillComp::SkillType::Toggle)
            skill->setIsToggleOn(!skill->getIsToggleOn());
        else if (skill->sibling<StatusComp>() && isUsable(*skill, EnergyWarning::Shown))
            useByTouch(skill);
    }
}

void SkillManagerSystem::useByTouch(const std::shared_ptr<SkillComp>& skill) {
    makeCurrent(*skill);
    if (skill->needsAiming()) {
        // An earlier skill of the same unit may have begun aiming in this very touch; the first
        // one keeps the overlay.
        if (!isTargeting())
            startSkillTarget(skill);
    } else if (skill->getTargetType() != SkillComp::TargetType::LastHitter) {
        skill->setActive();
    }
}

void SkillManagerSystem::startSkillTarget(std::shared_ptr<SkillComp> skill) {
    aimedSkill_ = std::move(skill);
    // The touch that chose the skill must not fire it too: a new one has to begin before moving or
    // lifting the finger counts.
    isDragging_ = false;
    overlay_.show([this] { endSkillTarget(); });
    BrindorGame::instance().pauseGame();
}

void SkillManagerSystem::onTouch(const TouchEvent& event) {
    if (!getIsEnable() || !isTargeting())
        return;
    if (event.phase == TouchPhase::Began)
        isDragging_ = true;
    if (!isDragging_)
        return;
    // The marker moves before the release, which reads the aim from it; otherwise the last stretch
    // of the drag would be lost.
    overlay_.setSkillRepresentPosition(event.position);
    if (event.phase == TouchPhase::Ended)
        release(event.position);
}

void SkillManagerSystem::release(Vec2 finger) {
    if (!overlay_.isOverCancelButton(finger)) {
        // Another skill of the unit may have become current with the same touch.
        makeCurrent(*aimedSkill_);
        // The target is set before activation. It comes from the marker, so it lies on the lane
        // even if the finger does not.
        aimedSkill_->setTargetPosition(overlay_.getAim());
        aimedSkill_->setActive();
    }
    // Reached after firing and cancelling alike, so the pause always ends.
    endSkillTarget();
}

void SkillManagerSystem::endSkillTarget() {
    stopAiming();
    BrindorGame::instance().resumeGame();
}

void SkillManagerSystem::stopAiming() {
    aimedSkill_.reset();
    overlay_.hide();
}

void SkillManagerSystem::onSkill(const AnimateTriggerEvent& event) const {
    if (!getIsEnable())
        return;
    // Only skills that wait for their animation and carry the trigger's name take effect here.
    for (const auto& skill : skillsOf(*event.object))
        if (skill->getIsWaitAnimFinish() && skill->getAnimName() == event.name)
            skill->onSkill();
}

} // namespace ferrowick
