#pragma once

#include "core/ecs/game_object.h"
#include "core/geometry.h"

#include <string_view>

// The one way to make objects from prefabs. An object that cannot be made, because its prefab is unknown or every
// id is taken, is logged and skipped, and play goes on: the result is empty and the caller's set-up never runs.
// An empty name means that the data wants no object, and is not logged.

namespace ferrowick {

/// Makes the object and puts it into no layer.
GameObjectPtr createObject(std::string_view prefabName);

/// Makes the object and puts it into the default layer.
GameObjectPtr spawn(std::string_view prefabName);

/// The same at a position, if the object has a transform.
GameObjectPtr spawnAt(std::string_view prefabName, Vec3 position);

template <class SetUp>
GameObjectPtr spawn(std::string_view prefabName, SetUp&& setUp) {
    GameObjectPtr object = spawn(prefabName);
    if (object)
        setUp(object);
    return object;
}

template <class SetUp>
GameObjectPtr spawnAt(std::string_view prefabName, Vec3 position, SetUp&& setUp) {
    GameObjectPtr object = spawnAt(prefabName, position);
    if (object)
        setUp(object);
    return object;
}

} // namespace ferrowick
