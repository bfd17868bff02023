/*
 * Keeps named values and turns the JSON of trigger files into them and into conditions over them.
 * Names and values lie in two parallel lists, which `find` joins by position. Conditions take the
 * shared pointers found while they are read, so a parameter declared later does not reach a
 * condition already built.
 */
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
    // The two lists must grow together, as a name's index is also its parameter's.
    names_.push_back(parameter->getName());
    parameters_.push_back(std::move(parameter));
}

void ParameterSet::declare(JsonValue parameters) {
    const auto block = std::make_shared<std::vector<TriggerData>>();
    // Pointers to the elements are handed out below, so the block must not reallocate while it is
    // filled.
    block->reserve(parameters.size());
    for (const JsonValue parameter : parameters) {
        TriggerData& data = block->emplace_back(parameter["name"].asString(), typeOf(parameter));
        setStartValue(data, parameter);
        // Points at one element but shares ownership of the whole block, which lives until its
        // last parameter is let go.
        add(std::shared_ptr<TriggerData>(block, &data));
    }
}

void ParameterSet::restore(JsonValue parameter) {
    if (const auto& data = find(parameter["name"].asString()))
        setStartValue(*data, parameter);
}

std::vector<TriggerCondition> ParameterSet::readConditions(JsonValue conditions) const {
    std::vector<TriggerCondition> read;
    for (const JsonValue json : conditions) {
        // A missing operator becomes -1, which matches no known one, so the condition never holds.
        TriggerCondition& condition = read.emplace_back(static_cast<TriggerConditionType>(json["operator"].asInt(-1)));
        condition.setCompairedData1(readOperand(json["parameter1"]));
        condition.setCompairedData2(readOperand(json["parameter2"]));
        condition.setBias(json["bias"].asFloat());
    }
    return read;
}

const std::shared_ptr<TriggerData>& ParameterSet::find(std::string_view name) const {
    // Gives the returned reference something lasting to refer to when the search fails.
    static const std::shared_ptr<TriggerData> none;
    const auto found = std::ranges::find(names_, name);
    return found == names_.end() ? none : parameters_[static_cast<std::size_t>(found - names_.begin())];
}

TriggerCondition::Operand ParameterSet::readOperand(JsonValue operand) const {
    if (!operand.isObject())
        return nullptr;
    const TriggerDataType type = typeOf(operand);
    if (type == TriggerDataType::Parameter)
        return find(operand["value"].asString());
    const float value = operand["value"].asFloat();
    // Int 1 and Float 1 stay separate literals, since the kind decides which form is compared.
    const auto same = std::ranges::find_if(literals_, [type, value](const TriggerCondition::Operand& literal) {
        return literal->getType() == type && literal->getDecimal() == value;
    });
    if (same != literals_.end())
        return *same;
    const auto literal = std::make_shared<TriggerData>("", type);
    literal->setData(value);
    return literals_.emplace_back(literal);
}

} // namespace ferrowick
