/*
 * Puts a unit through its special moves, namely dash, gore, jump, burrow, spin and a hold that
 * lifts its victim, and checks which contacts its dash box hears. A test attaches the move as a
 * component, steps the arena, and then reads the recorded victims, positions, hp, resistances and
 * remaining components. The contact tests change teams and triggers from inside a CollideEvent
 * listener, so the order in which contacts are delivered is part of what they check. The knock-out
 * tests build on the same fixture and add a victim and a state machine.
 */
#include "ai/fsm_comp.h"
#include "components/combat/on_hit.h"
#include "components/combat/stat_modifiers.h"
#include "components/effects/crowd_control.h"
#include "components/effects/markers.h"
#include "components/effects/movement.h"
#include "components/effects/special_moves.h"
#include "components/effects/status.h"
#include "core/physics/physics_comp.h"
#include "core/trigger/trigger_comp.h"
#include "render/animation/animator_comp.h"
#include "support/effect_arena.h"

#include <fmt/format.h>

#include <functional>

namespace ferrowick::test {
namespace {

using Objects = std::vector<GameObjectPtr>;

class EffectMove : public EffectArena {
protected:
    // Members are initialised before this body runs, so the unit already exists when it gets its
    // dash box.
    EffectMove() { addBox(*unit, CollisionBit::Dash); }

    // The scale multiplies a downward pull of 1000, so 0 makes the object weightless. The
    // reference points into a component of the object and is good only while that component
    // exists.
    static PhysicsComp& addWeight(const GameObjectPtr& object, float gravityScale = 1) {
        return *object->add<PhysicsComp>([&](PhysicsComp& body) {
            body.setGravity({0, 0, -1000});
            body.setGravityScale(gravityScale);
        });
    }

    // The target is set before the dash is added. One test strikes the unit right after this call,
    // with no step between, and gets 0, so the component takes hold as soon as it is added.
    HeadbuttComp* dashAt(const GameObjectPtr& target, float range, float speed = 600) {
        unit->get<TargetComp>()->setTarget(target);
        return unit->add<HeadbuttComp>([&](HeadbuttComp& dash) {
            dash.setRange(range);
            dash.setSpeed(speed);
            dash.setDamagePercent(150);
            dash.setExcludeTags(TagMasks::anyOf({Tag::Boss}));
            dash.setSelfSkillUrl(skillThatAdds<InvisibleComp>("InvisibleComp"));
            dash.setTargetSkillUrl(skillThatAdds<QuestComp>("QuestComp"));
        });
    }

    // Writes a skill file whose one entry adds a component with no settings. Doubled braces are
    // literal ones for fmt, so just the name and the index are filled in. The name also serves as
    // the file name, and it must match Marker, because nothing here compares the two.
    template <class Marker>
    std::string skillThatAdds(const char* name) const {
        return writeFile(name, fmt::format(R"({{"value": [{{"name": "{}", "index": {}, "value": []}}]}})", name,
                                           static_cast<int>(Marker::kType)));
    }

