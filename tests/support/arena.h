#pragma once

#include "components/combat/attack.h"
#include "components/combat/health.h"
#include "components/combat/stats.h"
#include "components/combat/targeting.h"
#include "core/events/combat_events.h"
#include "core/events/object_events.h"
#include "engine/runtime/stage.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ferrowick::test {

/// What a test cares about in a unit; the rest is the same for all.
struct UnitTraits {
    Team team = Team::Player;
    Vec3 position{800, 200, 0};
    float hp = 100;
    float damage = 10;
    float armor = 0;
    float speed = 100;
    TagSet tags = tagSetOf({Tag::Ground});
};

/// A fixture for fights: every system runs in the game's order, on a headless stage so that node actions play too.
/// Its units owe nothing to the shipped content and have no AI, so they do only what the test makes them do.
class Arena : public testing::Test, public TestWorld {
protected:
    /// Seconds from the start of an attack or skill animation to its trigger, and to its end.
    static constexpr float kWindUp = 0.25f;
    static constexpr float kAnimationTime = 0.5f;

    explicit Arena(const engine::StageOptions& options = {});
    ~Arena() override;

    void step(float dt = kFrame) override;

    /// A mortal, targetable unit with a sprite, a size of zero, a status list, every stat holder and no attack yet.
    /// Its animator has the states idle, run, attack, attackRange, skill and dead.
    GameObjectPtr addUnit(const UnitTraits& traits);
    /// Takes every status of the unit away together with `control`, which lets go of the status too, ends a frame, so
    /// that a new status may take the old one's memory, and gives the unit a fresh status.
    void replaceStatus(GameObject& unit, GameComponent& control);
    /// Gives the unit a melee attack that strikes every two seconds.
    static MeleeAttackComp* addMelee(const GameObjectPtr& unit);

    /// Loads the pictures, animations and prefabs that the game ships, for tests that `spawn` real units.
    void loadShippedContent();

    /// Sends one attack down the hit pipeline and tells how many hit points it cost the target.
    static float strike(const GameObjectPtr& attacker, const GameObjectPtr& target);
    static float hpOf(const GameObjectPtr& unit) { return unit->get<HealComp>()->getCurrentHP(); }

private:
    engine::Stage stage_;
    std::string animatorFile_;
};

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance = 0.01f);

} // namespace ferrowick::test
