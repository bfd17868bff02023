/*
 * Checks what keeps a unit from dying, being seen or being aimed at, and what its death gives to
 * others. The tests attach an effect to the fixture's unit, bring it down with slay, strike it,
 * publish an event or let time pass, and then read HP, opacity and markers. The recorded
 * DeadEvents tell a real death from one that was averted.
 */
#include "components/effects/buffs.h"
#include "components/effects/following.h"
#include "components/effects/markers.h"
#include "core/scene/render_comp.h"
#include "support/arena.h"
#include "support/recipe.h"

namespace ferrowick::test {
namespace {

using C = ComponentType;

struct StatusSurvival : Arena {
    void slay() {
        unit->get<HealComp>()->setCurrentHP(0);
        step();
    }

    int opacity() const { return nodeOf(*unit)->opacity(); }

    GameObjectPtr unit = addUnit({.team = Team::Enemy, .hp = 200});
    GameObjectPtr hero = addUnit({});
    const std::vector<DeadEvent>& deaths = record<DeadEvent>();
};

TEST_F(StatusSurvival, ImmortalityHoldsForItsSpellOncePerCoolDown) {
    give(unit, {C::Immortal, {{"Duration", 1}, {"CoolDown", 3}}});
    // The deaths fall at about 0, 0.5 and 3.1 seconds. The third is averted because the cool-down
    // of 3 counts from the start of the spell, not from its end. The next, at about 4.2, finds the
    // new spell over and its cool-down still running, so it is real.
    for (const float wait : {0.f, 0.5f, 2.6f}) {
        runFor(wait);
        slay();
        EXPECT_EQ(hpOf(unit), 1);
    }
    // Keeps the corpse, so that its HP can still be read after the cool-down.
    unit->get<HealComp>()->setIsRemoveWhenDead(false);
    runFor(1.1f);
    slay();
    runFor(3);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(hpOf(unit), 0) << "the end of the cool-down does nothing for a corpse";
}

TEST_F(StatusSurvival, EveryRevivalTakesItsWholeTimeAndEndsInView) {
    auto* revival = give(unit, {C::Revive, {{"RemainTimes", 3}}})->as<ReviveComp>();
    for (const float seconds : {1.f, 1.f, 0.1f}) {
        revival->setDuration(seconds);
        slay();
        runFor(seconds - 0.05f);
        EXPECT_TRUE(revival->getIsReviving());
        runFor(1);
        EXPECT_EQ(opacity(), 255);
        EXPECT_EQ(hpOf(unit), 200);
    }
    EXPECT_TRUE(deaths.empty());
    slay();
    EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(StatusSurvival, AHitOrALandingRevealsAnInvisibleUnit) {
    using Toll = HpRemoveComp::HpAffectType;
    const auto hide = [&] {
        unit->removeAllComponents<TargetableComp>();
        unit->add<InvisibleComp>();
        EXPECT_EQ(opacity(), 150);
    };
    const auto isRevealed = [&] {
        return opacity() == 255 && unit->has<TargetableComp>() && !unit->has<InvisibleComp>();
    };
    hide();
    strike(hero, unit);
    EXPECT_TRUE(isRevealed());

    // Each toll starts from 100 of 200 HP: 25 flat leaves 75, 25 percent of the maximum leaves 50,
    // and 25 percent of the current HP leaves 75.
    for (const auto& [toll, hpLeft] :
         {std::pair{Toll::Flat, 75}, {Toll::PercentOfMax, 50}, {Toll::PercentOfCurrent, 75}}) {
        hide();
        unit->get<HealComp>()->setCurrentHP(100);
        give(unit, {C::HpRemove, {{"HpAffectType", toll}, {"Hp", 25}}});
        // A second landing costs nothing; paid twice, the flat toll would leave 50.
        for (int landing = 0; landing < 2; ++landing)
            publish(GroundedEvent{.object = unit});
        EXPECT_EQ(hpOf(unit), hpLeft);
        EXPECT_TRUE(isRevealed());
    }
}

TEST_F(StatusSurvival, AnElusiveUnitAppearsLateAndShakesOffItsAttackers) {
    unit->removeAllComponents<TargetableComp>();
    give(unit, {C::Untarget, {{"DelayTime", 1}, {"Interval", 2}}});
    runFor(0.9f);
    EXPECT_FALSE(unit->has<TargetableComp>());
    runFor(0.2f);

    auto* ai = hero->add<AIComp>();
    ai->setTarget(unit, /*asAttacker=*/true, /*isMelee=*/true);
    // The interval of 2 runs from the appearance at 1 second, so the attacker still has its target
    // at 2.9 and has lost it by 3.1.
    runFor(1.8f);
    EXPECT_EQ(ai->getTarget(), unit);
    runFor(0.2f);
    EXPECT_FALSE(ai->getTarget());
}

TEST_F(StatusSurvival, ATurnedOffElusivenessCountsNoTime) {
    unit->removeAllComponents<TargetableComp>();
    give(unit, {C::Untarget, {{"DelayTime", 1}, {"Interval", 2}}});
    unit->disableComponent(C::Untarget);
    runFor(1.5f);
    EXPECT_FALSE(unit->has<TargetableComp>());

    // The 1.5 seconds spent disabled would have covered the delay of 1; instead the whole delay
    // still lies ahead.
    unit->enableComponent(C::Untarget);
    runFor(0.9f);
    EXPECT_FALSE(unit->has<TargetableComp>());
    runFor(0.2f);
    EXPECT_TRUE(unit->has<TargetableComp>());
}

TEST_F(StatusSurvival, ADeathSendsASoulToEachLuckyEnemyCollector) {
    definePrefab("Soul", [](GameObject& soul) {
        soul.add<TransformComp>();
        soul.add<FollowerComp>([](FollowerComp& follower) {
            follower.setSpeed(300);
            follower.setIsDispatchApproach(true);
            follower.setIsRemoveWhenApproach(true);
        });
    });
    const auto collector = [&](Team team) {
        return give(addUnit({.team = team, .position = {500, 200, 0}}), {C::BuffDamnation, {{"DamnationPercent", 50}}})
            ->as<BuffDamnationComp>();
    };
    const BuffDamnationComp* collectors[] = {collector(Team::Enemy), collector(Team::Player), collector(Team::Player)};
    // Two rolls serve three collectors, because the one on the dead unit's own team takes none.
    // The next wins with 50 against 50 percent, and the last loses with 51.
    scriptRolls({50, 51});
    slay();
    runFor(2);

    EXPECT_EQ(collectors[0]->getCurrentSoul(), 0);
    EXPECT_EQ(collectors[1]->getCurrentSoul(), 1);
    EXPECT_EQ(collectors[2]->getCurrentSoul(), 0);
}

} // namespace
} // namespace ferrowick::test