    const GameObjectPtr unit = addUnit({.position = kCentre});
};

// The boss at 150 is passed over for its tag, and the enemy at 400 lies beyond the range of 295.
TEST_F(EffectMove, ADashHitsEachEnemyOnItsWayOnceAndIsImmuneUntilItEnds) {
    const auto first = addEnemy({100, 0, 0});
    addEnemy({150, 0, 0})->addTag(Tag::Boss);
    const auto second = addEnemy({250, 0, 0});
    addEnemy({400, 0, 0});
    dashAt(first, 295);
    EXPECT_EQ(strike(first, unit), 0);
    // The immunity during a dash does not extend to Break.
    EXPECT_FALSE(resists(*unit, Resistance::Break));

    ASSERT_TRUE(runUntil([&] { return !unit->has<HeadbuttComp>(); }, 1));
    // The unit moves in whole steps, so it comes to rest at 300, just past its range of 295.
    EXPECT_TRUE(isNear(positionOf(unit), kCentre + Vec3(300, 0, 0), 0.1f));
    // The unit stands first in the list because of the strike made before the dash moved: a blow
    // that does 0 is still recorded.
    EXPECT_EQ(victims(), (Objects{unit, first, second}));
    // The unit's plain blow does 10, so 150 percent of it is 15, which leaves 85 of 100.
    EXPECT_EQ(hpOf(second), 85);
    EXPECT_TRUE(first->has<QuestComp>() && second->has<QuestComp>() && unit->has<InvisibleComp>());
    EXPECT_EQ(strike(first, unit), 10);
}

TEST_F(EffectMove, TheTagListsOfADashNeedEveryTagOfAnEntry) {
    HeadbuttComp dash;
    // Each number is a set of bits that must all be present, and matching one number is enough. 3
    // is 0b11, so the tags 0b1 fail and 0b11 pass; 8 is 0b1000 and passes alone. The excluded 64
    // is 0b1000000, so 0b1001000 is turned down although it contains the 8. An object without tags
    // matches no entry.
    dash.setData(3, {"TargetTags", std::vector{8, 3}});
    dash.setData(4, {"ExcludeTags", std::vector{64}});
    const struct {
        unsigned long long tags;
        bool isHit;
    } cases[] = {{0b1000, true}, {0b1, false}, {0b11, true}, {0b1001000, false}, {0, false}};
    for (const auto& [tags, isHit] : cases) {
        SCOPED_TRACE(tags);
        EXPECT_EQ(dash.getTargetMasks().admits(TagSet(tags)) && !dash.getExcludeMasks().matches(TagSet(tags)), isHit);
    }
}

TEST_F(EffectMove, ADashStopsAtTheEdgeAndOneThatCannotMoveEndsAtOnce) {
    // The first target stands on the unit itself and so gives no direction; the second gives one,
    // but the speed is 0. In both cases the dash must be over after one step and must leave no
    // resistance behind.
    for (const auto& [offset, speed] : {std::pair{Vec3(0), 600.f}, std::pair{Vec3(100, 0, 0), 0.f}}) {
        dashAt(makeObject(kCentre + offset), 300, speed);
        step();
        EXPECT_FALSE(unit->has<HeadbuttComp>() || resists(*unit, Resistance::HealthLoss));
    }

    // Aims at x 0 with range to spare, but the unit stops at x 500, so it is the edge and not the
    // range that ends this dash.
    dashAt(makeObject({0, 200, 0}), 1000);
    runFor(1);
    EXPECT_FALSE(unit->has<HeadbuttComp>());
    EXPECT_TRUE(isNear(positionOf(unit), {500, 200, 0}));
}

TEST_F(EffectMove, AGoreTossesEachGroundEnemyOnceAndOnlyAtFullSpeedInAnyDirection) {
    unit->removeFirst<AnimatorComp>(); // It then stays where it is.
    unit->add<GoreComp>([](GoreComp& gore) { gore.setSpeed(170); });
    auto& movement = *unit->get<MovementComp>();
    EXPECT_EQ(movement.getSpeed(), 170);
    // This enemy overlaps the unit throughout but lacks the Ground tag, so it must never appear
    // among the victims.
    addEnemy({0, 0, 0})->removeTag(Tag::Ground);
    Objects gored{addEnemy({0, 0, 0})};
    step();
    EXPECT_TRUE(victims().empty());

    // The knock-back must already be on the target when the hit is announced, so that listeners
    // can see it.
    listen<HitEvent>([](const HitEvent& hit) { EXPECT_TRUE(hit.target->has<TakeKnockBackComp>()); });
    // Normalising rounds differently for each slope, so the length of the velocity can come out
    // slightly under 170; an exact comparison with full speed would then fail in some directions.
    // Each round adds one enemy and compares the whole list, which also shows that those tossed
    // earlier are not tossed again.
    for (float slope = 0; slope < 40; ++slope) {
        movement.setDirection(engine::unit(Vec3(-37, slope, 0)));
        gored.push_back(addEnemy({0, 0, 0}));
        addWeight(gored.back());
        step();
        ASSERT_EQ(victims(), gored);
    }
}

TEST_F(EffectMove, ADashBoxHearsAnObjectOfNoSideOnlyForABombOrATriggerOfItsOwn) {
    const auto& contacts = record<CollideEvent>();
    const auto enemy = addEnemy({0, 0, 0});
    const auto bystander = makeObject(kCentre);
    addBox(*bystander, CollisionBit::Body);
    const auto shooter = addHazard();
    addBox(*shooter, CollisionBit::Shot);
    using Pairs = std::vector<std::pair<GameObject*, GameObject*>>;
    // The recording keeps growing over the test, so this remembers its length before the step and
    // returns just the pairs that the step added, in the order they were heard.
    const auto heard = [&] {
        const std::size_t earlier = contacts.size();
        step();
        Pairs pairs;
        for (std::size_t index = earlier; index < contacts.size(); ++index)
            pairs.emplace_back(contacts[index].first, contacts[index].second);
        return pairs;
    };
    // The shot hears the bystander, which has no side, without needing a trigger; the dash box
    // hears the enemy alone.
    EXPECT_EQ(heard(),
              (Pairs{{shooter.get(), enemy.get()}, {shooter.get(), bystander.get()}, {unit.get(), enemy.get()}}));

    const std::function<void()> hearers[] = {[&] { unit->add<TriggerComp>(); }, [&] { unit->add<ExplosionComp>(); }};
    for (const auto& hear : hearers) {
        hear();
        EXPECT_EQ(heard(), (Pairs{{shooter.get(), enemy.get()},
                                  {shooter.get(), bystander.get()},
                                  {unit.get(), enemy.get()},
                                  {unit.get(), bystander.get()}}));
        // Just one of the two was added in this round, so one of these calls finds nothing to
        // remove.
        unit->removeFirst<TriggerComp>();
        unit->removeFirst<ExplosionComp>();
    }

    // One that it gains while an earlier contact is heard lets it hear the later ones.
    listen<CollideEvent>([&](const CollideEvent& contact) {
        // The enemy's contact comes first, so the trigger is there by the time the bystander's
        // contact comes up in the same step. The check keeps a second trigger from being added.
        if (contact.first == unit.get() && !unit->has<TriggerComp>())
            unit->add<TriggerComp>();
    });
    EXPECT_EQ(heard(), (Pairs{{shooter.get(), enemy.get()},
                              {shooter.get(), bystander.get()},
                              {unit.get(), enemy.get()},
                              {unit.get(), bystander.get()}}));
}

TEST_F(EffectMove, AContactIsHeardUnlessBothSidesAreTheSameWhenItComesUp) {
    const auto& contacts = record<CollideEvent>();
    unit->add<TriggerComp>(); // So that its dash box hears objects of no side.
    const auto ally = addUnit({.position = kCentre});
    addBox(*ally, CollisionBit::Body);
    const auto enemy = addEnemy({0, 0, 0});
    const auto bystander = makeObject(kCentre);
    addBox(*bystander, CollisionBit::Body);
    // Covers the contacts of the whole test and not just those of the last step, so the final
    // expectation begins with the two from the first step.
    const auto seconds = [&contacts] {
        Objects touched;
        for (const CollideEvent& contact : contacts)
            touched.push_back(contact.second->shared_from_this());
        return touched;
    };
    step();
    EXPECT_EQ(seconds(), (Objects{enemy, bystander}));

    // The bystander joins the unit's side while the contacts before its own are heard.
    listen<CollideEvent>([&](const CollideEvent& contact) {
        if (contact.second == enemy.get())
            bystander->add<TeamComp>([](TeamComp& side) { side.setTeamId(Team::Player); });
    });
    step();
    // The second step adds the enemy alone: by its turn the bystander is on the unit's side. Sides
    // are therefore compared when a contact is delivered, and not just when the search finds the
    // pair.
    EXPECT_EQ(seconds(), (Objects{enemy, bystander, enemy}));
}

TEST_F(EffectMove, AnAllyThatLeavesItsSideWhileEarlierContactsAreHeardIsHeardToo) {
    const auto& contacts = record<CollideEvent>();
    unit->add<TriggerComp>(); // So that its dash box hears objects of no side.
    // Declared outside the loop because the listeners capture it by reference and would otherwise
    // refer to a variable that ends with its round.
    GameObjectPtr leaving;
    const std::function<void(GameObject&)> waysToLeave[] = {
        [](GameObject& ally) { ally.removeFirst<TeamComp>(); },
        [](GameObject& ally) { ally.disableComponent(ComponentType::Team); },
        [](GameObject& ally) { ally.get<TeamComp>()->setTeamId(Team::Enemy); }};
    for (const auto& leave : waysToLeave) {
        const auto enemy = addEnemy({0, 0, 0});
        leaving = addUnit({.position = kCentre});
        addBox(*leaving, CollisionBit::Body);
        // The enemy is captured by value, so each listener answers to the enemy of its own round
        // and to no later one.
        listen<CollideEvent>([&, enemy](const CollideEvent& contact) {
            if (contact.second == enemy.get() && leaving->has<TeamComp>())
                leave(*leaving);
        });
        const std::size_t earlier = contacts.size();
        step();
        // Exactly two contacts must come: the enemy's, and that of the unit which was still an
        // ally when the step began.
        ASSERT_EQ(contacts.size(), earlier + 2);
        EXPECT_EQ(contacts[earlier].second, enemy.get());
        EXPECT_EQ(contacts[earlier + 1].second, leaving.get());
        // Both leave, and a step passes, so that the next round does not count their contacts
        // among its own.
        enemy->selfRemove();
        leaving->selfRemove();
        step();
    }
}

// The jump is aimed to reach its greatest height halfway along, which is where x passes 1000 on
// the way to 1200. The unit's idle position moves to the landing point with its height of 80
// dropped to 0, so the unit does not walk back afterwards.
TEST_F(EffectMove, AJumpIsAimedThroughItsApexAndMovesTheUnitsHome) {
    addWeight(unit);
    const auto* ai = unit->add<AIComp>();
    const auto jump = [](const GameObjectPtr& object) {
        object->add<JumpComp>([](JumpComp& leap) { leap.setPosition({1200, 200, 80}); });
    };
    jump(unit);
    EXPECT_EQ(ai->getIdlePosition(), Vec3(1200, 200, 0));
    ASSERT_TRUE(runUntil([&] { return positionOf(unit).x >= 1000; }, 2));
    EXPECT_NEAR(positionOf(unit).z, JumpComp::kDefaultHeight, 5);

    // This object gets a body but no position from the test; the jump must then leave the velocity
    // at zero.
    const auto unplaced = GameManager::instance().createGameObject();
    const PhysicsComp& body = addWeight(unplaced);
    jump(unplaced);
    EXPECT_EQ(body.getVelocity(), Vec3(0));
}

TEST_F(EffectMove, ABurrowedUnitResistsEverythingUntilItSurfaces) {
    unit->add<BurrowComp>();
    const auto enemy = addEnemy({0, 0, 0});
    EXPECT_EQ(strike(enemy, unit), 0);
    EXPECT_TRUE(resists(*unit, Resistance::Stun) && resists(*unit, Resistance::Charm));
    // The protection ends with the component itself, as no step passes before the next strike.
    unit->removeFirst<BurrowComp>();
    EXPECT_EQ(strike(enemy, unit), 10);
}

TEST_F(EffectMove, ASpinEndsOnlyAfterItsDelayAndOnceTheUnitIsDown) {
    unit->add<SpinComp>([](SpinComp& spin) { spin.setDelayCheckSpin(0.3f); });
    // This uses up the delay of 0.3 but does not yet end the spin, even though the unit is on the
    // ground. The unit is then raised by 1, which must hold the end off until it is down again.
    step(0.5f);
    unit->get<TransformComp>()->setPosition(kCentre + Vec3(0, 0, 1));
    step();
    EXPECT_TRUE(unit->has<SpinComp>());
    unit->get<TransformComp>()->setPosition(kCentre);
    step();
    EXPECT_FALSE(unit->has<SpinComp>());
}

// Adds a victim to the left of the unit and a state machine whose break flag shows whether the
// unit is held in its move. The base fixture is built first, so the unit exists when these members
// use it.
class EffectKnockOut : public EffectMove {
protected:
    // The victim must be the unit's target before the hold is added, because KnockOutComp is not
    // told here whom to seize.
    void seize() {
        unit->get<TargetComp>()->setTarget(victim);
        unit->add<KnockOutComp>([](KnockOutComp& knockOut) {
            knockOut.setJumpTime(0.25f);
            knockOut.setJumpHeight(100);
        });
    }

