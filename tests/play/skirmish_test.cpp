/*
 * Lets shipped units fight by their own state machines on an empty field and checks the outcome,
 * the monsters' way across and the repeatability of a fight. Units are placed by field(), and
 * tuned() then replaces the numbers that decide who wins. Events recorded during the fight tell
 * who hit whom and who died. The fights run in simulated time with a limit, so a stalemate ends as
 * a failure and not as a hang.
 */
#include "core/physics/collision_box_comp.h"
#include "core/prefab/spawn.h"
#include "engine/base/random.h"
#include "render/size_comp.h"
#include "support/arena.h"
#include "support/captured_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace ferrowick::test {
namespace {

constexpr float kLongestFight = 90;
constexpr float kFlightHeight = 200;

/// Shipped units and their state machines meet on a bare field.
class CombatSkirmish : public Arena {
protected:
    CombatSkirmish() { loadShippedContent(); }

    /// The unit's home is where it starts, or a monster's the far end of its lane.
    static GameObjectPtr field(const char* prefab, Vec3 position) {
        return spawn(prefab, [&](const GameObjectPtr& unit) {
            // The height is changed before both uses below, so a bat asked for at height 0 starts
            // at 200 and also has its home at 200.
            if (unit->containTag(Tag::Flying))
                position.z = kFlightHeight;
            unit->get<TransformComp>()->setPosition(position);
            const float homeX = unit->containTag(Tag::Monster) ? 1200 : position.x;
            unit->get<AIComp>()->setIdlePosition({homeX, position.y, position.z});
        });
    }

    /// Sets the numbers that decide the outcome, so that it does not hang on the game's balance.
    static GameObjectPtr tuned(const GameObjectPtr& unit, float hp, float damage) {
        unit->get<DamageComp>()->setDamage(damage);
        // Units without hit points skip this part, which is why the archers can be passed a 0. For
        // the others an armour of 100 halves the blow: the knight's 10 arrives as the 5 that the
        // first test expects.
        if (auto* health = unit->get<HealComp>()) {
            health->resetToBaseHP(hp);
            unit->get<ArmorComp>()->setArmor(100);
        }
        return unit;
    }

    static std::vector<GameObjectPtr> fieldArmy() {
        // The knight has to stay first, because the first test picks out his blows by army[0].
        return {tuned(field("Hero_Knight", {620, 240, 0}), 10000, 10), tuned(field("Archer_1", {450, 270, 115}), 0, 4),
                tuned(field("Archer_2", {460, 290, 115}), 0, 4), tuned(field("Archer_3", {470, 310, 115}), 0, 4),
                tuned(field("Archer_4", {400, 270, 115}), 0, 4)};
    }

    static std::vector<GameObjectPtr> fieldPack() {
        return {tuned(field("Monster_Slime", {1400, 170, 0}), 30, 2),
                tuned(field("Monster_Rat", {1400, 240, 0}), 30, 2), tuned(field("Monster_Toad", {1400, 320, 0}), 60, 2),
                tuned(field("Monster_Bat", {1400, 250, 0}), 30, 2), tuned(field("Boss_Jaw", {1450, 250, 0}), 150, 2)};
    }

    /// True when the last of the pack has faded in time. Shots still in the air then land and go.
    bool fightOff(const std::vector<GameObjectPtr>& pack) {
        // The pack's pointers are kept by the caller, so a unit can still be asked whether it is
        // in play after it has left the field. An empty pack would count as beaten at once.
        const bool isWon = runUntil([&] { return std::ranges::none_of(pack, isInPlay); }, kLongestFight);
        runFor(3);
        return isWon;
    }

