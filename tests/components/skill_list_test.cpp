/*
 * Checks how a skill's file of entries becomes components on units and how those are taken back.
 * Some tests load a SkillComponentData list themselves, to look at levels, equipment and what the
 * list holds; others run a whole skill and read the marks left on its targets and owner. Entries
 * work in file order, so upgrades, delays, switches and groups act according to where they stand.
 * The helpers build such entries, and marks read as a string show both what arrived and how often.
 */
#include "components/combat/health.h"
#include "components/combat/hit_modifiers.h"
#include "components/combat/skill_component_data.h"
#include "components/combat/skill_entries.h"
#include "components/effects/buffs.h"
#include "components/effects/markers.h"
#include "core/events/combat_events.h"
#include "game/records/equipment.h"
#include "support/skill_arena.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ferrowick::test {
namespace {

using SkillList = SkillArena;

// This and the next helper supply a float field and an int field, so that one upgrade can be tried
// on both kinds.
ComponentPtr decimal(float value) {
    return entry<DamageBaseHpComp>([&](auto& damage) { damage.setDamagePercent(value); });
}

ComponentPtr whole(int value) {
    return entry<IndexComp>([&](auto& index) { index.setIndex(value); });
}

// A cap of -1, the default, sets no limit. The component and field are found by name, and both
// names may be empty.
ComponentPtr upgrade(const char* component, const char* field, float step, int cap = -1, bool isHidden = false) {
    return entry<SkillUpgradeComp>([&](auto& raise) {
        raise.setCompName(component);
        raise.setDataHandle(field);
        raise.setUpgradeValue(step);
        raise.setMaxUpgradeLevel(cap);
        raise.setIsNotShowInUI(isHidden);
    });
}

ComponentPtr switchTo(const std::string& selfFile) {
    return entry<ModifySkillComp>([&](auto& files) { files.setSelfSkillUrl(selfFile); });
}

// Level 1 is the base, so level 4 means three steps: 3 * 2.5 = 7.5. The int field gets a raise cut
// towards zero, hence 107 going up but 93, not 92, going down. A cap of 2 allows two steps, which
// gives 105. Level 0 does not lower anything, and neither a cap of -3 nor a hidden upgrade changes
// the value.
TEST_F(SkillList, UpgradesGrowWithTheLevel) {
    struct Case {
        int level;
        float step;
        int cap;
        bool isHidden;
        float decimal;
        int whole;
    };
    for (const Case& row :
         {Case{1, 2.5f, -1, false, 100, 100}, Case{0, 2.5f, -1, false, 100, 100}, Case{4, 2.5f, -1, false, 107.5f, 107},
          Case{4, 2.5f, 2, false, 105, 105}, Case{4, -2.5f, -1, false, 92.5f, 93}, Case{4, 2.5f, -3, false, 100, 100},
          Case{4, 2.5f, -1, true, 100, 100}}) {
        SCOPED_TRACE(testing::Message() << "level " << row.level << ", step " << row.step << ", cap " << row.cap);
        SkillComponentData list;
        list.loadComponentPrefabData(
            skillFile({decimal(100), whole(100),
                       upgrade("DamageBaseHpComp", "DamagePercent", row.step, row.cap, row.isHidden),
                       upgrade("IndexComp", "Index", row.step, row.cap, row.isHidden)}),
            row.level);
        const GameObjectPtr unit = makeObject();
        list.addCompToObject(unit, nullptr);

        // Exact comparison works here because multiples of 2.5 have no rounding error in a float.
        EXPECT_EQ(unit->get<DamageBaseHpComp>()->getDamagePercent(), row.decimal);
        EXPECT_EQ(unit->get<IndexComp>()->getIndex(), row.whole);
        // An upgrade entry only changes other entries and never reaches the unit itself.
        EXPECT_FALSE(unit->has<SkillUpgradeComp>());
    }
}

// Level 3 gives two steps, so 20 becomes 22, while the 10 farther up and the 30 after the upgrade
// stay. The upgrade without names has no entry to raise and is listed with its own plain step of
// 7.
TEST_F(SkillList, AnUpgradeRaisesTheNearestEarlierEntryAndIsListedLastFirst) {
    SkillComponentData list;
    list.loadComponentPrefabData(
        skillFile({whole(10), whole(20), upgrade("IndexComp", "Index", 1), whole(30), upgrade("", "", 7)}), 3);
    const GameObjectPtr unit = makeObject();
    list.addCompToObject(unit, nullptr);

    std::vector<int> values;
    unit->forEach<IndexComp>([&](const IndexComp& index) { values.push_back(index.getIndex()); });
    EXPECT_EQ(values, (std::vector{10, 22, 30}));
    const auto& listed = list.getComponentDataHandlerUpgrade();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].get_float(), 7);
    EXPECT_EQ(listed[1].get_int(), 22);
}

