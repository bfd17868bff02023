#pragma once

#include "content/data/meanings.h"
#include "content/job.h"
#include "content/json.h"
#include "content/yaml.h"
#include "core/ecs/component_class.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::content {

/// The value of one field, checked against the game's description of the field.
struct FieldValue {
    const FieldInfo* field = nullptr;
    Location where;
    Json stored = 0;
    double number = 0; ///< Of a number, flag or enumeration its value; of a list its length.
    std::string text = {};
};

/// One component of a prefab or of a skill file.
struct ComponentEntry {
    const ComponentClass* type = nullptr;
    Location where;
    std::vector<FieldValue> values;

    /// Null, 0 or empty unless the content gives the field.
    const FieldValue* find(std::string_view field) const;
    double number(std::string_view field) const;
    std::string text(std::string_view field) const;
};

using ComponentList = std::vector<ComponentEntry>;

/// Makes a file of a definition that stands in place of a name, and gives its path. `field` tells it from its fellows.
using InlineCompiler = std::function<std::string(Meaning, const Yaml& definition, const std::string& field)>;

/// The class that a key such as "Heal", "HealComp" or "Skill/volley" names.
const ComponentClass& classOf(const Yaml& key);

/// Reads a map from components to their fields, in its order. A component with a fault is reported and left out.
ComponentList readComponents(const Yaml& components, const InlineCompiler& compileInline, Output& output);

Json writeComponents(const ComponentList& components);

/// The number of an enumerator, which may also be written as that number.
int enumeratorOf(const Yaml& value, const EnumInfo& names);

/// The fields of a class with their kinds and choices, as an author wants to look them up.
std::string describeClass(const ComponentClass& type);

} // namespace ferrowick::content
