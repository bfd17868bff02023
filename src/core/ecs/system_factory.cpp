/*
 * Hands registered rows to the system manager, which returns a running system instead of creating
 * a second, so loading twice adds nothing.
 */
#include "core/ecs/system_factory.h"

#include <algorithm>

namespace ferrowick {

void SystemFactory::addSystem(std::string_view name) const {
    const auto row = std::ranges::find(rows_, name, &Row::name);
    if (row != rows_.end())
        SystemManager::instance().addSystem(row->systemClass);
}

void SystemFactory::loadAll() const {
    for (const Row& row : rows_)
        SystemManager::instance().addSystem(row.systemClass);
}

} // namespace ferrowick
