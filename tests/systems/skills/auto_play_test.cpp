/*
 * Exercises automatic skill use and automatic collecting in a running arena, then calls the
 * scoring and aiming functions behind them directly. The fixture switches auto play on through one
 * settings component and logs paid skill events, so tests read the order of use from the costs.
 * Time must advance through runFor before auto play can act.
 */
#include "components/combat/auto_play.h"
#include "components/combat/energy.h"
#include "components/effects/loot.h"
#include "components/effects/markers.h"
#include "support/skill_arena.h"
#include "systems/skills/battle_situation.h"

namespace ferrowick::test {
namespace {

struct SkillAutoPlay : SkillArena {
    // Puts the skill on a gadget of its own. The cool-down of 100 outlasts every test, so a skill
    // can appear in the log at most once and its cost identifies it.
    SkillComp& addAimedSkill(float cost, const TagMasks& against = {}) {
        return addSkill(addGadget(), SkillType::Active, [&](SkillComp& skill) {
            skill.setTargetType(TargetType::AimedArea);
            skill.setAffectTags(against);
            skill.setEnergy(cost);
            skill.setCoolDown(100);
        });
    }

    GameObjectPtr addEnemy(float x, Tag footing = Tag::Ground) {
        return addUnit({.team = Team::Enemy, .position = {x, 200, 0}, .tags = tagSetOf({footing})});
    }

    /// Every enemy is worth one point.
    void weighByNumbers(float activePoint, float dangerPoint) {
        settings->setIsAutoUseSkillBetter(true);
        settings->setNumEnemyWeight(1);
        settings->setActivePoint(activePoint);
        settings->setDangerPoint(dangerPoint);
    }

    std::vector<float> costsPaid() const {
        std::vector<float> costs;
        for (const SkillEvent& use : paid)
            costs.push_back(use.energy);
        return costs;
    }

