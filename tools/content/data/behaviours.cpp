/*
 * Compiles animators, state machines and triggers from YAML to JSON text, and checks trigger times
 * against the lengths of animations. In animators and machines a state is known by its position
 * under `states`, and transitionsOf() turns the names of targets into these positions.
 * AnimatorWriter writes its own conditions and gathers the parameters they use, while machines and
 * triggers hand theirs to a ConditionWriter with a fixed table of variables. Animators also
 * declare an event for each trigger time, which checkTriggerTimes() reads back from the finished
 * index.
 */
#include "content/data/behaviours.h"

#include "content/data/conditions.h"
#include "content/data/meanings.h"
#include "content/data/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace ferrowick::content {

namespace {

using enum ValueType;

/// What the game's own code sets. An animator declares any others, such as its skills' names.
const std::vector<Variable> kAnimatorVariables{
    {"attack", Trigger}, {"attackRange", Trigger},  {"beginBattle", Trigger}, {"dead", Trigger},
    {"revive", Trigger}, {"followOwner", Trigger},  {"skill", Trigger},       {"skillKOAttack", Trigger},
    {"burrow", Bool},    {"isSkillHeadbutt", Bool}, {"enemyDead", Bool},      {"skillEffect", Bool},
    {"spin", Bool},      {"speed", Float},
};

// What the conditions of a state machine may test. Unlike an animator, a machine has no key with
// which to declare more.
const std::vector<Variable> kMachineVariables{
    {"numEnemies", Int}, {"skillId", Int},     {"numAttack", Int},      {"isSkillReady", Bool},
    {"hasTarget", Bool}, {"time", Float},      {"targetTime", Float},   {"range", Float},
    {"distance", Float}, {"distanceY", Float}, {"idleDistance", Float}, {"targetPositionX", Float},
};

const std::vector<Variable> kTriggerVariables{
    {"dead", Bool},
    {"beginBattle", Bool},
    {"grounded", Bool},
    {"explosion", Bool},
    {"knockback", Bool},
    {"selftouchbegan", Bool},
    {"followerApproached", Bool},
    {"switchAttack", Int},
    {"gravityZ", Float},
    {"ragePercent", Float},
    {"robotEnergyPercent", Float},
};

// One way into a state. `target` is the position of that state in the list from stateNames(), and
// is written to the output as it stands.
struct Transition {
    std::size_t target;
    Tests tests;
};

// The order of the names matters: a position in this list is the number by which transitions refer
// to the state, and in an animator the state at 0 is the default.
std::vector<std::string> stateNames(const Yaml& owner) {
    std::vector<std::string> names;
    for (const auto& [name, state] : owner.at("states").entries())
        names.push_back(name.text());
    if (names.empty())
        owner.fail("there are no states");
    return names;
}

/// A label after a slash, as in "chase/2", lets one state be the target of several entries.
std::vector<Transition> transitionsOf(const Yaml& targets, const std::vector<std::string>& states) {
    std::vector<Transition> transitions;
    for (const auto& [key, condition] : targets.entries()) {
        // Only the part before the slash is looked up, so "chase/2" finds "chase". The new node
        // keeps the place of the key, so that an unknown state is reported where it was written.
        const std::size_t target = Yaml(split(key.text(), "/").front(), key.where()).choice(states, "state");
        // Each alternative of an 'or' becomes a transition of its own to the same target: "dead or
        // revive" gives two.
        for (Tests& tests : parseCondition(condition))
            transitions.push_back({target, std::move(tests)});
    }
    return transitions;
}

// Writes one animator. The constructor takes in the declared parameters, and write() adds the
// built-in ones that conditions turn out to use. It keeps references to its arguments, so it must
// not outlive them.
class AnimatorWriter {
public:
    AnimatorWriter(const Yaml& animator, const std::string& path, Output& output)
        : animator_(animator), path_(path), output_(output), states_(stateNames(animator)) {
        animator.allowKeys({"params", "start", "states", "any"});
        for (const auto& [name, type] : animator["params"].entries()) {
            // A declared parameter counts as used from the start and is written even if no
            // condition tests it. The position of the word is cast to ValueType, so the list must
            // keep the order of that type's numbers.
            const Variable& declared = used_.emplace_back(Variable{
                name.text(), static_cast<ValueType>(type.choice({"int", "float", "bool", "trigger"}, "type"))});
            known_.insert(known_.begin(), declared);
        }
    }