    // Gathers what the hold must undo on the unit however it ends: the break, its own component,
    // the extra attack speed and the immunity.
    void expectUnitFree() const {
        EXPECT_FALSE(machine->getIsBreak());
        EXPECT_FALSE(unit->has<KnockOutComp>() || unit->has<ExtraAttackSpeedComp>());
        EXPECT_FALSE(resists(*unit, Resistance::HealthLoss));
    }

    const GameObjectPtr victim = addEnemy({-60, 0, 0});
    const FSMComp* machine = unit->add<FSMComp>();
};

TEST_F(EffectKnockOut, BothRiseAndStayUpUntilTheTargetIsGone) {
    const PhysicsComp& body = addWeight(unit, 0.5f);
    addWeight(victim);
    seize();
    // Stands in for the animation, whose trigger starts the rise. The 2 that follow are far more
    // than the jump time of 0.25, so the check is that both stay up and not merely that they get
    // there.
    publish(AnimateTriggerEvent{.name = "jumpKO", .object = unit});
    runFor(2);
    EXPECT_NEAR(positionOf(unit).z, 100, 0.1f);
    EXPECT_NEAR(positionOf(victim).z, 100, 0.1f);
    // The victim stands on the left, so the unit has to be flipped to face it.
    EXPECT_TRUE(machine->getIsBreak() && unit->get<TransformComp>()->getIsFliped());
    EXPECT_FALSE(victim->has<TargetableComp>() || victim->get<StatusComp>()->isAllowAttack());
    // The hold protects one side only: the victim's blow does 0, while the unit still does its
    // full 10.
    EXPECT_EQ(strike(victim, unit), 0);
    EXPECT_EQ(strike(unit, victim), 10);

    victim->selfRemove();
    runFor(1);
    expectUnitFree();
    // The unit's own scale of 0.5 must come back, and not a default of 1, or it would fall faster
    // after the hold than before it.
    EXPECT_EQ(body.getGravityScale(), 0.5f);
    EXPECT_EQ(positionOf(unit).z, 0);
}

TEST_F(EffectKnockOut, TheAnimatorHearsOfTheBeginningAndTheEnd) {
    // The parameter enemyDead starts as true, which keeps the animator in "free". It reaches
    // "holding" when the hold sets the parameter to false, and returns when the loss of the victim
    // sets it to true.
    const std::string file = writeFile("brawler.animator", R"({
        "animateParams": [{"name": "enemyDead", "type": 2, "value": true}],
        "animations": [
            {"id": 0, "name": "free", "animate": "pose", "default": true, "isLoop": true, "transitions": [
                {"endAnimateId": 1, "conditions": [{"name": "enemyDead", "type": 2, "value": false}]}]},
            {"id": 1, "name": "holding", "animate": "pose", "isLoop": true, "transitions": [
                {"endAnimateId": 0, "conditions": [{"name": "enemyDead", "type": 2, "value": true}]}]}]
    })");
    unit->removeFirst<AnimatorComp>();
    const auto* animator = unit->add<AnimatorComp>([&](AnimatorComp& made) { made.setFileUrl(file); });
    runFor(0.1f);
    ASSERT_EQ(animator->getCurrentAnimate()->getName(), "free");

