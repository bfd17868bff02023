/*
 * Holds states for special units: a run towards smaller x in a random manner that ends in a burst,
 * leaving a burrow, switching between ground and air, and a turret builder's exit. The run draws
 * its manner on entry and keeps it, and one timer paces the swerves and leaps. Running is done by
 * moving targets on the AIComp, while dashes and hops set the velocity of the physics body
 * directly.
 */
#include "ai/states/special_states.h"

#include "ai/body.h"
#include "ai/states/lanes.h"
#include "components/combat/target_seeking.h"
#include "components/effects/lifetime.h"
#include "components/effects/markers.h"
#include "components/effects/status.h"
#include "core/physics/physics_comp.h"
#include "core/prefab/spawn.h"
#include "game/play_areas.h"

#include <cmath>

namespace ferrowick {
namespace {

constexpr float kBurstX = 500;
constexpr float kBurstHeight = 50;
constexpr std::string_view kBurstEffect = "FxSnowmanExplose";

constexpr Span kFrontLanes{150, 200};
constexpr Span kBackLanes{300, 350};
constexpr float kTurnTolerance = 10;
constexpr float kSwerveSeconds = 0.5f;

constexpr float kDashSeconds = 2;
constexpr float kDashSpeed = 500;
constexpr float kMaxSpeedToDash = 100;
constexpr Span kDashDrift{-200, 200};

constexpr float kHopSeconds = 1;
constexpr float kHopSpeed = 200;
constexpr float kHopLift = 400;
constexpr float kHopPullToMiddle = 3;

/// The point of a lane that lies 45 degrees ahead.
Vec3 diagonalTo(float lane, Vec3 here) { return {here.x - std::abs(lane - here.y), lane, 0}; }

Vec3 straightAhead(Vec3 here) { return {0, here.y, 0}; }

// Keeps its goal until the unit is within 10 of the goal's depth or past it, then crosses to the
// other side. From x 800, y 250 and a draw of 320 the goal is (730, 320); above y 310 a front lane
// is drawn next.
void zigZag(AIComp& ai, Vec3 here) {
    const Vec3* goal = ai.getMovingTarget();
    if (!goal || (goal->y > kMiddleLane && here.y > goal->y - kTurnTolerance) ||
        (goal->y < kMiddleLane && here.y < goal->y + kTurnTolerance))
        ai.setMovingTarget(diagonalTo((here.y <= kMiddleLane ? kBackLanes : kFrontLanes).draw(), here));
}

/// The body of a unit that is free to leap, or null.
PhysicsComp* freeBodyOf(const GameObject& unit) {
    // A unit without a StatusComp counts as not free and does not leap.
    const auto* status = unit.get<StatusComp>();
    return status && status->isAllowMove() ? unit.get<PhysicsComp>() : nullptr;
}

} // namespace

void AIRandomRun::onEnter() {
    // Both ends are included, so a manner numbered above Hop would not be drawn.
    manner_ = static_cast<Manner>(engine::random::between(0, static_cast<int>(Manner::Hop)));
    timer_ = 0;
}

void AIRandomRun::update(float dt) {
    const auto here = position();
    if (!here)
        return;
    AIComp& ai = *own<AIComp>();
    timer_ -= dt;
    if (manner_ == Manner::ZigZag) {
        zigZag(ai, *here);
    } else if (manner_ == Manner::Swerve) {
        swerve(ai, *here);
    } else {
        ai.setMovingTarget(straightAhead(*here));
        // A leap starts only from the ground, so one that falls due in the air waits for the
        // landing.
        const bool isLeapDue = timer_ <= 0 && here->z <= 0;
        if (isLeapDue && manner_ == Manner::Dash)
            dash(*here);
        else if (isLeapDue)
            hop(*here);
    }
    // The DestroyComp test keeps a unit that is already on its way out from bursting again.
    if (here->x < kBurstX && !own<DestroyComp>())
        burst(*here);
}

void AIRandomRun::burst(Vec3 here) const {
    destroyAfter(*unit(), 0);
    spawnAt(kBurstEffect, here + Vec3(0, 0, kBurstHeight));
}

void AIRandomRun::swerve(AIComp& ai, Vec3 here) {
    if (timer_ <= 0) {
        ai.setMovingTarget(diagonalTo(kAllLanes.draw(), here));
        // A new diagonal comes after half a second plus a random fraction, whether or not the last
        // goal was reached.
        timer_ = kSwerveSeconds + engine::random::fraction();
    } else if (const Vec3* goal = ai.getMovingTarget(); !goal || goal->x > here.x - kTurnTolerance) {
        // Runs straight on once the goal is less than 10 ahead in x, since the unit would
        // otherwise stop there until the timer runs out.
        ai.setMovingTarget(straightAhead(here));
    }
}

void AIRandomRun::dash(Vec3 here) {
    // A body that still moves at 100 or more gets no new push. The timer is set again regardless,
    // so the next try comes after a full wait.
    if (PhysicsComp* body = freeBodyOf(*unit()); body && glm::length(body->getVelocity()) < kMaxSpeedToDash) {
        const float drift = kDashDrift.draw();
        // Turns the drift round near the edges: at y 320 a drift of 120 becomes -120, and at y 160
        // one of -80 becomes 80.
        const bool leavesField = (drift > 0 && here.y > kBackLanes.low) || (drift < 0 && here.y < kFrontLanes.high);
        body->setVelocity({-kDashSpeed, leavesField ? -drift : drift, 0});
    }
    timer_ = kDashSeconds + engine::random::fraction();
}

void AIRandomRun::hop(Vec3 here) {
    if (PhysicsComp* body = freeBodyOf(*unit())) {
        // Crosses the middle, and faster the farther off it is. At y 300 this gives 3 * -50 - 200
        // = -350, at y 200 it gives 350, and at exactly 250 it gives 200.
        const float across =
            kHopPullToMiddle * (kMiddleLane - here.y) + (here.y > kMiddleLane ? -kHopSpeed : kHopSpeed);
        body->setVelocity({-kHopSpeed, across, kHopLift});
    }
    timer_ = kHopSeconds;
}

void AIUnburrow::onEnter() {
    if (auto* burrow = own<BurrowComp>())
        burrow->removeFromObject();
}

void AISwitchFlyLand::onEnter() {
    const GameObjectPtr self = unit();
    // The Ground tag decides the direction. A unit with neither tag keeps its tags and its
    // gravity.
    if (const bool takesOff = self->containTag(Tag::Ground); takesOff || self->containTag(Tag::Flying)) {
        self->removeTag(takesOff ? Tag::Ground : Tag::Flying);
        self->addTag(takesOff ? Tag::Flying : Tag::Ground);
        // Gravity must change with the tag, or a unit that has taken off would be pulled down
        // again.
        if (auto* body = own<PhysicsComp>())
            body->setGravityScale(takesOff ? 0 : 1);
    }
    if (auto* untarget = own<UntargetComp>(); untarget && untarget->getIsTargetable())
        untarget->setCurrentTime(untarget->getInterval());
}

void AIBuilderTurretCreate::onExit() {
    const ITargetSeeking* service = PlayAreas::getTargetSeeking();
    const auto* here = own<TransformComp>();
    if (!service || !here)
        return;
    for (const GameObjectPtr& enemy : service->getAllEnemies(unit(), /*needsTargetable=*/true)) {
        // Only the machine's parameter is cleared; the enemy's AI keeps its target here. Enemies
        // that are not ahead, or have no machine, are left as they are.
        if (auto* fsm = enemy->get<FSMComp>(); fsm && isAhead(*here, enemy->get<TransformComp>()->getPosition().x))
            fsm->setParam(fsm_param::kHasTarget, false);
    }
}

} // namespace ferrowick
