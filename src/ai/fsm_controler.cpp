/*
 * Compiles state machine files into descriptions and runs machines on them. A description is built
 * once for each path and shared, while each machine has its own parameter values and its own
 * behaviour for each state. In a step, the machine looks for a transition that fires, switches
 * state if there is one, and then updates the behaviour of the state it is in. States and
 * parameters are addressed by their place in the description's lists, so the machine's lists have
 * to keep the same order.
 */
#include "ai/fsm_controler.h"

#include "ai/fsm_factory.h"
#include "ai/state_logic.h"
#include "core/data/data_file.h"
#include "core/ecs/game_object.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace ferrowick {
namespace {

TriggerDataType typeOf(JsonValue json) { return static_cast<TriggerDataType>(json["type"].asInt()); }

/// Whether a multi-case transition fires: the behaviour decides, and a state without one never takes it.
bool firesForTheBehaviour(IStateLogic* behaviour, const FSMDescription::Transition& way,
                          std::span<const FSMValue> parameters) {
    // A behaviour whose component is detached is not asked, so the transition does not fire.
    IStateLogic* logic = FSMState::whileAttached(behaviour);
    return logic && logic->checkMultiCase(FSMTransition(way, parameters));
}

/// The number of the state to which the first of the state's transitions that fires leads, if one fires.
std::optional<std::size_t> nextStateOf(const FSMDescription::State& state, IStateLogic* behaviour,
                                       std::span<const FSMValue> parameters) {
    // The order in the file is the priority: of two transitions that hold at once, the earlier one
    // wins. The conditions of a multi-case transition are not tested here but handed to the
    // behaviour with it.
    for (const FSMDescription::Transition& way : state.transitions)
        if (way.isMultiCase ? firesForTheBehaviour(behaviour, way, parameters) : FSMTransition::holds(way, parameters))
            return way.nextState;
    return std::nullopt;
}

constexpr std::size_t kLineSize = 64;
static_assert(sizeof(FSMControler) % kLineSize == 0,
              "a machine's block takes whole lines, so that it starts on a line");

/// The starting values of the declared parameters, as far as they go, and values of no use after them.
template <std::size_t... kPlace>
std::array<FSMValue, sizeof...(kPlace)> startingValues(std::span<const FSMData> declared,
                                                       std::index_sequence<kPlace...> /*places*/) {
    // With three declared parameters, places 0 to 2 take their values and the later ones a default
    // FSMValue. The size is tested before the span is read, since reading past its end is
    // undefined.
    return {(kPlace < declared.size() ? FSMValue(declared[kPlace]) : FSMValue())...};
}

} // namespace

FSMDescription::FSMDescription(JsonValue file, const std::string& path) {
    // Comes before the transitions, whose conditions look parameters up by name.
    declare(file["paramaters"]);

    const JsonValue states = file["states"];
    // All states are listed before any transition is read, so that a transition may lead to a
    // state further down and its target can be checked against the full count.
    states_.reserve(states.size());
    for (const JsonValue state : states)
        states_.push_back({state["name"].asString(), state["logic"].asString(), {}});

    // The lists are filled first and handed out in parts once they no longer move.
    std::vector<std::size_t> transitionCounts;
    // Holds one entry for each transition that is kept, in the order of transitions_. A skipped
    // transition adds none, or the parts handed out below would shift.
    std::vector<std::size_t> conditionCounts;
    transitionCounts.reserve(states.size());
    for (const JsonValue state : states)
        transitionCounts.push_back(readTransitions(state["transitions"], path, conditionCounts));

    // Condition counts of 2, 0 and 1 give the transitions the parts that start at 0, 2 and 2.
    // Neither list may grow after this, as the parts point into it.
    const Condition* conditions = conditions_.data();
    for (std::size_t index = 0; index < transitions_.size(); ++index) {
        transitions_[index].conditions = {conditions, conditionCounts[index]};
        conditions += conditionCounts[index];
    }
    const Transition* transitions = transitions_.data();
    for (std::size_t index = 0; index < states_.size(); ++index) {
        states_[index].transitions = {transitions, transitionCounts[index]};
        transitions += transitionCounts[index];
    }
}

std::size_t FSMDescription::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &FSMData::getName);
    return found == parameters_.end() ? kNone : static_cast<std::size_t>(found - parameters_.begin());
}

void FSMDescription::declare(JsonValue parameters) {
    parameters_.reserve(parameters.size());
    for (const JsonValue parameter : parameters) {
        // A name that is known keeps its first entry.
        std::string name = parameter["name"].asString();
        // A repeated name takes no place, so the parameters after it are numbered as if it were
        // not there.
        if (indexOf(name) != kNone)
            continue;
        FSMData& data = parameters_.emplace_back(std::move(name), typeOf(parameter));
        if (typeOf(parameter) == TriggerDataType::Float)
            data.setData(parameter["value"].asFloat());
        else
            data.setData(parameter["value"].asInt());
    }
    // Runs once the list is complete. A known parameter that the file does not declare gets kNone.
    std::ranges::transform(fsm_param::kAll, known_.begin(), [this](FSMParamName known) { return indexOf(known.name); });
}

