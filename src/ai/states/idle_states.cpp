/*
 * Moves a unit that has no target: back to its idle height, home, or to a random point. Each step
 * steers through the unit's AIComp and reports time or distance for the transitions to test. The
 * wandering states draw their goal once on entry and report a large distance there, so that a new
 * goal does not look reached before it is measured.
 */
#include "ai/states/idle_states.h"

#include "ai/states/lanes.h"
#include "components/combat/targeting.h"

namespace ferrowick {
namespace {

constexpr float kArrivalTolerance = 15;

constexpr Span kFarHalf{800, 1200};
constexpr Span kFarEnd{1000, 1200};

/// The "distance" before it has been measured.
constexpr int kFarFromGoal = 10000;
constexpr float kFarFromLanding = 9000;

constexpr float kFlutterSeconds = 2;
constexpr float kFlutterHeight = 200;
constexpr float kWobbleSeconds = 0.4f;
constexpr float kWobbleTolerance = 20;
constexpr float kWobbleLead = 100;
constexpr Span kWobbleSideways{-100, 100};
constexpr Span kWobbleUpwards{-50, 50};

} // namespace

void AIIdle::onEnter() {
    resetTime();
    reportTime();
}

void AIIdle::update(float dt) {
    reportTime(dt);
    const auto here = position();
    // An idle height of 0 counts as none. The aim takes the unit's own x and y, so only the height
    // is corrected.
    if (const float idleHeight = here ? own<AIComp>()->getIdlePosition().z : 0; idleHeight != 0)
        approach({here->x, here->y, idleHeight}, kArrivalTolerance);
}

void AIIdleMove::update(float dt) {
    if (position()) {
        const Vec3 home = own<AIComp>()->getIdlePosition();
        // A home at x 0 and y 0 counts as unset, and the return skips the time as well.
        if (home.x == 0 && home.y == 0)
            return;
        report(fsm_param::kDistance, approach(home, kArrivalTolerance));
    }
    reportTime(dt);
}

void RandomGoalState::onEnter() {
    goal_ = drawGoal();
    report(fsm_param::kDistance, kFarFromGoal);
}

void RandomGoalState::update(float) {
    if (position() && own<AIComp>()->getIdlePosition().x != 0)
        report(fsm_param::kDistance, approach(goal_, kArrivalTolerance));
}

// Braces draw from left to right on every compiler, which the arguments of a call do not.
Vec3 AIMoveToRandomPosition::drawGoal() const { return Vec3{kFarHalf.draw(), kAllLanes.draw(), 0}; }

Vec3 AIFlyToRandomPosition::drawGoal() const { return Vec3{kFarEnd.draw(), kAllLanes.draw(), kFlightHeight}; }

void AIFlyFuzzy::onEnter() {
    report(fsm_param::kDistance, kFarFromLanding);
    flutterTimeLeft_ = kFlutterSeconds;
    // Zero makes the first step pick a fresh wobble point.
    wobbleTimeLeft_ = 0;
    goal_ = wobblePoint_ = Vec3{kFarHalf.draw(), kAllLanes.draw(), 0};
}

void AIFlyFuzzy::update(float dt) {
    const auto here = position();
    if (!here)
        return;
    // Until the flutter time is used up, "distance" keeps its entry value, so no arrival can be
    // seen.
    if (flutterTimeLeft_ <= 0)
        return report(fsm_param::kDistance, approach(goal_, kArrivalTolerance));

    flutterTimeLeft_ -= dt;
    wobbleTimeLeft_ -= dt;
    if (wobbleTimeLeft_ <= 0 || glm::distance(wobblePoint_, *here) <= kWobbleTolerance) {
        wobbleTimeLeft_ = kWobbleSeconds;
        // Heads for a point 200 above the goal. A unit 250 up and 600 away gets the direction of
        // (600, 0, -50), so it sinks slowly and does not land while it flutters.
        const Vec3 heading = engine::unit(goal_ - *here + Vec3(0, 0, kFlutterHeight));
        const Vec3 wobble{kWobbleSideways.draw(), kWobbleSideways.draw(), kWobbleUpwards.draw()};
        wobblePoint_ = *here + kWobbleLead * heading + wobble;
    }
    own<AIComp>()->setMovingTarget(wobblePoint_);
}

} // namespace ferrowick
