/*
 * The tests place units around kCentre, attach one kind of area component, and advance the systems
 * with step or runFor. What was hit is read from victims(), in order of the hits, and further
 * effects from recorded events. The fixtures for areas, explosions and lightning supply working
 * defaults, so that a test states just what it is about. Distances sit deliberately on or just
 * beside a limit, because the rules for rim and height differ from one effect to another.
 */
#include "components/combat/hit_modifiers.h"
#include "components/combat/on_hit.h"
#include "components/effects/area_effects.h"
#include "components/effects/creation.h"
#include "components/effects/crowd_control.h"
#include "components/effects/lifetime.h"
#include "components/effects/ownership.h"
#include "components/effects/visual_effects.h"
#include "core/physics/physics_comp.h"
#include "render/drawables/drawable.h"
#include "render/drawables/sub_visuals.h"
#include "render/size_comp.h"
#include "support/effect_arena.h"

#include <algorithm>

namespace ferrowick::test {
namespace {

using Objects = std::vector<GameObjectPtr>;
using Arming = ExplosionComp::ExplosionActiveType;

class EffectArea : public EffectArena {
protected:
    /// Fires in its first update and then every half second, everywhere, until `setUp` says otherwise.
    template <class SetUp>
    GameObjectPtr addArea(SetUp setUp) {
        // The defaults are set before setUp is called, so a test can override any of them. The
        // component is filled inside add, before an update can see it.
        const GameObjectPtr area = addHazard();
        area->add<EffectComp>([&](EffectComp& effect) {
            effect.setExcuteType(EffectComp::ExcuteType::AtIntervals);
            effect.setInterval(0.5f);
            effect.setCurentCharge(1);
            setUp(effect);
        });
        return area;
    }
};

// The radius is 100 and the rim is outside it: 99 is hit, 100 is not. The enemy at (80, 0, 80) is
// about 113 away once height is counted. The others fall out through the Boss tag, the missing
// Ground tag, or their side. Losing TargetableComp does not protect a unit from an area, so the
// hidden one is hit.
TEST_F(EffectArea, ARadiusMeasuresHeightTooLeavesOutItsRimAndObeysItsTags) {
    const auto near = addEnemy({99, 0, 0});
    const auto hidden = addEnemy({0, 50, 0});
    hidden->removeAllComponents<TargetableComp>();
    addEnemy({100, 0, 0});
    addEnemy({80, 0, 80});
    addEnemy({10, 0, 0})->addTag(Tag::Boss);
    addEnemy({10, 0, 0})->removeTag(Tag::Ground);
    addUnit({.position = kCentre});
    addArea([](EffectComp& effect) {
        effect.setAreTargetType(EffectComp::AreaTargetType::WithinRadius);
        effect.setRadius(100);
        effect.setTargetTags(TagMasks::anyOf({Tag::Ground}));
        effect.setExcludeTargetTags(TagMasks::anyOf({Tag::Boss}));
    });
    step();
    EXPECT_EQ(victims(), (Objects{near, hidden}));
    EXPECT_EQ(hpOf(near), 90);
}

TEST_F(EffectArea, ABoxReachesWhatItTouchesOnceItHasComeIntoBeing) {
    const auto touched = addEnemy({30, 0, 0});
    addEnemy({90, 0, 0});
    const auto area = addArea([](EffectComp& effect) {
        effect.setAreTargetType(EffectComp::AreaTargetType::TouchingBox);
        // This puts off the first firing, which would otherwise come in the first update, when
        // there is no box yet to touch anything.
        effect.setCurrentInterval(0.3f);
    });
    area->add<CreateCollisionBoxComp>([](auto& box) {
        // The box takes 0.2 seconds to appear, so it is missing at 0.15 and there at 0.25. The
        // request component is removed once it has done its work.
        box.setDelayTime(0.2f);
        box.setOffset({-40, 0});
        box.setSize({80, 40});
    });
    step(0.15f);
    EXPECT_FALSE(area->has<CollisionBoxComp>());
    step(0.1f);
    EXPECT_FALSE(area->has<CreateCollisionBoxComp>());
    step(0.1f);
    EXPECT_EQ(victims(), Objects{touched});
}

TEST_F(EffectArea, ADelayedBoxThatComesWhileAnotherWaitsIsNeverMade) {
    const auto object = makeObject();
    for (const float delay : {0.3f, 0.1f})
        object->add<CreateCollisionBoxComp>()->setDelayTime(delay);
    // The shorter delay of 0.1 has run out, but the other request is still waiting, so no box is
    // made for it, now or later.
    step(0.2f);
    EXPECT_FALSE(object->has<CollisionBoxComp>());
    step(0.2f);
    EXPECT_EQ(object->getComponentCount<CollisionBoxComp>(), 1);
    runFor(1);
    EXPECT_EQ(object->getComponentCount<CollisionBoxComp>(), 1);
    // The request left over is the one that lost its turn. It stays on the object without making a
    // box, even after the other has gone.
    EXPECT_EQ(object->getComponentCount<CreateCollisionBoxComp>(), 1);

    // Alone on its object, a request is taken up again.
    object->removeAllComponents<CreateCollisionBoxComp>();
    object->add<CreateCollisionBoxComp>();
    step();
    EXPECT_EQ(object->getComponentCount<CollisionBoxComp>(), 2);
}

TEST_F(EffectArea, ItEndsByChargesOrByTimeEvenWithALaterEndAlreadySet) {
    struct Case {
        EffectComp::ExpireType expiry;
        float charges;
        float seconds;
        std::size_t firings;
        int updates;
    };
    using enum EffectComp::ExpireType;
    // Rows, by update. Three charges: fires in 1, 3 and 5, gone after 6. Time 0.8: fires in 1 and
    // 3, its time is up in 4, gone after 5. Four charges with 0.6 seconds: fires in 1, then in 3,
    // 4 and 5 once the time has passed, gone after 6.
    addEnemy({0, 0, 0});
    // Updates are a quarter of a second apart. Past its time, the last case fires in each of them.
    for (const Case& row : {Case{ByCharges, 3, 0, 3, 6}, Case{ByTime, 0, 0.8f, 2, 5}, Case{ByCharges, 4, 0.6f, 4, 6}}) {
        const auto area = addArea([&](EffectComp& effect) {
            effect.setExpireType(row.expiry);
            effect.setCurentCharge(row.charges);
            effect.setDuration(row.seconds);
            effect.setCurrentDuration(row.seconds);
        });
        // An end far in the future is already set, and the effect's own end has to win over it.
        destroyAfter(*area, 60);
        // The list of victims grows over all the rows, so each row counts from where the last one
        // stopped.
        const std::size_t before = victims().size();
        int updates = 0;
        // The limit of 20 updates turns an area that does not end into a failed check instead of
        // an endless loop.
        for (; isInPlay(area) && updates < 20; ++updates)
            step(0.25f);
        EXPECT_EQ(victims().size() - before, row.firings);
        EXPECT_EQ(updates, row.updates);
    }
}

class EffectExplosion : public EffectArena {
protected:
    // Returns the same bomb, so that arming can wrap the call that makes it. With the default fuse
    // of 0 an AfterDelay bomb goes off in its first update.
    static GameObjectPtr armed(GameObjectPtr bomb, Arming arming, float fuse = 0) {
        bomb->add<ExplosionComp>([&](ExplosionComp& explosion) {
            explosion.setExplosionActiveType(arming);
            explosion.setDelayTime(fuse);
            explosion.setRadius(100);
            explosion.setIsDestroyObject(true);
        });
        return bomb;
    }

