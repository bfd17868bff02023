#pragma once

#include "core/ecs/component.h"
#include "core/trigger/parameter_set.h"

#include <string_view>
#include <vector>

namespace ferrowick {

/// The named values that battle events set and by which an object's skills switch on and off.
/// All skills of an object share its one set of parameters. Whether its object carries one changes what the object's
/// collision boxes hear, which they keep.
class TriggerComp final : public TellingComponent<TriggerComp, ComponentType::Trigger> {
public:
    /// A name that is known keeps its parameter and its value.
    void addParam(std::shared_ptr<TriggerData> parameter) { parameters_.add(std::move(parameter)); }
    bool hasParam(std::string_view name) const { return parameters_.contains(name); }

    /// Takes an int, a float or a bool. Always publishes a `TriggerEvent`, even for a name that is not declared.
    template <class T>
    void setParam(std::string_view name, T value) {
        parameters_.set(name, value);
        announceChange();
    }

    /// Adds the "paramaters" of a trigger file.
    void declareParams(JsonValue parameters);

    /// Sets them back to the file's values and only then announces it, so that no condition sees half a reset: a
    /// triggered skill would otherwise find its parameter still set while an earlier one is put back, and fire again.
    void resetParams(JsonValue parameters);

    /// Builds a trigger file's list of conditions over the parameters declared so far.
    std::vector<TriggerCondition> readConditions(JsonValue conditions) const;

private:
    void announceChange() const;

    ParameterSet parameters_;
};

/// Whether there are conditions and all of them hold.
bool allHold(const std::vector<TriggerCondition>& conditions);

} // namespace ferrowick
