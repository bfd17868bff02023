/*
 * Drives the skill that the AI has taken up, from aiming and activation to letting go. A state
 * remembers the skill on entry and acts on it only while the AI still holds the same one. Each
 * step looks at the skill: a channelling one is left to run, a ready one is used, and a spent one
 * is released. For the channelling states two timers run on top of this, one up to the next
 * gesture and one from the gesture to its deed.
 */
#include "ai/states/skill_states.h"

#include "ai/states/lanes.h"
#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "components/combat/stat_modifiers.h"
#include "components/combat/target_seeking.h"
#include "core/events/object_events.h"
#include "core/math/pick.h"
#include "core/scene/transform_comp.h"
#include "core/tween/action_comp.h"
#include "game/play_areas.h"
#include "render/animation/animator_comp.h"

namespace ferrowick {
namespace {

constexpr const char* kGestureTrigger = "skill";
constexpr float kGestureSeconds = 0.2f;

constexpr float kFirstGrowthDelay = 1;
constexpr float kGrowthInterval = 2;
constexpr float kGrowthSeconds = 0.5f;
constexpr float kGrowthScale = 1.3f;
constexpr float kGrowthDamagePercent = 100;
constexpr float kGrowthHealthPercent = 50;

constexpr float kThrowInterval = 0.8f;
constexpr Span kThrowingSpots{1100, 1250};
constexpr float kSpotTolerance = 30;
constexpr Span kRockScatter{-50, 50};
constexpr float kRockDrop = 50;
constexpr const char* kRockPrefab = "Monster_Bullock_Rock";

// Adds a modifier that has no end, so its effect outlasts the state and the skill that gave it.
template <class Modifier>
void raiseForGood(GameObject& unit, float percent) {
    unit.add<Modifier>([percent](Modifier& modifier) {
        modifier.setBuffType(AmountType::Percent);
        modifier.setAmount(percent);
        modifier.setDuration(Timed::kPermanent);
    });
}

} // namespace

void SkillState::onEnter() {
    if (const auto* ai = own<AIComp>())
        skill_ = ai->getActivingSkill();
}

const SkillComp* SkillState::heldSkill() const {
    const auto* ai = own<AIComp>();
    // If the AI has dropped or swapped the skill since entry, the result is null, so the state
    // never acts on a skill it did not start with.
    return ai && ai->getActivingSkill() == skill_ ? skill_.get() : nullptr;
}

void SkillState::releaseSkill() const {
    if (auto* ai = own<AIComp>())
        ai->setActivingSkill(nullptr);
}

void SkillState::activate(bool facesTarget) const {
    auto* skills = own<SkillManagerComp>();
    if (!skills)
        return;
    if (auto* targets = own<TargetComp>()) {
        const GameObjectPtr target = presentTarget();
        // A missing target is passed on as null, and the skill is activated all the same.
        targets->setTarget(target);
        const auto* there = componentOf<TransformComp>(target);
        auto* here = own<TransformComp>();
        // Flips the unit when the target has the smaller x, as with a unit at 800 and a target at
        // 500. At equal x the present facing is kept.
        if (facesTarget && there && here && there->getPosition().x != here->getPosition().x)
            here->setIsFliped(there->getPosition().x < here->getPosition().x);
    }
    skills->activeSkill(skill_);
}

void AIActiveSkill::onEnter() {
    resetTime();
    SkillState::onEnter();
}

void AIActiveSkill::onExit() {
    SkillState::onExit();
    // Reset and reported on the way out, so that the time of this state does not linger in the
    // machine.
    resetTime();
    reportTime();
}

void AIActiveSkill::update(float dt) {
    reportTime(dt);
    if (const SkillComp* skill = heldSkill(); skill && !skill->getIsChanneling()) {
        if (skill->isReady())
            activate(/*facesTarget=*/true);
        else
            releaseSkill();
    }
    // Asks anew instead of using the pointer above, because a release in this step must already be
    // reported as false.
    report(fsm_param::kIsSkillReady, heldSkill() != nullptr);
}

void ChannellingState::onEnter() {
    SkillState::onEnter();
    timeToGesture_ = firstDelay_;
    // Drops a deed that was still pending when the state was last left.
    timeToDeed_.reset();
}

void ChannellingState::update(float dt) {
    if (!own<AIComp>())
        return;

    // The order of the cases matters: a skill can be channelling without being ready, and it must
    // not be released then. After a release the next step finds no held skill and reports false.
    const SkillComp* skill = heldSkill();
    if (!skill)
        report(fsm_param::kIsSkillReady, false);
    else if (skill->getIsChanneling())
        channel(dt);
    else if (skill->isReady())
        begin();
    else
        releaseSkill();
}

void ChannellingState::channel(float dt) {
    timeToGesture_ -= dt;
    // The deed is prepared only when the gesture is due. If that fails, the timer stays at or
    // below zero and each further step tries again, without a gesture.
    if (timeToGesture_ <= 0 && prepareDeed()) {
        timeToGesture_ = interval_;
        timeToDeed_ = kGestureSeconds;
        if (auto* animator = own<AnimatorComp>())
            animator->setTrigger(kGestureTrigger);
    }
    // The step that makes the gesture already counts towards the wait of 0.2 seconds. With steps
    // of 0.1 the deed follows one step later.
    if (timeToDeed_ && (*timeToDeed_ -= dt) <= 0) {
        // Cleared first, so that each gesture leads to a single deed.
        timeToDeed_.reset();
        performDeed();
    }
}

AIGrowAlly::AIGrowAlly() : ChannellingState(kFirstGrowthDelay, kGrowthInterval) {}

void AIGrowAlly::begin() {
    stand();
    activate(/*facesTarget=*/false);
}

bool AIGrowAlly::prepareDeed() {
    const ITargetSeeking* service = PlayAreas::getTargetSeeking();
    auto allies = service ? service->getAllAllies(unit(), /*needsTargetable=*/true) : ITargetSeeking::Objects();
    // The unit must not pick itself. If nobody else is left, no gesture is made.
    std::erase(allies, unit());
    if (allies.empty())
        return false;
    ally_ = pickOne(allies);
    return true;
}

void AIGrowAlly::growAlly() {
    // Takes the ally out of the field, so the state does not hold on to it afterwards. It may have
    // left play since the gesture, hence the test below.
    const GameObjectPtr ally = std::exchange(ally_, nullptr);
    if (!isInPlay(ally) || !position())
        return;
    ally->add<ActionComp>([](ActionComp& growth) {
        growth.setDuration(kGrowthSeconds);
        growth.setScaleBy(Vec2(kGrowthScale));
    });
    raiseForGood<ExtraDamageComp>(*ally, kGrowthDamagePercent);
    raiseForGood<ExtraHealComp>(*ally, kGrowthHealthPercent);
}

// With a first delay of 0 the first gesture falls in the first channelling step.
AIThrowRock::AIThrowRock() : ChannellingState(0, kThrowInterval) {}

void AIThrowRock::onEnter() {
    ChannellingState::onEnter();
    spot_ = {kThrowingSpots.draw(), kMiddleLane, kFlightHeight};
}

void AIThrowRock::begin() {
    // Called in each step while the skill is ready, which keeps the unit flying to its spot. The
    // skill is used only once the approach returns 0.
    if (position() && approach(spot_, kSpotTolerance) == 0)
        activate(/*facesTarget=*/true);
}

void AIThrowRock::throwRock() const {
    if (const auto here = position()) {
        // Starts 50 below the unit, up to 50 to either side in depth. From (1150, 250, 250) and a
        // draw of 20 the rock starts at (1150, 270, 200), with 270 as its idle depth too.
        const Vec3 start = *here + Vec3(0, kRockScatter.draw(), -kRockDrop);
        publish(CreateMonsterEvent{.prefabName = kRockPrefab, .position = start, .idlePosition = Vec3(0, start.y, 0)});
    }
}

} // namespace ferrowick
