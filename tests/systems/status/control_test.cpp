/*
 * Checks how crowd control gets from the hero onto other units, and what it does to them until it
 * runs out. The tests attach a component, strike a victim, publish an event or let time pass, and
 * then read the unit's components, speed, velocity or AI target. They share the fixture's hero, so
 * the tests that loop over givers remove each one at the end of its pass; otherwise the next
 * strike would carry the old control too.
 */
#include "ai/fsm_comp.h"
#include "components/combat/skill.h"
#include "components/effects/buffs.h"
#include "components/effects/control_givers.h"
#include "components/effects/crowd_control.h"
#include "components/effects/movement.h"
#include "components/effects/status.h"
#include "core/physics/physics_comp.h"
#include "core/scene/render_comp.h"
#include "render/drawables/sub_visuals.h"
#include "render/size_comp.h"
#include "support/arena.h"
#include "support/recipe.h"
#include "systems/skills/skill_system.h"

namespace ferrowick::test {
namespace {

using C = ComponentType;

struct StatusControl : Arena {
    GameObjectPtr enemyAt(float x) { return addUnit({.team = Team::Enemy, .position = {x, 200, 0}, .hp = 1000}); }

    /// An enemy with a state machine that decides nothing.
    GameObjectPtr thinkerAt(float x) {
        GameObjectPtr unit = enemyAt(x);
        giveAll(unit, {{C::AI}, {C::FSM}});
        return unit;
    }

    static float speedOf(const GameObjectPtr& unit) { return unit->get<MovementComp>()->getCalculatedMovementSpeed(); }