    seize();
    runFor(0.1f);
    EXPECT_EQ(animator->getCurrentAnimate()->getName(), "holding");
    victim->selfRemove();
    runFor(0.1f);
    EXPECT_EQ(animator->getCurrentAnimate()->getName(), "free");
}

TEST_F(EffectKnockOut, ALivingTargetIsSetFreeWhenTheHoldEndsEarly) {
    seize();
    runFor(0.1f);
    // Ends the hold while the victim lives, so both must be released: the victim can be targeted
    // and can attack again, keeps no resistance to KnockBack, and is back on the ground.
    unit->removeFirst<KnockOutComp>();
    runFor(0.5f);
    expectUnitFree();
    EXPECT_TRUE(victim->has<TargetableComp>() && victim->get<StatusComp>()->isAllowAttack());
    EXPECT_FALSE(resists(*victim, Resistance::KnockBack));
    EXPECT_EQ(positionOf(victim).z, 0);
}

TEST_F(EffectKnockOut, ATargetThatResistsIsNotTouchedAndAFlierKeepsFlying) {
    const PhysicsComp& body = addWeight(unit, 0);
    // A victim that resists KnockBack cannot be lifted, so the hold ends within one step and the
    // unit also loses its target. The gravity scale of 0 must survive, or a flying unit would
    // drop.
    grantResistance(*victim, {Resistance::KnockBack});
    seize();
    step();
    expectUnitFree();
    EXPECT_EQ(body.getGravityScale(), 0);
    EXPECT_EQ(liveTargetOf(*unit), nullptr);
    EXPECT_TRUE(victim->has<TargetableComp>());
}

} // namespace
} // namespace ferrowick::test
