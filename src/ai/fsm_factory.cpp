/*
 * Looks makers up by exact class name, and calls one for each new behaviour.
 */
#include "ai/fsm_factory.h"

#include "ai/state_logic.h"

namespace ferrowick {

std::unique_ptr<IStateLogic> FSMFactory::createState(std::string_view name) const {
    const auto found = makers_.find(name);
    return found == makers_.end() ? nullptr : found->second();
}

// The views, in sorted order, borrow the map's keys and copy no text.
std::vector<std::string_view> FSMFactory::getAllStateNames() const {
    std::vector<std::string_view> names;
    for (const auto& [name, make] : makers_)
        names.push_back(name);
    return names;
}

} // namespace ferrowick
