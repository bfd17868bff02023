#include "ai/fsm_factory.h"
#include "ai/state_logic.h"
#include "support/ai_arena.h"
#include "support/captured_log.h"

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
