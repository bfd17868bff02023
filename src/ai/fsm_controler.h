#pragma once

#include "components/combat/state_machine.h"
#include "core/data/json.h"
#include "core/property.h"
#include "core/singleton.h"
#include "core/trigger/trigger_data.h"
#include "engine/base/object_arena.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A unit's state machine, as its file describes it. Parameters and conditions are those of skill triggers.
// Nothing that a file gets wrong can crash it: a transition with an unknown target, operator or parameter never
// fires, and a state with an unknown behaviour does nothing.

namespace ferrowick {

class FSMComp;
class IStateLogic;

using FSMData = TriggerData;

/// What a running machine keeps of a parameter: the number both whole and with decimals, as a trigger's parameter holds
/// it. Its name and kind stay with the description, whose conditions have taken the kind in already, so that a
/// machine's values take two words each, and the few that a step tests share the line of the rest of what it reads.
class FSMValue {
public:
    FSMValue() = default;
    explicit FSMValue(const FSMData& start) : whole_(start.getWhole()), decimal_(start.getDecimal()) {}

    int getWhole() const { return whole_; }
    float getDecimal() const { return decimal_; }
    bool isTrue() const { return whole_ != 0; }

    /// Takes a whole number, a decimal one or a flag as a trigger's parameter does, which leaves the decimal value of
    /// a flag as it is.
    template <class T>
    void setData(T value) {
        TriggerValue written(TriggerDataType::Float);
        written.setData(decimal_);
        written.setData(value);
        whole_ = written.getWhole();
        decimal_ = written.getDecimal();
    }

private:
    int whole_ = 0;
    float decimal_ = 0;
};

/// What a file says of a machine: its parameters, its states and the ways between them.
///
/// Every unit steps its machine in every frame, and the units of a kind share one file. They therefore share this
/// as well, which keeps the transitions and conditions that they test in the cache, and leaves to each machine no
/// more than its parameters' values and its behaviours.
class FSMDescription {
public:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    /// One side of a comparison: a parameter of the machine that tests it, a literal, or nothing.
    struct Operand {
        std::size_t parameter = kNone;
        const FSMData* literal = nullptr;
    };

    /// A comparison as the machines test it. What its operator and the kinds of its operands make of it is worked
    /// out once, when the file is read, since neither a parameter nor a literal ever changes its kind.
    struct Condition {
        enum class Test : std::uint8_t {
            /// An unknown operator, a missing operand, or kinds that do not compare.
            Never,
            WholeEqual,
            DecimalEqual,
            /// Whether the left side exceeds the right one by more than the bias.
            WholeBigger,
            DecimalBigger,
            /// Whether the left side is a set flag or a number other than zero; it alone is read.
            IsTrue,
        };

        Operand left;
        Operand right;
        /// Added to the right side of a decimal test.
        float bias = 0;
        /// The bias of a whole test, rounded as whole numbers take it.
        int wholeBias = 0;
        Test test = Test::Never;
        /// The condition holds when the test fails.
        bool isNegated = false;
    };

    struct Transition {
        std::size_t nextState;
        /// The state's behaviour decides whether it fires, and may try the conditions with several sets of values.
        bool isMultiCase;
        std::span<const Condition> conditions;
    };

    struct State {
        std::string name;
        std::string logic;
        std::span<const Transition> transitions;
    };

    /// A missing or malformed file describes a machine without states.
    FSMDescription(JsonValue file, const std::string& path);
    FSMDescription(const FSMDescription&) = delete;
    FSMDescription& operator=(const FSMDescription&) = delete;

    /// The declared parameters with their starting values, each name once.
    std::span<const FSMData> parameters() const { return parameters_; }
    std::span<const State> states() const { return states_; }

