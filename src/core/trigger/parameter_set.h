#pragma once

#include "core/data/json.h"
#include "core/trigger/trigger_data.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

/// Named values that the game sets and conditions test, in the form that trigger files and state machines share.
/// Conditions point straight at their parameters, so testing them looks nothing up.
///
/// Every unit sets its parameters by name in every frame. The names are therefore kept side by side, so that a search
/// reads no parameter, and the parameters of one file share one block.
class ParameterSet {
public:
    /// A name that is known keeps its parameter and its value.
    void add(std::shared_ptr<TriggerData> parameter);

    /// Adds the "paramaters" of a file.
    void declare(JsonValue parameters);

    /// Null for a name that is not declared.
    const TriggerData* get(std::string_view name) const { return find(name).get(); }
    bool contains(std::string_view name) const { return get(name) != nullptr; }

    /// Takes an int, a float or a bool. A name that is not declared is ignored.
    template <class T>
    void set(std::string_view name, T value) {
        if (const auto& parameter = find(name))
            parameter->setData(value);
    }

    /// Gives a parameter the starting value of its entry in a file.
    void restore(JsonValue parameter);

    /// Builds a file's list of conditions over the parameters declared so far.
    std::vector<TriggerCondition> readConditions(JsonValue conditions) const;

private:
    const std::shared_ptr<TriggerData>& find(std::string_view name) const;
    TriggerCondition::Operand readOperand(JsonValue operand) const;

    // A handful at most, which a plain search finds sooner than a hash would.
    std::vector<std::string> names_;
    std::vector<std::shared_ptr<TriggerData>> parameters_;
    // The literals of the conditions read so far. Conditions share those that are alike, since none can change.
    mutable std::vector<TriggerCondition::Operand> literals_;
};

} // namespace ferrowick