std::size_t FSMDescription::readTransitions(JsonValue transitions, const std::string& path,
                                            std::vector<std::size_t>& conditionCounts) {
    std::size_t count = 0;
    for (const JsonValue json : transitions) {
        // A negative number turns into a huge one here, so the single comparison below refuses it
        // along with those that are too large.
        const auto target = static_cast<std::size_t>(json["nextState"].asInt(-1));
        if (target >= states_.size()) {
            logSkippedEntry(path, "a transition to no state");
            continue;
        }
        transitions_.push_back({target, json["isMultiCase"].asBool(), {}});
        const JsonValue conditions = json["conditions"];
        for (const JsonValue condition : conditions)
            conditions_.push_back(readCondition(condition));
        // Matches what was pushed, because readCondition returns a Condition even for an entry it
        // cannot use.
        conditionCounts.push_back(conditions.size());
        ++count;
    }
    return count;
}

// Gives an empty operand for anything but an object, a place in parameters_ for a parameter, and
// otherwise a pointer to a literal. An undeclared parameter yields kNone without a literal.
FSMDescription::Operand FSMDescription::readOperand(JsonValue operand) {
    if (!operand.isObject())
        return {};
    const TriggerDataType type = typeOf(operand);
    if (type == TriggerDataType::Parameter)
        return {.parameter = indexOf(operand["value"].asString())};
    const float value = operand["value"].asFloat();
    // Equal literals of one type share an entry. Operands keep pointers to these entries, so they
    // must stay where they are while literals_ grows.
    const auto same = std::ranges::find_if(literals_, [type, value](const FSMData& literal) {
        return literal.getType() == type && literal.getDecimal() == value;
    });
    if (same != literals_.end())
        return {.literal = &*same};
    FSMData& literal = literals_.emplace_back("", type);
    literal.setData(value);
    return {.literal = &literal};
}

/// Gives the test that `TriggerCondition::holds` makes of the operator and the operands' kinds.
FSMDescription::Condition FSMDescription::readCondition(JsonValue condition) {
    using Type = TriggerConditionType;
    using Test = Condition::Test;
    const auto type = static_cast<Type>(condition["operator"].asInt(-1));
    const float bias = condition["bias"].asFloat();
    const Operand first = readOperand(condition["parameter1"]);
    const Operand second = readOperand(condition["parameter2"]);

    // Flag tests look at the first operand alone, so a missing second one does not spoil them.
    const bool isFlag = type == Type::IsTrue || type == Type::IsFalse;
    if (!isGiven(first) || (!isGiven(second) && !isFlag))
        return {};
    if (isFlag)
        return {.left = first, .test = Test::IsTrue, .isNegated = type == Type::IsFalse};

    // Smaller and NoSmaller ask whether the second side exceeds the first one, by the bias turned round.
    const bool isTurned = type == Type::Smaller || type == Type::NoSmaller;
    // "a Smaller b" with a bias of 2 becomes a Bigger test with b on the left, a on the right and
    // a bias of -2. NoSmaller is turned the same way and negated, while NoBigger is only negated.
    Condition compiled{.left = isTurned ? second : first,
                       .right = isTurned ? first : second,
                       .bias = isTurned ? -bias : bias,
                       .isNegated = type == Type::NoSmaller || type == Type::NoBigger};
    compiled.wholeBias = truncateToInt(compiled.bias + 0.5f);
    // A parameter on the left compares in the kind of the right side.
    const TriggerDataType kind =
        kindOf(compiled.left) == TriggerDataType::Parameter ? kindOf(compiled.right) : kindOf(compiled.left);
    // The left side decides after the turn: an Int there gives a whole comparison even against a
    // Float. A kind that is neither Int nor Float gets Test::Never.
    const bool isWhole = kind == TriggerDataType::Int;
    const bool isDecimal = kind == TriggerDataType::Float;
    if (type == Type::Equal)
        compiled.test = isWhole ? Test::WholeEqual : isDecimal ? Test::DecimalEqual : Test::Never;
    else if (type == Type::Bigger || type == Type::NoBigger || isTurned)
        compiled.test = isWhole ? Test::WholeBigger : isDecimal ? Test::DecimalBigger : Test::Never;
    else
        return {};
    return compiled;
}

// Needs a given operand, since without a parameter it reads through the literal pointer.
TriggerDataType FSMDescription::kindOf(Operand operand) const {
    return operand.parameter == kNone ? operand.literal->getType() : parameters_[operand.parameter].getType();
}

