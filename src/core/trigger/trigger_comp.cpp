#include "core/trigger/trigger_comp.h"

#include "core/data/json.h"
#include "core/events/object_events.h"

#include <algorithm>

namespace ferrowick {
namespace {

TriggerDataType typeOf(JsonValue json) { return static_cast<TriggerDataType>(json["type"].asInt()); }

/// Hands a parameter's starting value to `use`, as a float or as an int.
template <class Use>
void withStartValue(JsonValue parameter, Use use) {
    if (typeOf(parameter) == TriggerDataType::Float)
        use(parameter["value"].asFloat());
    else
        use(parameter["value"].asInt());
}

} // namespace

void TriggerComp::addParam(const std::string& name, std::shared_ptr<TriggerData> data) {
    parameters_.try_emplace(name, std::move(data));
}

void TriggerComp::announceChange() const { publish(TriggerEvent{.object = getGameObject()}); }

void TriggerComp::declareParams(JsonValue parameters) {
    for (const JsonValue parameter : parameters) {
        const auto data = std::make_shared<TriggerData>(parameter["name"].asString(), typeOf(parameter));
        withStartValue(parameter, [&data](auto value) { data->setData(value); });
        addParam(data->getName(), data);
    }
}

void TriggerComp::resetParams(JsonValue parameters) {
    for (const JsonValue parameter : parameters)
        withStartValue(parameter, [&](auto value) { store(parameter["name"].asString(), value); });
    announceChange();
}

std::vector<TriggerCondition> TriggerComp::readConditions(JsonValue conditions) const {
    std::vector<TriggerCondition> read;
    for (const JsonValue json : conditions) {
        TriggerCondition& condition = read.emplace_back(static_cast<TriggerConditionType>(json["operator"].asInt(-1)));
        condition.setCompairedData1(readOperand(json["parameter1"]));
        condition.setCompairedData2(readOperand(json["parameter2"]));
    }
    return read;
}

TriggerCondition::Operand TriggerComp::readOperand(JsonValue operand) const {
    if (!operand.isObject())
        return nullptr;
    if (typeOf(operand) == TriggerDataType::Parameter) {
        const auto found = parameters_.find(operand["value"].asString());
        return found == parameters_.end() ? nullptr : found->second;
    }
    const auto literal = std::make_shared<TriggerData>("", typeOf(operand));
    literal->setData(operand["value"].asFloat());
    return literal;
}

bool allHold(const std::vector<TriggerCondition>& conditions) {
    return !conditions.empty() && std::ranges::all_of(conditions, &TriggerCondition::check);
}

} // namespace ferrowick