    const std::vector<ExplosionEvent>& explosions = record<ExplosionEvent>();
};

// Unlike the area effect above, an explosion includes its rim, so 100 is hit. Height still counts:
// (80, 0, 80) is about 113 away. The unit on the bomb's own side and the plain object at its
// centre are left alone.
TEST_F(EffectExplosion, AFuseSetsItOffOnceAndItHitsOtherSidesUpToItsRim) {
    const auto onRim = addEnemy({100, 0, 0});
    addEnemy({80, 0, 80});
    addUnit({.position = kCentre});
    makeObject(kCentre);
    const auto bomb = armed(addHazard(), Arming::AfterDelay, 1);
    destroyAfter(*bomb, 60);

    step(0.75f);
    EXPECT_TRUE(explosions.empty());
    step(0.25f);
    // One more update shows that the fuse does not fire again, and the bomb is out of play despite
    // its end set for 60 seconds.
    step();
    EXPECT_EQ(victims(), Objects{onRim});
    EXPECT_EQ(explosions.size(), 1u);
    EXPECT_FALSE(isInPlay(bomb));
}

TEST_F(EffectExplosion, OnlyItsOwnCauseArmsItAndItsOwnersSideIsSafe) {
    const auto owner = addUnit({.position = kCentre});
    addBox(*owner, CollisionBit::Body);
    const auto mine = armed(makeObject(kCentre), Arming::OnContact);
    mine->add<OwnerComp>([&](auto& link) { link.setOwner(owner); });
    // The boxes of the mine and its owner overlap from the start. Touching the owner must not set
    // the mine off, and neither must the landing published below, since this mine answers to
    // contact.
    addBox(*mine, CollisionBit::Dash);
    const auto shell = armed(makeObject(), Arming::OnGround);

    publish(GroundedEvent{.object = mine});
    step();
    EXPECT_TRUE(explosions.empty());

    const auto enemy = addEnemy({10, 0, 0});
    step();
    EXPECT_EQ(victims(), Objects{enemy});

    // The shell goes off when the landing names it. The earlier landing of the mine left it alone,
    // so it comes second in the list.
    publish(GroundedEvent{.object = shell});
    step();
    ASSERT_EQ(explosions.size(), 2u);
    EXPECT_EQ(explosions[1].object, shell);
}

TEST_F(EffectExplosion, FragmentsFlyOutBothWaysWithAShareOfTheDamage) {
    definePrefab("Shard", [](GameObject& shard) {
        shard.add<TransformComp>();
        shard.add<PhysicsComp>();
    });
    const auto bomb = addHazard();
    // Publishing the event is enough to throw the fragments; the bomb needs no ExplosionComp for
    // that. The number 2.5 makes three fragments.
    bomb->add<CreateObjectWhenExplosionComp>([](auto& shrapnel) {
        shrapnel.setObjectNumber(2.5f);
        shrapnel.setObjectPrefab("Shard");
        shrapnel.setDamagePercent(50);
    });
    publish(ExplosionEvent{.object = bomb});

    std::vector<float> speeds;
    for (const GameObjectPtr& shard : objectsOf("Shard")) {
        EXPECT_EQ(positionOf(shard), kCentre + Vec3(0, 0, 50));
        // Half of the hazard's 10. The prefab has no DamageComp of its own, so the throw must have
        // supplied it, as it did the side.
        EXPECT_EQ(shard->get<DamageComp>()->getDamage(), 5);
        EXPECT_TRUE(areAllies(*shard, *bomb));
        speeds.push_back(shard->get<PhysicsComp>()->getVelocity().x);
    }
    // Sorting keeps the check free of the order of the throw: three fragments alternate between
    // the two directions, so one side gets two.
    std::ranges::sort(speeds);
    EXPECT_EQ(speeds, (std::vector<float>{-200, 200, 200}));
}

TEST_F(EffectExplosion, AFragmentsFuseBeginsToBurnInTheFrameAfterItsThrow) {
    definePrefab("Bomblet", [](GameObject& bomblet) {
        bomblet.add<TransformComp>();
        bomblet.add<ExplosionComp>([](ExplosionComp& explosion) {
            explosion.setExplosionActiveType(Arming::AfterDelay);
            // With a fuse of a single frame, a bomblet that began to burn in the frame of its
            // throw would already explode in the first step and make two explosions there.
            explosion.setDelayTime(kFrame);
        });
    });
    const auto bomb = armed(addHazard(), Arming::AfterDelay);
    bomb->add<CreateObjectWhenExplosionComp>([](auto& shrapnel) {
        shrapnel.setObjectNumber(1);
        shrapnel.setObjectPrefab("Bomblet");
    });
    step();
    ASSERT_EQ(explosions.size(), 1u);
    step();
    ASSERT_EQ(explosions.size(), 2u);
    EXPECT_EQ(explosions[1].object->getPrefabName(), "Bomblet");
}

// Here height does not count: the flier 300 up is hit, being exactly 100 away on the ground, while
// the enemy at 101 is not.
TEST_F(EffectExplosion, ADeathBurstReachesFliersAndAppliesNoCrowdControl) {
    const auto flier = addEnemy({100, 0, 300});
    addEnemy({101, 0, 0});
    const auto unit = addUnit({.position = kCentre});
    unit->add<ExplosionWhenDeadComp>([](auto& burst) { burst.setRadius(100); });
    const auto& controls = record<CrowdControlEvent>();

    unit->get<HealComp>()->setCurrentHP(0);
    runFor(0.1f);
    EXPECT_EQ(victims(), Objects{flier});
    EXPECT_TRUE(controls.empty());
}

TEST_F(EffectExplosion, WhatHasNoPlaceReachesNobody) {
    addEnemy({0, 0, 0});
    const auto nowhere = armed(addHazard(), Arming::AfterDelay);
    nowhere->add<EffectComp>([](EffectComp& effect) {
        effect.setAreTargetType(EffectComp::AreaTargetType::WithinRadius);
        effect.setIsActive(true);
    });
    // Without a TransformComp there is no centre to measure from. The explosion is still
    // announced, but neither it nor the active area effect hits the enemy.
    nowhere->removeAllComponents<TransformComp>();
    step();
    EXPECT_TRUE(victims().empty());
    EXPECT_EQ(explosions.size(), 1u);
}

class EffectLightning : public EffectArena {
protected:
    EffectLightning() {
        for (const char* name : {"Effect_Thunder", "Effect_Thunder_Blue"}) {
            definePrefab(name, [](GameObject& bolt) {
                bolt.add<NodeComp>();
                bolt.add<LinkEffectComp>([](auto& beam) { beam.setSpriteWidth(100); });
            });
        }
    }

