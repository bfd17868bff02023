/*
 * Moves a typed value between memory and JSON. fromJson sets the kind first, because readValue
 * picks the slot and the expected JSON type by it; convertToJsonObject and writeValue go the same
 * way back. The slots lie side by side, and changing the kind clears none of them. A record read
 * from a file with type 3 or 5 is written again with 2 or 4, since reading settles on Int and
 * Float.
 */
#include "core/data/component_data_handler.h"

#include "core/data/json.h"
#include "core/data/json_writer.h"
#include "core/math/measures.h"

#include <sstream>

namespace ferrowick {

using Kind = ComponentDataType;

namespace {

// Leaves the slot untouched when nothing was read, and reports that, so that readers can return
// the result directly.
template <class Slot, class Read>
bool store(Slot& slot, const std::optional<Read>& value) {
    if (value)
        slot = *value;
    return value.has_value();
}

// Stops at the first element that cannot be read, with a default element already appended for it;
// fromJson then drops the whole record, so the half-filled list is not seen. An empty array
// passes, but a value that is no array fails at the last line.
template <class Element, class Read>
bool storeList(std::vector<Element>& list, JsonValue array, std::optional<Read> (JsonValue::*read)() const) {
    for (const JsonValue element : array) {
        if (!store(list.emplace_back(), (element.*read)()))
            return false;
    }
    return array.isArray();
}

} // namespace

// Serves as a loop bound, so the 0 makes such loops skip the kinds without axes.
int axisCountOf(Kind kind) {
    return kind == Kind::Vector2 ? 2 : kind == Kind::Vector3 ? 3 : kind == Kind::Vector4 ? 4 : 0;
}

std::optional<ComponentDataHandler> ComponentDataHandler::fromJson(JsonValue json) {
    const auto name = json["name"].toString();
    const auto kind = json["type"].toInt();
    if (!name || !kind)
        return std::nullopt;

    ComponentDataHandler record(*name);
    record.Type_ = static_cast<Kind>(*kind);
    if (record.Type_ == Kind::Enum)
        record.TypeName_ = json["type_name"].asString();
    if (!record.readValue(json["value"]))
        return std::nullopt;
    return record;
}

// An enum does not count as a number here, although it shares IntData_ with Int.
void ComponentDataHandler::setNumber(float number) {
    if (Type_ == ComponentDataType::Int)
        setData(truncateToInt(number));
    else if (Type_ == ComponentDataType::Float)
        setData(number);
}

bool ComponentDataHandler::readValue(JsonValue json) {
    switch (Type_) {
    case Kind::String:
    case Kind::GameObject: return store(StringData_, json.toString());
    // Only a missing value fails; one of another type is taken as whatever asBool makes of it.
    case Kind::Bool: setData(json.asBool()); return json.exists();
    // The kind changes before the number is read, and the fallthrough then reads it as for Int.
    case Kind::AlternativeInt: Type_ = Kind::Int; [[fallthrough]];
    case Kind::Int:
    case Kind::Enum: return store(IntData_, json.toInt());
    case Kind::AlternativeFloat:
    case Kind::Float: Type_ = Kind::Float; return store(VecData_.x, json.toFloat());
    case Kind::Vector2:
    case Kind::Vector3:
    case Kind::Vector4:
        // Each axis of the kind must be there: a Vector3 with x and y but no z fails in the third
        // round. Axes past the count are not looked at, so its w keeps the 0 of a new record.
        for (int axis = 0; axis < axisCountOf(Type_); ++axis) {
            if (!store(VecData_[axis], json[kAxisNames[axis]].toFloat()))
                return false;
        }
        return true;
    case Kind::IntList: return storeList(ListIntData_, json, &JsonValue::toInt);
    case Kind::StringList: return storeList(ListStringData_, json, &JsonValue::toString);
    // A kind without a slot needs no "value", so a record of kind None is complete with its name
    // and type.
    default: return true;
    }
}

void ComponentDataHandler::convertToJsonObject(JsonWriter& json) const {
    json.beginObject().member("name", Name_).member("type", static_cast<int>(Type_));
    // Written for the one kind for which fromJson reads it.
    if (Type_ == Kind::Enum)
        json.member("type_name", TypeName_);
    writeValue(json.key("value"));
    json.endObject();
}

void ComponentDataHandler::writeValue(JsonWriter& json) const {
    switch (Type_) {
    case Kind::String:
    case Kind::GameObject: json.value(StringData_); break;
    case Kind::Bool: json.value(get_bool()); break;
    case Kind::Int:
    case Kind::AlternativeInt:
    case Kind::Enum: json.value(IntData_); break;
    case Kind::Float:
    case Kind::AlternativeFloat: json.value(get_float()); break;
    case Kind::IntList: json.array(ListIntData_); break;
    case Kind::StringList: json.array(ListStringData_); break;
    default:
        // The key is already written and needs a value, so a kind without axes gives an empty
        // object.
        json.beginObject();
        for (int axis = 0; axis < axisCountOf(Type_); ++axis)
            json.member(kAxisNames[axis], VecData_[axis]);
        json.endObject();
    }
}

// The numbers are parted by whitespace. For a Vector2, "3 4" sets x to 3 and y to 4, while "3"
// sets x and leaves y as it was, because the loop ends at the first failed read. The kind does not
// change.
void ComponentDataHandler::setStringData(std::string text) {
    const int numbers = Type_ == Kind::Vector2 ? 2 : Type_ == Kind::Float ? 1 : 0;
    std::istringstream stream(text);
    float number = 0;
    for (int axis = 0; axis < numbers && stream >> number; ++axis)
        VecData_[axis] = number;
    StringData_ = std::move(text);
}

void ComponentDataHandler::setData(std::string text) {
    Type_ = Kind::String;
    StringData_ = std::move(text);
}

void ComponentDataHandler::setData(bool flag) {
    Type_ = Kind::Bool;
    VecData_.x = flag ? 1.0f : 0.0f;
}

void ComponentDataHandler::setData(int number) {
    Type_ = Kind::Int;
    IntData_ = number;
}

void ComponentDataHandler::setData(float number) {
    Type_ = Kind::Float;
    VecData_.x = number;
}

void ComponentDataHandler::setData(Vec2 vector) {
    Type_ = Kind::Vector2;
    // z and w keep what an earlier value left there.
    VecData_ = Vec4(vector, VecData_.z, VecData_.w);
}

void ComponentDataHandler::setData(Vec3 vector) {
    Type_ = Kind::Vector3;
    VecData_ = Vec4(vector, VecData_.w);
}

void ComponentDataHandler::setData(Vec4 vector) {
    Type_ = Kind::Vector4;
    VecData_ = vector;
}

void ComponentDataHandler::setData(std::vector<int> list) {
    Type_ = Kind::IntList;
    ListIntData_ = std::move(list);
}

void ComponentDataHandler::setData(std::vector<std::string> list) {
    Type_ = Kind::StringList;
    ListStringData_ = std::move(list);
}

void ComponentDataHandler::setData(int enumerator, std::string typeName) {
    Type_ = Kind::Enum;
    // The slot is the one of a plain int; only the kind and the type name tell the two apart.
    IntData_ = enumerator;
    TypeName_ = std::move(typeName);
}

} // namespace ferrowick
