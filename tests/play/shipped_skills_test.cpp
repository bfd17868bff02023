/*
 * Fields shipped units one at a time against a motionless target and checks what their skills do
 * over time. Most tests touch a unit to set off its skill, let the clock run and then read damage,
 * object counts or cooldowns. The last test uses no arena: it loads the game's character table and
 * compares the numbers in skill descriptions with the numbers in the skill data.
 */
#include "components/combat/ranged_attack.h"
#include "components/combat/skill_component_data.h"
#include "core/prefab/prefab_manager.h"
#include "core/prefab/spawn.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "support/skill_arena.h"

#include <algorithm>

namespace ferrowick::test {
namespace {

/// The shipped units against a target that only stands there and takes it.
struct SkillShipped : SkillArena {
    SkillShipped() {
        loadShippedContent();
        dummy = spawnAt("Monster_Slime", {700, 250, 0});
        dummy->removeAllComponents(ComponentType::FSM);
        // So many hit points that the target outlasts the tests; its death would cut a damage
        // reading short.
        dummy->get<HealComp>()->resetToBaseHP(kDummyHp);
    }

    // The setup raises every skill to level 1 and makes the given place the home of a unit with an
    // AI. The default place is 126 units above the ground, while walking units such as the builder
    // are given one at height 0.
    static GameObjectPtr field(const char* prefab, Vec3 position = {440, 200, 126}) {
        return spawnAt(prefab, position, [&](const GameObjectPtr& unit) {
            if (auto* ai = unit->get<AIComp>())
                ai->setIdlePosition(position);
            for (SkillComp* skill : unit->getComponents<SkillComp>())
                skill->setSkillLevel(1);
        });
    }

    static std::size_t countOf(std::string_view prefab) {
        const auto objects = GameManager::instance().getAllGameObjects();
        return static_cast<std::size_t>(std::ranges::count(objects, prefab, &GameObject::getPrefabName));
    }

    // Measuring moves the battle on, so each call also uses up its seconds of skill time, and the
    // tests add these to their own timing.
    float damageWithin(float seconds) {
        const float before = hpOf(dummy);
        runFor(seconds);
        return before - hpOf(dummy);
    }