    GameObjectPtr hero = addUnit({.position = {500, 200, 0}});
};

TEST_F(StatusControl, HitsPassControlsOnUnlessTheRollFailsOrTheVictimResists) {
    const struct {
        Recipe giver;
        ComponentType control;
        Resistance resistance;
        // True for the givers with a Probability; the others hand over their control whatever the
        // roll.
        bool rolls;
    } cases[] = {
        {{C::Stun, {{"Probability", 30}, {"StunDuration", 1}}}, C::TakeStun, Resistance::Stun, true},
        {{C::Freeze, {{"Probability", 30}, {"FreezeDuration", 1}}}, C::TakeFreeze, Resistance::Freeze, true},
        {{C::Root, {{"RootDuration", 1}}}, C::TakeRoot, Resistance::Root, false},
        {{C::Fear, {{"FearDuration", 1}}}, C::TakeFear, Resistance::Fear, false},
        {{C::EffectMovement, {{"Duration", 1}}}, C::TakeEffectMovement, Resistance::Slow, false},
        {{C::MakeBlind, {{"Duration", 1}}}, C::Miss, Resistance::Blind, false},
    };
    for (const auto& c : cases) {
        const ComponentPtr giver = give(hero, c.giver);
        SCOPED_TRACE(giver->getName());
        const auto hitWith = [&](int roll, const GameObjectPtr& victim) {
            // The roll under test comes third; the two before it are fixed at 1 so that the
            // strikes differ in nothing else.
            scriptRolls({1, 1, roll});
            strike(hero, victim);
            return victim;
        };
        // A roll of 1 would pass a 30 percent chance, so only the resistance can account for the
        // missing control.
        const auto immune = enemyAt(600);
        immune->add<ResistanceCrowdControlComp>()->setListResistance({c.resistance});
        EXPECT_FALSE(hitWith(1, immune)->getComponent(c.control));
        EXPECT_FALSE(immune->has<SubSpriteComp>());
        EXPECT_EQ(hitWith(31, enemyAt(600))->getComponent(c.control) == nullptr, c.rolls);

        // A roll equal to the chance still passes, while 31 fails. The control lasts 1 second:
        // present at 0.9, gone at 1.1.
        const auto victim = hitWith(30, enemyAt(600));
        runFor(0.9f);
        EXPECT_TRUE(victim->getComponent(c.control));
        runFor(0.2f);
        EXPECT_FALSE(victim->getComponent(c.control));
        giver->removeFromObject();
    }
}

TEST_F(StatusControl, TheFrightenedRunTowardTheirOwnSide) {
    const auto enemy = enemyAt(600);
    for (const auto& unit : {hero, enemy})
        give(unit, {C::TakeFear});
    // At a speed of 100, one second of fear takes the hero from 500 to 400 and the enemy from 600
    // to 700.
    runFor(1);
    EXPECT_NEAR(positionOf(hero).x, 400, 2);
    EXPECT_NEAR(positionOf(enemy).x, 700, 2);
}

TEST_F(StatusControl, ASlowStacksOnlyIfItsGiverAllowsAndIsNeverLengthened) {
    for (const bool isStacking : {false, true}) {
        const ComponentPtr giver =
            give(hero, {C::EffectMovement, {{"IsAllowStack", isStacking}, {"BuffPercent", -30}, {"Duration", 2}}});
        const auto victim = enemyAt(600);
        strike(hero, victim);
        runFor(1.5f);
        strike(hero, victim);
        EXPECT_EQ(speedOf(victim), isStacking ? 40 : 70);
        // At 2.1 seconds the first slow has ended. A stacked second one, given at 1.5, still holds
        // the speed at 70; without stacking the second strike neither added nor prolonged
        // anything, so the speed is back at 100.
        runFor(0.6f);
        EXPECT_EQ(speedOf(victim), isStacking ? 70 : 100);
        strike(hero, victim);
        EXPECT_EQ(speedOf(victim), isStacking ? 40 : 70);
        giver->removeFromObject();
    }
}

TEST_F(StatusControl, AThrowPointsAwayGrowsWithWeightAndAlwaysEnds) {
    // Gravity scales 1 and 3 both multiply this force by 7/6, to 350 and 280; scale 0 halves it to
    // 150 and 120. The x part turns negative for a victim left of the hero and stays positive for
    // one at the hero's own x.
    const Vec3 force{300, 0, 240};
    const struct {
        Recipe giver;
        float x, gravityScale, friction;
        Vec3 velocity;
    } cases[] = {
        {{C::Force, {{"Force", force}}}, 500, 1, 1800, {350, 0, 280}},
        {{C::Force, {{"Force", force}}}, 400, 0, 1800, {-150, 0, 120}},
        {{C::KnockBack, {{"Force", force}, {"Probability", 100}}}, 400, 3, 200, {-350, 0, 280}},
    };
    for (const auto& c : cases) {
        const ComponentPtr giver = give(hero, c.giver);
        const auto victim = enemyAt(c.x);
        giveAll(victim, {{C::Physics, {{"Gravity", Vec3(0, 0, -1000)}, {"GravityScale", c.gravityScale}}},
                         {C::PhysicsMaterial, {{"Friction", c.friction}, {"Damping", 200}}}});
        strike(hero, victim);
        EXPECT_TRUE(isNear(victim->get<PhysicsComp>()->getVelocity(), c.velocity));
        runFor(0.2f);
        EXPECT_FALSE(victim->get<StatusComp>()->isAllowMove());
        // Holds for the gravity scale of 0 too, where no pull brings the victim down.
        EXPECT_TRUE(runUntil([&] { return !victim->has<TakeKnockBackComp>(); }, 6));

        const auto bodiless = enemyAt(600);
        strike(hero, bodiless);
        step();
        EXPECT_FALSE(bodiless->has<TakeKnockBackComp>());
        giver->removeFromObject();
    }
}

TEST_F(StatusControl, ATauntTurnsTheFirstEnemiesInsideItsRangeAtItsMoment) {
    // The order of creation matters: the limit of 1 goes to the first enemy that qualifies, not to
    // the nearest. The one at distance 100 is out of range, where 99 still counts, and the flier
    // lacks the Ground tag, so neither uses up the limit. The one at 510 is closest but comes too
    // late.
    const auto atRim = thinkerAt(600);
    const auto flier = thinkerAt(550);
    flier->setObjectTag(tagSetOf({Tag::Flying}));
    const auto first = thinkerAt(599);
    const auto overLimit = thinkerAt(510);
    const ComponentPtr taunt =
        give(hero, {C::BuffTaunt, {{"Duration", 1}, {"LimitSizeTaunt", 1}, {"AffectTags", Tag::Ground}}});
    // Time alone sets nothing off: the buff waits for the trigger event, and its Duration is that
    // of the taunt on the victim.
    runFor(1);
    EXPECT_FALSE(first->has<TakeTauntComp>());

    publish(AnimateTriggerEvent{.name = "skillTaunt", .object = hero});
    EXPECT_FALSE(hero->has<BuffTauntComp>());
    EXPECT_EQ(taunt->as<BuffTauntComp>()->getLimitSizeTaunt(), 0);
    for (const auto& spared : {atRim, flier, overLimit})
        EXPECT_FALSE(spared->has<TakeTauntComp>());
    EXPECT_EQ(first->get<AIComp>()->getTarget(), hero);
    EXPECT_EQ(liveTargetOf(*first), hero);
    EXPECT_TRUE(first->has<SubSpriteComp>());

    runFor(1.1f);
    EXPECT_FALSE(first->get<AIComp>()->getTarget());
    EXPECT_FALSE(first->has<SubSpriteComp>());
}

TEST_F(StatusControl, ACharmHaltsMindsAndDrawsThemToTheCharmersSide) {
    hero->get<SizeComp>()->setSize({80, 0, 0});
    const auto right = thinkerAt(700);
    const auto left = thinkerAt(300);
    right->get<SizeComp>()->setSize({0, 0, 120});
    give(hero, {C::BuffCharm, {{"Range", 250}, {"Duration", 1}}});
    step();

    EXPECT_TRUE(right->get<FSMComp>()->getIsBreak());
    EXPECT_EQ(right->get<SubParticleComp>()->getPosition(), nodeOf(*right)->anchorInPoints() + Vec2(0, 110));
    // The goal lies the hero's width of 80 away from it, on the side where the victim stands: 580
    // and 420.
    EXPECT_TRUE(isNear(*right->get<AIComp>()->getMovingTarget(), {580, 200, 0}));
    EXPECT_TRUE(isNear(*left->get<AIComp>()->getMovingTarget(), {420, 200, 0}));

    // The charm outlives its giver: the victim keeps walking for the rest of its second, and only
    // then gets its own mind back.
    hero->selfRemove();
    runFor(1.1f);
    EXPECT_LT(positionOf(right).x, 650);
    EXPECT_FALSE(right->get<FSMComp>()->getIsBreak());
    EXPECT_FALSE(right->get<AIComp>()->getMovingTarget());
}

TEST_F(StatusControl, PassiveSkillsComeBackAfterTheLastOfOverlappingBreaks) {
    // Stepped, it would switch every passive without a trigger on by itself.
    SystemManager::instance().getSystem<SkillSystem>()->setIsEnable(false);
    give(hero, {C::SkillManager});
    const auto* on = give(hero, {C::Skill, {{"IsActive", true}}})->as<SkillComp>();
    const auto* off = give(hero, {C::Skill, {{"IsActive", false}}})->as<SkillComp>();
    // The longer break still holds the passives off at 1.5 seconds, after the shorter has ended.
    // Past 2 seconds only the skill that was active before returns; the other must not be switched
    // on.
    giveAll(hero, {{C::Break, {{"Duration", 1}}}, {C::Break, {{"Duration", 2}}}});
    runFor(1.5f);
    EXPECT_FALSE(on->getIsActive());
    runFor(0.6f);
    EXPECT_TRUE(on->getIsActive());
    EXPECT_FALSE(off->getIsActive());
}

} // namespace
} // namespace ferrowick::test
