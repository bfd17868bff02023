#pragma once

#include "core/data/data_file.h"
#include "core/ecs/fwd.h"
#include "core/prefab/game_prefab.h"
#include "core/singleton.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"

#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

/// The prefabs, each under the base name of its file. They are read while the game loads, so that making an object
/// in a battle touches no file and no JSON. Game code makes objects through `spawn`.
class PrefabManager : public Singleton<PrefabManager, Lifetime::Application> {
public:
    /// Does nothing when a file of that base name has been loaded. An unusable file registers nothing.
    void loadPrefab(const std::string& path);

    /// Null for an unknown name. The prefab stays where it is until it is removed.
    const GamePrefab* getPrefabByName(std::string_view name) const;
    /// In the order of their names.
    std::vector<const GamePrefab*> getGamePrefabs() const;

    /// Each component has its values before it is added, and finds the ones listed before it. One that is refused
    /// is dropped. Empty for an unknown prefab or when every id is taken.
    GameObjectPtr createObjectFromPrefab(std::string_view name) const;
    static GameObjectPtr createObjectFromPrefab(const GamePrefab* prefab);
    /// The same by name, but a name that makes nothing is logged.
    GameObjectPtr createObjectOrWarn(std::string_view name);

    /// The entries of a component-data file, which are the caller's to change.
    std::vector<ComponentPrefabData> getComponentPrefabDatas(const std::string& path);

    /// A name that is taken keeps its prefab.
    void addGamePrefab(std::string name, GamePrefab prefab) {
        prefabs_.try_emplace(std::move(name), Entry{std::move(prefab)});
    }
    void newGamePrefab(const std::string& name);
    void removeGamePrefab(const std::string& name);
    void clearGamePrefabs();

    /// Writes a prefab as plain JSON. False for an unknown name or a file that cannot be written.
    bool savePrefab(std::string_view name, const std::string& path) const;

private:
    /// A prefab, and the warning that a full field has refused an object of it, which a crowd's effects meet hundreds
    /// of times a frame.
    struct Entry {
        GamePrefab prefab;
        engine::RepeatedWarning noRoom;
    };

    /// Null for an unknown name. A crowd's heals ask for one prefab hundreds of times a frame, so the entry found
    /// last is kept and found again by comparing names, without hashing.
    Entry* findEntry(std::string_view name);

    engine::NameMap<Entry> prefabs_;
    /// Only a prefab's removal frees its entry: a new one moves no other.
    engine::NameMap<Entry>::value_type* lastFound_ = nullptr;
    DataFileCache componentFiles_;
};

} // namespace ferrowick
