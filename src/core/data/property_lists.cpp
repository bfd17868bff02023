/*
 * Translates component values and tags between memory and engine::Value trees, and saves such
 * trees as property lists. convertToValueMap and setDataFromValueMap are a pair that must agree on
 * member names and on the slot of each kind. TagManager fills its map from the tag file when it is
 * made, and saveTags writes the whole map back.
 */
#include "core/data/property_lists.h"

#include "core/data/data_file.h"
#include "engine/base/files.h"

#include <iterator>

namespace ferrowick {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using Kind = ComponentDataType;

namespace {

constexpr const char* kTagFile = "GameObjectTag.plist";

bool savePlist(const Value& root, const std::string& fileName) {
    return engine::files::writeAtomically(engine::files::writableFolder() + fileName, engine::writePropertyList(root));
}

// The member function passed in, such as &Value::asInt, fixes both the conversion and the element
// type. It has no way to report failure, so no element is dropped and the result is as long as the
// list.
template <class Element>
std::vector<Element> listOf(const Value& list, Element (Value::*read)() const) {
    std::vector<Element> elements;
    for (const Value& element : list.asList())
        elements.push_back((element.*read)());
    return elements;
}

// The kind alone decides which slot is read; what lies in the other slots is not exported.
Value valueOf(const ComponentDataHandler& record) {
    switch (record.getType()) {
    case Kind::String:
    case Kind::GameObject: return record.get_string();
    case Kind::Bool: return record.get_bool();
    case Kind::Int:
    case Kind::AlternativeInt:
    case Kind::Enum: return record.get_int();
    case Kind::Float:
    case Kind::AlternativeFloat: return record.get_float();
    case Kind::IntList: return ValueList(record.get_ListInt().begin(), record.get_ListInt().end());
    case Kind::StringList: return ValueList(record.get_ListString().begin(), record.get_ListString().end());
    default:
        ValueMap axes;
        for (int axis = 0; axis < axisCountOf(record.getType()); ++axis)
            axes[kAxisNames[axis]] = record.getVecData()[axis];
        // A kind without axes, such as None, gives an empty Value here, where the JSON form has an
        // empty object.
        return axes.empty() ? Value() : Value(axes);
    }
}

} // namespace

bool saveFilePlistArray(const ValueList& values, const std::string& fileName) { return savePlist(values, fileName); }

bool saveFilePlistDictionary(const ValueMap& values, const std::string& fileName) {
    return savePlist(values, fileName);
}

ValueMap convertToValueMap(const ComponentDataHandler& record) {
    ValueMap map{{"name", record.getName()}, {"type", static_cast<int>(record.getType())}, {"value", valueOf(record)}};
    if (record.getType() == Kind::Enum)
        map["type_name"] = record.getTypeName();
    return map;
}

void setDataFromValueMap(ComponentDataHandler& record, const Value& map) {
    record.Name_ = map["name"].asString();
    const Value& value = map["value"];
    switch (const auto kind = static_cast<Kind>(map["type"].asInt())) {
    case Kind::String:
    case Kind::GameObject:
        // Set directly, because setData would turn a GameObject into a String.
        record.StringData_ = value.asString();
        record.setType(kind);
        break;
    case Kind::Bool: record.setData(value.asBool()); break;
    case Kind::Int:
    // setData makes the kind Int, so the alternative number is not kept, just as when reading
    // JSON. The alternative float below becomes Float in the same way.
    case Kind::AlternativeInt: record.setData(value.asInt()); break;
    case Kind::Enum: record.setData(value.asInt(), map["type_name"].asString()); break;
    case Kind::Float:
    case Kind::AlternativeFloat: record.setData(value.asFloat()); break;
    case Kind::IntList: record.setData(listOf(value, &Value::asInt)); break;
    case Kind::StringList: record.setData(listOf(value, &Value::asString)); break;
    case Kind::Vector2:
    case Kind::Vector3:
    case Kind::Vector4:
        // All four axes are set whatever the kind. A Vector2's map has no z and w, so both become
        // 0, whereas setData with a Vec2 would keep the old ones.
        for (std::size_t axis = 0; axis < std::size(kAxisNames); ++axis)
            record.VecData_[static_cast<int>(axis)] = value[kAxisNames[axis]].asFloat();
        record.setType(kind);
        break;
    // Only the name and the kind change here, and the slots keep their contents.
    default: record.setType(kind);
    }
}

void TagManager::loadTags() {
    const Value file = engine::parsePropertyList(engine::files::readAsset(kTagFile));
    // "None" is in the map before the constructor loads the file, so an entry of that name cannot
    // change its -1. A second call adds the names that are new and removes none.
    for (const Value& tag : file.asList())
        tags_.try_emplace(tag["nameTag"].asString(), tag["value"].asInt());
}

bool TagManager::saveTags() const {
    ValueList list;
    // "None" is written along with the rest; loading it again has no effect, since the name is
    // already known.
    for (const auto& [name, value] : tags_)
        list.emplace_back(ValueMap{{"nameTag", name}, {"value", value}});
    // Only a build's copy goes back to the sources; any other one is left as it was found.
    return isInBuildOutput(kTagFile) ? writeAuthoredFile(kTagFile, engine::writePropertyList(list))
                                     : saveFilePlistArray(list, kTagFile);
}

// The map is ordered by name, so finding a number means walking through it. With "Ally" and "Boss"
// both at 3, the answer for 3 is "Ally".
std::string TagManager::getTagName(int value) const {
    for (const auto& [name, number] : tags_) {
        if (number == value)
            return name;
    }
    return {};
}

} // namespace ferrowick
