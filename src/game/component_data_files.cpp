/*
 * Works out the numbers that a component-data file reaches after some upgrades. It copies the
 * file's components into entries, walks them from last to first, and lets each upgrade entry raise
 * the matching fields of the components before it. The raised values stay in the entries during
 * the walk, so later steps build on them.
 */
#include "game/component_data_files.h"

#include <algorithm>
#include <optional>

#include "core/prefab/prefab_manager.h"

namespace ferrowick {
namespace {

constexpr int kNoLevelLimit = -1;

/// A component's class name and its fields, which upgrades may change.
struct Entry {
    std::string name;
    std::vector<ComponentDataHandler> fields;
};

struct Upgrade {
    std::string component;
    std::string field;
    float increase;
};

// An upgrade entry holds component, field, step and limit in just this order; further fields are
// ignored and fewer make it no upgrade.
std::optional<Upgrade> upgradeIn(const Entry& entry, int level) {
    enum Position { Component, Field, Step, Limit, Count };
    if (entry.name != "SkillUpgradeComp" || entry.fields.size() < Count)
        return std::nullopt;

    // With step 0.5 and level 7, limit 5 gives an increase of 2.5 and limit -1 gives 3.5. A
    // negative level counts as 0.
    const int limit = entry.fields[Limit].get_int();
    const int counted = std::max(0, limit == kNoLevelLimit ? level : std::min(level, limit));
    return Upgrade{entry.fields[Component].get_string(), entry.fields[Field].get_string(),
                   entry.fields[Step].get_float() * static_cast<float>(counted)};
}

std::optional<float> numberIn(const ComponentDataHandler& field) {
    if (field.getType() == ComponentDataType::Int)
        return static_cast<float>(field.get_int());
    if (field.getType() == ComponentDataType::Float)
        return field.get_float();
    return std::nullopt;
}

void apply(const Upgrade& upgrade, Entry& entry, std::vector<ComponentDataHandler>& upgraded) {
    if (entry.name != upgrade.component)
        return;
    for (ComponentDataHandler& field : entry.fields) {
        const auto number = numberIn(field);
        if (!number || field.getName() != upgrade.field)
            continue;
        field.setData(upgrade.increase + *number);
        upgraded.push_back(field);
    }
}

} // namespace

std::vector<ComponentPrefabData> ComponentDataFiles::getComponentPrefabDatas(const std::string& path) {
    return PrefabManager::instance().getComponentPrefabDatas(path);
}

std::vector<ComponentDataHandler> ComponentDataFiles::getComponentDataHandlerUpgrade(const std::string& path,
                                                                                     int level) {
    std::vector<Entry> entries;
    for (const ComponentPrefabData& record : getComponentPrefabDatas(path))
        entries.push_back({record.getName(), record.getComponentDataHandlers()});

    std::vector<ComponentDataHandler> upgraded;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        // In reverse order `entry + 1` is the component before this one. Two upgrades of one field
        // add up: 10 raised by 6 and then by 5 is listed as 16 and as 21.
        if (const auto upgrade = upgradeIn(*entry, level))
            std::for_each(entry + 1, entries.rend(), [&](Entry& earlier) { apply(*upgrade, earlier, upgraded); });
    }
    return upgraded;
}

} // namespace ferrowick
