#pragma once

#include "core/math/measures.h"
#include "core/property.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ferrowick {

enum class TriggerDataType {
    Int = 0,
    Float = 1,
    Bool = 2,
    /// Of a parameter: it compares in the kind of the other side. Of an operand in a file: it names a parameter.
    Parameter = 3,
};

/// A number held both whole and with decimals. The kind of the left side of a comparison decides which of the two is
/// compared, and a flag on the left never compares.
///
/// Every unit writes and tests a few of these in every frame, so that the operations are defined here, where the
/// callers can take them in.
class TriggerValue {
public:
    explicit TriggerValue(TriggerDataType type) : Type_(type) {}

    READONLY_PROPERTY(TriggerDataType, Type);
    READONLY_PROPERTY(int, Whole);
    READONLY_PROPERTY(float, Decimal);

    void setData(int number) {
        Whole_ = number;
        Decimal_ = static_cast<float>(number);
    }
    void setData(float number) {
        Whole_ = truncateToInt(number);
        Decimal_ = number;
    }
    /// Leaves the decimal value as it is.
    void setData(bool flag) { Whole_ = flag ? 1 : 0; }

    bool isEqual(const TriggerValue& other) const {
        const TriggerDataType kind = kindAgainst(other);
        return (kind == TriggerDataType::Int && Whole_ == other.Whole_) ||
               (kind == TriggerDataType::Float && Decimal_ == other.Decimal_);
    }
    /// Whether it exceeds the other by more than the bias, which whole numbers round.
    bool isBigger(const TriggerValue& other, float bias = 0) const {
        const TriggerDataType kind = kindAgainst(other);
        return (kind == TriggerDataType::Int && Whole_ > std::int64_t{other.Whole_} + truncateToInt(bias + 0.5f)) ||
               (kind == TriggerDataType::Float && Decimal_ > other.Decimal_ + bias);
    }
    bool isTrue() const { return Whole_ != 0; }

private:
    TriggerDataType kindAgainst(const TriggerValue& other) const {
        return Type_ == TriggerDataType::Parameter ? other.Type_ : Type_;
    }
};

/// A parameter, or a literal when it has no name.
class TriggerData : public TriggerValue {
public:
    TriggerData(std::string name, TriggerDataType type) : TriggerValue(type), Name_(std::move(name)) {}

    READONLY_PROPERTY(std::string, Name);
};

enum class TriggerConditionType {
    Equal = 0,
    Bigger = 1,
    Smaller = 2,
    NoSmaller = 3,
    NoBigger = 4,
    IsTrue = 5,
    IsFalse = 6,
};

/// A comparison of two values, which it shares with whoever sets them.
class TriggerCondition {
public:
    using Operand = std::shared_ptr<const TriggerData>;

    explicit TriggerCondition(TriggerConditionType type) : type_(type) {}

    PROPERTY(Operand, CompairedData1);
    PROPERTY(Operand, CompairedData2);
    /// Added to the second operand of the four ordering operators.
    PROPERTY(float, Bias);

    /// False when the operator is unknown or lacks an operand that it needs.
    bool check() const { return holds(type_, CompairedData1_.get(), CompairedData2_.get(), Bias_); }

    /// The same test for operands held elsewhere.
    static bool holds(TriggerConditionType type, const TriggerValue* first, const TriggerValue* second, float bias);

private:
    TriggerConditionType type_;
};

inline bool TriggerCondition::holds(TriggerConditionType type, const TriggerValue* first, const TriggerValue* second,
                                    float bias) {
    using Type = TriggerConditionType;
    if (!first || (!second && type != Type::IsTrue && type != Type::IsFalse))
        return false;

    switch (type) {
    case Type::Equal: return first->isEqual(*second);
    case Type::Bigger: return first->isBigger(*second, bias);
    case Type::Smaller: return second->isBigger(*first, -bias);
    case Type::NoSmaller: return !second->isBigger(*first, -bias);
    case Type::NoBigger: return !first->isBigger(*second, bias);
    case Type::IsTrue: return first->isTrue();
    case Type::IsFalse: return !first->isTrue();
    }
    return false;
}

} // namespace ferrowick
