#include "core/trigger/trigger_data.h"

#include "core/math/measures.h"

#include <cstdint>

namespace ferrowick {

void TriggerData::setData(int number) {
    Whole_ = number;
    Decimal_ = static_cast<float>(number);
}

void TriggerData::setData(float number) {
    Whole_ = truncateToInt(number);
    Decimal_ = number;
}

TriggerDataType TriggerData::kindAgainst(const TriggerData& other) const {
    return Type_ == TriggerDataType::Parameter ? other.Type_ : Type_;
}

bool TriggerData::isEqual(const TriggerData& other) const {
    const TriggerDataType kind = kindAgainst(other);
    return (kind == TriggerDataType::Int && Whole_ == other.Whole_) ||
           (kind == TriggerDataType::Float && Decimal_ == other.Decimal_);
}

bool TriggerData::isBigger(const TriggerData& other, float bias) const {
    const TriggerDataType kind = kindAgainst(other);
    return (kind == TriggerDataType::Int && Whole_ > std::int64_t{other.Whole_} + truncateToInt(bias + 0.5f)) ||
           (kind == TriggerDataType::Float && Decimal_ > other.Decimal_ + bias);
}

bool TriggerCondition::check() const {
    using Type = TriggerConditionType;
    const TriggerData* first = CompairedData1_.get();
    const TriggerData* second = CompairedData2_.get();
    if (!first || (!second && type_ != Type::IsTrue && type_ != Type::IsFalse))
        return false;

    switch (type_) {
    case Type::Equal: return first->isEqual(*second);
    case Type::Bigger: return first->isBigger(*second, Bias_);
    case Type::Smaller: return second->isBigger(*first, -Bias_);
    case Type::NoSmaller: return !second->isBigger(*first, -Bias_);
    case Type::NoBigger: return !first->isBigger(*second, Bias_);
    case Type::IsTrue: return first->isTrue();
    case Type::IsFalse: return !first->isTrue();
    }
    return false;
}

} // namespace ferrowick
