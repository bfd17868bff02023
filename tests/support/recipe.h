#pragma once

#include "core/ecs/component_class.h"
#include "core/ecs/game_object.h"
#include "core/geometry.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ferrowick::test {

/// One data field of a component. A number, flag or enumerator fits a field of any of those kinds.
struct Field {
    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number> Field(std::string_view name, Number number)
        : value(name, static_cast<float>(number)) {
        value.setIntData(static_cast<int>(number));
    }
    Field(std::string_view name, const char* text) : value(name, text) {}
    Field(std::string_view name, Vec2 vector) : value(name, vector) {}
    Field(std::string_view name, Vec3 vector) : value(name, vector) {}
    Field(std::string_view name, std::vector<int> list) : value(name, list) {}
    Field(std::string_view name, Tag tag) : value(name, TagMasks::anyOf({tag}).getPatterns()) {}

    ComponentDataHandler value;
};

/// A component written as data, the way a skill file gives it, so that a table of cases can hold any class:
///
///     give(unit, {ComponentType::Stun, {{"Probability", 30}, {"StunDuration", 2}}});
struct Recipe {
    ComponentType type;
    std::vector<Field> fields{};
};

/// Makes the component and adds it. A field that its class lacks fails the test.
ComponentPtr give(const GameObjectPtr& object, const Recipe& recipe);
void giveAll(const GameObjectPtr& object, const std::vector<Recipe>& recipes);

} // namespace ferrowick::test
