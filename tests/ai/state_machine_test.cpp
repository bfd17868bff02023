#include "ai/fsm_factory.h"
#include "ai/state_logic.h"
#include "support/ai_arena.h"
#include "support/captured_log.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

/// Another journal writer, so that a journal shows whose hooks ran: "[", "l" and "]".
class Lookout final : public IStateLogic {
public:
    void onEnter() override { Spy::journal += '['; }
    void onExit() override { Spy::journal += ']'; }
    void update(float) override { Spy::journal += 'l'; }
};

struct AiMachine : test::AiArena {
    AiMachine() {
        FSMFactory::instance().add<Spy>();
        FSMFactory::instance().add<Lookout>();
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

// Each step after a change of state runs the new state's behaviour and tries its ways out, not those of the last one.
TEST_F(AiMachine, EachStateRunsItsOwnBehaviourAndTriesItsOwnWaysOut) {
    const GameObjectPtr unit = makeObject();
    giveMachineText(unit, R"({"states": [
        {"name": "watch", "logic": "Spy", "transitions": [{"nextState": 1}]},
        {"name": "look", "logic": "Lookout", "transitions": [{"nextState": 2}]},
        {"name": "rest"}]})");
    EXPECT_EQ(journalOfAStep(), "<u");
    EXPECT_EQ(journalOfAStep(), ">[l");
    EXPECT_EQ(stateOf(unit), "look");
    EXPECT_EQ(journalOfAStep(), "]");
    EXPECT_EQ(journalOfAStep(), "");
    EXPECT_EQ(stateOf(unit), "rest");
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

// The component drops a parameter that its machine does not declare before it reaches the machine, so it must know
// every parameter by its number, and learn them anew when a file replaces the machine.
TEST_F(AiMachine, EveryParameterThatTheGameWritesReachesAMachineThatDeclaresItAlone) {
    const auto declaring = [this](FSMParamName name) {
        return writeFile(fmt::format("only_{}.json", name.name),
                         fmt::format(R"({{"paramaters": [{{"name": "{}", "type": 1, "value": -1}}],
                                          "states": [{{"name": "wait", "logic": "Spy"}}]}})",
                                     name.name));
    };
    const GameObjectPtr unit = makeObject();
    FSMComp& fsm = giveMachine(unit, declaring(fsm_param::kAll.back()));
    for (const FSMParamName name : fsm_param::kAll) {
        fsm.setFilePath(declaring(name));
        fsm.setParam(name, 5.0f);
        EXPECT_FLOAT_EQ(number(unit, name), 5) << name.name;
    }
}

// A machine holds the values of a small file within itself and those of a larger one apart: either way each value
// starts as declared, and the last one is the one that its transition tests.
TEST_F(AiMachine, EveryValueStartsAsDeclaredAndIsTestedWhereItLies) {
    for (const std::size_t count : {FSMControler::kHeldValues, FSMControler::kHeldValues + 1}) {
        std::string parameters;
        for (std::size_t place = 0; place < count; ++place)
            parameters +=
                fmt::format(R"({}{{"name": "p{}", "type": 0, "value": {}}})", place ? ", " : "", place, place);
        const GameObjectPtr unit = makeObject();
        FSMComp& fsm = giveMachineText(unit, fmt::format(R"({{"paramaters": [{}], "states": [
            {{"name": "wait", "logic": "Spy", "transitions": [{{"nextState": 1, "conditions": [
                {{"operator": 0, "parameter1": {{"type": 3, "value": "p{}"}}, "parameter2": {{"type": 0, "value": 0}}}}]}}]}},
            {{"name": "go", "logic": "Spy"}}]}})",
                                                         parameters, count - 1));
        runFor(2 * kFrame);
        EXPECT_EQ(stateOf(unit), "wait") << count;
        for (std::size_t place = 0; place < count; ++place)
            EXPECT_FLOAT_EQ(number(unit, fmt::format("p{}", place)), static_cast<float>(place)) << count;

        fsm.setParam(fmt::format("p{}", count - 1), 0);
        step();
        EXPECT_EQ(stateOf(unit), "go") << count;
    }
}