// The reference is to the library's own entry, so filling it in makes later calls for the path
// return the same description. If building throws, the entry stays empty and the next call tries
// again.
std::shared_ptr<const FSMDescription> FSMLibrary::load(const std::string& path) {
    std::shared_ptr<const FSMDescription>& description = byPath_[path];
    if (!description)
        description = std::make_shared<FSMDescription>(FSMManager::instance().addFSMControler(path), path);
    return description;
}

// Keeps only a pointer to the description, which has to outlive the state. The machine sees to
// that by sharing in the whole description.
FSMState::FSMState(const FSMDescription::State& description, std::unique_ptr<IStateLogic> logic)
    : description_(&description), logic_(std::move(logic)) {}

// Defined here, where state_logic.h completes IStateLogic, because a unique_ptr needs the complete
// type to delete it.
FSMState::FSMState(FSMState&&) noexcept = default;

FSMState::~FSMState() = default;

// Reads the behaviour's component, so setFSM must have been called before.
IStateLogic* FSMState::whileAttached(IStateLogic* logic) {
    return logic && logic->getFSM()->isAttached() ? logic : nullptr;
}

void FSMState::onEnter() const {
    if (IStateLogic* logic = getActiveLogic())
        logic->onEnter();
}

FSMControler::FSMControler(const std::string& path, FSMComp* owner)
    : FSMControler(FSMLibrary::instance().load(path), path, owner) {}

// Members are initialised in the order of their declaration, so sharedDescription_ has to be
// declared after the other two: moving the argument into it leaves that argument empty.
FSMControler::FSMControler(std::shared_ptr<const FSMDescription> description, const std::string& path, FSMComp* owner)
    : description_(description.get()),
      // Takes the starting values alone from the declared parameters.
      held_(startingValues(description->parameters(), std::make_index_sequence<kHeldValues>())),
      sharedDescription_(std::move(description)) {
    // The spilled list takes all the values, not just those that held_ has no room for, so a
    // parameter's number is its index there too.
    if (isSpilled()) {
        spilled_.reserve(countOfValues());
        for (const FSMData& declared : description_->parameters())
            spilled_.emplace_back(declared);
    }
    states_.reserve(description_->states().size());
    for (const FSMDescription::State& state : description_->states()) {
        std::unique_ptr<IStateLogic> logic = FSMFactory::instance().createState(state.logic);
        if (logic)
            logic->setFSM(owner);
        else
            logSkippedEntry(path, "an unknown \"logic\"");
        // A state without a known behaviour is still added, since transitions find their target by
        // its place in this list.
        states_.emplace_back(state, std::move(logic));
    }
}

// The arena allocator serves only the shared_ptr's control block; the machine itself comes from
// new and is freed by the deleter.
std::shared_ptr<FSMControler> FSMControler::make(const std::string& path, FSMComp* owner) {
    return {new FSMControler(path, owner), std::default_delete<FSMControler>(), engine::ArenaAllocator<FSMControler>()};
}

void FSMControler::prefetchStep() const {
    // The values that the machine holds lie on its first two lines, and most files declare no more than the first one
    // takes, which the step has read already: the second is fetched only for a file that declares more. Those of a
    // file that declares more than the machine holds lie elsewhere, and are left to arrive when they are read.
    constexpr std::size_t kValuesOnFirstLine = (kLineSize - offsetof(FSMControler, held_)) / sizeof(FSMValue);
    if (countOfValues() > kValuesOnFirstLine)
        __builtin_prefetch(&held_.back());
    // May be null for a state without a behaviour, which does no harm, as a prefetch does not
    // fault.
    __builtin_prefetch(logic_);
}

// The three pointers have to change together: update picks transitions from playing_ but asks and
// leaves logic_.
void FSMControler::play(FSMState& state) {
    current_ = &state;
    playing_ = &state.getDescription();
    logic_ = state.getStateLogic();
}

// Takes at most one transition a step, and the state it enters is updated in that same step.
void FSMControler::update(float dt) {
    FSMState* next = nullptr;
    if (playing_) {
        prefetchStep();
        // A transition that leads back to the current state counts as a change too: the behaviour
        // is left and entered again.
        const std::optional<std::size_t> number = nextStateOf(*playing_, logic_, values());
        next = number ? &states_[*number] : nullptr;
    } else if (!states_.empty()) {
        // The first step enters the first state of the file without trying any transition.
        next = &states_.front();
    } else {
        return;
    }
    if (next) {
        // The old behaviour is left before the new one is entered, and play comes last, so during
        // both calls the machine still stands on the old state. With the component detached, both
        // calls are skipped but the state changes all the same.
        if (IStateLogic* leaving = FSMState::whileAttached(logic_))
            leaving->onExit();
        next->onEnter();
        play(*next);
    }
    // Asked afresh, because onExit or onEnter may have detached the component.
    if (IStateLogic* logic = FSMState::whileAttached(logic_))
        logic->update(dt);
}

} // namespace ferrowick