TEST_F(SkillList, EquipmentOverridesOnlyAFieldThatTheFileLists) {
    // The line below is given a pointer to this design, which is declared first and so outlives
    // it.
    EquipmentAbilityData design;
    design.setCompName("IndexComp");
    design.setDataName("Index");
    CraftedEquipmentAbilityData line;
    line.setEquipmentAbilityData(&design);
    line.setValue(10);
    line.setValuePerLevel(2);
    line.setValueAcceleration(0.6f);
    const auto indexAt = [&](const std::string& file, int level) {
        SkillComponentData list;
        list.loadComponentPrefabData(file, 0);
        list.setEquipmentAbilityData(&line, level);
        return list.getSkillComponentPrefabDatas().at(0).findData("Index")->get_int();
    };

    const std::string listed = skillFile({whole(1)});
    // The equipment value replaces the file's 1 and is not added to it. At level 3 two steps of 2
    // make 14. At level 5 four steps make 18, and the acceleration brings the rest of the 21.
    EXPECT_EQ(indexAt(listed, 1), 10);
    EXPECT_EQ(indexAt(listed, 3), 14);
    EXPECT_EQ(indexAt(listed, 5), 21);
    // This entry lists no fields, so there is nothing to override, and the lookup gives 0 even at
    // a level where the listed field gets 21.
    EXPECT_EQ(indexAt(writeFile("bare", R"({"value": [{"name": "IndexComp", "index": 95, "value": []}]})"), 5), 0);
}

TEST_F(SkillList, EveryTargetGetsWhatPrecedesADelayAndTheOwnerTheRest) {
    const GameObjectPtr owner = addGadget();
    const GameObjectPtr first = addUnit({});
    const GameObjectPtr second = addUnit({});
    addSkill(owner, SkillType::Active, [&](SkillComp& skill) {
        skill.setTargetSkillUrl(skillFile({mark("A"), delay(1.5f), mark("B")}));
    }).setActive();

    // The two runs end at 1.4 and 1.6, on either side of the delay of 1.5. What follows the delay
    // goes to the owner alone, even though it stands in the file for targets.
    runFor(1.4f);
    EXPECT_EQ(marksOn(first) + marksOn(second), "AA");
    EXPECT_EQ(marksOn(owner), "");
    runFor(0.2f);
    EXPECT_EQ(marksOn(first) + marksOn(second), "AA");
    EXPECT_EQ(marksOn(owner), "B");
}

// The files are written from the inside out, since each switch needs the path of the file it leads
// to. A switch takes effect at the next use and ends its own file, so the mark after it is not
// given. The marks of the file left behind go when the new one is used.
TEST_F(SkillList, SwitchedFilesTakeTurnsWithoutStacking) {
    const std::string second = skillFile({mark("B"), switchTo(skillFile({mark("C")}))});
    const GameObjectPtr owner = addGadget();
    SkillComp& skill = addSkill(owner, SkillType::Triggered, [&](SkillComp& made) {
        made.setSelfSkillUrl(skillFile({mark("A"), switchTo(second), mark("never")}));
    });

    // The last file switches no more, so its marks stay like those of any triggered skill.
    for (const char* expected : {"A", "B", "C", "CC"}) {
        skill.skill();
        EXPECT_EQ(marksOn(owner), expected);
    }
}