    AutoPlayComp* settings = makeObject()->add<AutoPlayComp>([](auto& made) { made.setIsAutoUseSkill(true); });
    const std::vector<SkillEvent>& paid = record<SkillEvent>();
};

TEST_F(SkillAutoPlay, UsesTheFirstAffordableSkillOnTheOldestEnemyEveryTwoSeconds) {
    addAimedSkill(101);
    const SkillComp& first = addAimedSkill(20);
    const SkillComp& second = addAimedSkill(30);
    runFor(5);
    EXPECT_TRUE(paid.empty()) << "nobody to fight";

    const GameObjectPtr oldest = addEnemy(1300);
    oldest->add<LootComp>();
    oldest->add<SelfTouchComp>();
    addEnemy(900);
    // Uses fall about two and four seconds after the enemies appear: 3.9 seconds holds one, and
    // the further 0.3 reaches the second. The skill costing 101 is passed over though it was added
    // first.
    runFor(3.9f);
    EXPECT_EQ(costsPaid(), std::vector{20.f});
    EXPECT_EQ(first.getTargetPosition(), Vec2(1250, 250));

    oldest->selfRemove();
    runFor(0.3f);
    EXPECT_EQ(second.getTargetPosition(), Vec2(900, 250));
}

TEST_F(SkillAutoPlay, LetsALongChannelFinish) {
    addAimedSkill(20).setChannelingDuration(5);
    addEnemy(900);
    // Two seconds of waiting plus five of channelling end at 7, just inside 7.2, so the single
    // payment belongs to an uninterrupted channel.
    runFor(7.2f);
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(SkillAutoPlay, WaitsThenSpendsWhatIsFreeAndInDangerTheDearest) {
    // One enemy scores 1 and stays below the active point. Two reach it, which releases the free
    // skill alone; three reach the danger point, where 40 is spent before 20.
    weighByNumbers(2, 3);
    addAimedSkill(20);
    addAimedSkill(40);
    addAimedSkill(0);
    addEnemy(900);
    runFor(5);
    EXPECT_TRUE(paid.empty());
    addEnemy(900);
    runFor(5);
    EXPECT_EQ(costsPaid(), std::vector{0.f});
    addEnemy(900);
    runFor(5);
    EXPECT_EQ(costsPaid(), (std::vector{0.f, 40.f, 20.f}));
}

TEST_F(SkillAutoPlay, KeepsAGroundSkillBackFromFliers) {
    weighByNumbers(2, 2);
    settings->setSkillGroundWeight(1);
    settings->setSkillAirWeight(1);
    // Both thresholds are met by two fliers, so without the ground score this dearer skill would
    // go first.
    addAimedSkill(40, TagMasks::anyOf({Tag::Ground}));
    const SkillComp& antiAir = addAimedSkill(20, TagMasks::anyOf({Tag::Flying}));
    addEnemy(900, Tag::Flying);
    addEnemy(900, Tag::Flying);
    runFor(6);
    EXPECT_EQ(costsPaid(), std::vector{20.f});
    EXPECT_EQ(antiAir.getTargetPosition(), Vec2(875, 250));
}

TEST_F(SkillAutoPlay, ScoresWeighTheRobotAndTheEnemies) {
    settings->setEnergyWeight(10);
    settings->setHpWeight(100);
    settings->setNumEnemyWeight(1);
    settings->setDistanceEnemyWeight(0.1f);
    settings->setSkillRobotWeight(0.5f);
    settings->setSkillGroundWeight(2);
    settings->setSkillAirWeight(3);
    const GameObjectPtr robot = addUnit({});
    robot->get<HealComp>()->setCurrentHP(75);
    auto* pool = robot->add<EnergyComp>([](auto& made) { made.setMaxEnergy(50); });
    pool->setCurrentEnergy(45);
    WalkList<GameObject> enemies;
    for (const GameObjectPtr& enemy : {addEnemy(900), addEnemy(1300), addEnemy(1100, Tag::Flying)})
        enemies.add(enemy);

    const auto scores = BattleSituation::survey(*settings, robot, enemies);
    // The terms are energy, missing health (a quarter of 100), enemy count and distance. The robot
    // score doubles health and distance, then halves the sum; ground counts two enemies at weight
    // 2, air one at weight 3.
    EXPECT_FLOAT_EQ(scores.general, 18 + 25 + 3 + 30);
    EXPECT_FLOAT_EQ(scores.robot, (18 + 50 + 3 + 60) * 0.5f);
    EXPECT_FLOAT_EQ(scores.ground, 18 + 25 + 4 + 30);
    EXPECT_FLOAT_EQ(scores.air, 18 + 25 + 3 + 10);

    // With both maxima at zero, the energy and health terms drop out instead of dividing by zero.
    pool->setMaxEnergy(0);
    robot->get<HealComp>()->setMaxHP(0);
    EXPECT_FLOAT_EQ(BattleSituation::survey(*settings, robot, enemies).general, 3 + 30);
}

TEST_F(SkillAutoPlay, AimsAtTheCrowdUnlessSomeoneIsUnseen) {
    WalkList<GameObject> enemies;
    EXPECT_EQ(findBestTarget(enemies), 1250);
    for (const float x : {700.f, 1010.f, 1090.f})
        enemies.add(addEnemy(x));
    EXPECT_EQ(findBestTarget(enemies), 1025);
    // The unseen unit at 700 outweighs the pair near 1050 until it no longer counts as a ground
    // target.
    enemies.front()->add<InvisibleComp>();
    enemies.front()->removeAllComponents<TargetableComp>();
    EXPECT_EQ(findBestTarget(enemies), 650);
    enemies.front()->removeTag(Tag::Ground);
    EXPECT_EQ(findBestTarget(enemies, /*groundOnly=*/true), 1025);
}

TEST_F(SkillAutoPlay, CollectsEachPickUpOnceOldestFirst) {
    settings->setIsAutoCollectMaterial(true);
    std::vector<GameObjectPtr> dropped;
    for (int count = 0; count < 3; ++count) {
        const GameObjectPtr& pickUp = dropped.emplace_back(makeObject({}, {Tag::PickUp}));
        pickUp->add<SelfTouchComp>();
        pickUp->add<LootComp>();
        // The second loot component must not cause a second touch of the same object.
        pickUp->add<LootComp>();
    }
    std::vector<GameObjectPtr> collected;
    listen<SelfTouchEvent>([&](const SelfTouchEvent& event) {
        collected.push_back(event.object);
        event.object->selfRemove();
    });

    runFor(1.5f);
    EXPECT_EQ(collected.size(), 1u);
    runFor(5);
    EXPECT_EQ(collected, dropped);
}

} // namespace
} // namespace ferrowick::test