    /// Where a parameter stands among `parameters`, or `kNone`.
    std::size_t indexOf(std::string_view name) const;
    std::size_t indexOf(FSMParamName name) const { return known_[name.number]; }

private:
    void declare(JsonValue parameters);
    /// Adds a state's transitions and their conditions to the lists, and the number of each transition's conditions
    /// to the counts. Gives the number of transitions added.
    std::size_t readTransitions(JsonValue transitions, const std::string& path,
                                std::vector<std::size_t>& conditionCounts);
    Operand readOperand(JsonValue operand);
    Condition readCondition(JsonValue condition);
    /// Whether the operand names a parameter or a literal.
    static bool isGiven(Operand operand) { return operand.parameter != kNone || operand.literal; }
    TriggerDataType kindOf(Operand operand) const;

    std::vector<FSMData> parameters_;
    std::array<std::size_t, fsm_param::kAll.size()> known_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Condition> conditions_;
    // Conditions share the literals that are alike, since none can change. A deque, so that none ever moves.
    std::deque<FSMData> literals_;
};

/// The descriptions of the state-machine files, each made once.
class FSMLibrary : public Singleton<FSMLibrary, Lifetime::Application> {
public:
    std::shared_ptr<const FSMDescription> load(const std::string& path);

private:
    std::unordered_map<std::string, std::shared_ptr<const FSMDescription>> byPath_;
};

/// A way out of a state, with the parameters of the machine that tests it.
class FSMTransition {
public:
    FSMTransition(const FSMDescription::Transition& transition, std::span<const FSMValue> parameters)
        : transition_(&transition), parameters_(parameters) {}

    /// Whether all conditions hold; true without any.
    bool check() const { return holds(*transition_, parameters_); }

    /// The same for a transition and a machine's values, which a machine's step tests as they are. Defined here,
    /// since every unit tests its transitions in every frame.
    static bool holds(const FSMDescription::Transition& transition, std::span<const FSMValue> parameters) {
        for (const FSMDescription::Condition& condition : transition.conditions)
            if (passes(condition, parameters) == condition.isNegated)
                return false;
        return true;
    }

private:
    using Test = FSMDescription::Condition::Test;

    static bool passes(const FSMDescription::Condition& condition, std::span<const FSMValue> parameters) {
        // For an operand that the file gives: a literal of the description or a value of the machine.
        const auto valueOf = [parameters](const FSMDescription::Operand& operand) {
            return operand.parameter == FSMDescription::kNone ? FSMValue(*operand.literal)
                                                              : parameters[operand.parameter];
        };
        switch (condition.test) {
        case Test::Never: return false;
        case Test::WholeEqual: return valueOf(condition.left).getWhole() == valueOf(condition.right).getWhole();
        case Test::DecimalEqual: return valueOf(condition.left).getDecimal() == valueOf(condition.right).getDecimal();
        case Test::WholeBigger:
            return valueOf(condition.left).getWhole() >
                   std::int64_t{valueOf(condition.right).getWhole()} + condition.wholeBias;
        case Test::DecimalBigger:
            return valueOf(condition.left).getDecimal() > valueOf(condition.right).getDecimal() + condition.bias;
        case Test::IsTrue: return valueOf(condition.left).isTrue();
        }
        return false;
    }

    const FSMDescription::Transition* transition_;
    std::span<const FSMValue> parameters_;
};

/// A behaviour of one machine, and the state of the file that it plays.
class FSMState {
public:
    FSMState(const FSMDescription::State& description, std::unique_ptr<IStateLogic> logic);
    FSMState(FSMState&&) noexcept;
    ~FSMState();

    const std::string& getName() const { return description_->name; }
    const FSMDescription::State& getDescription() const { return *description_; }
    IStateLogic* getStateLogic() const { return logic_.get(); }

    /// Runs the behaviour's entry hook; the machine, which keeps the behaviour at hand, runs the others.
    void onEnter() const;

