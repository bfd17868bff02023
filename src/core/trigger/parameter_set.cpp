#include "core/trigger/parameter_set.h"

#include "core/data/json.h"

namespace ferrowick {
namespace {

TriggerDataType typeOf(JsonValue json) { return static_cast<TriggerDataType>(json["type"].asInt()); }

void setStartValue(TriggerData& data, JsonValue parameter) {
    if (typeOf(parameter) == TriggerDataType::Float)
        data.setData(parameter["value"].asFloat());
    else
        data.setData(parameter["value"].asInt());
}

} // namespace

void ParameterSet::add(std::shared_ptr<TriggerData> parameter) {
    if (!contains(parameter->getName()))
        parameters_.push_back(std::move(parameter));
}

void ParameterSet::declare(JsonValue parameters) {
    for (const JsonValue parameter : parameters) {
        auto data = std::make_shared<TriggerData>(parameter["name"].asString(), typeOf(parameter));
        setStartValue(*data, parameter);
        add(std::move(data));
    }
}

void ParameterSet::restore(JsonValue parameter) {
    if (const auto& data = find(parameter["name"].asString()))
        setStartValue(*data, parameter);
}

std::vector<TriggerCondition> ParameterSet::readConditions(JsonValue conditions) const {
    std::vector<TriggerCondition> read;
    for (const JsonValue json : conditions) {
        TriggerCondition& condition = read.emplace_back(static_cast<TriggerConditionType>(json["operator"].asInt(-1)));
        condition.setCompairedData1(readOperand(json["parameter1"]));
        condition.setCompairedData2(readOperand(json["parameter2"]));
        condition.setBias(json["bias"].asFloat());
    }
    return read;
}

const std::shared_ptr<TriggerData>& ParameterSet::find(std::string_view name) const {
    static const std::shared_ptr<TriggerData> none;
    for (const auto& parameter : parameters_) {
        if (parameter->getName() == name)
            return parameter;
    }
    return none;
}

TriggerCondition::Operand ParameterSet::readOperand(JsonValue operand) const {
    if (!operand.isObject())
        return nullptr;
    if (typeOf(operand) == TriggerDataType::Parameter)
        return find(operand["value"].asString());
    const auto literal = std::make_shared<TriggerData>("", typeOf(operand));
    literal->setData(operand["value"].asFloat());
    return literal;
}

} // namespace ferrowick
