/*
 * Picks a target for the unit and tells the state machine whether it has one. Entry clears the old
 * target, and each step runs the shared search, which asks the concrete state to choose only while
 * the AI has none. The concrete states differ in what they ask the seeking service for and in how
 * they register with the target they find.
 */
#include "ai/states/seek_states.h"

#include "components/combat/attack.h"
#include "components/combat/health.h"
#include "components/combat/target_seeking.h"
#include "core/scene/transform_comp.h"
#include "game/play_areas.h"

namespace ferrowick {
namespace {

// An empty result becomes null, which the callers take as nothing found.
GameObjectPtr firstOf(const ITargetSeeking::Objects& found) { return found.empty() ? nullptr : found.front(); }

} // namespace

void SeekState::onEnter() {
    resetTime();
    // Without this the search would keep the old target, since it looks only when there is none.
    if (auto* ai = own<AIComp>())
        ai->clearTarget();
}

void SeekState::reportEntry() {
    // Puts the lost target and the zeroed time into the machine on entry, before the first step.
    // It has to run after the time was reset.
    reportTargetLost();
    reportTime();
}

void SeekState::seek() const {
    const auto* ai = own<AIComp>();
    if (!ai)
        return;
    // A target that is already set is kept, even if a better one has turned up.
    if (const ITargetSeeking* service = PlayAreas::getTargetSeeking(); service && !ai->getTarget())
        chooseTarget(*service);
    // Read after the choice, so a target found in this step is reported in this step. Without a
    // seeking service the present state is still reported.
    report(fsm_param::kHasTarget, ai->getTarget() != nullptr);
}

GameObjectPtr SeekState::findForAttack(const ITargetSeeking& service) const {
    const IAttack* attack = currentAttack();
    if (!attack)
        return nullptr;
    return firstOf(service.seekEnemies(unit(), attack->getSeekingWeight(), attack->getTargetTags(),
                                       attack->getExcludeTags(), /*needsTargetable=*/true, /*count=*/1));
}

void AISeek::update(float) {
    stand();
    seek();
}

void AISeek::chooseTarget(const ITargetSeeking& service) const {
    // No weights and no tags are passed, so the unit's attack plays no part in the choice.
    if (const GameObjectPtr found =
            firstOf(service.seekEnemies(unit(), nullptr, {}, {}, /*needsTargetable=*/true, /*count=*/1)))
        own<AIComp>()->setTarget(found, /*asAttacker=*/false, /*isMelee=*/false);
}

void AISeekAhead::update(float dt) {
    reportTime(dt);
    stand();
    seek();
}

void AISeekAhead::chooseTarget(const ITargetSeeking& service) const {
    if (const GameObjectPtr found = findForAttack(service))
        own<AIComp>()->setTarget(found, /*asAttacker=*/false, /*isMelee=*/false);
}

void AISeekMelee::onEnter() {
    SeekState::onEnter();
    reportEntry();
}

void AISeekMelee::update(float dt) {
    reportTime(dt);
    stand();
    seek();
}

void AISeekMelee::chooseTarget(const ITargetSeeking& service) const {
    // Only one candidate is asked for. If it is dead, no target is set and the next step searches
    // again.
    if (const GameObjectPtr found = findForAttack(service); found && !isDead(*found))
        own<AIComp>()->setTarget(found, /*asAttacker=*/true, /*isMelee=*/true);
}

void AISeekRange::onEnter() {
    SeekState::onEnter();
    stand();
    reportEntry();
}

void AISeekRange::update(float dt) {
    reportTime(dt);
    seek();
}

void AISeekRange::chooseTarget(const ITargetSeeking& service) const {
    if (const GameObjectPtr found = findForAttack(service); found && !isDead(*found))
        own<AIComp>()->setTarget(found, /*asAttacker=*/true, /*isMelee=*/false);
}

void AISeekSkill::onEnter() {
    SeekState::onEnter();
    stand();
    reportEntry();
}

void AISeekSkill::update(float dt) {
    reportTime(dt);
    seek();
    // Comes after the search, so a target just found has its position reported at once. Without a
    // target or its transform the parameter is left alone.
    if (const auto* target = componentOf<TransformComp>(presentTarget()))
        report(fsm_param::kTargetPositionX, target->getPosition().x);
}

void AISeekSkill::chooseTarget(const ITargetSeeking& service) const {
    // Not tested for null, because the shared search returns early for a unit without an AI.
    auto* ai = own<AIComp>();
    const SkillComp* skill = ai->getActivingSkill().get();
    if (!skill)
        return;
    // Any affect type other than Enemies searches among the allies.
    const auto search = skill->getUnitAffectType() == SkillComp::UnitAffectType::Enemies ? &ITargetSeeking::seekEnemies
                                                                                         : &ITargetSeeking::seekAllies;
    const GameObjectPtr self = unit();
    const SeekingWeightComp* weights = skill->getSeekingWeight();
    const GameObjectPtr found =
        firstOf((service.*search)(self, weights, skill->getAffectTags(), skill->getExcludeAffectTags(),
                                  skill->getIsTargetableRequire(), /*count=*/1));
    // The unit itself is refused as a result, and it then stays without a target for this step.
    if (found && found != self)
        ai->setTarget(found, /*asAttacker=*/false, /*isMelee=*/false);
}

} // namespace ferrowick
