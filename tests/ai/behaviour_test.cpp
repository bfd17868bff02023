/*
 * Checks what the behaviours named in a state machine make of a unit, and how the AI system keeps
 * up when components change under it. A test builds units in the arena, gives them a target and a
 * machine, runs one or more frames, and reads the outcome from the unit's goal, its machine's
 * parameters and state, or its components. Movement and cool-downs stand still, so positions
 * change only where a test sets them. Many tests are tables whose rows change the unit in one way
 * each and expect the AI to notice in the next step.
 */
#include "ai/ai_system.h"
#include "ai/fsm_system.h"
#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "components/combat/stat_modifiers.h"
#include "components/effects/crowd_control.h"
#include "components/effects/lifetime.h"
#include "components/effects/markers.h"
#include "components/effects/movement.h"
#include "components/effects/status.h"
#include "core/physics/physics_comp.h"
#include "core/tween/action_comp.h"
#include "support/ai_arena.h"

#include <functional>

namespace ferrowick {
namespace {

using test::isNear;

/// Only the machines and the AI run, so that nothing moves, cools down or dies by itself.
struct AiBehaviour : test::AiArena {
    AiBehaviour() {
        // The loop turns off the machines and the AI too, so the two calls after it must stay
        // after it.
        for (const auto& system : SystemManager::instance().getSystems())
            system->setIsEnable(false);
        SystemManager::instance().getSystem<FSMSystem>()->setIsEnable(true);
        SystemManager::instance().getSystem<AISystem>()->setIsEnable(true);
    }

    GameObjectPtr addActor(std::string_view logic, Vec3 position = {800, 200, 0},
                           const GameObjectPtr& target = nullptr) {
        GameObjectPtr unit = addThinker(position);
        // The target is set before the behaviour is given, so the machine has it from its first
        // step. The two flags say that the unit is not to be entered as an attacker of its target,
        // which keeps the target's own list of attackers empty.
        aiOf(unit).setTarget(target, false, false);
        giveBehaviour(unit, logic);
        return unit;
    }

    /// Gives the unit a charged skill that its AI has taken up.
    static SkillComp& takeUpSkill(const GameObjectPtr& unit) {
        // The skill goes straight to the AI and not into the unit's skill list, so tests that use
        // it do not depend on the search for a skill. The returned reference is good for as long
        // as the AI holds the skill.
        const auto skill = std::make_shared<SkillComp>();
        skill->setCurrentChargeNumber(1);
        unit->add<SkillManagerComp>();
        aiOf(unit).setActivingSkill(skill);
        return *skill;
    }

    /// A unit that walks to its post in the state "go" and turns to "fight" on an attacker within its range of 50.
    GameObjectPtr addWayfarer() {
        const auto unit = addThinker();
        addMelee(unit)->setRange(50);
        aiOf(unit).setIdlePosition({500, 200, 0});
        // The transition compares two parameters by name, "distance" and "range", so both must be
        // declared for it to work. The second state has no transitions: once a unit fights, it
        // stays there, which lets a test look at the state after the step.
        giveMachineText(unit,
                        R"({"paramaters": [{"name": "distance", "type": 1}, {"name": "range", "type": 1}], "states": [
        {"name": "go", "logic": "AIChasePosition", "transitions": [{"nextState": 1, "isMultiCase": true, "conditions": [
            {"operator": 4, "parameter1": {"type": 3, "value": "distance"}, "parameter2": {"type": 3, "value": "range"}}]}]},
        {"name": "fight", "logic": "AIIdle"}]})");
        return unit;
    }
    /// A change of a unit's statuses, made on top of those before it, and whether the AI is let act after it.
    struct StatusChange {
        const char* change;
        std::function<void()> make;
        bool allows;
    };
};

TEST_F(AiBehaviour, ChasesAimWhereTheyCanStrikeFrom) {
    const struct {
        const char* logic;
        Vec3 unit, idle, goal;
        float distance;
    } cases[] = {
        {"AIChaseMelee", {800, 205, 0}, {}, {980, 205, 0}, 180},
        {"AIChaseMelee", {1050, 240, 0}, {}, {1020, 200, 0}, 50},
        {"AIChaseMelee", {977, 230, 90}, {}, {977, 200, 90}, 30},
        {"AIChaseRange", {880, 250, 0}, {}, {930, 200, 0}, 130},
        {"AIChaseRange", {880, 205, 0}, {}, {1000, 205, 0}, 120},
        {"AIChaseMonster", {1320, 210, 0}, {0, 210, 0}, {1020, 210, 0}, 300},
        {"AIChaseMonster", {1025, 240, 0}, {0, 240, 0}, {1025, 200, 0}, 40},
        {"AIChaseMonster", {1260, 200, 100}, {0, 200, 100}, {1020, 200, 100}, 260},
        {"AIChaseMonster", {1095, 200, 100}, {0, 200, 100}, {1020, 200, 0}, 125},
        {"AIChaseMonster", {1260, 200, 100}, {0, 200, 60}, {1360, 200, 0}, 260},
    };
    // The body is 40 wide, so its sides lie at x 980 and 1020, and these are the x of most melee
    // and monster goals. In the first row the way from 800 to 980 gives the distance 180. In the
    // second, 30 along x and 40 along y give 50. In the eighth, 240 along x and a height of 100
    // give 260, though the goal keeps that height.
    const auto foe = addFoe({1000, 200, 0}, {40, 20, 50});
    for (const auto& row : cases) {
        const auto unit = addActor(row.logic, row.unit, foe);
        addMelee(unit);
        aiOf(unit).setIdlePosition(row.idle);
        step();
        // The pointer difference is the index of the row, which tells in a failure which case it
        // was.
        EXPECT_TRUE(isNear(goalOf(unit), row.goal)) << &row - cases;
        EXPECT_NEAR(number(unit, "distance"), row.distance, 0.01f) << &row - cases;
    }
}

