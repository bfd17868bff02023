/*
 * Checks how trigger conditions compare named parameters and how changes of those parameters are
 * announced. The fixture declares the parameters on one object's component; condition then builds
 * a condition from JSON text through that component, and allHold judges it against the current
 * values. A condition keeps working after the component has gone.
 */
#include "core/data/json.h"
#include "core/events/object_events.h"
#include "core/trigger/trigger_comp.h"
#include "support/test_world.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace ferrowick {
namespace {

struct CoreTriggers : testing::Test, test::TestWorld {
    CoreTriggers() { triggers->declareParams(declared.root()); }

    // The second side is raw JSON and not a name, so a test can also pass null. The parsed
    // document ends with the return statement, so the conditions must not depend on it.
    std::vector<TriggerCondition> condition(std::string_view name, int comparison, std::string_view second,
                                            float bias = 0) {
        const std::string text =
            fmt::format(R"([{{"operator":{},"parameter1":{{"type":3,"value":"{}"}},"parameter2":{},"bias":{}}}])",
                        comparison, name, second, bias);
        return triggers->readConditions(JsonDocument::parse(text, "test").root());
    }

    // A name declared twice keeps its first value: the tests see 2 for "two" and not 9.
    const JsonDocument declared = JsonDocument::parse(R"([
        {"name": "two", "type": 0, "value": 2}, {"name": "two", "type": 0, "value": 9},
        {"name": "half", "type": 1, "value": 0.5}, {"name": "flag", "type": 2, "value": 1},
        {"name": "loose", "type": 3, "value": 5}])",
                                                      "test");
    const GameObjectPtr object = makeObject();
    TriggerComp* const triggers = object->add<TriggerComp>();
};

// A whole number is compared for equality as a whole number, so 2 equals 2.5, but for order with
// its fraction, so 2 is also less than 2.5. The bias is added to the second side for order alone:
// 2 with a bias of 2 is still equal, yet less than 4. A half does not count as true. For an
// undeclared name nothing holds, not even false.
TEST_F(CoreTriggers, TheLeftSideDecidesHowValuesCompare) {
    const struct {
        const char *name, *second;
        float bias;
        std::string holds; ///< For ==, >, <, >=, <=, true, false and an unknown operator.
    } cases[] = {
        {"two", R"({"type":0,"value":2})", 0, "+--+++--"},
        {"two", R"({"type":1,"value":2.5})", 0, "+-+-++--"},
        {"two", R"({"type":0,"value":1})", 1, "---+++--"},
        {"two", R"({"type":0,"value":2})", 2, "+-+-++--"},
        {"half", R"({"type":1,"value":0.25})", 0, "-+-+--+-"},
        {"half", R"({"type":1,"value":0.25})", 1, "--+-+-+-"},
        {"flag", R"({"type":2,"value":1})", 0, "---+++--"},
        {"loose", R"({"type":1,"value":5})", 0, "+--+++--"},
        {"two", "null", 0, "-----+--"},
        {"undeclared", R"({"type":0,"value":0})", 0, "--------"},
    };
    for (const auto& row : cases) {
        std::string holds;
        for (int comparison = 0; comparison <= 7; ++comparison)
            holds += allHold(condition(row.name, comparison, row.second, row.bias)) ? '+' : '-';
        EXPECT_EQ(holds, row.holds) << row.name << ' ' << row.second << ' ' << row.bias;
    }
}

TEST_F(CoreTriggers, EveryChangeIsAnnouncedAndConditionsOutliveTheirComponent) {
    const auto& changes = record<TriggerEvent>();
    const auto isHigh = condition("half", 1, R"({"type":1,"value":0.75})");
    // Announced like any change, but the name is not added to the parameters.
    triggers->setParam("undeclared", 1);
    // Announced too, yet it does not lift the value above 0.75.
    triggers->setParam("half", true);
    EXPECT_FALSE(allHold(isHigh));
    EXPECT_FALSE(triggers->hasParam("undeclared"));
    EXPECT_EQ(changes.size(), 2u);

    triggers->setParam("half", 1);
    // Brings back the declared 0.5.
    triggers->resetParams(declared.root());
    EXPECT_FALSE(allHold(isHigh));

    triggers->setParam("half", 1e20f);
    object->selfRemove();
    step();
    EXPECT_TRUE(allHold(isHigh));
}

} // namespace
} // namespace ferrowick
