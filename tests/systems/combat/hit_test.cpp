/*
 * Follows a hit from the event that starts it to the damage it leaves, and checks which contacts
 * count as hits and what an impact does to a projectile. The fixture supplies an attacker with 200
 * damage and an enemy target with 1000 hp. The order of steps is read from a string that tracing
 * listeners fill while an event is being published; other tests compare the damage that strike
 * returns or the hp that is left. Two further tests step the arena, so that the collision search
 * fills in what boxes keep about their object, then change the object and look again.
 */
#include "components/combat/hit_modifiers.h"
#include "components/combat/on_hit.h"
#include "components/effects/lifetime.h"
#include "components/effects/movement.h"
#include "components/effects/ownership.h"
#include "components/effects/status.h"
#include "core/physics/collision_box_comp.h"
#include "core/physics/collision_system.h"
#include "core/trigger/trigger_comp.h"
#include "support/allocation_counter.h"
#include "support/arena.h"

#include <optional>
#include <string>

namespace ferrowick::test {
namespace {

using AfterImpactType = AfterImpactComp::AfterImpactType;

class CombatHit : public Arena {
protected:
    // The listener holds the bare name pointer and not a copy, so the name must outlive the
    // subscription, as a string literal does. A space goes before every name but the first, so two
    // steps read as "impact miss".
    template <class Event>
    void trace(const char* name) {
        listeners.add<Event>([this, name](const Event&) { steps += steps.empty() ? name : std::string(" ") + name; });
    }

    // The order of these registrations does not decide the result: the string follows the order in
    // which the events are published. "percent" sits in the middle here, yet the trace of a plain
    // attack lacks it.
    void traceTheChain() {
        trace<AfterImpactEvent>("impact");
        trace<CheckMissEvent>("miss");
        trace<CheckEvasionEvent>("evasion");
        trace<CalculateCriticalEvent>("critical");
        trace<CalculateMultipleDamagePercentEvent>("percent");
        trace<CalculateBonusDamageEvent>("bonus");
        trace<CalculateReduceDamageEvent>("reduce");
        trace<IgnoreArmorEvent>("ignore");
        trace<CalculateDamageByArmor>("armour");
        trace<CrowdControlEvent>("control");
        trace<HitEvent>("hit");
    }

    // Reads the string as soon as publish returns, so the whole chain has to run inside that call.
    // The result is a copy, which a later call cannot change.
    std::string stepsOf(const auto& event) {
        steps.clear();
        publish(event);
        return steps;
    }

    // Gives the attacker the parts an impact may take away, a collision box and a curved flight,
    // so that a test can see which of them are left.
    void makeProjectile(AfterImpactType type) {
        attacker->add<CollisionBoxComp>();
        attacker->add<CurveMoveComp>();
        attacker->add<AfterImpactComp>([&](auto& outcome) { outcome.setAfterImpactType(type); });
    }

