/*
 * The tests change a unit's hit points by strikes or setters and then call step, because death,
 * regeneration and the health bar are dealt with in the pass of an update and not at the moment of
 * the change. One attacker and one victim serve most tests, with numbers chosen so that the second
 * strike kills. The later tests cover which units the pass looks at and in what order, the drain
 * of a lifetime, and the effects a hit shows on the target or the attacker.
 */
#include "components/combat/health.h"
#include "components/combat/energy.h"
#include "components/effects/crowd_control.h"
#include "components/effects/following.h"
#include "components/effects/lifetime.h"
#include "components/effects/ownership.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/game_manager.h"
#include "core/physics/physics_comp.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/scene/progress_indicator.h"
#include "engine/scene/sprite.h"
#include "render/shaders/shader_comps.h"
#include "render/size_comp.h"
#include "support/arena.h"

namespace ferrowick::test {
namespace {

class CombatHealth : public Arena {
protected:
    GameObjectPtr attacker = addUnit({.position = {700, 200, 10}, .damage = 60});
    GameObjectPtr victim = addUnit({.team = Team::Enemy, .position = {600, 200, 0}, .hp = 100});
    // A plain pointer into the victim, which must be fetched again when a test replaces the
    // component. It is declared after victim because members are initialised in that order.
    HealComp* health = victim->get<HealComp>();
};

TEST_F(CombatHealth, DeathComesOnceInThePassAndTheCorpseFadesAndGoes) {
    const auto& deaths = record<DeadEvent>();
    const auto& reports = record<ReceiveBattleDamageEvent>();
    // The strong reference keeps the node readable for the opacity checks, whatever becomes of the
    // unit.
    const engine::Ref<engine::Node> node = nodeOf(*victim);
    node->add<engine::Node>()->setName("SpriteFx");
    victim->add<TakeStunComp>([](auto& stun) { stun.setDuration(10); });
    Subscriptions listeners;
    // Listeners to a death must still find the unit's side and its place as a target. These are
    // taken away after the event, in the same pass.
    listeners.add<DeadEvent>([&](const auto&) {
        EXPECT_TRUE(health->getIsDead() && victim->has<TeamComp>() && victim->has<TargetableComp>());
    });

    strike(attacker, victim);
    strike(attacker, victim);
    // The report gives the whole 60 of the second hit, although just 40 hit points were left. The
    // unit has none now, but its death waits for the update.
    EXPECT_EQ(reports.back().damage, 60);
    EXPECT_TRUE(deaths.empty());

    step();
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].objectLastHit, attacker);
    EXPECT_FALSE(victim->has<TeamComp>() || victim->has<TargetableComp>() || victim->has<TakeStunComp>());
    EXPECT_EQ(node->childByName("SpriteFx"), nullptr);

