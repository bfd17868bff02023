#pragma once

#include "core/data/json.h"
#include "core/property.h"

#include <span>
#include <string>
#include <vector>

// The records of an animator's state machine, as its file holds them. They are plain values: an animator owns its
// parameters and states, a state its transitions, a transition its conditions.

namespace ferrowick {

class JsonWriter;

enum class ParamType { None = -1, Int = 0, Float = 1, Bool = 2, Trigger = 3 };
using ConditionType = ParamType;

enum class ConditionOperator { None = -1, Equal = 0, Greater = 1, Less = 2, NotEqual = 3 };

/// A slot for each type of value: all that a running animator keeps of a parameter.
class AnimateSlots {
public:
    PROPERTY(int, IntValue);
    PROPERTY(float, FloatValue);
    PROPERTY(bool, BoolValue);
    PROPERTY(bool, TriggerValue);

    bool operator==(const AnimateSlots& other) const = default;
};

/// What a condition compares its parameter with, short of the name: all that a running animator reads of a condition
/// each time that it tries a route, so that the tests of a route lie on few lines.
class Comparison {
public:
    Comparison() = default;
    Comparison(ConditionOperator comparison, const AnimateSlots& constant)
        : comparison_(comparison), constant_(constant) {}

    /// Whether it holds for a parameter of that type with those values. Floats are never equal or unequal, flags
    /// only ever equal; a trigger holds while it is raised.
    bool holdsFor(ParamType type, const AnimateSlots& values) const {
        switch (type) {
        case ParamType::Int:
            if (values.getIntValue() == constant_.getIntValue())
                return comparison_ == ConditionOperator::Equal;
            return comparison_ == ConditionOperator::NotEqual ||
                   isOrdered(values.getIntValue(), constant_.getIntValue());
        case ParamType::Float: return isOrdered(values.getFloatValue(), constant_.getFloatValue());
        case ParamType::Bool:
            return comparison_ == ConditionOperator::Equal && values.getBoolValue() == constant_.getBoolValue();
        case ParamType::Trigger: return values.getTriggerValue();
        default: return false;
        }
    }

private:
    template <class T>
    bool isOrdered(T value, T constant) const {
        return (comparison_ == ConditionOperator::Greater && value > constant) ||
               (comparison_ == ConditionOperator::Less && value < constant);
    }

    ConditionOperator comparison_ = ConditionOperator::None;
    AnimateSlots constant_;
};

/// A name beside the slots: what parameters and conditions have in common.
class AnimateValue : public AnimateSlots {
public:
    PROPERTY(std::string, Name);

protected:
    /// Reads "name", "type" and the "value" of that type, and gives the type.
    ParamType readValue(JsonValue json);
    void writeValue(JsonWriter& json, ParamType type) const;
};

/// A value that the game sets and transitions test.
class AnimateParam : public AnimateValue {
public:
    AnimateParam() = default;
    explicit AnimateParam(JsonValue json);
    void convertToJsonObject(JsonWriter& json) const;

    PROPERTY(ParamType, ParamType, ParamType::None);
};

/// A test of the parameter of the same name against a constant.
class AnimateCondition : public AnimateValue {
public:
    AnimateCondition() = default;
    explicit AnimateCondition(JsonValue json);
    void convertToJsonObject(JsonWriter& json) const;

    PROPERTY(ConditionOperator, ConditionOperator, ConditionOperator::None);
    /// Which constant the file holds. The test goes by the parameter's type.
    PROPERTY(ConditionType, ConditionType, ConditionType::None);

    Comparison comparison() const { return {ConditionOperator_, *this}; }
    /// Whether it holds for the parameter, as `Comparison::holdsFor` tells.
    bool holdsFor(const AnimateParam& parameter) const {
        return comparison().holdsFor(parameter.getParamType(), parameter);
    }
};

/// A way from one state to another.
class AnimateTransition {
public:
    AnimateTransition() = default;
    explicit AnimateTransition(JsonValue json);
    void convertToJsonObject(JsonWriter& json) const;

    PROPERTY(int, AnimateBeginId);
    PROPERTY(int, AnimateEndId);
    /// It may only be taken once the animation has finished.
    PROPERTY(bool, IsHasExitTime);
    /// The result of the last check.
    PROPERTY(bool, IsValidCondition);

    /// Whether every condition holds. It lowers no trigger.
    bool checkCondition(std::span<const AnimateParam> parameters);

    std::vector<AnimateCondition> conditions;
};

/// One state: an animation and the ways out of it.
class AnimateData {
public:
    static constexpr float kNoTrigger = -1;

    AnimateData() = default;
    explicit AnimateData(JsonValue json);
    void convertToJsonObject(JsonWriter& json) const;

    PROPERTY(int, Id);
    PROPERTY(bool, IsAny);
    PROPERTY(std::string, Name);
    /// The frame animation or skeletal animation that it plays.
    PROPERTY(std::string, AnimateName);
    /// Seconds into the animation at which the state's trigger is announced, at normal speed.
    PROPERTY(float, BaseTriggerTime, kNoTrigger);
    /// The same at the speed at which the animation was started.
    PROPERTY(float, TriggerTime, kNoTrigger);
    PROPERTY(bool, IsDefault);
    PROPERTY(bool, IsLoop);
    /// The length of the running animation at that speed.
    PROPERTY(float, BaseAnimateDuration);
    PROPERTY(float, ScaleTime, 1);

    /// Tested in this order.
    std::vector<AnimateTransition> transitions;
};

} // namespace ferrowick
