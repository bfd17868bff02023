/*
 * Stores a number in two forms and compares two such numbers under an operator. `holds` picks the
 * comparison, and `kindAgainst` decides whether it uses the whole or the decimal form. For other
 * kinds, equality and order both come out false.
 */
#include "core/trigger/trigger_data.h"

#include "core/math/measures.h"

#include <cstdint>

namespace ferrowick {

void TriggerValue::setData(int number) {
    Whole_ = number;
    Decimal_ = static_cast<float>(number);
}

void TriggerValue::setData(float number) {
    Whole_ = truncateToInt(number);
    Decimal_ = number;
}

TriggerDataType TriggerValue::kindAgainst(const TriggerValue& other) const {
    return Type_ == TriggerDataType::Parameter ? other.Type_ : Type_;
}

bool TriggerValue::isEqual(const TriggerValue& other) const {
    const TriggerDataType kind = kindAgainst(other);
    return (kind == TriggerDataType::Int && Whole_ == other.Whole_) ||
           (kind == TriggerDataType::Float && Decimal_ == other.Decimal_);
}

bool TriggerValue::isBigger(const TriggerValue& other, float bias) const {
    const TriggerDataType kind = kindAgainst(other);
    // Adding 0.5 before the cut rounds a positive bias: 1.4 counts as 1 and 1.5 as 2. The 64-bit
    // sum cannot overflow near the limits of int.
    return (kind == TriggerDataType::Int && Whole_ > std::int64_t{other.Whole_} + truncateToInt(bias + 0.5f)) ||
           (kind == TriggerDataType::Float && Decimal_ > other.Decimal_ + bias);
}

bool TriggerCondition::holds(TriggerConditionType type, const TriggerValue* first, const TriggerValue* second,
                             float bias) {
    using Type = TriggerConditionType;
    if (!first || (!second && type != Type::IsTrue && type != Type::IsFalse))
        return false;

    switch (type) {
    case Type::Equal: return first->isEqual(*second);
    case Type::Bigger: return first->isBigger(*second, bias);
    // With the sides swapped, the second operand's kind takes precedence. For decimals, first <
    // second + bias becomes second > first - bias.
    case Type::Smaller: return second->isBigger(*first, -bias);
    // As negations, this and `NoBigger` hold for kinds that do not compare, such as Bool.
    case Type::NoSmaller: return !second->isBigger(*first, -bias);
    case Type::NoBigger: return !first->isBigger(*second, bias);
    case Type::IsTrue: return first->isTrue();
    case Type::IsFalse: return !first->isTrue();
    }
    return false;
}

} // namespace ferrowick
