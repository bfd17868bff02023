/*
 * Checks which units a skill picks as its targets and in which order. found() gives unit 0 a skill
 * set up by the caller, runs the search once and returns the unit numbers as a string, so one
 * comparison covers members and order alike. The first tests filter and limit a search over one
 * side; the others follow links kept on the owner's components and take away what a search relies
 * on.
 */
#include "components/combat/element.h"
#include "components/effects/markers.h"
#include "game/play_areas.h"
#include "support/skill_arena.h"

#include <algorithm>

namespace ferrowick::test {
namespace {

/// The owner is unit 0, in slot 4. Units 1 to 3 are its allies, 4 and 5 its enemies, and 6 is an enemy's projectile.
struct SkillTargets : SkillArena {
    SkillTargets() {
        units = {addUnit({.position = {100, 0, 0}}),
                 addUnit({.position = {200, 0, 500}}),
                 addUnit({.position = {201, 0, 0}, .tags = tagSetOf({Tag::Hero, Tag::Flying})}),
                 addUnit({.tags = tagSetOf({Tag::Hero, Tag::Ground})}),
                 addUnit({.team = Team::Enemy}),
                 addUnit({.team = Team::Enemy}),
                 addUnit({.team = Team::Enemy, .tags = tagSetOf({Tag::Projectile})})};
        const int slots[] = {4, 3, 5, 6};
        for (std::size_t i = 0; i < std::size(slots); ++i)
            units[i]->add<IndexComp>([&](auto& index) { index.setIndex(slots[i]); });
        units[2]->add<ElementComp>([](auto& element) { element.setElementType(ElementType::Ice); });
        units[5]->removeFirst<TargetableComp>();
    }

    /// The numbers of the units that such a skill finds.
    std::string found(const std::function<void(SkillComp&)>& setUp) {
        SkillComp& skill = addSkill(units[0], SkillType::Active, setUp);
        skill.findTargets();
        std::string numbers;
        // One digit is enough for the seven units. A target that is not among them would read as
        // 7, because find then returns the end.
        for (const GameObjectPtr& target : skill.getFoundTargets())
            numbers += std::to_string(std::ranges::find(units, target) - units.begin());
        return numbers;
    }

    std::string drawn(SkillComp::NumberTargetType type, int number) {
        return found([&](SkillComp& skill) {
            skill.setNumberTargetType(type);
            skill.setNumberTarget(number);
        });
    }

    std::vector<GameObjectPtr> units;
};

TEST_F(SkillTargets, AreFilteredBySideTagsElementAndPlace) {
    using Area = SkillComp::AreaAffectType;
    EXPECT_EQ(found([](SkillComp&) {}), "123");
    EXPECT_EQ(found([](SkillComp& skill) { skill.setIsSelfInclude(true); }), "0123");
    EXPECT_EQ(found([](SkillComp& skill) { skill.setAffectTags(TagMasks::anyOf({Tag::Hero})); }), "23");
    EXPECT_EQ(found([](SkillComp& skill) { skill.setExcludeAffectTags(TagMasks::anyOf({Tag::Flying})); }), "13");
    EXPECT_EQ(found([](SkillComp& skill) { skill.setAffectedElement(ElementType::Ice); }), "2");
    // Slots 5 and 6 count as neighbours of slot 4 while slot 3 does not, so the difference between
    // the numbers does not decide.
    EXPECT_EQ(found([](SkillComp& skill) { skill.setAreaAffectType(Area::NeighbouringSlots); }), "23");
    // Unit 1 is exactly 100 away along x, so the edge of the radius counts and its third
    // coordinate of 500 does not. Unit 2, at 101, is out.
    EXPECT_EQ(found([](SkillComp& skill) {
                  skill.setAreaAffectType(Area::WithinRadius);
                  skill.setAffectRadius(100);
              }),
              "1");
    for (const bool needsTargetable : {false, true})
        EXPECT_EQ(found([&](SkillComp& skill) {
                      skill.setUnitAffectType(SkillComp::UnitAffectType::Enemies);
                      skill.setIsTargetableRequire(needsTargetable);
                  }),
                  needsTargetable ? "4" : "45");
}

TEST_F(SkillTargets, ALimitDrawsWithoutRepeats) {
    using Limit = SkillComp::NumberTargetType;
    // A roll counts from 0 among the candidates still left: from 1, 2, 3 a roll of 1 takes unit 2,
    // then from 1, 3 another takes unit 3. Half of three is cut down to one target, and the roll
    // of 2 makes it unit 3. Ten percent is less than one target, and then no limit applies.
    scriptRolls({1, 1, 2});
    EXPECT_EQ(drawn(Limit::Count, 2), "23");
    EXPECT_EQ(drawn(Limit::Percent, 50), "3");
    EXPECT_EQ(drawn(Limit::Percent, 10), "123");
    EXPECT_EQ(drawn(Limit::Count, 3), "123");
}

TEST_F(SkillTargets, TheLastHitterOfAProjectileIsItsShooter) {
    const auto lastHitter = [](SkillComp& skill) { skill.setTargetType(TargetType::LastHitter); };
    auto* health = units[0]->get<HealComp>();
    // A projectile stands for its owner, so without one there is no target. Unit 5 is no
    // projectile and counts itself, although unit 4 is still noted as the owner.
    health->setObjectLastHit(units[6]);
    EXPECT_EQ(found(lastHitter), "");
    health->setOwnerLastHit(units[4]);
    EXPECT_EQ(found(lastHitter), "4");
    health->setObjectLastHit(units[5]);
    EXPECT_EQ(found(lastHitter), "5");
}

TEST_F(SkillTargets, WhatIsMissingYieldsNone) {
    const auto currentTarget = [](SkillComp& skill) { skill.setTargetType(TargetType::CurrentTarget); };
    units[0]->get<TargetComp>()->setTarget(units[4]);
    EXPECT_EQ(found(currentTarget), "4");
    // The units list still holds unit 4, so it is the removal that empties the result, not the end
    // of the object.
    units[4]->selfRemove();
    EXPECT_EQ(found(currentTarget), "");

    units[0]->removeFirst<HealComp>();
    EXPECT_EQ(found([](SkillComp& skill) { skill.setTargetType(TargetType::LastHitter); }), "");
    EXPECT_EQ(found([](SkillComp& skill) { skill.setUnitAffectType(static_cast<SkillComp::UnitAffectType>(2)); }), "");
    // The same default skill finds 123 while target seeking is in place. The setting is static, so
    // it comes after the other searches.
    PlayAreas::setTargetSeeking(nullptr);
    EXPECT_EQ(found([](SkillComp&) {}), "");
}

} // namespace
} // namespace ferrowick::test
