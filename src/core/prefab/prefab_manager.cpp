/*
 * Registers prefabs by name, finds them, and builds game objects from them. Loading fills the map,
 * and each way of making an object ends in the static createObjectFromPrefab, which works through
 * the recipe. The path that logs failures also keeps a pointer to the entry it found last, which
 * every removal has to clear first.
 */
#include "core/prefab/prefab_manager.h"

#include "core/data/json_writer.h"
#include "core/ecs/game_manager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace ferrowick {

void PrefabManager::loadPrefab(const std::string& path) {
    std::string name = std::filesystem::path(path).stem().string();
    // Asked before the file is read, so a second load costs no reading. Only the base name counts:
    // after a/hero.json, b/hero.json is skipped.
    if (prefabs_.contains(name))
        return;
    const JsonDocument file = readDataFile(path);
    if (file["info"].isObject())
        addGamePrefab(std::move(name), GamePrefab(file["info"], path));
    else if (file.root().exists())
        logSkippedEntry(path, "a prefab without \"info\"");
}

const GamePrefab* PrefabManager::getPrefabByName(std::string_view name) const {
    const auto found = prefabs_.find(name);
    return found == prefabs_.end() ? nullptr : &found->second.prefab;
}

std::vector<const GamePrefab*> PrefabManager::getGamePrefabs() const {
    std::vector<std::pair<std::string_view, const GamePrefab*>> byName;
    byName.reserve(prefabs_.size());
    for (const auto& [name, entry] : prefabs_)
        byName.emplace_back(name, &entry.prefab);
    // Pairs compare by name first, and the map's names are unique, so the pointers never decide
    // the order.
    std::ranges::sort(byName);
    std::vector<const GamePrefab*> all;
    all.reserve(byName.size());
    for (const auto& [name, prefab] : byName)
        all.push_back(prefab);
    return all;
}

GameObjectPtr PrefabManager::createObjectFromPrefab(std::string_view name) const {
    return createObjectFromPrefab(getPrefabByName(name));
}

GameObjectPtr PrefabManager::createObjectOrWarn(std::string_view name) {
    Entry* const entry = findEntry(name);
    if (!entry) {
        engine::warn("{}: no such prefab", name);
        return nullptr;
    }
    // A full field refuses every object until an id is freed, and a crowd's effects ask it for hundreds in a frame.
    GameObjectPtr object = GameManager::instance().hasRoom() ? createObjectFromPrefab(&entry->prefab) : nullptr;
    if (!object)
        entry->noRoom.warn("{}: no room for another object", name);
    return object;
}

PrefabManager::Entry* PrefabManager::findEntry(std::string_view name) {
    // A miss leaves the kept entry alone, so one unknown name does not cost the next call its
    // shortcut.
    if (!lastFound_ || lastFound_->first != name) {
        const auto found = prefabs_.find(name);
        if (found == prefabs_.end())
            return nullptr;
        lastFound_ = &*found;
    }
    return &lastFound_->second;
}

GameObjectPtr PrefabManager::createObjectFromPrefab(const GamePrefab* prefab) {
    GameObjectPtr object = prefab ? GameManager::instance().createGameObject() : nullptr;
    if (!object)
        return nullptr;
    // This is the name inside the recipe, which may differ from the one under which the prefab is
    // registered.
    object->setPrefabName(prefab->getName());
    for (const Tag tag : prefab->getTags())
        object->addTag(tag);
    for (const ComponentPrefabData& entry : prefab->getComponentPrefabDatas())
        object->addComponent(entry.createComponent());
    return object;
}

std::vector<ComponentPrefabData> PrefabManager::getComponentPrefabDatas(const std::string& path) {
    return ComponentPrefabData::readAll(componentFiles_.load(path)["value"], path);
}

void PrefabManager::removeGamePrefab(const std::string& name) {
    // Left set, the pointer could lead to the erased entry, and the next findEntry would read
    // freed memory.
    lastFound_ = nullptr;
    prefabs_.erase(name);
}

void PrefabManager::clearGamePrefabs() {
    lastFound_ = nullptr;
    prefabs_.clear();
}

void PrefabManager::newGamePrefab(const std::string& name) {
    GamePrefab prefab;
    // Registering does not name the prefab itself, and objects made from it take their prefab name
    // from there.
    prefab.setName(name);
    addGamePrefab(name, std::move(prefab));
}

bool PrefabManager::savePrefab(std::string_view name, const std::string& path) const {
    const GamePrefab* prefab = getPrefabByName(name);
    if (!prefab)
        return false;
    JsonWriter json;
    // Wrapped in "info", where loadPrefab looks for it.
    prefab->convertToJsonObject(json.beginObject().key("info"));
    return writeAuthoredFile(path, json.endObject().text());
}

} // namespace ferrowick