    // Striking the corpse must not cause a second death. The fade has not begun after 0.2 seconds
    // and is complete by 0.52; the object goes a moment later, so the corpse is not removed while
    // it can be seen.
    strike(attacker, victim);
    runFor(0.2f);
    EXPECT_EQ(node->opacity(), 255);
    runFor(0.32f);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(victim->isRemoved());
    runFor(0.05f);
    EXPECT_TRUE(victim->isRemoved());
    EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(CombatHealth, TheBarFollowsTheHitPointsAndHidesAtDeath) {
    loadShippedContent();
    // The component is replaced by one that is given its bar settings while it is being added. The
    // old pointer is of no use after the removal, hence the new assignment.
    victim->removeFirst<HealComp>();
    health = victim->add<HealComp>([](auto& made) {
        made.resetToBaseHP(80);
        made.setIsShowHealBar(true);
        made.setHealBarEmptyUrl("healthbar_unit.png");
        made.setHealBarUrl("healthbar_unit_red.png");
    });
    health->setHealBarOffset({0, 90});
    const UnitBar& bar = health->getHealBar();
    EXPECT_EQ(bar.getBackground()->position(), Vec2(0, 90));

    strike(attacker, victim);
    step();
    // 80 - 60 = 20 hit points, a quarter of 80.
    EXPECT_EQ(bar.getFill()->percent(), 25);
    // A maximum of 0 must show as an empty bar and not lead to a division by zero.
    health->setMaxHP(0);
    step();
    EXPECT_EQ(bar.getFill()->percent(), 0);

    strike(attacker, victim);
    step();
    EXPECT_FALSE(bar.getBackground()->isVisible());
}

TEST_F(CombatHealth, ANewBarShowsWhatItIsToldEvenIfItWasToldSoBefore) {
    loadShippedContent();
    UnitBar bar;
    // Told before there is anything to draw. Building starts afresh at full and visible, and must
    // also forget these values: otherwise the same 40 told again would look like no change and the
    // bar would stay full.
    bar.setPercent(40);
    bar.setVisible(false);
    bar.build(*victim, "healthbar_unit.png", "healthbar_unit_red.png", {0, 90});
    EXPECT_EQ(bar.getFill()->percent(), 100);
    EXPECT_TRUE(bar.getBackground()->isVisible());
    bar.setPercent(40);
    EXPECT_EQ(bar.getFill()->percent(), 40);

    bar.setVisible(false);
    bar.build(*victim, "healthbar_unit.png", "healthbar_unit_red.png", {0, 90});
    bar.setVisible(false);
    EXPECT_FALSE(bar.getBackground()->isVisible()) << "a bar built anew hides when told, whatever the old one was told";
    bar.setVisible(true);
    EXPECT_TRUE(bar.getBackground()->isVisible());
}

TEST_F(CombatHealth, ABarOutlivesTheNodeOfItsUnitAndIsToldUnseen) {
    loadShippedContent();
    UnitBar bar;
    bar.build(*victim, "healthbar_unit.png", "healthbar_unit_red.png", {0, 90});
    const engine::WeakRef<engine::Node> unitNode = nodeOf(*victim);
    // The bar hangs from the unit's node but holds its own parts. Once the node is gone, the fill
    // still takes new values, the background has no parent, and a new offset no longer moves it.
    removeFromPlay(victim);
    step();
    ASSERT_EQ(unitNode.get(), nullptr);

    bar.setPercent(40);
    bar.setOffset({0, 10});
    bar.setVisible(false);
    EXPECT_EQ(bar.getFill()->percent(), 40);
    EXPECT_EQ(bar.getBackground()->parent(), nullptr);
    EXPECT_EQ(bar.getBackground()->position(), Vec2(0, 90));
    bar.remove();
    EXPECT_EQ(bar.getFill(), nullptr);
}

TEST_F(CombatHealth, ImmortalityOrARevivalComesBeforeDeath) {
    const auto& deaths = record<DeadEvent>();
    Subscriptions saviour;
    // The event comes before the death is settled, so a listener that lifts the hit points above 0
    // prevents it.
    saviour.add<ImmortalEvent>([&](const auto&) { health->setCurrentHP(1); });
    health->setCurrentHP(0);
    step();
    EXPECT_EQ(hpOf(victim), 1);

    // With the listener still in place the hit points would go back to 1 and the revival would not
    // get its turn.
    saviour.clear();
    const auto* revival = victim->add<ReviveComp>([](auto& made) { made.setDuration(1); });
    health->setCurrentHP(0);
    step();
    EXPECT_EQ(hpOf(victim), 100);
    EXPECT_TRUE(revival->getIsReviving());
    EXPECT_TRUE(deaths.empty());
}

// Death without removal. The follower is still at rest after the update in which it falls, and
// sets off for its owner in the next one. It loses its PhysicsComp but, unlike a corpse that is
// removed, keeps its TeamComp.
TEST_F(CombatHealth, ABeatenFollowerThatStaysGoesHomeToItsOwner) {
    health->setIsRemoveWhenDead(false);
    victim->add<PhysicsComp>();
    victim->add<OwnerComp>([&](auto& ownership) { ownership.setOwner(attacker); });
    const auto* follower = victim->add<FollowerComp>([](auto& made) {
        made.setIsActive(false);
        made.setIsFollowOwnerWhenEnd(true);
    });
    health->setCurrentHP(0);
    step();
    EXPECT_FALSE(follower->getIsActive());
    step();
    EXPECT_TRUE(follower->getIsActive());
    EXPECT_EQ(follower->getTarget(), attacker);
    EXPECT_FALSE(victim->has<PhysicsComp>());
    EXPECT_TRUE(victim->has<TeamComp>());
}

TEST_F(CombatHealth, RegenerationTicksAtMostOnceAFrameAndDropsTheOvershoot) {
    health->setCurrentHP(50);
    health->setHealRegen(5);
    health->setHealRegenInterval(1);
    victim->add<HealRegenComp>([](auto& poison) {
        poison.setHealRegen(-1);
        // An interval of 0 means a tick in each update, so three updates take 3 hit points.
        poison.setInterval(0);
    });
    const auto* energy = victim->add<EnergyComp>([](auto& pool) {
        pool.setMaxEnergy(100);
        pool.setEnergyRegen(10);
        pool.setEnergyRegenInterval(1);
    });
    victim->add<EnergyRegenComp>([](auto& regen) { regen.setEnergyRegen(1); });

    // The step of 5 seconds gives one tick and not five, and the timer starts again from 0. The
    // next 0.75 is too short, and the last one reaches 1.5 and ticks, dropping the half second
    // over. That makes two ticks of 5, and for energy two of 10.
    for (const float dt : {5.f, 0.75f, 0.75f})
        step(dt);
    EXPECT_EQ(hpOf(victim), 50 + 2 * 5 - 3);
    EXPECT_EQ(energy->getCurrentEnergy(), 2 * 10 + 3);
}

TEST_F(CombatHealth, ThePassLooksAgainAtAUnitAfterEveryChangeOfWhatItReads) {
    const struct {
        const char* change;
        float startingHp;
        void (*make)(HealComp&);
        // Hit points and bar are separate columns because a new maximum changes just the bar: 100
        // of 200 shows as 50. The regeneration row gains 5 once, although the step lasts 2
        // seconds.
        float hp, shown;
    } cases[] = {
        {"none", 100, [](HealComp&) {}, 100, 100},
        {"its hit points", 100, [](HealComp& unit) { unit.setCurrentHP(40); }, 40, 40},
        {"its maximum", 100, [](HealComp& unit) { unit.setMaxHP(200); }, 100, 50},
        {"its regeneration", 50,
         [](HealComp& unit) {
             unit.setHealRegenInterval(1);
             unit.setHealRegen(5);
         },
         55, 55},
    };
    for (const auto& c : cases) {
        auto& unitHealth = *addUnit({.position = {600, 200, 0}, .hp = 100})->get<HealComp>();
        step();
        EXPECT_EQ(unitHealth.getHealBar().getPercent(), 100) << "A unit is looked at as soon as it joins.";
        unitHealth.setCurrentHP(c.startingHp);
        // This update lets the pass settle on the starting value, so that what follows can come
        // from nothing but the change under test.
        step();
        c.make(unitHealth);
        step(2);
        EXPECT_EQ(unitHealth.getCurrentHP(), c.hp) << c.change;
        EXPECT_EQ(unitHealth.getHealBar().getPercent(), c.shown) << c.change;
    }
}

TEST_F(CombatHealth, UnitsFallInTheOrderInWhichTheyJoinedAndThoseBehindInTheSamePass) {
    const auto& deaths = record<DeadEvent>();
    std::vector<GameObjectPtr> units;
    for (int i = 0; i < 4; ++i)
        units.push_back(addUnit({.team = Team::Enemy, .position = {600, 200, 0}, .hp = 100}));
    step();
    // The second to fall brings down the first and the last, which the pass has passed and has yet to reach.
    Subscriptions listeners;
    listeners.add<DeadEvent>([&](const DeadEvent& death) {
        if (death.object == units[1]) {
            units[0]->get<HealComp>()->setCurrentHP(0);
            units[3]->get<HealComp>()->setCurrentHP(0);
        }
    });
    // The third unit is brought down before the second, yet the second falls first: the order of
    // joining counts, not that of the blows. The last unit is still ahead of the pass and falls
    // with them, while the first has been passed and falls in the next update.
    units[2]->get<HealComp>()->setCurrentHP(0);
    units[1]->get<HealComp>()->setCurrentHP(0);
    step();
    std::vector<GameObjectPtr> fallen;
    for (const DeadEvent& death : deaths)
        fallen.push_back(death.object);
    EXPECT_EQ(fallen, (std::vector{units[1], units[2], units[3]}));
    step();
    ASSERT_EQ(deaths.size(), 4u);
    EXPECT_EQ(deaths.back().object, units[0]);
}

TEST_F(CombatHealth, ALifetimeDrainsAllHealthAndFasterInOvertime) {
    auto* life = victim->add<LifeTimeComp>();
    struct Case {
        float time, timeLeft, changePerSecond;
    };
    for (const Case& c : {Case{10, 5, -10}, {10, -0.1f, 5}, {10, -1, -40}, {0, 5, 0}}) {
        constexpr float kStep = 0.25f;
        health->setCurrentHP(50);
        life->setTime(c.time);
        // The step takes kStep off again, so the time left during the pass is exactly the value in
        // the row.
        life->setCurrentTime(c.timeLeft + kStep);
        step(kStep);
        // In the first row 100 hit points over a lifetime of 10 seconds lose 10 a second, so 2.5
        // in this step. A lifetime of 0 changes nothing.
        EXPECT_NEAR(hpOf(victim), 50 + c.changePerSecond * kStep, 1e-3f);
    }
}

class CombatHitEffect : public CombatHealth {
protected:
    using Type = FxHitComp::FxHitType;

