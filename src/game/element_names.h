#pragma once

#include <string>
#include <string_view>

#include "core/battle_types.h"

namespace ferrowick {

/// How an element is spelled in the names of pictures and in text keys; empty for none.
constexpr std::string_view nameOf(ElementType element) {
    switch (element) {
    case ElementType::Thunder: return "thunder";
    case ElementType::Poison: return "poison";
    case ElementType::Ice: return "ice";
    case ElementType::Fire: return "fire";
    case ElementType::Wind: return "wind";
    default: return {};
    }
}

/// The element's picture; empty for none.
inline std::string iconOf(ElementType element) {
    const std::string name(nameOf(element));
    return name.empty() ? name : "res/icon/" + name + ".png";
}

} // namespace ferrowick
