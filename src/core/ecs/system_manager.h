#pragma once

#include "core/ecs/component_type.h"
#include "core/ecs/fwd.h"
#include "core/geometry.h"
#include "core/property.h"
#include "core/singleton.h"

#include <array>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ferrowick {

class GameSystem;
class LogicSystem;

/// How to make a system, and the key under which it runs.
struct SystemClass {
    std::type_index key;
    std::unique_ptr<GameSystem> (*create)();

    template <class T>
    static SystemClass of() {
        return {typeid(T), []() -> std::unique_ptr<GameSystem> { return std::make_unique<T>(); }};
    }
};

/// Owns the running systems, one of each class, and drives them. The order in which they were added is the order
/// in which they start, are told of components and are stepped. None leaves before the manager does.
class SystemManager : public Singleton<SystemManager> {
public:
    SystemManager();
    ~SystemManager();

    /// Adds and starts a system unless one of its class is running, and returns the running one.
    /// It is not told of components that were added before it.
    GameSystem& addSystem(const SystemClass& systemClass);
    template <class T>
    T& addSystem() {
        return static_cast<T&>(addSystem(SystemClass::of<T>()));
    }

    /// The running system of the class, or null.
    template <class T>
    T* getSystem() const {
        return static_cast<T*>(findSystem(typeid(T)));
    }
    LogicSystem& getLogicSystem() const { return *logicSystem_; }
    const std::vector<std::unique_ptr<GameSystem>>& getSystems() const { return systems_; }

    /// One frame, unless paused: the logic system, every enabled system, the camera.
    void update(float dt);

    /// Offers an added component to the systems that watch its type, for as long as it stays attached.
    void attach(const ComponentPtr& component, const GameObjectPtr& object, bool isFirstOfType);
    void detach(const ComponentPtr& component, const GameObjectPtr& object, bool isLastOfType);
    /// Shows a component that is spent on arrival to the systems that watch its type, for as long as it stays attached.
    void spend(const ComponentPtr& component, const GameObjectPtr& object);
    /// Shows a component that waits for its place to the systems that watch its type, for as long as it waits.
    void await(const ComponentPtr& component, const GameObjectPtr& object);
    /// Whether a system that watches the type is told of only an object's first and last of it. When none is, the
    /// flags above change nothing.
    bool tellsFirstAndLastOf(ComponentType type) const { return firstAndLastTold_[indexOf(type)]; }

    READONLY_PROPERTY(bool, IsPause);
    /// Publishes a `SystemStatusEvent`, also when nothing changes.
    void setIsPause(bool isPause);

    PROPERTY(bool, IsTouched);
    PROPERTY(Vec2, TouchPosition, 0.0f);

private:
    GameSystem* findSystem(std::type_index key) const;
    /// Tells the watchers of the component's type in turn, until one takes it off its object.
    void show(const ComponentPtr& component, const GameObjectPtr& object,
              void (GameSystem::*tell)(const ComponentPtr&, const GameObjectPtr&));
    void step(float dt);

    std::unique_ptr<LogicSystem> logicSystem_;
    std::vector<std::unique_ptr<GameSystem>> systems_;
    std::unordered_map<std::type_index, GameSystem*> byClass_;
    std::array<std::vector<GameSystem*>, kMaxComponentTypes> watchers_;
    ComponentMask firstAndLastTold_;
};

} // namespace ferrowick
