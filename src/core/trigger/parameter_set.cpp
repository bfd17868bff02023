#include "core/trigger/parameter_set.h"

#include "core/data/json.h"

#include <algorithm>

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
    if (contains(parameter->getName()))
        return;
    names_.push_back(parameter->getName());
    parameters_.push_back(std::move(parameter));
}

void ParameterSet::declare(JsonValue parameters) {
    const auto block = std::make_shared<std::vector<TriggerData>>();
    block->reserve(parameters.size());
    for (const JsonValue parameter : parameters) {
        TriggerData& data = block->emplace_back(parameter["name"].asString(), typeOf(parameter));
        setStartValue(data, parameter);
        add(std::shared_ptr<TriggerData>(block, &data));
    }
}

void ParameterSet::restore(JsonValue parameter) {
    if (const auto& data = find(parameter["name"].asString()))
        setStartValue(*data, parameter);
}

std::vector<TriggerCondition> ParameterSet::readConditions(JsonValue conditions) const {
    // Room for two literals in each condition, so that none of them moves.
    const auto literals = std::make_shared<std::vector<TriggerData>>();
    literals->reserve(2 * conditions.size());
    std::vector<TriggerCondition> read;
    for (const JsonValue json : conditions) {
        TriggerCondition& condition = read.emplace_back(static_cast<TriggerConditionType>(json["operator"].asInt(-1)));
        condition.setCompairedData1(readOperand(json["parameter1"], literals));
        condition.setCompairedData2(readOperand(json["parameter2"], literals));
        condition.setBias(json["bias"].asFloat());
    }
    return read;
}

const std::shared_ptr<TriggerData>& ParameterSet::find(std::string_view name) const {
    static const std::shared_ptr<TriggerData> none;
    const auto found = std::ranges::find(names_, name);
    return found == names_.end() ? none : parameters_[static_cast<std::size_t>(found - names_.begin())];
}

TriggerCondition::Operand ParameterSet::readOperand(JsonValue operand,
                                                    const std::shared_ptr<std::vector<TriggerData>>& literals) const {
    if (!operand.isObject())
        return nullptr;
    if (typeOf(operand) == TriggerDataType::Parameter)
        return find(operand["value"].asString());
    TriggerData& literal = literals->emplace_back("", typeOf(operand));
    literal.setData(operand["value"].asFloat());
    return TriggerCondition::Operand(literals, &literal);
}

} // namespace ferrowick
