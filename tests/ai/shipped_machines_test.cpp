/*
 * Runs machine files from "machines/" on units in a simulated arena and checks whom they strike. A
 * Fighter row picks the file, team, weapon and height, and the fixture turns it into a unit. Each
 * test then puts foes in place and lets the game run until enough blows have been struck or time
 * is up. No test steers a unit directly, so approach, choice of target and return all come from
 * the machine.
 */
#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "support/ai_arena.h"

#include <algorithm>

namespace ferrowick {
namespace {

struct Fighter {
    const char* machine;
    Team team;
    bool isRanged;
    float height = 0;
};

struct AiShippedMachines : test::AiArena {
    static constexpr Vec3 kHome{500, 200, 0};

    // The team decides the place: a player's unit starts and idles at kHome, while an enemy starts
    // at x 1400 and has its idle position at x 0 on the same line. The machine is given last, when
    // weapon and idle position are already there.
    GameObjectPtr addFighter(const Fighter& fighter) {
        const bool isHero = fighter.team == Team::Player;
        const GameObjectPtr unit = addUnit({.team = fighter.team,
                                            .position = isHero ? kHome : Vec3(1400, 320, fighter.height),
                                            .speed = 150,
                                            .tags = tagSetOf({fighter.height > 0 ? Tag::Flying : Tag::Ground})});
        unit->add<AIComp>()->setIdlePosition(isHero ? kHome : Vec3(0, 320, fighter.height));
        if (fighter.isRanged)
            addBow(unit, fighter.machine == std::string_view("archer") ? 600 : 300);
        else
            addMelee(unit)->setRange(40);
        giveMachine(unit, fmt::format("machines/{}.json", fighter.machine));
        return unit;
    }

    // The huge hp keeps a dummy standing through every blow, so a test alone decides when it goes.
    GameObjectPtr addDummy(Team team, Vec3 position) {
        const GameObjectPtr dummy = addUnit({.team = team, .position = position, .hp = 1e6f});
        dummy->get<SizeComp>()->setSize({60, 30, 80});
        return dummy;
    }

    // The target is compared only after the blows are counted, so a unit that struck often enough
    // but now aims at another foe fails. The count is signed to match what std::ranges::count
    // returns.
    bool attacks(const GameObjectPtr& unit, const GameObjectPtr& target, std::ptrdiff_t times) {
        const auto& blows = record<AnimateTriggerEvent>();
        const auto isDone = [&] { return std::ranges::count(blows, unit, &AnimateTriggerEvent::object) >= times; };
        return runUntil(isDone, 20) && unit->get<TargetComp>()->getTarget() == target;
    }
};

TEST_F(AiShippedMachines, EveryFighterFindsItsFoeKeepsAttackingAndGoesOnToTheNext) {
    const Fighter fighters[] = {{"archer", Team::Player, true},
                                {"melee_hero", Team::Player, false},
                                {"ranged_hero", Team::Player, true},
                                {"caster_hero", Team::Player, true},
                                {"builder_hero", Team::Player, true},
                                {"monster", Team::Enemy, false},
                                {"monster", Team::Enemy, false, 200},
                                {"ranged_monster", Team::Enemy, true},
                                {"ranged_monster", Team::Enemy, true, 200},
                                {"burrower", Team::Enemy, false}};
    for (const Fighter& fighter : fighters) {
        SCOPED_TRACE(fighter.machine);
        const GameObjectPtr unit = addFighter(fighter);
        const Team otherTeam = fighter.team == Team::Player ? Team::Enemy : Team::Player;
        // Seen from kHome, the first place is about 502 away and the second about 172.
        for (const Vec3 place : {Vec3(1000, 150, 0), Vec3(600, 340, 0)}) {
            runFor(0.5f);
            const GameObjectPtr foe = addDummy(otherTeam, place);
            EXPECT_TRUE(attacks(unit, foe, 3));
            // The old foe must go before the next is placed, or the unit could rightly keep its
            // old target.
            foe->selfRemove();
        }
        if (fighter.team == Team::Player) {
            runFor(5);
            EXPECT_TRUE(test::isNear(test::positionOf(unit), kHome, 16));
        }
        // Every hero starts at the same spot, so each fighter leaves before the next one comes.
        unit->selfRemove();
    }
}

// Both player units are valid foes. The hero is about 908 from the monster's start and the dummy
// about 1102, so the monster must not pass the hero by for the dummy behind him.
TEST_F(AiShippedMachines, AMonsterStopsForTheHeroInItsWay) {
    addDummy(Team::Player, {300, 250, 0});
    const GameObjectPtr monster = addFighter({"monster", Team::Enemy, false});
    const GameObjectPtr hero = addFighter({"melee_hero", Team::Player, false});
    EXPECT_TRUE(attacks(monster, hero, 2));
}

TEST_F(AiShippedMachines, HeroesUseAReadySkillAndFightOn) {
    const GameObjectPtr foe = addDummy(Team::Enemy, {700, 200, 0});
    for (const char* machine : {"ranged_hero", "caster_hero", "builder_hero"}) {
        SCOPED_TRACE(machine);
        const GameObjectPtr hero = addFighter({machine, Team::Player, true});
        const auto skill = std::make_shared<SkillComp>();
        skill->setSkillType(SkillComp::SkillType::Active);
        skill->setCurrentChargeNumber(1);
        hero->add<SkillManagerComp>()->addSkill(skill);
        aiOf(hero).setAutoActiveSkill(true);

        EXPECT_TRUE(runUntil([&] { return skill->getIsActive(); }, 5));
        // With no charge left, the two blows that follow must come without a fresh use of the
        // skill.
        skill->setCurrentChargeNumber(0);
        EXPECT_TRUE(attacks(hero, foe, 2));
        hero->selfRemove();
    }
}

} // namespace
} // namespace ferrowick