    Json write() {
        Json::Array states;
        for (const auto& [name, state] : animator_["states"].entries())
            states.push_back(writeState(name, state, std::ssize(states)));
        // All transitions have to be written before the variables below, since writeCondition() is
        // what adds built-in parameters to `used_`.
        const Json any = Json::object({{"transitions", writeTransitions(animator_["any"], kAnyState)}});

        Json::Array variables;
        for (const Variable& variable : used_) {
            output_.declare(Kind::AnimatorParam, path_ + '/' + variable.name, animator_.where());
            // An int or a float begins at 0; a bool or a trigger takes its value from `start`, or
            // false if it is not named there.
            const Json value = variable.type == Int || variable.type == Float
                                   ? Json(0)
                                   : Json(animator_["start"].flag(variable.name, false));
            variables.push_back(
                Json::object({{"name", variable.name}, {"type", static_cast<int>(variable.type)}, {"value", value}}));
        }
        return Json::object({{"animateParams", variables}, {"animations", states}, {"anyAnimation", any}});
    }

private:
    // Written to the output as numbers, Equal as 0 up to NotEqual as 3, so the order is part of
    // the format.
    enum class Operator { Equal, Greater, Less, NotEqual };
    // Stands in for the id of the state that a transition leaves. Real ids begin at 0, so it
    // cannot be mistaken for one.
    static constexpr int kAnyState = -1;
    static constexpr std::string_view kSpeed = "speed";
    static constexpr std::string_view kWalking = "run";

    Json writeState(const Yaml& name, const Yaml& state, std::ptrdiff_t id) {
        state.allowKeys({"play", "loop", "triggerTime", "to"});
        const std::string animation =
            refer(Meaning::Animation, state.at("play").text(), state["play"].where(), output_);
        // A negative time means that the state has no trigger, and then no event is declared.
        const double triggerTime = state.number("triggerTime", -1);
        if (triggerTime >= 0)
            output_.declare(Kind::AnimatorEvent, path_ + '/' + name.text(), state["triggerTime"].where(),
                            fmt::format("{} {}", triggerTime, animation));
        return Json::object({{"id", id},
                             {"name", name.text()},
                             {"animate", animation},
                             {"default", id == 0},
                             {"isLoop", state.flag("loop", false)},
                             {"triggerTime", triggerTime},
                             {"transitions", writeTransitions(state["to"], id)}});
    }

    Json writeTransitions(const Yaml& targets, std::ptrdiff_t from) {
        Json::Array written;
        for (Transition& transition : transitionsOf(targets, states_)) {
            // "finished" is no parameter. It is taken out before the loop, which would otherwise
            // look it up among the known ones, and is written as isHasExitTime.
            const bool waits = takeWord(transition.tests, "finished");
            Json::Array conditions;
            for (const Test& test : transition.tests) {
                checkWalking(test, states_[transition.target]);
                conditions.push_back(writeCondition(test));
            }
            written.push_back(Json::object({{"beginAnimateId", from},
                                            {"endAnimateId", transition.target},
                                            {"isHasExitTime", waits},
                                            {"conditions", conditions}}));
        }
        return written;
    }

    /// The game moves a unit only while its animator is in a state whose name holds "run".
    static void checkWalking(const Test& test, std::string_view target) {
        // Only a test that speed is greater than something is checked. With "speed > 0.1" the
        // target "run_fast" passes and "attack" fails; "speed < 0.1" may lead anywhere.
        if (test.left.text() == kSpeed && test.comparison == Comparison::Greater &&
            target.find(kWalking) == std::string_view::npos)
            test.left.fail(fmt::format("a unit that gains speed stands still in '{}'", target),
                           fmt::format("it walks only in a state whose name holds '{}'", kWalking));
    }

    Json writeCondition(const Test& test) {
        const Variable& variable = rowNamed(known_, test.left, "parameter");
        // Adds a parameter at its first use only, so each built-in one is written once. `variable`
        // refers to an element of `known_`, so it stays valid when `used_` grows.
        if (std::ranges::find(used_, variable.name, &Variable::name) == used_.end())
            used_.push_back(variable);
        const std::optional<Operator> comparison = operatorFor(variable.type, test.comparison);
        if (!comparison || test.bias != 0)
            test.left.fail(
                fmt::format("an animator cannot test '{}' in this way", variable.name),
                "a trigger stands alone, a bool may have 'not', a float takes < and >, an int also == and !=");
        // Bools and triggers are compared with a truth value: "spin" is written as Equal to true,
        // "not spin" as Equal to false.
        const Json value = variable.type == Int     ? Json(test.right.integer())
                           : variable.type == Float ? Json(test.right.number())
                                                    : Json(test.comparison == Comparison::IsTrue);
        return Json::object({{"name", variable.name},
                             {"operator", static_cast<int>(*comparison)},
                             {"type", static_cast<int>(variable.type)},
                             {"value", value}});
    }