    // The number counts the unit first struck: 3 means that unit and two leaps. The component is
    // returned so that a test can add what the chain leaves on its victims.
    static EffectViralComp& makeChaining(const GameObjectPtr& unit, int victims) {
        return *unit->add<EffectViralComp>([&](auto& chain) {
            chain.setLeapNumber(victims);
            chain.setLeapRadius(100);
        });
    }

    const GameObjectPtr caster = addUnit({.position = kCentre});
};

// The chain goes first, onRim, nearer. At each leap it takes the first fitting enemy in the order
// they were added, not the closest, and a distance of exactly 100 is in reach. The enemy without
// TargetableComp is passed over, and the spared one is left because three victims are the limit.
TEST_F(EffectLightning, AWholeChainRunsInOneUpdateInListOrderAndMarksEachVictim) {
    const auto first = addEnemy({0, 0, 0});
    addEnemy({5, 0, 0})->removeAllComponents<TargetableComp>();
    const auto onRim = addEnemy({100, 0, 0});
    const auto nearer = addEnemy({20, 0, 0});
    const auto spared = addEnemy({30, 0, 0});
    const auto mark = std::make_shared<TakeRootComp>();
    mark->setDuration(5);
    makeChaining(caster, 3).viralComponents.push_back(mark);
    const auto& starts = record<ActivedViralEvent>();

    strike(caster, first);
    // A second strike before the update starts no second chain. It adds a hit on the first enemy,
    // but there is one start and there are two bolts, one for each leap.
    strike(caster, first);
    step();
    EXPECT_EQ(victims(), (Objects{first, first, onRim, nearer}));
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(objectsOf("Effect_Thunder").size(), 2u);
    for (const GameObjectPtr& unit : {first, onRim, nearer, spared}) {
        EXPECT_EQ(unit->getComponentCount<TakeRootComp>(), unit == spared ? 0 : 1);
        EXPECT_FALSE(unit->has<TakeEffectViralComp>());
    }
}

TEST_F(EffectLightning, AReflectionChainsButTheReflectionOfALeapStartsNothing) {
    const auto armWithThornsAndChain = [](const GameObjectPtr& unit) {
        makeChaining(unit, 2);
        unit->add<ReflectDamageComp>([](auto& thorns) {
            thorns.setChance(101);
            thorns.setPercentDamageReflected(50);
            thorns.setReflectLimit(100);
        });
    };
    armWithThornsAndChain(caster);
    const auto attacker = addEnemy({0, 0, 0});
    const auto neighbour = addEnemy({50, 0, 0});
    armWithThornsAndChain(neighbour);
    const auto& starts = record<ActivedViralEvent>();

    // The caster reflects this hit, and the reflection marks the attacker as the start of a chain
    // at once; the leap itself waits for the update. The caster is hit twice in all: by this event
    // and by the neighbour's reflection.
    publish(HitEvent{.damage = 10, .attacker = attacker, .target = caster});
    EXPECT_TRUE(attacker->has<TakeEffectViralComp>());
    step();
    // The leap to the neighbour comes back to the caster as a reflection, which starts no chain of the neighbour's.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].object, caster);
    EXPECT_EQ(std::ranges::count(victims(), neighbour), 1);
    EXPECT_EQ(std::ranges::count(victims(), caster), 2);
}

TEST_F(EffectLightning, AStrikeWaitsForAnEnemyInReachAndDrawsItsBoltToIt) {
    caster->get<SizeComp>()->setSize({50, 50, 20});
    caster->add<LightningStrikeComp>([](auto& lightning) { lightning.setRadius(300); });
    // About 320 away with its height, so out of the radius of 300. With nobody in reach the strike
    // waits.
    addEnemy({200, 0, 250});
    step();
    EXPECT_TRUE(victims().empty());

    addEnemy({100, 0, 0});
    const auto chosen = addEnemy({265, 0, 0});
    chosen->get<SizeComp>()->setSize({50, 50, 90});
    // Two enemies are now in reach, counted from 0 in the order they were added, so a roll of 1
    // takes the second.
    scriptRolls({1});
    runFor(0.1f);
    EXPECT_EQ(victims(), Objects{chosen});

    // The bolt is level, and two and a half pieces long.
    const GameObjectPtr bolt = objectsOf("Effect_Thunder_Blue").at(0);
    // The bolt starts 15 to the side of the caster and runs to 265, which is 250 long. With pieces
    // of 100 that is two whole ones and a third, starting at 200, scaled to a half.
    EXPECT_EQ(positionOf(bolt), kCentre + Vec3(15, 30, 0));
    EXPECT_NEAR(bolt->get<TransformComp>()->getRotation(), 0, 0.01f);
    ASSERT_EQ(bolt->getComponentCount<SubSpriteComp>(), 3);
    EXPECT_EQ(bolt->getComponentAt<SubSpriteComp>(2)->getPosition(), Vec2(200, 0));
    EXPECT_NEAR(bolt->getComponentAt<SubSpriteComp>(2)->getSprite()->scale().x, 0.5f, 0.001f);
}

TEST_F(EffectLightning, ABeamUpTheScreenTurnsAQuarterAndAWholeLengthEndsInAnEmptyPiece) {
    caster->add<LinkEffectComp>([&](auto& beam) {
        beam.setSpriteWidth(100);
        beam.setIsActive(true);
        // Depth and height both count as up on the screen, so the beam is 100 + 100 = 200 long.
        // That fills two pieces exactly and leaves a third with a scale of 0.
        beam.setTarget(makeObject(kCentre + Vec3(0, 100, 100)));
    });
    step();
    ASSERT_EQ(caster->getComponentCount<SubSpriteComp>(), 3);
    EXPECT_NEAR(caster->getComponentAt<SubSpriteComp>(2)->getSprite()->scale().x, 0, 0.001f);
    EXPECT_NEAR(caster->get<TransformComp>()->getRotation(), -90, 0.01f);
}

// The number of pieces comes from dividing the length by their width, so without a width there is
// nothing sensible to draw and no piece is made.
TEST_F(EffectLightning, ABeamOfPiecesWithoutWidthIsNotDrawn) {
    caster->add<LinkEffectComp>([&](auto& beam) {
        beam.setIsActive(true);
        beam.setTarget(addEnemy({100, 0, 0}));
    });
    step();
    EXPECT_FALSE(caster->has<SubSpriteComp>());
}

} // namespace
} // namespace ferrowick::test