TEST_F(AiBehaviour, ATargetThatIsGoneOrHasNoPlaceIsReportedLost) {
    for (const char* logic :
         {"AIChaseMelee", "AIChaseRange", "AIChaseMonster", "AIAttackMelee", "AIAttackRange", "AIAttackRangeAhead"}) {
        const auto foe = addFoe({1000, 200, 0});
        const auto unit = addActor(logic, {800, 200, 0}, foe);
        // This first step must report the target as present, so that the false after its removal
        // is a change and not a value left from the start.
        step();
        EXPECT_TRUE(flag(unit, "hasTarget")) << logic;
        foe->selfRemove();
        step();
        EXPECT_FALSE(flag(unit, "hasTarget")) << logic;
    }
    // A bare game object stands in as the target: it exists, but nothing has given it a position.
    const auto unit = addActor("AIChaseMonster", {800, 200, 0}, GameManager::instance().createGameObject());
    step();
    EXPECT_FALSE(flag(unit, "hasTarget"));
}

TEST_F(AiBehaviour, AUnitOnItsWayTurnsOnTheFirstAttackerInReach) {
    const auto unit = addWayfarer();
    // An attacker without a place comes first in the list, so the search has to pass over it and
    // go on to the others rather than stop or fail.
    const auto placeless = GameManager::instance().createGameObject();
    placeless->add<TargetableComp>();
    auto& attackers = *unit->get<TargetableComp>();
    attackers.addMeleeAttacker(placeless);
    // Seen from x 800, this foe is 60 away and beyond the range of 50, so the unit keeps walking
    // to its post. The one added below at 750 is exactly 50 away and counts as in reach.
    attackers.addMeleeAttacker(addFoe({860, 200, 0}));
    runFor(3 * kFrame);
    EXPECT_EQ(goalOf(unit), Vec3(500, 200, 0));

    const auto close = addFoe({750, 200, 0});
    // The close foe is entered among the ranged attackers while the others are melee ones, so both
    // lists have to be searched.
    attackers.addRangedAttacker(close);
    step();
    EXPECT_EQ(stateOf(unit), "fight");
    EXPECT_EQ(aiOf(unit).getTarget(), close);
    EXPECT_EQ(goalOf(unit), kStanding);
}

TEST_F(AiBehaviour, AUnitOnItsWaySeesAnAttackerHoweverItComesToTheTargetableThatItFinds) {
    using Change = std::function<void(GameObject & unit, const GameObjectPtr& attacker)>;
    const Change nothing = [](GameObject&, const GameObjectPtr&) {};
    // Keeps the targetable alive while it is on no unit, between the hide and the show of one row.
    ComponentPtr away;
    // Each row first keeps the unit from finding an attacker for a few steps, and then lets it find one.
    const struct {
        const char* change;
        Change hide, show;
    } cases[] = {
        {"taken on by the attacker's AI", nothing,
         [](GameObject& unit, const GameObjectPtr& attacker) {
             attacker->add<AIComp>()->setTarget(unit.shared_from_this(), /*asAttacker=*/true, /*isMelee=*/false);
         }},
        {"its targetable turned back on",
         [](GameObject& unit, const GameObjectPtr& attacker) {
             // The attacker is already on the list here, but a targetable that is off is not
             // found, so the unit walks on until it is turned on again.
             unit.get<TargetableComp>()->addMeleeAttacker(attacker);
             unit.disableComponent(ComponentType::Targetable);
         },
         [](GameObject& unit, const GameObjectPtr&) { unit.enableComponent(ComponentType::Targetable); }},
        {"its targetable back with an attacker listed while away",
         [&away](GameObject& unit, const GameObjectPtr&) {
             away = unit.get<TargetableComp>()->shared_from_this();
             unit.removeComponent(away);
         },
         [&away](GameObject& unit, const GameObjectPtr& attacker) {
             away->as<TargetableComp>()->addMeleeAttacker(attacker);
             unit.addComponent(away);
         }},
        {"a second targetable with an attacker, once the first has gone",
         [](GameObject& unit, const GameObjectPtr& attacker) {
             // The attacker is put on the second targetable while the first is still the one that
             // a look-up finds. Removing the first then brings the second forward with its list
             // already filled, without an attacker being added at that moment.
             unit.add<TargetableComp>()->addMeleeAttacker(attacker);
         },
         [](GameObject& unit, const GameObjectPtr&) { unit.removeFirst<TargetableComp>(); }},
        {"its machine back after an attacker came while it was away", nothing,
         [](GameObject& unit, const GameObjectPtr& attacker) {
             // The shared pointer keeps the machine alive while it is off the unit; the attacker
             // is added in that gap, so the machine cannot have been told of it.
             const ComponentPtr machine = unit.getComponent(ComponentType::FSM)->shared_from_this();
             unit.removeComponent(machine);
             unit.get<TargetableComp>()->addMeleeAttacker(attacker);
             unit.addComponent(machine);
         }},
    };
    for (const auto& c : cases) {
        const auto unit = addWayfarer();
        const auto attacker = addFoe({750, 200, 0});
        c.hide(*unit, attacker);
        // Several frames pass so that the AI has searched and found nothing before the change. The
        // step after the change must then suffice, which a result remembered from the earlier
        // search would prevent.
        runFor(3 * kFrame);
        EXPECT_EQ(stateOf(unit), "go") << c.change;
        c.show(*unit, attacker);
        step();
        EXPECT_EQ(stateOf(unit), "fight") << c.change;
        EXPECT_EQ(aiOf(unit).getTarget(), attacker) << c.change;
    }
}