    // Gives nothing for a pairing that an animator cannot express, which writeCondition() then
    // reports. A float has no == or !=, and a trigger cannot be negated.
    static std::optional<Operator> operatorFor(ValueType type, Comparison comparison) {
        const auto onlyIf = [](bool isAllowed, Operator result) {
            return isAllowed ? std::optional(result) : std::nullopt;
        };
        const bool isNumber = type == Int || type == Float;
        switch (comparison) {
        case Comparison::IsTrue: return onlyIf(!isNumber, Operator::Equal);
        case Comparison::IsFalse: return onlyIf(type == Bool, Operator::Equal);
        case Comparison::Greater: return onlyIf(isNumber, Operator::Greater);
        case Comparison::Less: return onlyIf(isNumber, Operator::Less);
        case Comparison::Equal: return onlyIf(type == Int, Operator::Equal);
        case Comparison::NotEqual: return onlyIf(type == Int, Operator::NotEqual);
        default: return std::nullopt;
        }
    }

    const Yaml& animator_;
    const std::string& path_;
    Output& output_;
    std::vector<std::string> states_;
    // What a condition may name: the built-in parameters and the declared ones. It does not change
    // after construction.
    std::vector<Variable> known_ = kAnimatorVariables;
    // What is written to the output: the declared parameters first, then built-in ones in the
    // order of their first use.
    std::vector<Variable> used_;
};

} // namespace

std::string compileAnimator(const Yaml& animator, const std::string& path, Output& output) {
    return AnimatorWriter(animator, path, output).write().text();
}

std::string compileMachine(const Yaml& machine, const std::string& /*path*/, Output& output) {
    machine.allowKeys({"start", "states"});
    const std::vector<std::string> names = stateNames(machine);
    ConditionWriter conditions(kMachineVariables, machine["start"]);
    Json::Array states;
    for (const auto& [name, state] : machine["states"].entries()) {
        state.allowKeys({"logic", "to"});
        const Yaml& logic = state.at("logic");
        // Recorded as a reference, so that a build without other faults reports a logic that
        // nothing declares.
        output.refer(Kind::AiState, logic.text(), logic.where());
        Json::Array transitions;
        for (Transition& transition : transitionsOf(state["to"], names)) {
            // Like "finished" in an animator, "multiCase" is a mark on the transition and is taken
            // out before the tests are written.
            const bool isMultiCase = takeWord(transition.tests, "multiCase");
            transitions.push_back(Json::object({{"nextState", transition.target},
                                                {"isMultiCase", isMultiCase},
                                                {"conditions", conditions.write(transition.tests)}}));
        }
        states.push_back(Json::object({{"name", name.text()}, {"logic", logic.text()}, {"transitions", transitions}}));
    }
    return Json::object({{"paramaters", conditions.variables()}, {"states", states}}).text();
}

std::string compileTrigger(const Yaml& trigger, const std::string& /*path*/, Output& /*output*/) {
    trigger.allowKeys({"start", "when", "until"});
    ConditionWriter conditions(kTriggerVariables, trigger["start"]);
    const auto write = [&](const Yaml& condition) {
        // A missing condition becomes one alternative without tests, so that front() has something
        // to return and an empty list is written.
        const std::vector<Tests> alternatives = condition.isNull() ? std::vector<Tests>(1) : parseCondition(condition);
        // "dead or explosion" has two alternatives and is refused, while "not grounded" has one
        // and passes. The bias of a test is its own predicate here: any value but 0 counts as a
        // sum.
        if (alternatives.size() > 1 || std::ranges::any_of(alternatives.front(), &Test::bias))
            condition.fail("a trigger knows neither 'or' nor sums");
        return conditions.write(alternatives.front());
    };
    const Json when = write(trigger["when"]);
    const Json until = write(trigger["until"]);
    return Json::object(
               {{"paramaters", conditions.variables()}, {"activeConditions", when}, {"deActiveConditions", until}})
        .text();
}

// Needs the declarations of all animators and animations, so it belongs after the steps, where the
// index is full.
void checkTriggerTimes(const Index& index, Output& output) {
    for (const std::string& name : index.names(Kind::AnimatorEvent)) {
        const Symbol& event = *index.find(Kind::AnimatorEvent, name);
        const std::vector<std::string> detail = split(event.detail, " ");
        const Symbol* animation = index.find(Kind::Animation, detail.back());
        // Without a declared animation, or if its detail is not a number, there is no length to
        // compare with and the event is passed over.
        const std::optional<double> length = animation ? parseNumber(animation->detail) : std::nullopt;
        // A time equal to the length counts as too late: in an animation of 1.2 s, 1.2 is reported
        // and 1.1 is not.
        if (length && parseNumber(detail.front()) >= length)
            output.fail(event.where, fmt::format("the trigger time {} is never reached", detail.front()),
                        fmt::format("'{}' lasts {} s", animation->name, *length));
    }
}

} // namespace ferrowick::content
