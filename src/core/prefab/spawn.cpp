#include "core/prefab/spawn.h"

#include "core/prefab/prefab_manager.h"
#include "core/scene/layer_manager.h"
#include "core/scene/transform_comp.h"
#include "engine/base/log.h"

namespace ferrowick {

GameObjectPtr createObject(std::string_view prefabName) {
    if (prefabName.empty())
        return nullptr;
    const GamePrefab* prefab = PrefabManager::instance().getPrefabByName(prefabName);
    GameObjectPtr object = PrefabManager::createObjectFromPrefab(prefab);
    if (!object)
        engine::warn("{}: {}", prefabName, prefab ? "no room for another object" : "no such prefab");
    return object;
}

GameObjectPtr spawn(std::string_view prefabName) {
    GameObjectPtr object = createObject(prefabName);
    LayerManager::instance().addObject(object);
    return object;
}

GameObjectPtr spawnAt(std::string_view prefabName, Vec3 position) {
    GameObjectPtr object = spawn(prefabName);
    if (auto* transform = componentOf<TransformComp>(object))
        transform->setPosition(position);
    return object;
}

} // namespace ferrowick
