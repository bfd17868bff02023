/*
 * Checks how a unit's armor, attacks, targets, health, energy and rage respond when components are
 * attached, switched off or removed. The tests build units with Arena, change them through their
 * components, let time pass with step() where cool-downs matter, and read the outcome through
 * getters or recorded events. The cool-down tables apply their changes to the same units row after
 * row, so the order of the rows is part of what they check.
 */
#include "components/combat/stats.h"

#include "components/combat/attack.h"
#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/level.h"
#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "components/combat/stat_modifiers.h"
#include "components/effects/status.h"
#include "support/arena.h"

#include <array>
#include <functional>

namespace ferrowick::test {
namespace {

using CombatStats = Arena;

// Attaches a bonus, or a curse if the amount is negative, and begins it by hand after the amount
// is set. Callers read the changed stat straight afterwards, with no step in between. The pointer
// returned does not own the modifier; it serves to remove it later.
template <class Modifier>
Modifier* contribute(const GameObjectPtr& unit, float amount) {
    return unit->add<Modifier>([&](Modifier& modifier) {
        modifier.setIsAttachToSystem(false);
        modifier.setAmount(amount);
        modifier.begin(0);
    });
}

TEST_F(CombatStats, ModifiersAddUpUnclampedForAsLongAsTheyAreAttached) {
    const auto unit = addUnit({.armor = 10});
    contribute<ExtraArmorComp>(unit, 10);
    // The sum is 10 + 10 - 25 = -5 and is not held at 0. Without the curse it is 10 + 10 = 20
    // again, so nothing was lost below zero.
    auto* curse = contribute<ExtraArmorComp>(unit, -25);
    EXPECT_EQ(unit->get<ArmorComp>()->getCalculatedArmor(), -5);

    curse->removeFromObject();
    EXPECT_EQ(unit->get<ArmorComp>()->getCalculatedArmor(), 20);
}

TEST_F(CombatStats, AModifierLeavesTheHolderItJoinedEvenIfThatIsDisabled) {
    const auto unit = addUnit({.armor = 10});
    auto* holder = unit->get<ArmorComp>();
    auto* bonus = contribute<ExtraArmorComp>(unit, 5);
    // With the first holder disabled, a second one joins the unit. The bonus has to be taken from
    // the holder that received it, which goes from 15 back to 10, while the later one reads 0
    // because the bonus does not move over.
    holder->setIsEnable(false);
    const auto* later = unit->add<ArmorComp>();
    EXPECT_EQ(later->getCalculatedArmor(), 0);

    bonus->removeFromObject();
    EXPECT_EQ(holder->getCalculatedArmor(), 10);
}

TEST_F(CombatStats, ACoolDownFollowsTheSpeedDownButNeverUp) {
    const auto unit = addUnit({});
    auto* attacks = unit->get<AttackComp>();
    const IAttack* attack = addMelee(unit);
    attacks->attack(nullptr);
    step(0.5f);
    EXPECT_FLOAT_EQ(attack->getCurrentCoolDown(), 1.5f);

    // The extra 100 halves the full cool-down from 2 to 1. The 1.5 still to run is cut to that new
    // full length; it is not scaled, which would leave 0.75.
    auto* haste = contribute<ExtraAttackSpeedComp>(unit, 100);
    attacks->reloadAttackSpeed();
    EXPECT_FLOAT_EQ(attack->getCurrentCoolDown(), 1);

    // The full length returns to 2, but the time already running is not stretched with it.
    haste->removeFromObject();
    attacks->reloadAttackSpeed();
    EXPECT_FLOAT_EQ(attack->getCoolDown(), 2);
    EXPECT_FLOAT_EQ(attack->getCurrentCoolDown(), 1);
}

TEST_F(CombatStats, TheCurrentAttackFollowsTheIndexAndTheListAndAloneCoolsDown) {
    const auto unit = addUnit({});
    auto* attacks = unit->get<AttackComp>();
    MeleeAttackComp* first = addMelee(unit);
    MeleeAttackComp* second = addMelee(unit);
    EXPECT_EQ(currentAttackOf(*unit), first);

    attacks->setCurrentAttackIndex(1);
    attacks->attack(nullptr);
    // The first attack is given a count of its own to show that it stands still while the second,
    // now current, runs from 2 to 1.5.
    first->setCurrentCoolDown(1);
    step(0.5f);
    EXPECT_EQ(currentAttackOf(*unit), second);
    EXPECT_FLOAT_EQ(second->getCurrentCoolDown(), 1.5f);
    EXPECT_FLOAT_EQ(first->getCurrentCoolDown(), 1);

    // An index past the end gives no attack instead of the nearest one. The index belongs to the
    // list and not to an attack: at 0, removing the first brings up the second, and after the list
    // has been empty a new attack is current at once.
    attacks->setCurrentAttackIndex(2);
    EXPECT_EQ(attacks->getAttack(), nullptr);
    attacks->setCurrentAttackIndex(0);
    first->removeFromObject();
    EXPECT_EQ(attacks->getAttack(), second);
    second->removeFromObject();
    EXPECT_EQ(attacks->getAttack(), nullptr);
    const IAttack* third = addMelee(unit);
    EXPECT_EQ(attacks->getAttack(), third);
}

TEST_F(CombatStats, ACoolDownRunsOnlyForTheCurrentAttackOfAListThatIsOnAndInPlay) {
    const auto unit = addUnit({});
    const auto other = addUnit({});
    MeleeAttackComp* first = addMelee(unit);
    MeleeAttackComp* second = addMelee(unit);
    MeleeAttackComp* third = addMelee(other);
    // Held on to after they have gone, so that their cool-downs can still be read.
    const std::array<std::shared_ptr<IAttack>, 3> attacks{share(*first), share(*second), share(*third)};
    auto* list = unit->get<AttackComp>();
    // Each change is made on top of those before it.
    const struct {
        const char* change;
        std::function<void()> make;
        // Whether the first, second and third attack count down in the step after the change. The
        // third belongs to the other unit, so it runs on through all that happens to the first
        // unit.
        std::array<bool, 3> running;
    } cases[] = {
        {"none", [] {}, {true, false, true}},
        {"the list turned off", [&] { unit->disableComponent(ComponentType::Attack); }, {false, false, true}},
        {"the list turned on", [&] { unit->enableComponent(ComponentType::Attack); }, {true, false, true}},
        {"the second made current", [&] { list->setCurrentAttackIndex(1); }, {false, true, true}},
        {"the list turned off and on itself",
         [&] { list->setIsEnable(false), list->setIsEnable(true); },
         {false, true, true}},
        {"no attack at the index", [&] { list->setCurrentAttackIndex(2); }, {false, false, true}},
        {"the first made current", [&] { list->setCurrentAttackIndex(0); }, {true, false, true}},
        {"the first gone", [&] { first->removeFromObject(); }, {false, true, true}},
        {"the list gone", [&] { unit->removeFirst<AttackComp>(); }, {false, false, true}},
        {"the other unit's list turned off",
         [&] { other->disableComponent(ComponentType::Attack); },
         {false, false, false}},
    };
    for (const auto& c : cases) {
        // The counts are set to 1 after the change and before the step, so a row depends on the
        // state of the lists but not on time used up earlier. A running attack ends at 0.5 and a
        // resting one stays at 1; both are exact as floats, which allows the plain comparison.
        // Once the first attack is gone, index 0 means the second, which then runs.
        c.make();
        for (const auto& attack : attacks)
            attack->setCurrentCoolDown(1);
        step(0.5f);
        for (std::size_t i = 0; i < attacks.size(); ++i)
            EXPECT_EQ(attacks[i]->getCurrentCoolDown(), c.running[i] ? 0.5f : 1) << c.change << ", attack " << i;
    }
}

// A running cool-down is counted where the attack does not keep it, and handed back whenever it stops.
TEST_F(CombatStats, ACoolDownThatStopsKeepsItsCountAndGoesOnFromIt) {
    const auto unit = addUnit({});
    const auto other = addUnit({});
    MeleeAttackComp* first = addMelee(unit);
    MeleeAttackComp* second = addMelee(unit);
    MeleeAttackComp* third = addMelee(other);
    const std::array<IAttack*, 3> attacks{first, second, third};
    // The attacks start at 2, 3 and 4, so a count handed back to the wrong attack would show.
    for (float seconds = 2; IAttack * attack : attacks)
        attack->setCurrentCoolDown(seconds++);
    auto* list = unit->get<AttackComp>();
    // Each change is made on top of those before it, and followed by a step of half a second.
    const struct {
        const char* change;
        std::function<void()> make;
        // What is left of the three cool-downs after the step. The counts carry over from row to
        // row: at first 2 and 4 lose half a second and 3 rests; then the second is current, so 1.5
        // rests, 3 becomes 2.5 and 3.5 becomes 3. A new or moved row therefore changes the numbers
        // of those below it.
        std::array<float, 3> after;
    } cases[] = {
        {"none", [] {}, {1.5f, 3, 3.5f}},
        {"the second made current", [&] { list->setCurrentAttackIndex(1); }, {1.5f, 2.5f, 3}},
        {"the list turned off", [&] { list->setIsEnable(false); }, {1.5f, 2.5f, 2.5f}},
        {"the first made current in a list turned on",
         [&] { list->setIsEnable(true), list->setCurrentAttackIndex(0); },
         {1, 2.5f, 2}},
        // The other unit's list takes the place that the first list leaves.
        {"the list gone", [&] { unit->removeFirst<AttackComp>(); }, {1, 2.5f, 1.5f}},
        {"the other unit's list gone and back",
         [&] { other->removeFirst<AttackComp>(), other->add<AttackComp>(), third->subcribeAttack(other); },
         {1, 2.5f, 1}},
    };
    for (const auto& c : cases) {
        // Here the counts are not set again between rows, since what is checked is that a stopped
        // one goes on from where it was. In the last row the third attack has to subscribe to the
        // new list, and then it goes on from 1.5 to 1.
        c.make();
        step(0.5f);
        for (std::size_t i = 0; i < attacks.size(); ++i)
            EXPECT_EQ(attacks[i]->getCurrentCoolDown(), c.after[i]) << c.change << ", attack " << i;
    }
}

TEST_F(CombatStats, WithoutAttackSpeedAUnitHoldsItsFireAndRecoversAfterwards) {
    // Minus 100 takes away all of the speed and minus 150 goes below zero; both must mean that the
    // unit cannot attack.
    for (const float slow : {-100.f, -150.f}) {
        const auto unit = addUnit({});
        IAttack* attack = addMelee(unit);
        auto* curse = contribute<ExtraAttackSpeedComp>(unit, slow);
        attack->reloadAttackSpeed();
        attack->attack();
        EXPECT_FALSE(attack->isReady());

        // The attack is ready again without a reload or a step, so the call to attack() made under
        // the curse left no cool-down to wait for.
        curse->removeFromObject();
        EXPECT_TRUE(attack->isReady());
    }
}

TEST_F(CombatStats, AnAttackUsesTheWeightsOfItsNameUntilTheyAreRemoved) {
    const auto unit = addUnit({});
    const auto addWeights = [&](const char* name) {
        return unit->add<SeekingWeightComp>([&](auto& weights) { weights.setWeightsName(name); });
    };
    const auto addAttack = [&](const char* name) {
        return unit->add<MeleeAttackComp>([&](auto& attack) { attack.setSeekingWeightName(name); });
    };
    auto* near = addWeights("near");
    auto* weak = addWeights("weak");
    // An attack with an empty name gets the weights that were added first. A name that matches
    // none gives null and does not fall back to those.
    EXPECT_EQ(addAttack("")->getSeekingWeight(), near);
    EXPECT_EQ(addAttack("far")->getSeekingWeight(), nullptr);

    const auto* attack = addAttack("weak");
    EXPECT_EQ(attack->getSeekingWeight(), weak);
    // The attack must not go on handing out the removed weights, nor turn to the ones that remain.
    weak->removeFromObject();
    EXPECT_EQ(attack->getSeekingWeight(), nullptr);
}

TEST_F(CombatStats, ShakingOffAttackersClearsTheirTargets) {
    const auto victim = addUnit({.team = Team::Enemy});
    auto* targetable = victim->get<TargetableComp>();
    std::vector<AIComp*> attackers;
    for (const bool isMelee : {true, false, true}) {
        attackers.push_back(addUnit({})->add<AIComp>());
        attackers.back()->setTarget(victim, true, isMelee);
    }
    EXPECT_EQ(targetable->getNumMeleeAttacker(), 2);
    EXPECT_EQ(targetable->getAttackerAt(2), attackers[1]->getGameObject());
    for (const AIComp* ai : attackers)
        EXPECT_EQ(ai->peekTarget(), victim.get());

    // A unit that leaves play drops out of its victim's list by itself. Its AI pointer is taken
    // out of the vector too, so that the loop below does not touch it.
    attackers.back()->getGameObject()->selfRemove();
    attackers.pop_back();
    EXPECT_EQ(targetable->getNumAttacker(), 2);

    // The link is held on both sides: the victim lists its attackers and they hold the victim.
    // Both sides must be cleared, and a target time of -1 then stands for no target.
    targetable->unTargetAllAttacker();
    EXPECT_EQ(targetable->getNumAttacker(), 0);
    for (const AIComp* ai : attackers) {
        EXPECT_EQ(ai->getTarget(), nullptr);
        EXPECT_EQ(ai->peekTarget(), nullptr);
        EXPECT_EQ(ai->getTargetTime(), -1);
    }
    // A new target replaces the one held.
    const auto other = addUnit({.team = Team::Enemy});
    attackers.front()->setTarget(victim, false, false);
    attackers.front()->setTarget(other, false, false);
    EXPECT_EQ(attackers.front()->peekTarget(), other.get());
}

TEST_F(CombatStats, HealthAndEnergyClampAndReportTheChangeBeforeTheFloor) {
    const auto unit = addUnit({.hp = 100});
    auto* health = unit->get<HealComp>();
    auto* energy = unit->add<EnergyComp>([](auto& pool) { pool.setMaxEnergy(100); });
    const auto& healthChanges = record<HealChangeEvent>();
    const auto& energyChanges = record<EnergyChangeEvent>();

    struct Case {
        float from, to, stored, reported;
    };
    // The ceiling is applied before the change is worked out and the floor after it: 60 to 150 is
    // stored as 100 and reported as 100 - 60 = 40, while 20 to -5 is stored as 0 but reported as
    // -25. Setting 30 again still sends an event, with a change of 0.
    for (const Case& c : {Case{60, 150, 100, 40}, Case{20, -5, 0, -25}, Case{30, 30, 30, 0}}) {
        // Setting the starting value may send an event as well, which is why the checks look at
        // the last one.
        for (const float value : {c.from, c.to}) {
            health->setCurrentHP(value);
            energy->setCurrentEnergy(value);
        }
        EXPECT_EQ(health->getCurrentHP(), c.stored);
        EXPECT_EQ(healthChanges.back().value, c.reported);
        EXPECT_EQ(energy->getCurrentEnergy(), c.stored);
        EXPECT_EQ(energyChanges.back().value, c.reported);
    }

    // The resistance stops losses but not gains. Health is 30 from the last case; setting it to 10
    // changes nothing and sends no event, and adding 5 then gives 35.
    unit->add<ResistanceCrowdControlComp>([](auto& list) { list.setListResistance({Resistance::HealthLoss}); });
    const std::size_t reports = healthChanges.size();
    health->setCurrentHP(10);
    EXPECT_EQ(healthChanges.size(), reports);
    health->changeCurrentHP(5);
    EXPECT_EQ(health->getCurrentHP(), 35);
}

TEST_F(CombatStats, LevelsGrowTheBaseValuesAndKeepPresentBonuses) {
    const auto unit = addUnit({.hp = 100, .damage = 10});
    unit->add<EnergyComp>([](auto& pool) { pool.setBaseEnergy(50); });
    unit->add<ExtraHealComp>([](auto& bonus) {
        bonus.setIsAttachToSystem(false);
        bonus.setAppliedAmount(7);
    });
    // Growth counts the levels above the first, so level 5 adds four times each upgrade: health
    // 100 + 4 * 20 = 180, damage 10 + 4 * 2 = 18, armor 0 + 4 * 1 = 4 and energy 50 + 4 * 10 = 90.
    // Current health also keeps the bonus of 7 and comes to 187.
    const auto* level = unit->add<LevelComp>([](auto& growth) {
        growth.setLevel(5);
        growth.setHealUpgrade(20);
        growth.setDamageUpgrade(2);
        growth.setArmorUpgrade(1);
        growth.setEnergyUpgrade(10);
    });
    level->applyToHealth();
    level->applyToDamage();
    level->applyToArmor();
    level->applyToEnergy();

    EXPECT_EQ(unit->get<HealComp>()->getBaseHP(), 180);
    EXPECT_EQ(hpOf(unit), 187);
    EXPECT_EQ(unit->get<DamageComp>()->getDamage(), 18);
    EXPECT_EQ(unit->get<ArmorComp>()->getArmor(), 4);
    EXPECT_EQ(unit->get<EnergyComp>()->getCurrentEnergy(), 90);
}

TEST_F(CombatStats, RageStopsAtAFractionalMaximumAndItsBarStandsAboveTheActiveSkills) {
    const auto unit = addUnit({});
    auto* skills = unit->add<SkillManagerComp>();
    for (const auto type :
         {SkillComp::SkillType::Passive, SkillComp::SkillType::Active, SkillComp::SkillType::Active}) {
        const auto skill = std::make_shared<SkillComp>();
        skill->setSkillType(type);
        skills->addSkill(skill);
    }
    auto* rage = unit->add<RageComp>([](auto& made) {
        made.setMaxRage(2.5f);
        made.setCoolDownBarOffset({0, 40});
    });
    // The bar's own offset is 40; with two active skills in the manager it is raised to 60.
    EXPECT_EQ(rage->getCoolDownBarOffset(), Vec2(0, 60));

    // Two gains are enough to reach the maximum, and the rage stops at exactly 2.5 without being
    // rounded to a whole number.
    rage->gainRage();
    rage->gainRage();
    EXPECT_EQ(rage->getCurrentRage(), 2.5f);
}

} // namespace
} // namespace ferrowick::test
