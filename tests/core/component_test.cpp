/*
 * Checks how a component's macro-declared properties become a described list of fields, and how
 * values travel in and out through that list. One sample component carries properties of many
 * kinds, including one from a second base, and the tests read its static class, its getData() list
 * and its setters. A field's position in DATA_FIELDS is the index that setData and createFrom go
 * by, so reordering that list means changing the numbers in the tests. Tag masks, casts to other
 * bases and the per-field marks are checked separately.
 */
#include "core/ecs/component.h"

#include "core/battle_types.h"
#include "core/ecs/tags.h"
#include "core/physics/collision_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

namespace ferrowick {
namespace {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    PROPERTY(float, Weight, 2.5);
};

struct IUnrelated {
    virtual ~IUnrelated() = default;
};

// DATA_FIELDS puts Shape at position 0 and the inherited Weight at 9. Elapsed is left out of the
// list on purpose of the clone test, which expects it not to be carried over. Level has a
// handwritten setter with a cap of 9, so a test can tell whether a value went through the setter
// or straight into the member.
class SampleComp final : public Component<SampleComp, ComponentType{199}>, public IWeighted {
public:
    enum class Shape { Unknown = -1, Round, Square = 3 };

    PROPERTY(Shape, Shape, Shape::Square);
    PROPERTY(ElementType, Element);
    PROPERTY(LootType, Loot);
    PROPERTY(Team, Team, Team::Enemy);
    PROPERTY(TagMasks, Targets);
    PROPERTY(int, Mask);
    PROPERTY(std::string, Label, "plain");
    PROPERTY(std::vector<ElementType>, Resisted);
    PROPERTY(float, Elapsed);
    READONLY_PROPERTY(int, Level, 1);
    void setLevel(int level) { Level_ = std::min(level, 9); }