TEST_F(AiBehaviour, AMeleeUnitFacesItsTargetAndStrikesOnceForEachCoolDown) {
    const auto foe = addFoe({750, 200, 0}, {40, 20, 50});
    const auto unit = addActor("AIAttackMelee", {800, 200, 0}, foe);
    unit->get<MovementComp>()->setSpeed(10);
    MeleeAttackComp& attack = *addMelee(unit);
    // The foe's near side is at 770, so the unit at 800 is 30 away. A range of 29 falls short by
    // one and gives no strike; 30 reaches it.
    attack.setRange(29);
    step();
    EXPECT_EQ(number(unit, "numAttack"), 0);
    EXPECT_TRUE(unit->get<TransformComp>()->getIsFliped());

    attack.setRange(30);
    runFor(3 * kFrame);
    // Three frames give one strike because no cool-down passes in this fixture.
    EXPECT_EQ(number(unit, "numAttack"), 1);
    EXPECT_EQ(unit->get<TargetComp>()->getTarget(), foe);
    // The range that the machine sees is wider than that of the attack: 30, twice the speed of 10,
    // and 20 more come to 70.
    EXPECT_EQ(number(unit, "range"), 30 + 10 * 2 + 20);
}

TEST_F(AiBehaviour, AMeleeUnitOnTheGroundLeavesTheHeightOutOfItsDistance) {
    // The foe's near side lies 30 ahead of each unit, and its flat top at the height 0.
    const struct {
        float height;
        bool isOnGround;
        float distance;
    } cases[] = {{0, true, 30}, {0, false, 30}, {40, true, 30}, {40, false, 50}};
    // At height 40 the slanted way is the root of 30 squared plus 40 squared, which is 50; a unit
    // tagged as on the ground reports the flat 30 instead. At height 0 the tag makes no
    // difference, which the first two rows confirm.
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "height " << row.height << (row.isOnGround ? " on" : " off") << " ground");
        const auto foe = addFoe({750, 200, 0}, {40, 20, 0});
        const auto unit = addActor("AIAttackMelee", {800, 200, row.height}, foe);
        addMelee(unit);
        if (row.isOnGround)
            unit->addTag(Tag::Ground);
        else
            unit->removeTag(Tag::Ground);
        step();
        EXPECT_FLOAT_EQ(number(unit, "distance"), row.distance);
    }
}

TEST_F(AiBehaviour, AChaseFollowsEveryChangeOfWhatItsUnitsLookUpsFind) {
    // Each row changes the unit after a first step, and gives the unit that carries the machine then and the x of the
    // goal that its AI is given in the next step: the near side of the foe with a melee attack, its middle without.
    // The spare stands where the unit stands and is after the same foe, with an AI and no melee attack.
    using Change =
        std::function<GameObjectPtr(const GameObjectPtr& unit, const GameObjectPtr& foe, const GameObjectPtr& spare)>;
    const struct {
        const char* change;
        Change make;
        float goalX;
    } cases[] = {
        {"nothing", [](const GameObjectPtr& unit, const GameObjectPtr&, const GameObjectPtr&) { return unit; }, 1020},
        {"its AI replaced",
         [](const GameObjectPtr& unit, const GameObjectPtr& foe, const GameObjectPtr&) {
             // The new AI starts without a target, so it is given the same foe before the next
             // step.
             unit->removeFirst<AIComp>();
             unit->add<AIComp>()->setTarget(foe, false, false);
             return unit;
         },
         1020},
        {"a second AI, the first turned off",
         [](const GameObjectPtr& unit, const GameObjectPtr& foe, const GameObjectPtr&) {
             // The first AI is taken hold of before the second is added and turned off last, so
             // the unit has an AI that is on throughout.
             AIComp& first = aiOf(unit);
             unit->add<AIComp>()->setTarget(foe, false, false);
             first.setIsEnable(false);
             return unit;
         },
         1020},
        {"its melee attack taken off",
         [](const GameObjectPtr& unit, const GameObjectPtr&, const GameObjectPtr&) {
             unit->removeFirst<MeleeAttackComp>();
             return unit;
         },
         1000},
        {"its melee attack turned off",
         [](const GameObjectPtr& unit, const GameObjectPtr&, const GameObjectPtr&) {
             unit->get<MeleeAttackComp>()->setIsEnable(false);
             return unit;
         },
         1000},
        {"its machine moved to the spare",
         [](const GameObjectPtr& unit, const GameObjectPtr&, const GameObjectPtr& spare) {
             // The spare has its own AI and target but no melee attack, so the moved machine must
             // now aim at the foe's middle, x 1000, and not at the side it found for its former
             // unit.
             const ComponentPtr machine = unit->getComponent(ComponentType::FSM)->shared_from_this();
             unit->removeComponent(machine);
             spare->addComponent(machine);
             return spare;
         },
         1000},
    };
    for (const auto& c : cases) {
        const auto foe = addFoe({1000, 200, 0}, {40, 20, 50});
        const auto unit = addActor("AIChaseMonster", {1320, 200, 0}, foe);
        addMelee(unit);
        const auto spare = addThinker({1320, 200, 0});
        aiOf(spare).setTarget(foe, false, false);
        step();
        // Establishes that the chase has already looked up its components once. Without it, a row
        // could pass simply because nothing had been found before the change.
        ASSERT_EQ(goalOf(unit), Vec3(1020, 200, 0)) << c.change;
        const auto carrier = c.make(unit, foe, spare);
        step();
        EXPECT_EQ(goalOf(carrier), Vec3(c.goalX, 200, 0)) << c.change;
        // The loop clears the field, so the units of one row are not there in the next.
        for (const auto& object : {foe, unit, spare})
            object->selfRemove();
    }
}

TEST_F(AiBehaviour, AMeleeUnitStrikesOnlyWhileItsAttackListIsOn) {
    const auto foe = addFoe({750, 200, 0}, {40, 20, 50});
    const auto unit = addActor("AIAttackMelee", {800, 200, 0}, foe);
    MeleeAttackComp& attack = *addMelee(unit);
    // The first step is taken one short of the 30 that separate them, so the unit is already in
    // its attack when the list is turned off.
    attack.setRange(29);
    step();
    attack.setRange(30);
    auto& list = *unit->get<AttackComp>();
    // The attack itself stays on and in reach; it is the separate attack list that is off, and
    // this alone must hold the strike back.
    list.setIsEnable(false);
    runFor(3 * kFrame);
    EXPECT_EQ(number(unit, "numAttack"), 0);

    list.setIsEnable(true);
    // One step is enough, which shows that the strike was held back and not used up in the frames
    // before.
    step();
    EXPECT_EQ(number(unit, "numAttack"), 1);
}

