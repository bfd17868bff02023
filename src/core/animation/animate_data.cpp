/*
 * Reads an animator's states and parameters from JSON, writes them back, and tests whether a
 * transition may be taken. Reading is nested: a state builds its transitions and each transition
 * its conditions, and writing descends the same way. Parameters and conditions share readValue and
 * writeValue, which choose the slot by type, so a change to one of these needs its match in the
 * other.
 */
#include "core/animation/animate_data.h"

#include "core/data/json.h"
#include "core/data/json_writer.h"

namespace ferrowick {
namespace {

/// A missing number is 0; one beyond the last enumerator is `None`.
template <class Enum>
Enum readEnum(JsonValue json, Enum last) {
    // With Trigger as the last, 2 gives Bool, while 4 and -1 give None. This needs enumerators
    // that run from 0 without gaps.
    const int number = json.asInt();
    return number >= 0 && number <= static_cast<int>(last) ? static_cast<Enum>(number) : Enum::None;
}

} // namespace

ParamType AnimateValue::readValue(JsonValue json) {
    Name_ = json["name"].asString();
    const ParamType type = readEnum(json["type"], ParamType::Trigger);
    const JsonValue value = json["value"];
    // Only the slot of the type takes the value and the others are cleared: type 1 with value 2.5
    // leaves 2.5 in FloatValue and 0 in IntValue.
    IntValue_ = type == ParamType::Int ? value.asInt() : 0;
    FloatValue_ = type == ParamType::Float ? value.asFloat() : 0;
    BoolValue_ = type == ParamType::Bool && value.asBool();
    TriggerValue_ = type == ParamType::Trigger && value.asBool();
    return type;
}

void AnimateValue::writeValue(JsonWriter& json, ParamType type) const {
    // None is written as -1 and without a value; reading it back gives None again.
    json.member("type", static_cast<int>(type));
    if (type == ParamType::Int)
        json.member("value", IntValue_);
    else if (type == ParamType::Float)
        json.member("value", FloatValue_);
    else if (type != ParamType::None)
        json.member("value", type == ParamType::Bool ? BoolValue_ : TriggerValue_);
}

// The base with its name and slots is already constructed when readValue fills it, and the type it
// returns initialises the member.
AnimateParam::AnimateParam(JsonValue json) : ParamType_(readValue(json)) {}

void AnimateParam::convertToJsonObject(JsonWriter& json) const {
    writeValue(json.beginObject().member("name", Name_), ParamType_);
    json.endObject();
}

AnimateCondition::AnimateCondition(JsonValue json)
    : ConditionOperator_(readEnum(json["operator"], ConditionOperator::NotEqual)), ConditionType_(readValue(json)) {}

void AnimateCondition::convertToJsonObject(JsonWriter& json) const {
    json.beginObject().member("name", Name_).member("operator", static_cast<int>(ConditionOperator_));
    writeValue(json, ConditionType_);
    json.endObject();
}

AnimateTransition::AnimateTransition(JsonValue json)
    : AnimateBeginId_(json["beginAnimateId"].asInt()),
      AnimateEndId_(json["endAnimateId"].asInt()),
      IsHasExitTime_(json["isHasExitTime"].asBool()) {
    for (const JsonValue condition : json["conditions"])
        conditions.emplace_back(condition);
}

void AnimateTransition::convertToJsonObject(JsonWriter& json) const {
    json.beginObject().member("beginAnimateId", AnimateBeginId_).member("endAnimateId", AnimateEndId_);
    json.member("isHasExitTime", IsHasExitTime_).key("conditions").array(conditions).endObject();
}

bool AnimateTransition::checkCondition(std::span<const AnimateParam> parameters) {
    // Counts the matches and compares them with the number of conditions, so a transition without
    // conditions passes as 0 of 0. A condition whose parameter is not in the list adds nothing and
    // makes the check fail. Parameter names must be unique, because a condition counts once for
    // each parameter that it matches.
    std::size_t held = 0;
    for (const AnimateCondition& condition : conditions) {
        for (const AnimateParam& parameter : parameters) {
            // The value first: it is cheaper than the name and mostly says no.
            if (condition.holdsFor(parameter) && parameter.getName() == condition.getName())
                ++held;
        }
    }
    return IsValidCondition_ = held == conditions.size();
}

// TriggerTime_ is initialised from BaseTriggerTime_, so the base time must stay declared before
// it. A missing "triggerTime" gives both kNoTrigger.
AnimateData::AnimateData(JsonValue json)
    : Id_(json["id"].asInt()),
      Name_(json["name"].asString()),
      AnimateName_(json["animate"].asString()),
      BaseTriggerTime_(json["triggerTime"].asFloat(kNoTrigger)),
      TriggerTime_(BaseTriggerTime_),
      IsDefault_(json["default"].asBool()),
      IsLoop_(json["isLoop"].asBool()) {
    for (const JsonValue transition : json["transitions"])
        transitions.emplace_back(transition);
}

// IsAny, BaseAnimateDuration and ScaleTime are neither written here nor read by the constructor,
// so a loaded state starts with their defaults.
void AnimateData::convertToJsonObject(JsonWriter& json) const {
    json.beginObject().member("name", Name_).member("animate", AnimateName_);
    json.member("default", IsDefault_).member("isLoop", IsLoop_).member("id", Id_);
    // The base time: the trigger time is scaled to the speed at which the state last played, which a saved file would
    // otherwise keep, and each later speed-up would divide it again.
    json.member("triggerTime", BaseTriggerTime_).key("transitions").array(transitions).endObject();
}

} // namespace ferrowick