    GameObjectPtr attacker = addUnit({.damage = 200});
    GameObjectPtr target = addUnit({.team = Team::Enemy, .hp = 1000});
    Subscriptions listeners;
    std::string steps;
};

TEST_F(CombatHit, AttacksAndSkillsEachTakeTheirOwnSteps) {
    traceTheChain();
    const std::string attack = "impact miss evasion critical bonus reduce ignore armour control hit";
    EXPECT_EQ(stepsOf(DirectAttackEvent{attacker, target}), attack);
    EXPECT_EQ(stepsOf(CollideEvent{attacker.get(), target.get(), CollisionGroup::Shot, CollisionGroup::Body}), attack);
    EXPECT_EQ(stepsOf(CollideEvent{attacker.get(), target.get(), CollisionGroup::Striker, CollisionGroup::Struck}),
              attack);
    // An effect has no miss, evasion or critical step and asks for a damage percentage instead.
    // The event's first field decides whether the crowd control step comes before the hit.
    EXPECT_EQ(stepsOf(EffectExcutedEvent{true, attacker, target}),
              "impact percent bonus reduce ignore armour control hit");
    EXPECT_EQ(stepsOf(EffectExcutedEvent{false, attacker, target}), "impact percent bonus reduce ignore armour hit");

    // Marking the hit as missed during the evasion step ends the chain there: no damage step
    // follows, and no HitEvent either.
    listeners.add<CheckEvasionEvent>([](const auto& check) { check.combat->isMissed = true; });
    EXPECT_EQ(stepsOf(DirectAttackEvent{attacker, target}), "impact miss evasion");
}

TEST_F(CombatHit, AlliesGoneObjectsAndOtherContactsAreNoHits) {
    traceTheChain();
    EXPECT_EQ(stepsOf(CollideEvent{attacker.get(), target.get(), CollisionGroup::Area, CollisionGroup::Body}), "");
    EXPECT_EQ(stepsOf(DirectAttackEvent{attacker, nullptr}), "");
    const auto ally = addUnit({});
    EXPECT_EQ(stepsOf(DirectAttackEvent{attacker, ally}), "");
    // Without a team the former ally no longer shares the attacker's side, so the same attack now
    // goes through.
    ally->removeFirst<TeamComp>();
    EXPECT_NE(stepsOf(DirectAttackEvent{attacker, ally}), "");
    // The test still holds a pointer to the object, so it is the removal, and not a null target as
    // above, that stops the attack here.
    ally->selfRemove();
    EXPECT_EQ(stepsOf(DirectAttackEvent{attacker, ally}), "");
}

// Armour of zero or more scales damage by 100 / (100 + armour): 300 leaves 200 * 100 / 400 = 50.
// Armour of -100 raises 200 to 300. The bonus is added before the scaling, so 20 more with 100
// armour gives (200 + 20) / 2 = 110 and not 120, and a sum below zero, 200 - 300, ends as 0.
TEST_F(CombatHit, ArmourScalesWhatBonusesAndReductionsLeave) {
    float bonus = 0;
    // Captures the bonus by reference, so one subscription serves all the rows; the loop sets the
    // value before it strikes.
    listeners.add<CalculateBonusDamageEvent>([&](const auto& hit) { hit.combat->damage += bonus; });
    struct Case {
        float armor, bonus, damage;
    };
    for (const Case& c :
         {Case{0, 0, 200}, {100, 0, 100}, {300, 0, 50}, {-100, 0, 300}, {100, 20, 110}, {100, -300, 0}}) {
        bonus = c.bonus;
        EXPECT_FLOAT_EQ(strike(attacker, addUnit({.team = Team::Enemy, .hp = 1000, .armor = c.armor})), c.damage);
    }
}

TEST_F(CombatHit, AskingForArmourWritesItAndLeavesTheDamage) {
    target->get<ArmorComp>()->setArmor(40);
    // The second object is given no armour, so the 7 already in the combat data must stay as it
    // was.
    const std::pair<GameObjectPtr, float> cases[] = {{target, 40}, {makeObject({0, 0, 0}), 7}};
    for (const auto& [asked, armor] : cases) {
        CombatData combat;
        combat.damage = 200;
        combat.armor = 7;
        publish(CalculateArmorEvent{.combat = &combat, .target = asked});
        EXPECT_EQ(combat.armor, armor);
        EXPECT_EQ(combat.damage, 200);
    }
}

// The chances sit on the shooter and the attacker has none, so ignoring armour here depends on the
// lookup through OwnerComp. With 100 armour, a hit that fails to ignore it does 100 instead of
// 200.
TEST_F(CombatHit, AProjectileRollsItsOwnersChancesToIgnoreArmourUntilOneWins) {
    const auto shooter = addUnit({});
    for (int i = 0; i < 2; ++i)
        shooter->add<IgnoreArmorComp>([](auto& piercing) { piercing.setChance(50); });
    attacker->add<OwnerComp>([&](auto& ownership) { ownership.setOwner(shooter); });
    target->get<ArmorComp>()->setArmor(100);

    // Each hit first rolls to land and for a critical.
    scriptRolls({1, 1, 49, 1, 1, 50, 49, 1, 1, 50, 50});
    // A roll of 49 wins against a chance of 50 and a roll of 50 loses. The first hit wins with its
    // first chance and must not roll the second, or the later hits would read the script out of
    // step. The second hit loses with 50 and wins with 49; the third loses both.
    EXPECT_EQ(strike(attacker, target), 200);
    EXPECT_EQ(strike(attacker, target), 200);
    EXPECT_EQ(strike(attacker, target), 100);
}

TEST_F(CombatHit, AHitAllocatesNothing) {
    // A count of zero is taken to mean that nothing is being counted; without the skip, the
    // comparison below would hold whatever the hit did.
    if (!allocationCount())
        GTEST_SKIP() << "allocations are not counted in this build";
    attacker->add<IgnoreArmorComp>();
    target->add<ResistanceCrowdControlComp>();
    // This strike comes before the count is read, so that whatever is set up once, on a first hit,
    // stays out of the measurement.
    strike(attacker, target);

    const auto before = allocationCount();
    strike(attacker, target);
    publish(EffectExcutedEvent{.attacker = attacker, .target = target});
    EXPECT_EQ(allocationCount(), before);
    // Proves that the measured hits really landed: two strikes and one effect take 3 * 200 from
    // 1000.
    EXPECT_EQ(hpOf(target), 400);
}

/// A change made to a unit, after another that sets the scene for it, for the tests of what its collision boxes keep.
struct BoxKeepCase {
    using Change = void (*)(GameObject& unit);
    const char* name;
    // Runs before the first step, so the box keeps what holds after it; the second function then
    // makes that value stale. Both are plain function pointers, so a lambda with a capture does
    // not fit.
    Change before;
    Change change;
};

// The collision search keeps the side of each box, so that it need not read the team in every frame: every way in
// which an object's team changes must make its boxes forget theirs.
TEST_F(CombatHit, EveryChangeOfATeamReachesTheBoxesOfItsObject) {
    const auto join = [](GameObject& unit) { unit.add<TeamComp>([](TeamComp& team) { team.setTeamId(Team::Enemy); }); };
    const auto leave = [](GameObject& unit) { unit.removeFirst<TeamComp>(); };
    const auto turnOff = [](GameObject& unit) { unit.disableComponent(TeamComp::kType); };
    const auto keep = [](GameObject&) {};
    const BoxKeepCase cases[] = {
        {"a team joins", leave, join},
        {"the team leaves", keep, leave},
        {"the team is set to another", keep, [](GameObject& unit) { unit.get<TeamComp>()->setTeamId(Team::Player); }},
        {"the team is turned off", keep, turnOff},
        {"the team is turned on", turnOff, [](GameObject& unit) { unit.enableComponent(TeamComp::kType); }},
    };
    const auto sideOf = [](const GameObject& unit) {
        const auto* team = unit.get<TeamComp>();
        return team ? static_cast<int>(team->getTeamId()) : CollisionSystem::kNoSide;
    };
    // The shot makes the search take the sides of the bodies.
    makeObject()->add<CollisionBoxComp>(
        [](CollisionBoxComp& box) { box.setMask(static_cast<int>(CollisionBit::Shot)); });
    for (const BoxKeepCase& test : cases) {
        SCOPED_TRACE(test.name);
        const GameObjectPtr unit = makeObject();
        join(*unit);
        auto& box = *unit->add<CollisionBoxComp>(
            [](CollisionBoxComp& body) { body.setMask(static_cast<int>(CollisionBit::Body)); });
        test.before(*unit);
        step();
        // Without this check, a box that never kept a side would pass the looser test after the
        // change.
        ASSERT_TRUE(box.isSideKept());
        ASSERT_EQ(box.getKeptSide(), sideOf(*unit));
        test.change(*unit);
        // Straight after the change the box may have forgotten its side or may already know the
        // new one; what it must not do is hold the old one. The next step has to fill in the right
        // side again.
        EXPECT_TRUE(!box.isSideKept() || box.getKeptSide() == sideOf(*unit));
        step();
        EXPECT_EQ(box.getKeptSide(), sideOf(*unit));
    }
}

// It keeps as well whether a dash box hears enemies alone, which follows whether the box's object carries a bomb or a
// trigger: each of these that comes or goes must make the boxes of its object forget what they kept.
TEST_F(CombatHit, EveryBombAndTriggerThatComesOrGoesReachesTheDashBoxesOfItsObject) {
    const auto keep = [](GameObject&) {};
    const auto arm = [](GameObject& unit) { unit.add<ExplosionComp>(); };
    const auto addTrigger = [](GameObject& unit) { unit.add<TriggerComp>(); };
    const BoxKeepCase cases[] = {
        {"a bomb comes", keep, arm},
        {"the bomb goes", arm, [](GameObject& unit) { unit.removeFirst<ExplosionComp>(); }},
        {"a trigger comes", keep, addTrigger},
        {"the trigger goes", addTrigger, [](GameObject& unit) { unit.removeFirst<TriggerComp>(); }},
    };
    // States the rule on its own, apart from the box: enemies alone are heard while the object
    // carries neither a bomb nor a trigger.
    const auto hearsEnemiesOnly = [](const GameObject& unit) {
        return !unit.has<ExplosionComp>() && !unit.has<TriggerComp>();
    };
    // The body gives the dash boxes something to seek, which makes the search ask what they hear.
    makeObject()->add<CollisionBoxComp>(
        [](CollisionBoxComp& box) { box.setMask(static_cast<int>(CollisionBit::Body)); });
    for (const BoxKeepCase& test : cases) {
        SCOPED_TRACE(test.name);
        const GameObjectPtr unit = makeObject();
        auto& box = *unit->add<CollisionBoxComp>(
            [](CollisionBoxComp& dash) { dash.setMask(static_cast<int>(CollisionBit::Dash)); });
        test.before(*unit);
        step();
        // An empty optional is not equal to a bool, so this also proves that the search has kept
        // an answer before the change is made.
        ASSERT_EQ(box.getKeptHearsEnemiesOnly(CollisionGroup::Dash), hearsEnemiesOnly(*unit));
        test.change(*unit);
        const std::optional<bool> kept = box.getKeptHearsEnemiesOnly(CollisionGroup::Dash);
        EXPECT_TRUE(!kept || *kept == hearsEnemiesOnly(*unit));
        step();
        EXPECT_EQ(box.getKeptHearsEnemiesOnly(CollisionGroup::Dash), hearsEnemiesOnly(*unit));
    }
}

TEST_F(CombatHit, AnOrdinaryProjectileIsSpentByItsHit) {
    makeProjectile(AfterImpactType::Destroy);
    destroyAfter(*attacker, 3);
    EXPECT_EQ(strike(attacker, target), 200);
    // The box goes at once, while the object itself lasts until the next step, well ahead of the
    // end that destroyAfter had set.
    EXPECT_FALSE(attacker->has<CollisionBoxComp>());
    step();
    EXPECT_TRUE(attacker->isRemoved());
}

// While the penetration is attached, a second strike on the same target does 0 and a new target
// takes the full 200. The curved flight is taken away by the impact, yet the projectile goes on
// hitting.
TEST_F(CombatHit, APiercingProjectileHitsEachTargetOnce) {
    makeProjectile(AfterImpactType::Destroy);
    attacker->get<AfterImpactComp>()->setIsRemoveCurveMove(true);
    auto* penetration = attacker->add<PenetrationComp>();
    EXPECT_EQ(strike(attacker, target), 200);
    EXPECT_EQ(strike(attacker, target), 0);
    EXPECT_EQ(strike(attacker, addUnit({.team = Team::Enemy, .hp = 1000})), 200);
    EXPECT_FALSE(attacker->has<CurveMoveComp>());

    penetration->removeFromObject();
    EXPECT_EQ(attacker->get<AfterImpactComp>()->getAfterImpactType(), AfterImpactType::Destroy);
}

// The Pierce type does not come back when the penetration is removed: the same target now takes
// the full damage twice, where a piercing projectile would do 0 the second time.
TEST_F(CombatHit, AProjectileThatPiercedByItselfComesBackAsOneThatStays) {
    makeProjectile(AfterImpactType::Pierce);
    attacker->add<PenetrationComp>()->removeFromObject();
    EXPECT_EQ(strike(attacker, target), 200);
    EXPECT_EQ(strike(attacker, target), 200);
}

TEST_F(CombatHit, ABlowLandsAtItsAnimationsTriggerTime) {
    addMelee(attacker);
    attacker->get<AttackComp>()->attack(target);
    // Stops two frames short of the wind-up, when no damage may have been done yet. The longer run
    // that follows must bring exactly one blow, 1000 - 200.
    runFor(kWindUp - 2 * kFrame);
    EXPECT_EQ(hpOf(target), 1000);
    runFor(1);
    EXPECT_EQ(hpOf(target), 800);

    // Neither trigger may land a blow: the first has another name, and the second comes while the
    // attack index is 1.
    publish(AnimateTriggerEvent{.name = "skill", .object = attacker});
    attacker->get<AttackComp>()->setCurrentAttackIndex(1);
    publish(AnimateTriggerEvent{.name = "attack", .object = attacker});
    EXPECT_EQ(hpOf(target), 800);
}

} // namespace
} // namespace ferrowick::test
