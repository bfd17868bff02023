/*
 * Checks how the robot, the archers, the deck characters and the skill holders are put on the
 * battlefield. A test prepares the save or the asset files, calls enter() to build the field,
 * publishes events and then looks up the resulting objects by name or tag. What entry has to find
 * is therefore written before enter(), while later edits to game() are followed by a reload or add
 * event that brings them onto the field.
 */
#include "components/combat/skill.h"
#include "components/effects/markers.h"
#include "core/scene/render_comp.h"
#include "render/drawables/sub_visuals.h"
#include "render/size_comp.h"
#include "support/battlefield.h"

#include <fmt/format.h>

#include <array>

namespace ferrowick {
namespace {

using test::positionOf;

struct BattleArmy : test::Battlefield {
    // The event hands nothing back, so the object is found by its name afterwards. back() needs at
    // least one object called id on the field.
    static GameObjectPtr field(SlotType type, int slot, const std::string& id, Vec2 position = {300, 326}) {
        publish(AddCharacterEvent{.slotType = type, .slotIndex = slot, .characterId = id, .position = position});
        return named(id).back();
    }
    static int orderOf(const GameObjectPtr& object) { return object->get<RenderComp>()->getZOder(); }

    /// A component-data file with one skill.
    std::string skillFile() const {
        // Doubled braces are fmt's escape for literal ones, so only the index is filled in. Taking
        // it from kType keeps the file in step with the component's number.
        return writeFile("bonus.skill", fmt::format(R"({{"value": [{{"index": {}, "name": "SkillComp"}}]}})",
                                                    static_cast<int>(SkillComp::kType)));
    }
};

TEST_F(BattleArmy, TheRobotGrowsWithItsLevelAndWearsTheLastLookThatItHasReached) {
    const char* part = R"({"sprite": "hull.png", "anchorX": 0.5, "anchorY": 0, "positionX": 3, "positionY": 4})";
    // The second look has three parts, and the middle one holds a number where a file name
    // belongs. The count of 2 below shows that it is skipped without losing the part after it.
    save.assets().write("res/robot/level.json",
                        fmt::format(R"({{"levels": [[{0}], [{0}, {{"sprite": 1}}, {0}]]}})", part));
    save.withAccount("RobotLevel", 10);
    // Recording has to start before enter(), since nothing published later in this test would send
    // the gauge update.
    const auto& gauges = record<UpdateRobotHudEvent>();
    enter();

    EXPECT_EQ(robot()->getComponentCount<SubSpriteComp>(), 2);
    EXPECT_EQ(sizeOf(*robot()), Vec3(400, 300, 200));
    EXPECT_EQ(hpOf(robot()), 190);
    EXPECT_EQ(gauges.back().currentEnergy, 380);
}

TEST_F(BattleArmy, ArchersFillTwelvePlacesAndThenRiseThroughTheTiers) {
    enter();
    // From level 12 on, a row's tiers add up to 12: level 17 has 11 + 1 and level 119 has 1 + 11.
    // At level 611 the places and tiers are those of level 120, and only the damage has grown. The
    // larger scale, 0.96, belongs to the two rows that mix tiers.
    const struct {
        int level;
        std::array<std::size_t, 4> ofEachTier;
        float damage;
        float largestScale;
    } cases[] = {{1, {1, 0, 0, 0}, 10, 0.88f},           {11, {11, 0, 0, 0}, 10, 0.88f},
                 {12, {12, 0, 0, 0}, 10, 0.88f},         {17, {11, 1, 0, 0}, 10.63125f, 0.96f},
                 {119, {0, 0, 1, 11}, 26.23725f, 0.96f}, {120, {0, 0, 0, 12}, 26.416f, 0.88f},
                 {611, {0, 0, 0, 12}, 172.125f, 0.88f}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        // The levels are reloaded one after another on the same field, so the exact counts also
        // prove that a reload replaces the earlier archers instead of adding to them.
        publish(ReloadArcherEvent{.level = expected.level});
        for (std::size_t tier = 0; tier < expected.ofEachTier.size(); ++tier)
            EXPECT_EQ(named(fmt::format("Archer_{}", tier + 1)).size(), expected.ofEachTier[tier]);
        // Starting at 0 makes a field without archers fail below, although the loop itself would
        // then check nothing.
        float largestScale = 0;
        for (const GameObjectPtr& archer : tagged(Tag::Archer)) {
            EXPECT_NEAR(archer->get<DamageComp>()->getDamage(), expected.damage, 0.001f);
            largestScale = std::max(largestScale, archer->get<TransformComp>()->getScale().x);
        }
        EXPECT_FLOAT_EQ(largestScale, expected.largestScale);
    }

    publish(ReloadArcherEvent{.level = 45});
    // at(0) throws if level 45 leaves no archer in the first tier.
    const GameObjectPtr last = named("Archer_1").at(0);
    EXPECT_EQ(positionOf(last), Vec3(320, 310, 115));
    EXPECT_EQ(last->get<AIComp>()->getIdlePosition(), Vec3(320, 350, 115));
}

TEST_F(BattleArmy, DeckCharactersStandOnTheirSlotsAtTheirLevels) {
    save.owning("Gadget_ArrowShooter", 5).with("UPDATE Account SET IsAlreadyInitital = 1");
    enter();
    const GameObjectPtr gadget = field(SlotType::Gadget, 4, "Gadget_ArrowShooter");
    const GameObjectPtr hero = field(SlotType::Hero, 3, "Hero_Knight");
    const GameObjectPtr pet = field(SlotType::Pet, 3, "Pet_Owl");

    EXPECT_EQ(gadget->get<DamageComp>()->getDamage(), 14);
    EXPECT_EQ(gadget->get<IndexComp>()->getIndex(), 4);
    // A gadget keeps y at 200 and puts the rest of the height into z: 326 - 200 = 126 here, and
    // 400 - 200 = 200 after the move below. The hero instead stands on the ground with z 0, and
    // the pet has its whole height in z.
    EXPECT_EQ(positionOf(gadget), Vec3(300, 200, 126));
    EXPECT_EQ(hero->get<AIComp>()->getIdlePosition(), Vec3(300, 286, 0));
    EXPECT_EQ(positionOf(pet), Vec3(300, 0, 326));
    EXPECT_EQ(std::tuple(orderOf(gadget), orderOf(hero), orderOf(pet)), std::tuple(3, 1, 2));

    publish(ChangeCharacterPositionEvent{.slotType = SlotType::Gadget, .slotIndex = 4, .position = {500, 400}});
    EXPECT_EQ(positionOf(gadget), Vec3(500, 200, 200));
    // While it is being moved the gadget is drawn at order 5, above the hero and the pet; the
    // event with isEnd restores its 3.
    EXPECT_EQ(orderOf(gadget), 5);
    publish(ChangeCharacterPositionEvent{.isEnd = true, .slotType = SlotType::Gadget, .slotIndex = 4});
    EXPECT_EQ(orderOf(gadget), 3);

    // Filling an occupied slot removes its former holder. The pointer kept from before still
    // allows the old object to be asked.
    field(SlotType::Gadget, 4, "Gadget_ArrowShooter");
    EXPECT_TRUE(gadget->isRemoved());
    // The hero stands on slot 3, so emptying slot 2 must not touch it.
    publish(RemoveCharacterEvent{.slotType = SlotType::Hero, .slotIndex = 2});
    EXPECT_FALSE(hero->isRemoved());

    publish(ReloadArcherEvent{.level = 2});
    publish(ResetGameEvent{});
    EXPECT_EQ(GameManager::instance().getObjectCount(), 2u) << "the manager and the robot";
}

TEST_F(BattleArmy, HoldersCarryWhatIsLearnedOrActiveAndFollowANewRobot) {
    enter();
    game().skillPoints[0].setSkillUrl(skillFile());
    game().merchandiseTypes[0].setSkillUrl(skillFile());
    game().merchandiseTypes[1].setSkillUrl(skillFile());
    game().merchandiseTypes[1].setIsActive(true);
    game().currentFame = game().getFame(2);
    // The effects share one skill file and differ in the external mark, yet the holder is expected
    // to end up with exactly one skill.
    for (EffectData& effect : game().currentFame->effects) {
        effect.setEffectUrl(skillFile());
        effect.setIsExternal(effect.getId() == 9);
    }
    publish(ReloadSkillPointEvent{});
    // The skill file alone is not enough: the holder gets its skill only after the level is raised
    // and the event is published again.
    EXPECT_FALSE(named("SkillPoint_Empty").at(0)->has<SkillComp>());

    game().skillPoints[0].setCurrentLevel(4);
    publish(ReloadSkillPointEvent{});
    publish(ReloadFameEvent{});
    publish(ReloadMerchandiseEvent{});
    const GameObjectPtr gadget = field(SlotType::Gadget, 1, "Gadget_ArrowShooter");
    // The robot is replaced last, when the gadget and the holders already point to the old one, so
    // the checks below fail if any of them is not given the new robot.
    publish(ReloadRobotEvent{.level = 2});

    EXPECT_EQ(tagged(Tag::Robot), std::vector{robot()});
    EXPECT_EQ(gadget->get<RobotComp>()->getRobot(), robot());
    for (const auto& [name, level] : {std::pair{"SkillPoint_Empty", 4}, {"Fame_Empty", 1}, {"Merchandise_Empty", 1}}) {
        const auto holders = named(name);
        ASSERT_EQ(holders.size(), 1u) << name;
        ASSERT_EQ(holders[0]->getComponentCount<SkillComp>(), 1) << name;
        EXPECT_EQ(holders[0]->get<SkillComp>()->getSkillLevel(), level) << name;
        EXPECT_EQ(holders[0]->get<RobotComp>()->getRobot(), robot()) << name;
    }
}

TEST_F(BattleArmy, AHeroGainsOnlyTheUnlockedLinesThatStillHaveADesign) {
    enter();
    game().getEquipmentAbility(1)->setAbilityUrl(skillFile());
    CraftedEquipmentData item;
    item.setEquipmentId(1);
    for (const auto& [lineIndex, abilityId] : {std::pair{1, 1}, {2, 1}, {3, 99}}) {
        CraftedEquipmentAbilityData& line = item.abilities.emplace_back();
        line.setLineIndex(lineIndex);
        line.setEquipmentAbilityId(abilityId);
    }
    // The hero's list stores a pointer, so it takes the address of the object that game() returns
    // and not that of the local item.
    game().getCharacterData("Hero_Knight")->craftedEquipments.push_back(&game().addCraftedEquipment(item));

    EXPECT_EQ(field(SlotType::Hero, 1, "Hero_Knight")->getComponentCount<SkillComp>(), 1);
}

} // namespace
} // namespace ferrowick