    /// The behaviour while its hooks may run: null also once the machine has left its unit, which a hook may bring
    /// about in the middle of a step.
    IStateLogic* getActiveLogic() const { return whileAttached(logic_.get()); }
    /// The same for a behaviour, or null.
    static IStateLogic* whileAttached(IStateLogic* logic);

private:
    const FSMDescription::State* description_;
    std::unique_ptr<IStateLogic> logic_;
};

/// One running machine. It dies without calling an exit hook.
class FSMControler : public engine::ArenaPlaced {
public:
    /// The most values that a machine holds within itself, beside what its step reads first; a file that declares
    /// more keeps them in a list of their own. No shipped file declares more. Twelve fill the machine's block to whole
    /// lines, so that the block starts on a line and what a step reads first lies on that one line.
    static constexpr std::size_t kHeldValues = 12;

    /// A missing or malformed file gives a machine without states.
    FSMControler(const std::string& path, FSMComp* owner);
    /// The same in a block of its own in the arena. The counts of its shares lie in a block apart, since no step reads
    /// them, so that the machine's first line holds what a step reads first and the first five values.
    static std::shared_ptr<FSMControler> make(const std::string& path, FSMComp* owner);
    // Its behaviours and its current state are its own.
    FSMControler(const FSMControler&) = delete;
    FSMControler& operator=(const FSMControler&) = delete;

    /// Enters the first state or takes at most one transition, and then updates the current state.
    void update(float dt);

    /// Null before the first step.
    FSMState* getCurrentState() const { return current_; }

    /// Null for a name that the file does not declare.
    const FSMValue* getParam(std::string_view name) const { return find(description_->indexOf(name)); }

    bool declares(FSMParamName name) const { return description_->indexOf(name) != FSMDescription::kNone; }

    /// Takes a name or an `FSMParamName`.
    template <class Name, class T>
    void setParam(Name name, T value) {
        if (FSMValue* parameter = find(description_->indexOf(name)))
            parameter->setData(value);
    }

private:
    FSMControler(std::shared_ptr<const FSMDescription> description, const std::string& path, FSMComp* owner);

    /// The values, in the order of the description's parameters. The description alone tells where they lie, so that
    /// a step reads nothing of the machine beyond its first line to find those held within it.
    std::span<FSMValue> values() { return {isSpilled() ? spilled_.data() : held_.data(), countOfValues()}; }
    std::span<const FSMValue> values() const { return {isSpilled() ? spilled_.data() : held_.data(), countOfValues()}; }
    std::size_t countOfValues() const { return description_->parameters().size(); }
    bool isSpilled() const { return countOfValues() > kHeldValues; }

    /// Fetches what a step reads beyond the machine's first line, so that the values that the transitions test and the
    /// behaviour that runs after them arrive together rather than one after another.
    void prefetchStep() const;

    /// Makes the state the current one, and keeps at hand what the steps read of it.
    void play(FSMState& state);

    FSMValue* find(std::size_t index) { return index == FSMDescription::kNone ? nullptr : &values()[index]; }
    const FSMValue* find(std::size_t index) const {
        return index == FSMDescription::kNone ? nullptr : &values()[index];
    }

    // What a step reads lies at the front, up to where the values begin, so that it shares the block's first line with
    // the first five values, which are all that most steps test and write: the current state itself is read only when
    // the machine leaves it.

    /// The file's view of the current state, whose ways out a step tries.
    const FSMDescription::State* playing_ = nullptr;
    /// The current state's behaviour, or null if it has none.
    IStateLogic* logic_ = nullptr;
    /// What `sharedDescription_` keeps, as the steps read it.
    const FSMDescription* description_;
    /// The values, unless there are more than it takes. Its places beyond the declared parameters go unused.
    std::array<FSMValue, kHeldValues> held_;
    std::shared_ptr<const FSMDescription> sharedDescription_;
    /// The values of a file that declares more than `held_` takes.
    std::vector<FSMValue, engine::ArenaAllocator<FSMValue>> spilled_;
    /// Like the values, they live in the arena beside the units.
    std::vector<FSMState, engine::ArenaAllocator<FSMState>> states_;
    FSMState* current_ = nullptr;
};

} // namespace ferrowick