TEST_F(AiBehaviour, ShootersMeasureInTheirOwnWays) {
    // The inside shooter is 60 away along x and 160 along y. The expected 100 matches 60 and half
    // of 160, with the foe's height of 90 left out.
    const auto foe = addFoe({1100, 360, 90});
    const auto inside = addActor("AIAttackRange", {1040, 200, 0}, foe);
    const auto outside = addActor("AIAttackRange", {1400, 200, 30}, foe);
    const auto passed = addActor("AIAttackRangeAhead", {1220, 200, 0}, foe);
    addBow(inside, 100);
    // With a reach of 1000 the foe is well within range even along the full slanted way, so
    // something other than the distance must keep this unit from firing. It is sent to a new goal
    // instead and keeps its height of 30.
    addBow(outside, 1000);
    const RangeAttackComp& bow = *addBow(passed, 200);
    step();

    EXPECT_EQ(number(inside, "distance"), 100);
    EXPECT_EQ(number(inside, "numAttack"), 1);
    EXPECT_EQ(number(outside, "numAttack"), 0);
    EXPECT_EQ(goalOf(outside), Vec3(830, 250, 30));
    EXPECT_FALSE(flag(passed, "hasTarget"));
    EXPECT_FALSE(bow.isReady()) << "It fires once at a target behind it.";
}

// The actors stand at 800, 200, 0, and the reported distance stops 15 short of the goal: 100 to
// the post at 700 gives 85, and 300 to the rolled spot gives 285. In the last row 300 and a height
// of 250 make 390.51, less 15 is 375.51. The post at 790 is only 10 away, so the unit stands and
// reports 0.
TEST_F(AiBehaviour, WanderersHeadForTheirGoalsUntilTheyAreClose) {
    const struct {
        const char* logic;
        Vec3 idle, goal;
        float distance;
    } cases[] = {
        {"AIIdle", {0, 0, 100}, {800, 200, 100}, -1},
        {"AIIdle", {0, 0, 10}, kStanding, -1},
        {"AIIdleMove", {700, 200, 0}, {700, 200, 0}, 85},
        {"AIIdleMove", {790, 200, 0}, kStanding, 0},
        {"AIIdleMove", {0, 0, 50}, kStanding, -1},
        {"AIMoveToRandomPosition", {1, 0, 0}, {1100, 200, 0}, 285},
        {"AIMoveToRandomPosition", {0, 200, 0}, kStanding, 10000},
        {"AIFlyToRandomPosition", {1, 0, 0}, {1100, 200, 250}, 375.51f},
    };
    for (const auto& row : cases) {
        const auto unit = addActor(row.logic);
        aiOf(unit).setIdlePosition(row.idle);
        // The spot at x 1100 and y 200 is scripted before the step, as the random behaviours roll
        // when they run.
        scriptRolls({1100, 200});
        step();
        EXPECT_EQ(goalOf(unit), row.goal) << &row - cases;
        EXPECT_NEAR(number(unit, "distance"), row.distance, 0.01f) << &row - cases;
    }
}

TEST_F(AiBehaviour, AFluttererStaysFiniteRightAboveItsGoalAndThenLands) {
    const auto unit = addActor("AIFlyFuzzy", {900, 200, 200});
    // The first two rolls put the goal right below the unit, so the flat way to it has no length
    // and gives no direction. The other three are offsets from where the unit is: 900 + 30, 200 +
    // 40 and 200 - 50 make the goal.
    scriptRolls({900, 200, 30, 40, -50});
    step();
    EXPECT_EQ(goalOf(unit), Vec3(930, 240, 150));
    EXPECT_EQ(number(unit, "distance"), 9000);
    // The unit has not moved in this time, since movement is off. Its goal is now the ground below
    // it, and the height of 200 less 15 gives 185.
    runFor(2.1f);
    EXPECT_EQ(goalOf(unit), Vec3(900, 200, 0));
    EXPECT_EQ(number(unit, "distance"), 185);
}

TEST_F(AiBehaviour, ARunnerHasFourMannersAndBurstsOnce) {
    // The first roll picks the manner. In manners 0 and 1 the second is the y of the goal, and x
    // lies 150 or 40 to the left of 800; in manner 2 it becomes the speed along y, 120 giving
    // -120. Manner 3 has the same velocity whatever it is, and the first two leave the body at
    // rest.
    const struct {
        int manner, roll;
        Vec3 goal, velocity;
    } cases[] = {{0, 160, {650, 160, 0}, {}},
                 {1, 350, {760, 350, 0}, {}},
                 {2, 120, {0, 310, 0}, {-500, -120, 0}},
                 {3, 0, {0, 310, 0}, {-200, -380, 400}}};
    for (const auto& row : cases) {
        const auto unit = addActor("AIRandomRun", {800, 310, 0});
        const PhysicsComp& body = *unit->add<PhysicsComp>();
        scriptRolls({row.manner, row.roll});
        step();
        EXPECT_EQ(goalOf(unit), row.goal) << row.manner;
        EXPECT_EQ(body.getVelocity(), row.velocity) << row.manner;
        // Each runner is taken out again, as the count of objects at the end includes everything
        // in play.
        unit->selfRemove();
    }

    definePrefab("FxSnowmanExplose", [](GameObject& effect) { effect.add<TransformComp>(); });
    const auto unit = addActor("AIRandomRun", {499, 200, 0});
    // Three frames would give three effects if the burst were repeated. The unit is marked for
    // destruction but still counted, so 2 objects mean the unit and a single effect.
    runFor(3 * kFrame);
    EXPECT_TRUE(unit->has<DestroyComp>());
    EXPECT_EQ(GameManager::instance().getObjectCount(), 2u);
}