TEST_F(SkillList, AGroupTakesItsMembersAndCreationsWithIt) {
    definePrefab("Totem", [](GameObject& totem) { totem.add<TransformComp>(); });
    const auto group = entry<GroupingComp>([](auto& grouping) {
        // Of the marks, the group covers X and Y but not Z. The one creation counts as a single
        // entry although it makes two totems, and both go with the group.
        grouping.setNumComponent(3);
        grouping.setNumCreateObjectComponent(1);
    });
    const GameObjectPtr owner = addGadget();
    addSkill(owner, SkillType::Active, [&](SkillComp& skill) {
        skill.setSelfSkillUrl(skillFile({creation("Totem", 2), group, mark("X"), mark("Y"), mark("Z")}));
    }).skill();
    // This is a reference to the manager's own list, so the check after the removal sees its
    // current state.
    const auto& totems = owner->get<SkillManagerComp>()->getCreatedObjects();
    ASSERT_EQ(totems.size(), 2u);

    owner->removeFirst<GroupingComp>();
    // Marks and totems are checked after a frame has run, not right after the group is removed.
    step();
    EXPECT_EQ(marksOn(owner), "Z");
    EXPECT_TRUE(totems.empty());
}

TEST_F(SkillList, HandsTheFoundTargetsToTheOwner) {
    const GameObjectPtr owner = addGadget();
    const std::vector enemies{addUnit({.team = Team::Enemy}), addUnit({.team = Team::Enemy})};
    addSkill(owner, SkillType::Active, [&](SkillComp& skill) {
        skill.setUnitAffectType(SkillComp::UnitAffectType::Enemies);
        skill.setSelfSkillUrl(skillFile({std::make_shared<UpdateTargetFromSkillComp>()}));
    }).skill();

    // The vectors are compared element by element, so the targets must also come in the order in
    // which the units were made.
    EXPECT_EQ(owner->get<TargetComp>()->getTargets(), enemies);
}

TEST_F(SkillList, ASearchPassesOverTheUnitsThatHoldWhatTheListGave) {
    const GameObjectPtr owner = addGadget();
    const std::vector first{addUnit({}), addUnit({})};
    SkillComp& skill = addSkill(owner, SkillType::Passive,
                                [&](SkillComp& passive) { passive.setTargetSkillUrl(skillFile({mark("A")})); });
    skill.skill();
    const GameObjectPtr latecomer = addUnit({});
    // The second use must reach the latecomer without giving the first two another mark; they
    // would read "AA" if the search took them again.
    skill.skill();

    for (const GameObjectPtr& unit : {first[0], first[1], latecomer})
        EXPECT_EQ(marksOn(unit), "A");
}

TEST_F(SkillList, LetsGoInTheEndOfWhatHasLeftItsObjectsAndHoldsTheRest) {
    SkillComponentData list;
    list.loadComponentPrefabData(skillFile({whole(1)}), 1);
    const GameObjectPtr kept = makeObject();
    list.addCompToObject(kept, nullptr);

    // Weak pointers watch the components without keeping them alive, so whatever survives is held
    // by someone else.
    std::vector<std::weak_ptr<IndexComp>> gone;
    for (int use = 0; use < 8; ++use) {
        const GameObjectPtr unit = makeObject();
        // Without a reset the list would not be ready to give its entries again. It does not make
        // the list forget the unit served earlier, as the check on the kept one shows.
        list.reset();
        list.addCompToObject(unit, nullptr);
        auto* index = unit->get<IndexComp>();
        gone.push_back(share(*index));
        index->removeFromObject();
        list.removeUnusedComponent();
        EXPECT_FALSE(list.checkHoldingObject(unit));
    }
    EXPECT_TRUE(list.checkHoldingObject(kept));
    // What is removed lives until the end of the frame.
    step();
    // The list may let go a little late: up to two of the eight components may still be alive, but
    // they must not pile up with each use.
    EXPECT_LE(std::ranges::count_if(gone, [](const auto& component) { return !component.expired(); }), 2);

    list.removeHoldingComponent();
    EXPECT_FALSE(kept->has<IndexComp>());
}

