/*
 * Keeps a table of named layer nodes by weak reference and adds the drawing of objects to the node
 * that a name finds.
 */
#include "core/scene/layer_manager.h"

#include "core/ecs/game_object.h"
#include "engine/scene/node.h"

namespace ferrowick {
namespace {

constexpr unsigned kSceneCameraMask = 1;

} // namespace

void LayerManager::addLayer(engine::Node* layer, std::string name) {
    // A new name, or one whose node has died, reads as null here and takes the node.
    if (auto& registered = layers_[std::move(name)]; !registered)
        registered = layer;
}

void LayerManager::addLayer(engine::Node* layer) { addLayer(layer, layer->name()); }

void LayerManager::removeAllLayer() {
    for (const auto& [name, layer] : layers_) {
        if (layer)
            layer->removeAllChildren();
    }
}

// When the first node has died this is null, even if later layers live.
engine::Node* LayerManager::getLayer() const { return layers_.empty() ? nullptr : layers_.begin()->second.get(); }

engine::Node* LayerManager::getLayer(std::string_view name) const {
    const auto found = layers_.find(name);
    return found == layers_.end() ? nullptr : found->second.get();
}

void LayerManager::place(const GameObjectPtr& object, engine::Node* layer) const {
    // The mask is chosen as the object enters: 2 with a camera set, 1 without.
    if (object && layer)
        object->addToLayer(*layer, camera_ ? ICamera::kMask : kSceneCameraMask);
}

} // namespace ferrowick