TEST_F(AiBehaviour, TakingOffSwapsTagsAndGravity) {
    const auto unit = addActor("AISwitchFlyLand");
    const PhysicsComp& body = *unit->add<PhysicsComp>();
    step();
    EXPECT_EQ(unit->getObjectTag(), tagSetOf({Tag::Flying}));
    EXPECT_EQ(body.getGravityScale(), 0);

    // Setting the same path again starts the machine anew, so its state is entered a second time
    // and the swap runs the other way, back to the ground and to full gravity.
    unit->get<FSMComp>()->setFilePath(unit->get<FSMComp>()->getFilePath());
    step();
    EXPECT_EQ(unit->getObjectTag(), tagSetOf({Tag::Ground}));
    EXPECT_EQ(body.getGravityScale(), 1);
}

TEST_F(AiBehaviour, ComingUpEndsABurrowersImmunity) {
    const auto unit = addActor("AIUnburrow");
    unit->add<BurrowComp>();
    // Confirms that the burrow gives the immunity in the first place; otherwise the check at the
    // end would hold for a unit that never had it.
    ASSERT_TRUE(resists(*unit, Resistance::HealthLoss));
    step();
    EXPECT_FALSE(unit->has<BurrowComp>() || resists(*unit, Resistance::HealthLoss));
}

TEST_F(AiBehaviour, ABuilderMakesOnlyTheEnemiesAheadThinkAgain) {
    // The two foes differ by 1 in x, so the test pins the border between ahead and behind: 800
    // still counts as ahead and 799 does not.
    const auto ahead = addFoe({800, 200, 0}), behind = addFoe({799, 200, 0});
    giveBehaviour(ahead, "AIIdle");
    giveBehaviour(behind, "AIIdle");
    // The builder's state leads back to itself, so it is entered again and again without a second
    // state being needed.
    giveMachineText(addThinker(),
                    R"({"states": [{"logic": "AIBuilderTurretCreate", "transitions": [{"nextState": 0}]}]})");
    runFor(2 * kFrame);
    EXPECT_FALSE(flag(ahead, "hasTarget"));
    EXPECT_TRUE(flag(behind, "hasTarget"));
}

TEST_F(AiBehaviour, ASkillIsTakenUpAimedUsedAndLetGoWhenSpent) {
    const auto foe = addFoe({700, 200, 0});
    const auto unit = addActor("AISeekSkill");
    const auto skill = std::make_shared<SkillComp>();
    skill->setSkillType(SkillComp::SkillType::Active);
    skill->setUnitAffectType(SkillComp::UnitAffectType::Enemies);
    skill->setSkillId(7);
    skill->setCurrentChargeNumber(1);
    unit->add<SkillManagerComp>()->addSkill(skill);
    // The skill is charged and a foe is there, yet nothing is taken up, because the AI has not
    // been allowed to use skills by itself.
    step();
    EXPECT_FALSE(aiOf(unit).getActivingSkill());

    aiOf(unit).setAutoActiveSkill(true);
    runFor(2 * kFrame);
    EXPECT_EQ(number(unit, "skillId"), 7);
    EXPECT_EQ(number(unit, "targetPositionX"), 700);

    // The seeking machine is taken off first, so that the one for using the skill is the one that
    // look-ups find. The skill which the AI took up stays with it across the change.
    unit->removeAllComponents<FSMComp>();
    giveBehaviour(unit, "AIActiveSkill");
    step();
    EXPECT_TRUE(skill->getIsActive());
    EXPECT_EQ(unit->get<TargetComp>()->getTarget(), foe);
    EXPECT_TRUE(unit->get<TransformComp>()->getIsFliped());

    // A spent skill still counts as ready while it is being channelled; the unit must not let go
    // of it halfway. Once the channelling ends with no charge left, the flag drops.
    skill->setCurrentChargeNumber(0);
    skill->setIsChanneling(true);
    step();
    EXPECT_TRUE(flag(unit, "isSkillReady"));
    skill->setIsChanneling(false);
    step();
    EXPECT_FALSE(flag(unit, "isSkillReady"));
}

TEST_F(AiBehaviour, TheUnitIsSteeredWhileItsFirstStatusAllowsItHoweverThatStatusChanges) {
    const auto unit = addThinker();
    // The goal lies straight to the right, so an AI that steers gives the direction 1, 0, 0.
    aiOf(unit).setMovingTarget({900, 200, 0});
    auto& movement = *unit->get<MovementComp>();
    StatusComp* first = unit->get<StatusComp>();
    StatusComp* second = nullptr;
    GameComponent* fear = nullptr;
    // The rows run on one unit in this order, and each starts from what the last one left. The
    // stun stays when the fear goes, and the unit is steered again, so fear blocks steering here
    // and stun does not. A unit whose status is off or missing is not steered at all.
    const StatusChange cases[] = {
        {"free", [] {}, true},
        {"frightened", [&] { fear = unit->add<TakeFearComp>(); }, false},
        {"stunned too", [&] { unit->add<TakeStunComp>(); }, false},
        {"no longer frightened", [&] { fear->removeFromObject(); }, true},
        {"frightened, then cleared", [&] { unit->add<TakeFearComp>(), first->removeAllCrowdControl(); }, true},
        {"frightened, then the fears ended",
         [&] { unit->add<TakeFearComp>(), first->removeAllCrowdControl(CrowdControlType::Fear); }, true},
        {"its status turned off", [&] { unit->disableComponent(ComponentType::Status); }, false},
        {"a second status, frightened", [&] { second = unit->add<StatusComp>(), unit->add<TakeFearComp>(); }, false},
        {"the first one back on", [&] { unit->enableComponent(ComponentType::Status); }, true},
        {"the first one gone", [&] { unit->removeComponent(first); }, false},
        {"the second one cleared", [&] { second->removeAllCrowdControl(); }, true},
        {"no status", [&] { unit->removeAllComponents<StatusComp>(); }, false},
        {"a fresh status", [&] { unit->add<StatusComp>(); }, true},
        {"its AI away while it was frightened",
         [&] { withoutComponent(*unit, ComponentType::AI, [&] { fear = unit->add<TakeFearComp>(); }); }, false},
        {"its frightened status replaced while the AI rested",
         [&] { whileResting<AISystem>([&] { replaceStatus(*unit, *fear); }); }, true},
    };
    for (const auto& c : cases) {
        c.make();
        // Overwrites the direction with one the AI would not give, so the check shows whether it
        // steered in this very step and not in an earlier one.
        movement.setDirection({0, 1, 0});
        step();
        EXPECT_EQ(movement.getDirection() == Vec3(1, 0, 0), c.allows) << c.change;
    }
}

