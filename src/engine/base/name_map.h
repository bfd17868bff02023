#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// A hash map from names that can be searched with a string view, without a copy of the name.
template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

/// The entry called `name`, or an empty value.
template <class T>
T findOrEmpty(const NameMap<T>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? T{} : found->second;
}

/// The entry called `name`, made by `load` on the first request. A failure is kept like any other
/// result, so a missing file is looked for, and reported, only once.
template <class T, class Load>
const T& findOrLoad(NameMap<T>& map, std::string_view name, Load load) {
    const auto found = map.find(name);
    return (found != map.end() ? found : map.emplace(name, load()).first)->second;
}

/// The entry called `name` while anything else still holds it, or else one made anew by `load`. The map
/// holds nothing itself, so what has no users left is freed, at the cost of loading it again when asked.
template <class T, class Load>
std::shared_ptr<T> findLiveOrLoad(NameMap<std::weak_ptr<T>>& map, std::string_view name, Load load) {
    auto found = map.find(name);
    std::weak_ptr<T>& held = found != map.end() ? found->second : map.emplace(name, std::weak_ptr<T>()).first->second;
    if (auto live = held.lock())
        return live;
    std::shared_ptr<T> made = load();
    held = made;
    return made;
}

} // namespace engine
