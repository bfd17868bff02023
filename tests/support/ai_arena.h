/*
 * Extends the arena fixture with units that act on their own: helpers attach an AI component, a
 * state machine read from a JSON file and a bow, and readers look into the running machine. A test
 * makes a unit first, then gives it a machine by path, by text or by the name of one behaviour.
 * The readers dereference what they fetch, so the unit must already have the component they ask
 * for.
 */
#pragma once

#include "ai/fsm_comp.h"
#include "ai/fsm_controler.h"
#include "components/combat/ranged_attack.h"
#include "render/size_comp.h"
#include "support/arena.h"

#include <fmt/format.h>

#include <string>

namespace ferrowick::test {

/// An arena whose units can be given an AI.
class AiArena : public Arena {
protected:
    GameObjectPtr addFoe(Vec3 position, Vec3 size = Vec3(0)) {
        GameObjectPtr foe = addUnit({.team = Team::Enemy, .position = position});
        foe->get<SizeComp>()->setSize(size);
        return foe;
    }

    /// A unit of the player's that has an AI but no machine yet. Nothing makes it walk.
    GameObjectPtr addThinker(Vec3 position = {800, 200, 0}) {
        GameObjectPtr unit = addUnit({.position = position, .speed = 0});
        unit->add<AIComp>();
        return unit;
    }

    static RangeAttackComp* addBow(const GameObjectPtr& unit, float range) {
        return unit->add<RangeAttackComp>([range](auto& attack) {
            attack.setBaseAttackSpeed(100);
            attack.setRange(range);
        });
    }

    static FSMComp& giveMachine(const GameObjectPtr& unit, const std::string& path) {
        // The callback holds the path by reference, so it has to run before `add` returns and must
        // not be kept.
        return *unit->add<FSMComp>([&path](FSMComp& fsm) { fsm.setFilePath(path); });
    }

    FSMComp& giveMachineText(const GameObjectPtr& unit, const std::string& json) {
        // The counter goes up before each use, giving machine1.json, machine2.json and so on, so a
        // second machine in the same test does not overwrite the first one's file.
        return giveMachine(unit, writeFile(fmt::format("machine{}.json", ++machines_), json));
    }

    /// A machine that stays in one behaviour and declares every parameter, each starting at -1.
    void giveBehaviour(const GameObjectPtr& unit, std::string_view logic) {
        // Builds the list one object at a time; the comma goes in front of each entry but the
        // first, which is recognised by the still empty string.
        std::string parameters;
        for (const char* name : {"numEnemies", "skillId", "numAttack", "isSkillReady", "hasTarget", "time",
                                 "targetTime", "range", "distance", "distanceY", "idleDistance", "targetPositionX"})
            parameters += fmt::format(R"({}{{"name":"{}","type":1,"value":-1}})", parameters.empty() ? "" : ",", name);
        // The single state has no transitions, so the machine has nowhere else to go. `logic` is
        // put into the JSON unescaped and must not contain quotes or backslashes.
        giveMachineText(unit, fmt::format(R"({{"paramaters":[{}],"states":[{{"logic":"{}"}}]}})", parameters, logic));
    }

    // The machine must declare `name`, since the result of the lookup is dereferenced unchecked.
    static const FSMValue& parameter(const GameObjectPtr& unit, std::string_view name) {
        return *machineOf(unit).getParam(name);
    }
    static float number(const GameObjectPtr& unit, std::string_view name) { return parameter(unit, name).getDecimal(); }
    static bool flag(const GameObjectPtr& unit, std::string_view name) { return parameter(unit, name).isTrue(); }

    static const FSMControler& machineOf(const GameObjectPtr& unit) { return *unit->get<FSMComp>()->getFSMControler(); }
    static const std::string& stateOf(const GameObjectPtr& unit) {
        return machineOf(unit).getCurrentState()->getName();
    }
    static AIComp& aiOf(const GameObjectPtr& unit) { return *unit->get<AIComp>(); }

    /// Where the unit is steered; far outside the field while it stands.
    static Vec3 goalOf(const GameObjectPtr& unit) {
        // No moving target means that nothing steers the unit; a fixed value stands in for the
        // null pointer, so tests can compare positions directly.
        const Vec3* goal = aiOf(unit).getMovingTarget();
        return goal ? *goal : kStanding;
    }
    static constexpr Vec3 kStanding{-1, -1, -1};

private:
    int machines_ = 0;
};

} // namespace ferrowick::test
