#include "core/trigger/trigger_data.h"

#include "core/math/measures.h"

#include <functional>

namespace ferrowick {

void TriggerData::setData(int number) {
    Whole_ = number;
    Decimal_ = static_cast<float>(number);
}

void TriggerData::setData(float number) {
    Whole_ = truncateToInt(number);
    Decimal_ = number;
}

template <class Compare>
bool TriggerData::compare(const TriggerData& other, Compare holds) const {
    switch (Type_ == TriggerDataType::Parameter ? other.Type_ : Type_) {
    case TriggerDataType::Int: return holds(Whole_, other.Whole_);
    case TriggerDataType::Float: return holds(Decimal_, other.Decimal_);
    default: return false;
    }
}

bool TriggerData::isEqual(const TriggerData& other) const { return compare(other, std::equal_to()); }

bool TriggerData::isBigger(const TriggerData& other) const { return compare(other, std::greater()); }

bool TriggerCondition::check() const {
    using Type = TriggerConditionType;
    const TriggerData* first = CompairedData1_.get();
    const TriggerData* second = CompairedData2_.get();
    if (!first || (!second && type_ != Type::IsTrue && type_ != Type::IsFalse))
        return false;

    switch (type_) {
    case Type::Equal: return first->isEqual(*second);
    case Type::Bigger: return first->isBigger(*second);
    case Type::Smaller: return second->isBigger(*first);
    case Type::NoSmaller: return !second->isBigger(*first);
    case Type::NoBigger: return !first->isBigger(*second);
    case Type::IsTrue: return first->isTrue();
    case Type::IsFalse: return !first->isTrue();
    }
    return false;
}

} // namespace ferrowick