    static std::size_t objectCount() { return GameManager::instance().getObjectCount(); }
};

TEST_F(CombatSkirmish, ArchersAndAKnightBeatAPackAndNothingIsLeftBehind) {
    const CapturedLog log;
    const auto army = fieldArmy();
    // Counted with the army in place but before the pack, so the fight has to end with exactly the
    // army and no stray shot or effect.
    const std::size_t objectsBefore = objectCount();
    const auto& hits = record<HitEvent>();
    const auto& deaths = record<DeadEvent>();

    const auto pack = fieldPack();
    ASSERT_TRUE(fightOff(pack));
    // Five deaths for a pack of five: no unit of the army has fallen, and no death was announced
    // twice.
    EXPECT_EQ(deaths.size(), pack.size());
    EXPECT_EQ(objectCount(), objectsBefore);
    EXPECT_EQ(log.warnings(), std::vector<std::string>{});

    std::set<GameObjectPtr> hitters;
    for (const HitEvent& hit : hits) {
        // A hit with an owner is credited to that owner, so that an archer gets the credit for
        // what was shot. Without one it goes to the attacker itself.
        hitters.insert(hit.owner ? hit.owner : hit.attacker);
        // Reflected damage is left out, as it need not follow the knight's own damage or reach.
        if (hit.attacker == army[0] && !hit.isReflected) {
            EXPECT_FALSE(hit.target->containTag(Tag::Flying));
            EXPECT_EQ(hit.damage, 5);
        }
    }
    for (const GameObjectPtr& unit : army)
        EXPECT_TRUE(hitters.contains(unit)) << unit->getPrefabName();
}

TEST_F(CombatSkirmish, EveryMonsterCrossesTheFieldAndHurtsWhatItFinds) {
    for (const char* name : {"Monster_Slime", "Monster_Rat", "Monster_Toad", "Monster_Bat", "Boss_Jaw"}) {
        for (const GameObjectPtr& leftover : GameManager::instance().getAllGameObjects())
            leftover->selfRemove();

        const auto robot = addUnit({.position = {450, 250, 0}, .tags = tagSetOf({Tag::Robot})});
        robot->get<SizeComp>()->setSize({100, 250, 300});
        // The box is 425 units high, from 125 below its origin to 300 above, and the height check
        // is turned off, so that walking and flying monsters alike can find the robot.
        robot->add<CollisionBoxComp>([](auto& box) {
            box.setOffset({-50, -125});
            box.setSize({100, 425});
            box.setMask(static_cast<int>(CollisionBit::Body));
            box.setIgnore3dCheck(true);
        });
        field(name, {1400, 170, 0});
        // The monsters keep their shipped damage here, so any loss at all counts, however small.
        EXPECT_TRUE(runUntil([&] { return hpOf(robot) < 100; }, kLongestFight)) << name;
    }
}

TEST_F(CombatSkirmish, TheSameSeedGivesTheSameFight) {
    std::vector<std::string> story;
    listen<HitEvent>([&](const HitEvent& hit) {
        // The attacker's place is part of each line, so fights that differ merely in movement do
        // not pass as equal.
        story.push_back(fmt::format("{} hits {} for {} at {}", hit.attacker->getPrefabName(),
                                    hit.target->getPrefabName(), hit.damage, positionOf(hit.attacker).x));
    });
    const auto fightWith = [&](std::uint32_t seed) {
        story.clear();
        // Seeded before the first unit is fielded, so that random choices made while spawning are
        // repeated too.
        engine::random::seed(seed);
        const auto army = fieldArmy();
        EXPECT_TRUE(fightOff(fieldPack()));
        // The pack is gone by now, and removing the army gives the next fight the same empty
        // field.
        for (const GameObjectPtr& unit : army)
            unit->selfRemove();
        // Returned by value, so the first story survives the clear() at the start of the next
        // fight.
        return story;
    };

    const auto first = fightWith(7);
    EXPECT_EQ(fightWith(7), first);
    // A different seed has to change the story; otherwise the equality above would hold even if
    // the seed had no effect.
    EXPECT_NE(fightWith(8), first);
}

} // namespace
} // namespace ferrowick::test