// A machine works out once what each condition compares; it must come to what a trigger's condition finds, for every
// operator and every kind on either side, including a parameter that takes the kind of the other side.
TEST_F(AiMachine, TestsAConditionAsATriggerDoes) {
    struct Side {
        TriggerDataType type;
        float value;
    };
    constexpr std::array kLefts{Side{TriggerDataType::Int, 3}, Side{TriggerDataType::Float, 2.5f},
                                Side{TriggerDataType::Float, -3}, Side{TriggerDataType::Bool, 1},
                                Side{TriggerDataType::Parameter, 2}};
    // A literal keeps its decimals even where its kind is whole. The last right side names a second parameter, and
    // one past it leaves the condition without a second side.
    constexpr std::array kRights{Side{TriggerDataType::Int, 2.5f}, Side{TriggerDataType::Float, 3},
                                 Side{TriggerDataType::Float, 2.5f}, Side{TriggerDataType::Bool, 0},
                                 Side{TriggerDataType::Parameter, 3}};
    constexpr std::array kBiases{0.0f, 0.6f, -0.5f, -1.2f};

    struct Case {
        GameObjectPtr unit;
        bool holds;
        std::string condition;
    };
    std::vector<Case> cases;
    for (int type = 0; type <= 7; ++type)
        for (const Side left : kLefts)
            for (std::size_t right = 0; right <= kRights.size(); ++right)
                for (const float bias : kBiases) {
                    TriggerData x("x", left.type);
                    TriggerData y("", TriggerDataType::Float);
                    std::string declared = fmt::format(R"({{"name": "x", "type": {}, "value": {}}})",
                                                       static_cast<int>(left.type), left.value);
                    std::string second;
                    if (left.type == TriggerDataType::Float)
                        x.setData(left.value);
                    else
                        x.setData(static_cast<int>(left.value));
                    if (right < kRights.size() && kRights[right].type == TriggerDataType::Parameter) {
                        y = TriggerData("y", TriggerDataType::Int);
                        y.setData(static_cast<int>(kRights[right].value));
                        declared += fmt::format(R"(, {{"name": "y", "type": 0, "value": {}}})", kRights[right].value);
                        second = R"(, "parameter2": {"type": 3, "value": "y"})";
                    } else if (right < kRights.size()) {
                        y = TriggerData("", kRights[right].type);
                        y.setData(kRights[right].value);
                        second = fmt::format(R"(, "parameter2": {{"type": {}, "value": {}}})",
                                             static_cast<int>(kRights[right].type), kRights[right].value);
                    }
                    const std::string condition =
                        fmt::format(R"({{"operator": {}, "bias": {}, "parameter1": {{"type": 3, "value": "x"}}{}}})",
                                    type, bias, second);
                    const GameObjectPtr unit = makeObject();
                    giveMachineText(unit, fmt::format(R"({{"paramaters": [{}], "states": [
                        {{"name": "no", "logic": "Spy", "transitions": [{{"nextState": 1, "conditions": [{}]}}]}},
                        {{"name": "yes", "logic": "Spy"}}]}})",
                                                      declared, condition));
                    const bool holds = TriggerCondition::holds(static_cast<TriggerConditionType>(type), &x,
                                                               right < kRights.size() ? &y : nullptr, bias);
                    cases.push_back({unit, holds, declared + " " + condition});
                }
    runFor(2 * kFrame);

    int yes = 0;
    for (const Case& tried : cases) {
        EXPECT_EQ(stateOf(tried.unit), tried.holds ? "yes" : "no") << tried.condition;
        yes += tried.holds ? 1 : 0;
    }
    // Both outcomes are well represented.
    EXPECT_GT(yes, 100);
    EXPECT_GT(static_cast<int>(cases.size()) - yes, 100);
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

// The old machine finishes its step on memory of its own, which the machine made next does not take over.
TEST_F(AiMachine, AMachineReplacedInMidStepFinishesItsStepAndLeavesTheNextOneAlone) {
    const std::string spy = writeFile("spy.json", kOneSpy);
    const GameObjectPtr older = makeObject();
    const GameObjectPtr newer = makeObject();
    older->setPrefabName("o");
    newer->setPrefabName("n");
    giveMachine(older, spy);
    bool isReplaced = false;
    Spy::whenEntered = [&](FSMComp& fsm) {
        if (!std::exchange(isReplaced, true)) {
            fsm.setFilePath(spy);
            giveMachine(newer, spy);
        }
    };
    EXPECT_EQ(journalOfAStep(), "<uo");
    EXPECT_EQ(journalOfAStep(), "<un<uo");
}

} // namespace
} // namespace ferrowick
