#pragma once

#include "core/ecs/fwd.h"
#include "core/singleton.h"
#include "engine/scene/ref.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace ferrowick {

/// A camera that the system manager steps after all systems.
class ICamera {
public:
    /// The camera mask of the nodes that it draws; the scene's own camera draws those of mask 1.
    static constexpr unsigned kMask = 2;

    virtual ~ICamera() = default;
    virtual void update(float dt) = 0;
};

/// The named nodes into which game objects are drawn. It owns none of them; one that dies reads as null.
class LayerManager : public Singleton<LayerManager> {
public:
    /// A name that is taken keeps its node.
    void addLayer(engine::Node* layer, std::string name);
    void addLayer(engine::Node* layer);
    void removeLayer(const std::string& name) { layers_.erase(name); }

    /// Forgets every layer and keeps the camera.
    void clean() { layers_.clear(); }

    /// Empties every layer of its children and keeps the names.
    void removeAllLayer();

    /// The default layer, which is the first by name, or null.
    engine::Node* getLayer() const;
    engine::Node* getLayer(std::string_view name) const;

    /// Puts the object's drawing into a layer. Without the object or the layer nothing happens.
    void addObject(const GameObjectPtr& object) const { place(object, getLayer()); }
    void addObject(const GameObjectPtr& object, std::string_view name) const { place(object, getLayer(name)); }

    /// Replaces the camera. Objects that are added from now on are drawn by it.
    void addCamera(std::unique_ptr<ICamera> camera) { camera_ = std::move(camera); }
    ICamera* getCamera() const { return camera_.get(); }

private:
    void place(const GameObjectPtr& object, engine::Node* layer) const;

    std::map<std::string, engine::WeakRef<engine::Node>, std::less<>> layers_;
    std::unique_ptr<ICamera> camera_;
};

} // namespace ferrowick