TEST_F(SkillList, AnInstantHealIsGivenAtOnceAndLeavesNothingToHold) {
    // A heal counts as instant only if it is given at once and has no duration. Changing either
    // one makes it a lasting component, as the loop at the end shows.
    const auto heal = [](ExecuteTimeType timing, float seconds) {
        return entry<BuffHealRegenComp>([&](BuffHealRegenComp& buff) {
            buff.setExecuteTimeType(timing);
            buff.setBuffType(HealAmountType::PercentOfMax);
            buff.setHealRegen(15);
            buff.setExecuteInterval(1);
            buff.setDuration(seconds);
            buff.setCurrentDuration(seconds);
        });
    };
    const GameObjectPtr unit = addUnit({.hp = 200});
    std::vector<float> changes;
    Subscriptions subscriptions;
    subscriptions.add<HealChangeEvent>([&](const HealChangeEvent& event) {
        if (event.object == unit)
            changes.push_back(event.value);
    });

    SkillComponentData instant;
    instant.loadComponentPrefabData(skillFile({heal(ExecuteTimeType::AtOnce, 0), mark("A")}), 1);
    unit->get<HealComp>()->setCurrentHP(100);
    // Setting the hp may itself be reported as a change, so the record is emptied before the heals
    // that count.
    changes.clear();
    instant.addCompToObject(unit, nullptr);
    instant.reset();
    instant.addCompToObject(unit, nullptr);
    // Each heal gives 15 percent of 200, which is 30, so two uses lift 100 to 160. No frame runs
    // in between, so the healing happens while the list is being added.
    EXPECT_EQ(hpOf(unit), 160);
    EXPECT_EQ(changes, (std::vector<float>{30, 30}));
    EXPECT_FALSE(unit->has<BuffHealRegenComp>());
    EXPECT_EQ(marksOn(unit), "AA");
    // Only the marks were left in the list's hold, and the one call takes back those of both uses.
    instant.removeHoldingComponent();
    EXPECT_EQ(marksOn(unit), "");

    // A heal that lasts, or that comes over time, stays on the unit and in the list's hold.
    for (const ComponentPtr& lasting : {heal(ExecuteTimeType::AtOnce, 1), heal(ExecuteTimeType::OverTime, 0)}) {
        SkillComponentData list;
        list.loadComponentPrefabData(skillFile({lasting}), 1);
        list.addCompToObject(unit, nullptr);
        EXPECT_TRUE(unit->has<BuffHealRegenComp>());
        EXPECT_TRUE(list.checkHoldingObject(unit));
        list.removeHoldingComponent();
        EXPECT_FALSE(unit->has<BuffHealRegenComp>());
    }
}

// Here nobody tells the list to clean up. The skill has to drop its hold on the removed marks by
// itself within 0.1 seconds of play, or the weak pointers would not expire.
TEST_F(SkillList, ASkillLetsGoOfWhatHasLeftItsTargetsAfterItsUse) {
    const GameObjectPtr owner = addGadget();
    const std::vector targets{addUnit({}), addUnit({}), addUnit({})};
    addSkill(owner, SkillType::Active, [&](SkillComp& skill) {
        skill.setTargetSkillUrl(skillFile({mark("A")}));
    }).skill();

    std::vector<std::weak_ptr<InfoComp>> marks;
    for (const GameObjectPtr& target : targets) {
        auto* info = target->get<InfoComp>();
        // A target without its mark ends the test here, before the pointer is used.
        ASSERT_NE(info, nullptr);
        marks.push_back(share(*info));
        info->removeFromObject();
    }
    runFor(0.1f);
    EXPECT_TRUE(std::ranges::all_of(marks, [](const auto& component) { return component.expired(); }));
}

} // namespace
} // namespace ferrowick::test