    CombatHitEffect() {
        definePrefab("Spark", [](GameObject& spark) {
            // The tag is how show() finds the effects among all the objects in play.
            spark.addTag(Tag::Unmarked);
            spark.add<TransformComp>();
            spark.add<SizeComp>([](auto& size) { size.setSize({20, 0, 0}); });
            spark.add<FollowerComp>();
        });
        victim->get<SizeComp>()->setSize({40, 0, 100});
        fx->setFxName("Spark");
        fx->setOffset({0.5f, 0.25f});
        fx->setDuration(2);
    }

    // Returns the newest effect, or null if there is none. Effects of earlier calls stay in the
    // list, so a check for null has to come before the first one that succeeds.
    GameObjectPtr show(Type type) {
        fx->setFxHitType(type);
        strike(attacker, victim);
        const auto effects = GameManager::instance().getAllGameObjectsByTag(Tag::Unmarked);
        return effects.empty() ? nullptr : effects.back();
    }

    FxHitComp* fx = attacker->add<FxHitComp>();
};

TEST_F(CombatHitEffect, OnTheTargetItIsMirroredScaledAndRidesAlong) {
    fx->setIsScaleXWithTarget(true);
    fx->setIsScaleYWithTarget(true); // The spark has no height to scale by.
    const GameObjectPtr spark = show(Type::PrefabOnTarget);
    // The offset is a share of the target's size, mirrored in x: 600 - 0.5 * 40 = 580 and 0.25 *
    // 100 = 25. The scale is the target's width over the spark's, 40 / 20 = 2, and y ends at the
    // same value.
    EXPECT_EQ(positionOf(spark), Vec3(580, 200, 25));
    EXPECT_EQ(spark->get<TransformComp>()->getScale(), Vec2(2));
    EXPECT_TRUE(spark->get<TransformComp>()->getIsFliped());
    EXPECT_EQ(spark->get<FollowerComp>()->getTarget(), victim);
    EXPECT_EQ(spark->get<DestroyComp>()->getDelayTime(), 2);
}

TEST_F(CombatHitEffect, AShaderGoesOnTheTargetForTheEffectsDuration) {
    // For this type the name is that of a shader. It goes onto the target as a component, with the
    // 2 seconds set in the fixture.
    fx->setFxName("ice");
    show(Type::ShaderOnTarget);
    EXPECT_EQ(victim->get<ShaderComp>()->getDuration(), 2);
}

TEST_F(CombatHitEffect, TheRobotShowsOnlyEffectsThatArePlacedAtTheAttacker) {
    victim->addTag(Tag::Robot);
    EXPECT_EQ(show(Type::PrefabOnTarget), nullptr);
    // At the attacker the offset is taken in plain units and not as a share of a size: 700 - 0.5
    // in x and 10 + 0.25 in height.
    EXPECT_EQ(positionOf(show(Type::PrefabAtAttacker)), Vec3(699.5f, 200, 10.25f));
}

} // namespace
} // namespace ferrowick::test