TEST_F(AiBehaviour, AStandingUnitStandsHoweverItsDirectionWasSetOrItsMovementWasFound) {
    using Unit = const GameObjectPtr&;
    // A movement that walks across the field, in a direction that the AI did not give.
    const auto addWalking = [](Unit unit) {
        return unit->add<MovementComp>([](MovementComp& movement) { movement.setDirection({0, 1, 0}); });
    };
    // Each gives the movement that the unit's look-up finds after it.
    const struct {
        const char* change;
        std::function<MovementComp*(Unit unit)> make;
    } cases[] = {
        {"its direction is set",
         [](Unit unit) {
             auto* movement = unit->get<MovementComp>();
             movement->setDirection({0, 1, 0});
             return movement;
         }},
        {"it walks for a frame",
         [&](Unit unit) {
             // One frame with a goal makes the AI set a direction of its own, which it then has to
             // clear once the goal is gone.
             aiOf(unit).setMovingTarget({900, 200, 0});
             step();
             aiOf(unit).removeMovingTarget();
             return unit->get<MovementComp>();
         }},
        {"its movement leaves, and one that walks comes",
         [&](Unit unit) {
             unit->removeAllComponents<MovementComp>();
             // Lets the AI run once while the unit has no movement, so the new one comes after
             // that gap.
             step();
             return addWalking(unit);
         }},
        {"a second movement that walks is found as the first turns off",
         [&](Unit unit) {
             auto* first = unit->get<MovementComp>();
             auto* second = addWalking(unit);
             // The AI works with the first movement for a frame while the second waits behind it;
             // the second still carries its walking direction when it is found.
             step();
             first->setIsEnable(false);
             return second;
         }},
        {"a second movement that walks is found as the first leaves",
         [&](Unit unit) {
             auto* first = unit->get<MovementComp>();
             auto* second = addWalking(unit);
             step();
             unit->removeComponent(first);
             return second;
         }},
        {"its AI moves to a unit that walks",
         [&](Unit unit) {
             const auto other = addThinker();
             // The other unit loses its own AI first, so the one that moves over is the only one
             // that can stop its movement.
             other->removeAllComponents<AIComp>();
             auto* movement = other->get<MovementComp>();
             movement->setDirection({0, 1, 0});
             AIComp& ai = aiOf(unit);
             unit->removeComponent(&ai);
             other->addComponent(share(ai));
             return movement;
         }},
    };
    for (const auto& c : cases) {
        const auto unit = addThinker();
        step();
        // The starting state must be a unit at rest, so that the rest seen after the change is the
        // answer to the change.
        ASSERT_TRUE(unit->get<MovementComp>()->getDirection() == Vec3(0)) << c.change;
        MovementComp* movement = c.make(unit);
        step();
        EXPECT_TRUE(movement->getDirection() == Vec3(0)) << c.change;
    }
}

TEST_F(AiBehaviour, TheUnitAttacksWhileItsFirstStatusAllowsItHoweverThatStatusChanges) {
    const auto foe = addFoe({900, 200, 0});
    // It measures the distance to its target only while it may attack it.
    const auto unit = addActor("AIAttackRangeAhead", {800, 200, 0}, foe);
    StatusComp* first = unit->get<StatusComp>();
    GameComponent* stun = nullptr;
    // As with steering, the rows build on each other, but the rules differ: a stun or a block
    // forbids attacking, while a unit whose status is off or missing may attack. When the first
    // status leaves, the second one is found with its own block, so the answer turns to false
    // again.
    const StatusChange cases[] = {
        {"free", [] {}, true},
        {"stunned", [&] { stun = unit->add<TakeStunComp>(); }, false},
        {"no longer stunned", [&] { stun->removeFromObject(); }, true},
        {"blocked", [&] { unit->add<AttackBlockedComp>(); }, false},
        {"its status turned off", [&] { unit->disableComponent(ComponentType::Status); }, true},
        {"a second status, blocked", [&] { unit->add<StatusComp>(), unit->add<AttackBlockedComp>(); }, false},
        {"the first one back on, still blocked", [&] { unit->enableComponent(ComponentType::Status); }, false},
        {"the first one cleared", [&] { first->removeAllCrowdControl(); }, true},
        {"the first one gone", [&] { unit->removeComponent(first); }, false},
        {"no status", [&] { unit->removeAllComponents<StatusComp>(); }, true},
        {"stunned while its AI was away",
         [&] {
             unit->add<StatusComp>();
             withoutComponent(*unit, ComponentType::AI, [&] { unit->add<TakeStunComp>(); });
             // The target is given again once the AI is back, so that the stun, and not a missing
             // target, must be what stops the attack.
             aiOf(unit).setTarget(foe, false, false);
         },
         false},
    };
    for (const auto& c : cases) {
        c.make();
        // A measured distance is never negative, so -1 marks that the step did not write one.
        unit->get<FSMComp>()->setParam("distance", -1.0F);
        step();
        EXPECT_EQ(number(unit, "distance") >= 0, c.allows) << c.change;
    }
}

