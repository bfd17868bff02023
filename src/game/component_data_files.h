#pragma once

#include <string>
#include <vector>

#include "core/data/component_data_handler.h"
#include "core/prefab/game_prefab.h"

namespace ferrowick {

/// Reads the values of a skill, booster or ability from its component-data file, so that a screen can describe it
/// without making an object. An unreadable file has no components.
class ComponentDataFiles {
public:
    /// The components in file order, each with all its fields.
    static std::vector<ComponentPrefabData> getComponentPrefabDatas(const std::string& path);

    /// The numbers that the file's upgrade entries raise, as floats, after `level` upgrades; the last entry's come
    /// first. An entry reaches only the components before it.
    static std::vector<ComponentDataHandler> getComponentDataHandlerUpgrade(const std::string& path, int level);
};

} // namespace ferrowick
