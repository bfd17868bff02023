/*
 * Passes an object's trigger values on to its `ParameterSet`, and publishes one `TriggerEvent`
 * after a reset has gone through all entries.
 */
#include "core/trigger/trigger_comp.h"

#include "core/data/json.h"
#include "core/events/object_events.h"

#include <algorithm>

namespace ferrowick {

void TriggerComp::declareParams(JsonValue parameters) { parameters_.declare(parameters); }

void TriggerComp::resetParams(JsonValue parameters) {
    for (const JsonValue parameter : parameters)
        parameters_.restore(parameter);
    announceChange();
}

std::vector<TriggerCondition> TriggerComp::readConditions(JsonValue conditions) const {
    return parameters_.readConditions(conditions);
}

void TriggerComp::announceChange() const { publish(TriggerEvent{.object = getGameObject()}); }

bool allHold(const std::vector<TriggerCondition>& conditions) {
    // `all_of` is true for an empty list, so the first test is what keeps a list without
    // conditions from holding.
    return !conditions.empty() && std::ranges::all_of(conditions, &TriggerCondition::check);
}

} // namespace ferrowick