TEST_F(AiBehaviour, AnAiKnowsItsUnitForExactlyAsLongAsItIsAttachedHoweverItComesAndGoes) {
    using Unit = const GameObjectPtr&;
    // Each gives where the AI should be attached now.
    const struct {
        const char* change;
        std::function<const GameObject*(AIComp& ai, Unit unit, Unit other)> make;
    } cases[] = {
        {"added", [](AIComp&, Unit unit, Unit) { return unit.get(); }},
        {"removed", [](AIComp& ai, Unit unit, Unit) { return unit->removeComponent(&ai), nullptr; }},
        {"its type removed", [](AIComp&, Unit unit, Unit) { return unit->removeAllComponents<AIComp>(), nullptr; }},
        {"its unit removed from play", [](AIComp&, Unit unit, Unit) { return unit->selfRemove(), nullptr; }},
        {"removed by another object",
         [](AIComp& ai, Unit unit, Unit other) { return other->removeComponent(&ai), unit.get(); }},
        {"moved to another unit",
         [](AIComp& ai, Unit unit, Unit other) {
             unit->removeComponent(&ai);
             other->addComponent(share(ai));
             return other.get();
         }},
    };
    for (const auto& c : cases) {
        const auto unit = addUnit({});
        const auto other = addUnit({});
        // The test holds the AI itself, so it can still be asked about its unit after it has left
        // the unit.
        const auto ai = engine::makeInArena<AIComp>();
        unit->addComponent(ai);
        const GameObject* expected = c.make(*ai, unit, other);
        // The row in which another object tries the removal expects the AI to stay where it is, as
        // an object takes off only its own components.
        EXPECT_EQ(ai->peekUnit(), expected) << c.change;
        // The AI's own note of its unit must agree with the one that each component keeps, in
        // every row.
        EXPECT_EQ(ai->peekUnit(), ai->peekGameObject()) << c.change;
    }
    const auto gone = addUnit({});
    // An object that has left play refuses new components, and the refused AI must not have noted
    // the unit on the way.
    gone->selfRemove();
    const auto refused = engine::makeInArena<AIComp>();
    EXPECT_FALSE(gone->addComponent(refused));
    EXPECT_EQ(refused->peekUnit(), nullptr);
}

TEST_F(AiBehaviour, TheCountOfFoesReachesTheMachineThatTheUnitHasNowHoweverItCameThere) {
    addFoe({700, 200, 0});
    // This machine does not declare the parameter, so the count has nowhere to go while it is in
    // place.
    const std::string deaf = writeFile("deaf.json", R"({"paramaters":[],"states":[{"logic":"AIIdle"}]})");
    const std::string listening =
        writeFile("listening.json",
                  R"({"paramaters":[{"name":"numEnemies","type":1,"value":-1}],"states":[{"logic":"AIIdle"}]})");
    const struct {
        const char* change;
        std::function<void(const GameObjectPtr&)> make;
    } cases[] = {
        {"its machine takes another file",
         [&](const GameObjectPtr& unit) { unit->get<FSMComp>()->setFilePath(listening); }},
        {"its machine is replaced",
         [&](const GameObjectPtr& unit) {
             unit->removeAllComponents<FSMComp>();
             giveMachine(unit, listening);
         }},
        {"a second machine is found as the first turns off",
         [&](const GameObjectPtr& unit) {
             FSMComp* first = unit->get<FSMComp>();
             giveMachine(unit, listening);
             first->setIsEnable(false);
         }},
    };
    for (const auto& c : cases) {
        const auto unit = addThinker();
        giveMachine(unit, deaf);
        // The AI counts the foe during this step. The number does not change afterwards, so it has
        // to be handed to the new machine even though there is no new count to report.
        step();
        c.make(unit);
        step();
        EXPECT_EQ(number(unit, "numEnemies"), 1) << c.change;
    }
}

TEST_F(AiBehaviour, ASkillIsTakenUpOnlyWhileTheStatusAllowsSkills) {
    const auto unit = addActor("AIIdle");
    aiOf(unit).setAutoActiveSkill(true);
    const auto skill = std::make_shared<SkillComp>();
    skill->setSkillType(SkillComp::SkillType::Active);
    skill->setCurrentChargeNumber(1);
    unit->add<SkillManagerComp>()->addSkill(skill);
    // Clears the skill in hand first, so that each call tests a fresh search, and takes one step
    // for it.
    const auto takesUp = [&] {
        aiOf(unit).setActivingSkill(nullptr);
        step();
        return aiOf(unit).getActivingSkill() == skill;
    };
    unit->add<TakeStunComp>();
    EXPECT_FALSE(takesUp());
    unit->get<StatusComp>()->removeAllCrowdControl(CrowdControlType::Stun);
    EXPECT_TRUE(takesUp());
    unit->add<SkillBlockedComp>();
    EXPECT_FALSE(takesUp());
    // The block goes together with its status, and a unit without any status may use its skills.
    unit->removeAllComponents<StatusComp>();
    EXPECT_TRUE(takesUp());
}