    static constexpr float kDummyHp = 100'000;
    GameObjectPtr dummy;
};

TEST_F(SkillShipped, VolleyMultipliesTheBoltsForAWhile) {
    const GameObjectPtr thrower = field("Gadget_ArrowShooter");
    const auto* attack = thrower->get<RangeAttackComp>();
    touch(thrower);
    runFor(1);
    EXPECT_GT(attack->getProjectileNumber(), 1);
    // The count has to come back to exactly 1, so a bonus that is taken off twice or not at all
    // fails here.
    EXPECT_TRUE(runUntil([&] { return attack->getProjectileNumber() == 1; }, 20));
}

TEST_F(SkillShipped, HailKeepsFiringAtItsSpot) {
    const GameObjectPtr thrower = field("Gadget_ArrowShooter_Twin");
    runFor(1);
    thrower->get<SkillManagerComp>()->activeSkill(share(*thrower->get<SkillComp>()));
    // The spot lies 400 units beyond the target at 700. Shots that hold to the spot leave the
    // target unhurt, which is what the zero below relies on.
    thrower->get<SkillComp>()->setTargetPosition({1100, 250});
    runFor(4);
    EXPECT_EQ(damageWithin(1), 0);
    EXPECT_GE(countOf("Shot_Bolt_Wind"), 6u);
    // About ten seconds after the start the target is hurt again, so the unit has gone back to its
    // usual shooting.
    runFor(5);
    EXPECT_GT(damageWithin(3), 0);
}

TEST_F(SkillShipped, SkewerIsAStanceThatTradesSpeedForDamage) {
    const GameObjectPtr bow = field("Gadget_ArrowShooter_Siege");
    const float usual = bow->get<DamageComp>()->getCalculatedDamage();
    touch(bow);
    EXPECT_GT(damageWithin(5), usual);
    EXPECT_GT(bow->get<DamageComp>()->getCalculatedDamage(), usual);
    // The second touch ends the stance, and the damage has to return to its old value without any
    // remainder.
    touch(bow);
    step();
    EXPECT_FLOAT_EQ(bow->get<DamageComp>()->getCalculatedDamage(), usual);
}

TEST_F(SkillShipped, KittensJumpOutFightAndTire) {
    touch(field("Gadget_CartonBox"));
    EXPECT_GT(damageWithin(6), 0);
    EXPECT_GT(countOf("Summon_Kitten"), 1u);
    // Summoned units have to leave by themselves, since nothing in this test harms them.
    EXPECT_TRUE(runUntil([] { return countOf("Summon_Kitten") == 0; }, 30));
}

TEST_F(SkillShipped, TheFortsKittensComeInPairsAndHurryTheNextSally) {
    const GameObjectPtr fort = field("Gadget_CartonBox_Fort");
    step();
    touch(fort);
    runFor(3);
    const auto kittens = fort->get<SkillManagerComp>()->getCreatedObjects();
    ASSERT_EQ(kittens.size(), 4u);

    kittens[0]->get<HealComp>()->setCurrentHP(0);
    const float left = fort->get<SkillComp>()->getCurrentCoolDown();
    runFor(3);
    EXPECT_FALSE(isInPlay(kittens[0]));
    // Three seconds of waiting take 3 off the cooldown by themselves. The limit of 3.1 therefore
    // holds only if the kitten's death took off more than 0.1 on top.
    EXPECT_LT(fort->get<SkillComp>()->getCurrentCoolDown(), left - 3.1f);
}

TEST_F(SkillShipped, FlareBurnsWhileItChannelsAndLeavesTheGroundBurning) {
    const GameObjectPtr stove = field("Gadget_FlameThrower");
    // Without its state machine the stove makes no ordinary attacks, so the damage below comes
    // from the skill.
    stove->removeAllComponents(ComponentType::FSM);
    touch(stove);
    EXPECT_GT(damageWithin(1), 0);
    EXPECT_EQ(countOf("Fx_Flame_Jet"), 1u);
    EXPECT_EQ(countOf("Burning_Ground"), 0u);
    runFor(1.5f);
    // Two and a half seconds in, the jet and its tip are gone, so the damage of the next second
    // has to come from the ground.
    EXPECT_EQ(countOf("Fx_Flame_Jet") + countOf("Flame_Tip"), 0u);
    EXPECT_GT(damageWithin(1), 0);
}

TEST_F(SkillShipped, TheBuilderSetsUpTurretsAndWindsUpMiceByHerself) {
    // Recording starts before the builder is fielded, so that no burst is missed. The last one
    // must belong to the mouse that has just vanished.
    const auto& bursts = record<ExplosionEvent>();
    field("Hero_Builder", {400, 250, 0});
    EXPECT_TRUE(runUntil([] { return countOf("Summon_Turret") == 1; }, 5));
    ASSERT_TRUE(runUntil([] { return countOf("Summon_Mouse") == 1; }, 10));
    ASSERT_TRUE(runUntil([] { return countOf("Summon_Mouse") == 0; }, 3));
    EXPECT_EQ(bursts.back().object->getPrefabName(), "Summon_Mouse");
}

TEST_F(SkillShipped, TheOwlHastensGadgetsThatComeBeforeOrAfterIt) {
    const auto isHastened = [](const GameObjectPtr& gadget) {
        const auto* skill = gadget->get<SkillComp>();
        return skill->getCoolDown() < skill->getBaseCoolDown();
    };
    const GameObjectPtr early = field("Gadget_CartonBox");
    const GameObjectPtr owl = field("Pet_Owl");
    step();
    const GameObjectPtr late = field("Gadget_Cannon");
    step();
    EXPECT_TRUE(isHastened(early) && isHastened(late));
    owl->selfRemove();
    // No step lies between the owl's removal and this check, so the bonus has to end at once and
    // not on the next update.
    EXPECT_FALSE(isHastened(early) || isHastened(late));
}

TEST(SkillDescriptions, HaveOnePlaceholderForEachNumberOfTheirSkill) {
    Player player;
    player.startBare();
    for (const CharacterData& character : BrindorGame::instance().characters) {
        // Characters without a prefab have no skill components to compare with and are passed
        // over.
        if (!PrefabManager::instance().getPrefabByName(character.getId()))
            continue;
        const std::vector<SkillComp*> skills = createObject(character.getId())->getComponents<SkillComp>();
        for (std::size_t i = 0; i < std::min(skills.size(), character.skills.size()); ++i) {
            std::size_t numbers = 0;
            for (const SkillComponentData* list :
                 {skills[i]->getComponentDataChannelingSelf(), skills[i]->getComponentDataChannelingTarget(),
                  skills[i]->getComponentDataSkillSelf(), skills[i]->getComponentDataSkillTarget()})
                numbers += list ? list->getComponentDataHandlerUpgrade().size() : 0;

            const std::string text = localized(character.skills[i].getDescription());
            std::size_t placeholders = 0;
            // A text such as "%g damage for %g seconds" gives 2, so the skill's lists must hold
            // two upgradable numbers between them.
            for (auto at = text.find("%g"); at != std::string::npos; at = text.find("%g", at + 1))
                ++placeholders;
            EXPECT_EQ(placeholders, numbers) << character.getId() << ": " << text;
            EXPECT_LE(numbers, 3u) << character.getId();
        }
    }
}

} // namespace
} // namespace ferrowick::test
