#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of classes and enumerators, taken from the compiler's own spelling of a template's arguments, so that
// content can use the names of the code and no second list has to be kept in step.

namespace ferrowick {

/// The name and the enumerators of an enumeration.
struct EnumInfo {
    struct Enumerator {
        std::string name;
        int value = 0;
    };

    std::string name; ///< Without namespaces: "AfterImpactComp::AfterImpactType".
    std::vector<Enumerator> enumerators;

    std::optional<int> valueOf(std::string_view enumerator) const;

    /// Empty for a value that has no name.
    std::string_view nameOf(int value) const;
};

namespace detail {

/// Enumerators are looked for among this many values, from the lowest on.
inline constexpr int kLowestEnumerator = -1;
inline constexpr int kEnumeratorRange = 42;

template <class T>
const char* spellType() {
    return __PRETTY_FUNCTION__;
}

template <auto... kValues>
const char* spellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... kOffsets>
const char* spellEnumerators(std::integer_sequence<int, kOffsets...>) {
    return spellValues<static_cast<Enum>(kLowestEnumerator + kOffsets)...>();
}

std::string parseTypeName(std::string_view spelling);
std::vector<EnumInfo::Enumerator> parseEnumerators(std::string_view spelling);

} // namespace detail

/// The name of a class or enumeration without its namespaces.
template <class T>
std::string typeName() {
    return detail::parseTypeName(detail::spellType<T>());
}

/// Describes a scoped enumeration whose values lie between -1 and 40.
template <class Enum>
const EnumInfo& enumInfo() {
    using Offsets = std::make_integer_sequence<int, detail::kEnumeratorRange>;
    static const EnumInfo info{typeName<Enum>(), detail::parseEnumerators(detail::spellEnumerators<Enum>(Offsets{}))};
    return info;
}

} // namespace ferrowick