TEST_F(AiBehaviour, AUnitWhoseSkillsWereNotReadyTakesOneUpHoweverOneBecomesReady) {
    using Unit = const GameObjectPtr&;
    // Adds the skill as a component of the unit, unlike the helper below, whose skill is known to
    // a list alone. The type and the charges decide whether it counts as ready.
    const auto addSkill = [](Unit unit, SkillComp::SkillType type, int charges) {
        return unit->add<SkillComp>([&](SkillComp& skill) {
            skill.setSkillType(type);
            skill.setCurrentChargeNumber(charges);
        });
    };
    // A list behind the unit's first, holding a ready skill that is on no object. The AI searches the first once more.
    const auto addSecondList = [&](Unit unit) {
        const auto ready = std::make_shared<SkillComp>();
        ready->setSkillType(SkillComp::SkillType::Active);
        ready->setCurrentChargeNumber(1);
        unit->add<SkillManagerComp>()->addSkill(ready);
        step();
        // The second list holds the skill, so the plain pointer stays good after the local shared
        // one is gone.
        return ready.get();
    };
    // Each makes a skill ready for the unit, which searched its list and found none, and gives that skill.
    const struct {
        const char* change;
        std::function<SkillComp*(Unit unit, SkillComp& spent, SkillComp& passive)> make;
    } cases[] = {
        {"its spent skill gains a charge",
         [](Unit, SkillComp& spent, SkillComp&) { return spent.setCurrentChargeNumber(1), &spent; }},
        {"its passive skill turns active",
         [](Unit, SkillComp&, SkillComp& passive) {
             return passive.setSkillType(SkillComp::SkillType::Active), &passive;
         }},
        {"a ready skill joins",
         [&](Unit unit, SkillComp&, SkillComp&) { return addSkill(unit, SkillComp::SkillType::Active, 1); }},
        {"its list leaves, and another comes with a ready skill",
         [&](Unit unit, SkillComp&, SkillComp&) {
             unit->removeAllComponents<SkillManagerComp>();
             // One step passes without a list, so the AI has seen that there is none before the
             // new one comes.
             step();
             unit->add<SkillManagerComp>();
             return addSkill(unit, SkillComp::SkillType::Active, 1);
         }},
        {"a second list with a ready skill is found as the first turns off",
         [&](Unit unit, SkillComp&, SkillComp&) {
             auto* first = unit->get<SkillManagerComp>();
             SkillComp* ready = addSecondList(unit);
             first->setIsEnable(false);
             return ready;
         }},
        {"a second list with a ready skill is found as the first leaves",
         [&](Unit unit, SkillComp&, SkillComp&) {
             auto* first = unit->get<SkillManagerComp>();
             SkillComp* ready = addSecondList(unit);
             unit->removeComponent(first);
             return ready;
         }},
        {"its AI moves to a unit with a ready skill",
         [&](Unit unit, SkillComp&, SkillComp&) {
             // The other unit's own AI is taken off before it gets its skill, so that only the AI
             // that moves over could take the skill up.
             const auto other = addActor("AIIdle");
             other->removeAllComponents<AIComp>();
             other->add<SkillManagerComp>();
             SkillComp* ready = addSkill(other, SkillComp::SkillType::Active, 1);
             AIComp& ai = aiOf(unit);
             unit->removeComponent(&ai);
             other->addComponent(share(ai));
             return ready;
         }},
    };
    for (const auto& c : cases) {
        const auto unit = addActor("AIIdle");
        AIComp& ai = aiOf(unit);
        ai.setAutoActiveSkill(true);
        unit->add<SkillManagerComp>();
        // Neither skill is ready, each for one reason: the first is active but has no charge, the
        // second has a charge but is passive. A row can make either ready by mending that one
        // thing.
        SkillComp& spent = *addSkill(unit, SkillComp::SkillType::Active, 0);
        SkillComp& passive = *addSkill(unit, SkillComp::SkillType::Passive, 1);
        // Two steps let the search run and come back empty before the change, so an AI that
        // remembers a failed search has something to forget.
        step();
        step();
        ASSERT_FALSE(ai.getActivingSkill()) << c.change;
        const SkillComp* ready = c.make(unit, spent, passive);
        step();
        // Compares the exact skill, not merely that there is one, as the rows with two lists have
        // several to choose from.
        EXPECT_EQ(ai.getActivingSkill().get(), ready) << c.change;
    }
}

TEST_F(AiBehaviour, AChannellingPriestGrowsAnAllyEveryTwoSeconds) {
    const auto priest = addActor("AIGrowAlly");
    // Channelling is set by hand, since no system that would carry the skill on is running.
    takeUpSkill(priest).setIsChanneling(true);
    const auto ally = addThinker();
    // After 1.1 seconds nothing has happened yet; by 3.3 seconds in all, the ally has its two
    // actions and both bonuses. The priest must not count itself among its allies.
    runFor(1.1f);
    EXPECT_FALSE(ally->has<ActionComp>());
    runFor(2.2f);
    EXPECT_EQ(ally->getComponentCount<ActionComp>(), 2);
    EXPECT_EQ(ally->get<ExtraDamageComp>()->getAmount(), 100);
    EXPECT_EQ(ally->get<ExtraHealComp>()->getAmount(), 50);
    EXPECT_FALSE(priest->has<ActionComp>());
}

TEST_F(AiBehaviour, AThrowerFliesToItsSpotBeforeItDropsRocks) {
    const auto& rocks = record<CreateMonsterEvent>();
    const auto unit = addActor("AIThrowRock");
    SkillComp& skill = takeUpSkill(unit);
    // The first roll is the x of the spot to fly to, and the second moves the rock sideways: 250 +
    // 20 gives its y of 270.
    scriptRolls({1200, 20});
    step();
    EXPECT_EQ(goalOf(unit), Vec3(1200, 250, 250));
    EXPECT_FALSE(skill.getIsActive());

    // The unit is placed by hand because nothing moves it. It stands 30 short of the spot at 1200,
    // which already counts as arrived, and the skill begins.
    unit->get<TransformComp>()->setPosition(Vec3(1170, 250, 250));
    step();
    EXPECT_TRUE(skill.getIsActive());
    skill.setIsChanneling(true);
    runFor(1.1f);
    ASSERT_EQ(rocks.size(), 2u);
    // The rock starts 50 below the unit's height of 250, and its post lies at x 0 on the ground in
    // the same lane.
    EXPECT_EQ(rocks[0].position, Vec3(1170, 270, 200));
    EXPECT_EQ(rocks[0].idlePosition, Vec3(0, 270, 0));
}

} // namespace
} // namespace ferrowick
