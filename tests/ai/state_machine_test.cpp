#include "ai/fsm_factory.h"
#include "ai/state_logic.h"
#include "support/ai_arena.h"
#include "support/captured_log.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

namespace ferrowick {
namespace {

/// Writes its hooks into a journal: "<" for entering, "u" for an update, ">" for leaving.
class Spy final : public IStateLogic {
public:
    static inline std::string journal;
    static inline std::function<void(FSMComp&)> whenEntered;

    void onEnter() override {
        journal += '<';
        if (whenEntered)
            whenEntered(*getFSM());
    }
    void onExit() override { journal += '>'; }
    void update(float) override { journal += 'u' + unit()->getPrefabName(); }
};

struct AiMachine : test::AiArena {
    AiMachine() {
        FSMFactory::instance().add<Spy>();
        Spy::journal.clear();
        Spy::whenEntered = nullptr;
    }

    std::string journalOfAStep() {
        step();
        return std::exchange(Spy::journal, "");
    }

    test::CapturedLog log;
};

constexpr const char* kOneSpy = R"({"states": [{"logic": "Spy"}]})";

TEST_F(AiMachine, TakesTheFirstTransitionThatHoldsAndOnlyOneInAStep) {
    const GameObjectPtr unit = makeObject();
    FSMComp& fsm = giveMachineText(unit, R"({"paramaters": [{"name": "go", "type": 2, "value": 0}], "states": [
        {"name": "wait", "logic": "Spy", "transitions": [
            {"nextState": 1, "conditions": [{"operator": 5, "parameter1": {"type": 3, "value": "go"}}]},
            {"nextState": 2, "conditions": [{"operator": 5, "parameter1": {"type": 3, "value": "go"}}]}]},
        {"name": "first", "logic": "Spy", "transitions": [{"nextState": 2, "isMultiCase": 1}]},
        {"name": "second", "logic": "Spy"}]})");
    EXPECT_EQ(journalOfAStep(), "<u");

    fsm.setIsBreak(true);
    fsm.setParam("go", true);
    EXPECT_EQ(journalOfAStep(), "");
    fsm.setIsBreak(false);
    EXPECT_EQ(journalOfAStep(), "><u");
    EXPECT_EQ(stateOf(unit), "first");
    step();
    EXPECT_EQ(stateOf(unit), "second");
}

TEST_F(AiMachine, WhatAFileGetsWrongNeverFiresAndTheRestLoads) {
    const GameObjectPtr unit = makeObject();
    giveMachineText(unit, R"({"paramaters": [{"type": 0, "value": 1}, 7], "states": [
        {"name": "broken", "logic": "Nonsense", "transitions": [
            {"nextState": 9}, {"nextState": -1}, {},
            {"nextState": 1, "isMultiCase": true},
            {"nextState": 1, "conditions": [{"operator": 7, "parameter1": {"type": 0, "value": 1}}]},
            {"nextState": 1, "conditions": [{"operator": 6, "parameter1": {"type": 3, "value": "undeclared"}}]},
            {"nextState": 2, "conditions": [{"operator": 5, "parameter1": {"type": 3, "value": ""}}]}]},
        "no state",
        {"name": "sound", "logic": "Spy"}]})");
    giveMachineText(makeObject(), "{not JSON");
    giveMachine(makeObject(), "no/such/file.json");
    runFor(2 * kFrame);
    EXPECT_EQ(stateOf(unit), "sound");
}

// Machines of one file share what it says, but each keeps its own values; and a parameter that the game writes by
// number lands on its own name in every file, whatever the order of its declarations.
TEST_F(AiMachine, EachMachineKeepsItsOwnValuesAndFindsEachParameterInItsOwnFile) {
    constexpr const char* kMachine = R"({{"paramaters": [{}], "states": [
        {{"name": "wait", "logic": "Spy", "transitions": [{{"nextState": 1, "conditions": [
            {{"operator": 5, "parameter1": {{"type": 3, "value": "hasTarget"}}}},
            {{"operator": 1, "parameter1": {{"type": 3, "value": "time"}}, "parameter2": {{"type": 1, "value": 2}}}}]}}]}},
        {{"name": "go", "logic": "Spy"}}]}})";
    constexpr const char* kTime = R"({"name": "time", "type": 1, "value": 0})";
    constexpr const char* kHasTarget = R"({"name": "hasTarget", "type": 2, "value": 0})";
    const std::string timeFirst =
        writeFile("time_first.json", fmt::format(kMachine, fmt::format("{}, {}", kTime, kHasTarget)));
    const std::string flagFirst =
        writeFile("flag_first.json", fmt::format(kMachine, fmt::format("{}, {}", kHasTarget, kTime)));

    const GameObjectPtr told = makeObject();
    const GameObjectPtr untold = makeObject();
    const GameObjectPtr toldElsewhere = makeObject();
    giveMachine(untold, timeFirst);
    for (const GameObjectPtr& unit : {told, toldElsewhere}) {
        FSMComp& fsm = giveMachine(unit, unit == told ? timeFirst : flagFirst);
        fsm.setParam(fsm_param::kHasTarget, true);
        fsm.setParam(fsm_param::kTime, 3.0f);
    }
    runFor(2 * kFrame);

    EXPECT_EQ(stateOf(told), "go");
    EXPECT_EQ(stateOf(toldElsewhere), "go");
    EXPECT_EQ(stateOf(untold), "wait");
    EXPECT_FLOAT_EQ(number(toldElsewhere, "time"), 3);
    EXPECT_FALSE(flag(untold, "hasTarget"));
    EXPECT_EQ(machineOf(untold).getParam("undeclared"), nullptr);
}

TEST_F(AiMachine, StepsTheNewestFirstAndBearsRemovalsInMidStep) {
    std::vector<GameObjectPtr> units;
    for (const char* name : {"a", "b", "c", "d"}) {
        units.emplace_back(makeObject())->setPrefabName(name);
        giveMachineText(units.back(), kOneSpy);
    }
    Spy::whenEntered = [&units](FSMComp& fsm) {
        if (fsm.getGameObject() == units[2]) {
            units[2]->selfRemove();
            units[1]->selfRemove();
        } else if (fsm.getGameObject() == units[0]) {
            fsm.setFilePath("");
        }
    };
    EXPECT_EQ(journalOfAStep(), "<ud<<ua");
    EXPECT_EQ(journalOfAStep(), "ud");
}

} // namespace
} // namespace ferrowick