    DATA_FIELDS(Shape, Element, AS_ENUM(Loot, "LootComp::LootType"), AS_INT(Team, "TeamId"), Targets,
                AS_FLAGS(Mask, CollisionBit), RENAMED(Label, "Caption"), Resisted, Level, Weight);
};

// A negative result of findField turns into a huge index in the cast, so at() throws instead of
// reading outside the list.
const FieldInfo& fieldNamed(std::string_view name) {
    const ComponentClass& sample = SampleComp::staticClass();
    return sample.fields.at(static_cast<std::size_t>(sample.findField(name)));
}

TEST(CoreComponent, DescribesItsFieldsForContent) {
    using Kind = ComponentDataType;
    const std::vector<std::pair<std::string, Kind>> expected = {
        {"Shape", Kind::Enum},      {"Element", Kind::Enum}, {"Loot", Kind::Enum},      {"TeamId", Kind::Int},
        {"Targets", Kind::IntList}, {"Mask", Kind::Int},     {"Caption", Kind::String}, {"Resisted", Kind::IntList},
        {"Level", Kind::Int},       {"Weight", Kind::Float}};
    std::vector<std::pair<std::string, Kind>> listed;
    for (const ComponentDataHandler& value : SampleComp().getData())
        listed.emplace_back(value.getName(), value.getType());
    EXPECT_EQ(listed, expected);

    // Without a given type name, an enum declared outside the component is still listed under the
    // component's own name, while AS_ENUM replaces the whole name.
    EXPECT_EQ(fieldNamed("Element").typeName, SampleComp().getName() + "::ElementType");
    EXPECT_EQ(fieldNamed("Loot").typeName, "LootComp::LootType");
    EXPECT_EQ(fieldNamed("Shape").typeName, "SampleComp::Shape");
    EXPECT_EQ(fieldNamed("Shape").names->enumerators.size(), 3u);
    EXPECT_EQ(fieldNamed("Shape").names->valueOf("Unknown"), -1);
    EXPECT_EQ(fieldNamed("Shape").names->valueOf("Square"), 3);
    EXPECT_EQ(fieldNamed("TeamId").names->nameOf(1), "Player");
    EXPECT_EQ(fieldNamed("Targets").naming, FieldNaming::TagMasks);
    EXPECT_EQ(fieldNamed("Targets").names->valueOf("Flying"), 10);
    EXPECT_EQ(fieldNamed("Mask").names->valueOf("Striker"), 32);
}

TEST(CoreComponent, WritesThroughSettersAndClonesOnlyDataFields) {
    const auto sample = std::make_shared<SampleComp>();
    // 512 is bit 9 (Ground) and 6 is bits 1 and 2 (Archer and PlayerUnit), which makes two
    // alternative entries.
    sample->setData(4, {"Targets", std::vector<int>{512, 6}});
    sample->setData(8, {"Level", 20});
    // Positions -1 and 10 lie just outside the ten fields and must change nothing, so Level stays
    // at the 9 that 20 was capped to.
    sample->setData(-1, {"Level", 3});
    sample->setData(10, {"Level", 3});
    sample->setElapsed(4);

    const auto copy = cloneOf(*sample);
    EXPECT_EQ(copy->getLevel(), 9);
    EXPECT_EQ(copy->getElapsed(), 0);
    EXPECT_TRUE(copy->getTargets().matches(tagSetOf({Tag::Ground})));
    EXPECT_TRUE(copy->getTargets().matches(tagSetOf({Tag::Archer, Tag::PlayerUnit})));
    EXPECT_FALSE(copy->getTargets().matches(tagSetOf({Tag::Archer, Tag::Flying})));
}

TEST(CoreComponent, MakesOneFromValuesInFieldOrderAsFarAsBothGo) {
    std::vector<ComponentDataHandler> values = SampleComp().getData();
    values[0].setData(static_cast<int>(SampleComp::Shape::Round), "SampleComp::Shape");
    values[8].setData(20);
    values[9].setData(1.5f);
    // An eleventh value, one more than there are fields, must be ignored by createFrom.
    values.emplace_back("Extra", 7.0f);

    const auto whole = std::static_pointer_cast<SampleComp>(SampleComp::staticClass().createFrom(values));
    EXPECT_EQ(whole->getShape(), SampleComp::Shape::Round);
    EXPECT_EQ(whole->getLevel(), 9);
    EXPECT_EQ(whole->getWeight(), 1.5f);

    // Fields beyond the values keep their start values.
    const auto part =
        std::static_pointer_cast<SampleComp>(SampleComp::staticClass().createFrom(std::span(values).first(1)));
    EXPECT_EQ(part->getShape(), SampleComp::Shape::Round);
    EXPECT_EQ(part->getLevel(), 1);
    EXPECT_EQ(part->getWeight(), 2.5f);
}

TEST(CoreComponent, MatchesTagListsByEveryTagOfAnEntry) {
    // The first entry needs tags 9 and 2 together. The second has just the sign bit set, so it
    // stands for tag 31 and shows that a negative mask works like the others.
    const TagMasks list({(1 << 9) | (1 << 2), std::numeric_limits<int>::min()});
    TagSet beyondPatterns = tagSetOf({Tag::Ground, Tag::PlayerUnit});
    // Tag 150 has no bit in an int mask: as an extra tag it doesn't spoil a match, and alone it
    // doesn't make one.
    beyondPatterns.set(150);
    TagSet topTag;
    topTag.set(31);
    const struct {
        TagSet tags;
        bool isMatch;
    } cases[] = {
        {tagSetOf({Tag::Ground, Tag::PlayerUnit}), true},
        {tagSetOf({Tag::Ground}), false},
        {beyondPatterns, true},
        {TagSet().set(150), false},
        {topTag, true},
    };
    for (const auto& [tags, isMatch] : cases) {
        EXPECT_EQ(list.matches(tags), isMatch) << tags;
        // An empty list matches no tags yet admits them, so the two calls can't replace each
        // other.
        EXPECT_FALSE(TagMasks().matches(tags));
        EXPECT_TRUE(TagMasks().admits(tags));
    }
}

TEST(CoreComponent, ReachesItsSecondBases) {
    SampleComp first, second;
    // Two objects are used so that an address found for the first can't pass as the answer for the
    // second.
    for (SampleComp* sample : {&first, &second}) {
        GameComponent& component = *sample;
        EXPECT_EQ(component.as<IWeighted>(), static_cast<IWeighted*>(sample));
        EXPECT_EQ(component.as<IUnrelated>(), nullptr);
    }
}

TEST(CoreComponent, KeepsFieldMarksOnlyOnceGiven) {
    SampleComp sample;
    EXPECT_EQ(sample.getStaticIndex(), ComponentType{199});
    EXPECT_TRUE(sample.getComponentDataHandlerExs().empty());

    ComponentDataHandlerEx changed;
    changed.setIsChange(true);
    changed.setIsAllowUpdate(false);
    sample.setComponentDataHandlerExs({changed, changed});
    // Growing from two marks to three keeps the given isAllowUpdate values, adds a default mark
    // and clears isChange on all of them.
    sample.initExData(3);
    const std::vector<ComponentDataHandlerEx>& marks = sample.getComponentDataHandlerExs();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_FALSE(marks[0].getIsAllowUpdate());
    EXPECT_TRUE(marks[2].getIsAllowUpdate());
    EXPECT_TRUE(std::ranges::none_of(marks, &ComponentDataHandlerEx::getIsChange));

    // A smaller count doesn't shrink the list; setting an empty list is what clears it.
    sample.initExData(1);
    EXPECT_EQ(sample.getComponentDataHandlerExs().size(), 3u);
    sample.setComponentDataHandlerExs({});
    EXPECT_TRUE(sample.getComponentDataHandlerExs().empty());
}

} // namespace
} // namespace ferrowick
