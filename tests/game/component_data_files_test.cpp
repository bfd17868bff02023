/*
 * Checks how JSON lists of components become upgrade numbers for a level, and how a stored entry
 * makes its component. The fixture registers two sample classes under the numbers 0 and 1, and its
 * helpers write entries to temporary files and collect the floats read back. The factory is
 * process-wide, so the fixture resets it around each test.
 */
#include "game/component_data_files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ecs/component.h"
#include "core/ecs/component_factory.h"
#include "core/prefab/game_prefab.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SampleBlowComp final : public Component<SampleBlowComp, ComponentType{0}> {
public:
    PROPERTY(int, Damage, 100);
    PROPERTY(std::string, Sound);
    DATA_FIELDS(Damage, Sound);
};

class SampleUpgradeComp final : public Component<SampleUpgradeComp, ComponentType{1}> {
public:
    PROPERTY(std::string, Target, "Blow");
    PROPERTY(std::string, Field);
    PROPERTY(float, Step);
    PROPERTY(int, Limit);
    DATA_FIELDS(Target, Field, Step, Limit);
};

class GameUpgradeValues : public testing::Test {
protected:
    static constexpr const char* kBlow = R"({"name": "Blow", "index": 0, "value": []})";

    GameUpgradeValues() {
        resetAllSingletons();
        ComponentFactory::instance().add<SampleBlowComp>();
        ComponentFactory::instance().add<SampleUpgradeComp>();
    }
    ~GameUpgradeValues() override { resetAllSingletons(); }

    // Target is left out, so the upgrade keeps the default "Blow", which is the name in kBlow. The
    // index 1 ties the entry to SampleUpgradeComp, although the names differ.
    static std::string upgrade(const char* field, float step, int limit) {
        return fmt::format(
            R"({{"name": "SkillUpgradeComp", "index": 1, "value": [{{"name": "Field", "type": 0, "value": "{}"}},
            {{"name": "Step", "type": 4, "value": {}}}, {{"name": "Limit", "type": 2, "value": {}}}]}})",
            field, step, limit);
    }

    std::vector<float> valuesAt(int level, const std::vector<std::string>& entries) {
        const std::string path =
            folder_.write(std::to_string(++fileCount_), fmt::format(R"({{"value": [{}]}})", fmt::join(entries, ",")));
        std::vector<float> values;
        for (const ComponentDataHandler& value : ComponentDataFiles::getComponentDataHandlerUpgrade(path, level))
            values.push_back(value.get_float());
        return values;
    }

private:
    test::TemporaryFolder folder_;
    test::CapturedLog log_;
    int fileCount_ = 0;
};

TEST_F(GameUpgradeValues, GrowByTheirStepUpToTheirLimit) {
    // Damage starts at its default of 100. Level 4 adds 4 * 2.5 = 10, level 20 is cut to the limit
    // 10 and adds 25, a negative level adds nothing, and limit -1 means no limit, so level 50 adds
    // 125.
    const int cases[][3] = {{4, 10, 110}, {20, 10, 125}, {-3, 10, 100}, {50, -1, 225}};
    for (const auto& [level, limit, value] : cases)
        EXPECT_THAT(valuesAt(level, {kBlow, upgrade("Damage", 2.5f, limit)}), ElementsAre(value)) << level;
}

TEST_F(GameUpgradeValues, ReachOnlyEarlierNumbersAndAccumulateFromTheLastEntry) {
    // The first upgrade precedes its target and the last points at text, so neither gives a value.
    EXPECT_THAT(valuesAt(1, {upgrade("Damage", 1, -1), kBlow, upgrade("Sound", 1, -1)}), IsEmpty());
    // The last entry counts first: 100 + 10 is 110, then + 1 is 111. The bad index is passed over.
    EXPECT_THAT(valuesAt(1, {kBlow, upgrade("Damage", 1, -1), R"({"index": "bad"})", upgrade("Damage", 10, -1)}),
                ElementsAre(110, 111));
}

TEST_F(GameUpgradeValues, AnEntryMakesTheClassThatItsNumberHasWhenItIsUsed) {
    resetAllSingletons();
    ComponentPrefabData entry(1, "SampleUpgradeComp", {ComponentDataHandler("Target", "Arrow")});
    EXPECT_EQ(entry.createComponent(), nullptr);

    ComponentFactory::instance().add<SampleBlowComp>();
    ComponentFactory::instance().add<SampleUpgradeComp>();
    const ComponentPtr upgrade = entry.createComponent();
    ASSERT_TRUE(upgrade && upgrade->as<SampleUpgradeComp>());
    EXPECT_EQ(upgrade->as<SampleUpgradeComp>()->getTarget(), "Arrow");

    // The stored name still says SampleUpgradeComp; the number alone picks the class.
    entry.setIndex(0);
    EXPECT_TRUE(entry.createComponent()->as<SampleBlowComp>());
    entry.setIndex(2);
    EXPECT_EQ(entry.createComponent(), nullptr);
}

} // namespace
} // namespace ferrowick
