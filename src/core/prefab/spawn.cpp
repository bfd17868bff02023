/*
 * Makes objects from prefab names in stages, each built on the one before: make, put into the
 * default layer, move to a position. A failed make passes through as null.
 */
#include "core/prefab/spawn.h"

#include "core/prefab/prefab_manager.h"
#include "core/scene/layer_manager.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {

GameObjectPtr createObject(std::string_view prefabName) {
    return prefabName.empty() ? nullptr : PrefabManager::instance().createObjectOrWarn(prefabName);
}

GameObjectPtr spawn(std::string_view prefabName) {
    GameObjectPtr object = createObject(prefabName);
    if (object)
        LayerManager::instance().addObject(object);
    return object;
}

GameObjectPtr spawnAt(std::string_view prefabName, Vec3 position) {
    GameObjectPtr object = spawn(prefabName);
    // The caller's set-up runs later and so finds this position already set.
    if (auto* transform = componentOf<TransformComp>(object))
        transform->setPosition(position);
    return object;
}

} // namespace ferrowick
