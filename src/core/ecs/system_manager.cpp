/*
 * Owns the running systems, steps them each frame and passes component arrivals and departures to
 * those that watch the type. Adding a system files it under its class and under each type in its
 * mask, and the component calls look up only that type's watchers. Systems are stepped, and
 * watchers told, in the order in which they were added.
 */
#include "core/ecs/system_manager.h"

#include "core/ecs/game_manager.h"
#include "core/ecs/game_system.h"
#include "core/ecs/logic_system.h"
#include "core/events/object_events.h"
#include "core/scene/layer_manager.h"

namespace ferrowick {

SystemManager::SystemManager() : logicSystem_(std::make_unique<LogicSystem>()) {
    // Lets a look-up by class find the logic system, which is not in `systems_` because `step`
    // runs it separately, ahead of the others.
    byClass_.emplace(typeid(LogicSystem), logicSystem_.get());
}

SystemManager::~SystemManager() = default;

GameSystem& SystemManager::addSystem(const SystemClass& systemClass) {
    if (GameSystem* running = findSystem(systemClass.key))
        return *running;

    GameSystem& system = *systems_.emplace_back(systemClass.create());
    byClass_.emplace(systemClass.key, &system);
    for (std::size_t type = 0; type < kMaxComponentTypes; ++type) {
        if (system.getSystemMask()[type])
            watchers_[type].push_back(&system);
    }
    if (!system.getIsComponentCached())
        firstAndLastTold_ |= system.getSystemMask();
    // Comes last, so that whatever the system sets off here already finds it by class and among
    // the watchers.
    system.onStart();
    return system;
}

GameSystem* SystemManager::findSystem(std::type_index key) const {
    const auto found = byClass_.find(key);
    return found == byClass_.end() ? nullptr : found->second;
}

void SystemManager::update(float dt) {
    if (!IsPause_)
        step(dt);
    // Runs when paused too, and only after the step, since walks borrow objects that were removed
    // during the frame.
    GameManager::instance().releaseRemoved();
}

void SystemManager::step(float dt) {
    logicSystem_->update(dt);
    // A system that is added meanwhile is first stepped in the next frame.
    for (std::size_t i = 0, count = systems_.size(); i < count; ++i) {
        if (systems_[i]->getIsEnable())
            systems_[i]->update(dt);
    }
    if (ICamera* camera = LayerManager::instance().getCamera())
        camera->update(dt);
}

void SystemManager::attach(const ComponentPtr& component, const GameObjectPtr& object, bool isFirstOfType) {
    const auto& watchers = watchers_[indexOf(component->getStaticIndex())];
    // A watcher may remove the component, and the rest are then not offered it. For the second
    // component of a type on an object, `isFirstOfType` is false and only caching systems are
    // told.
    for (std::size_t i = 0; i < watchers.size() && component->isAttached(); ++i) {
        if (isFirstOfType || watchers[i]->getIsComponentCached())
            watchers[i]->attach(component, object);
    }
}

void SystemManager::detach(const ComponentPtr& component, const GameObjectPtr& object, bool isLastOfType) {
    const auto& watchers = watchers_[indexOf(component->getStaticIndex())];
    // Has no attachment check, unlike `attach`: the component is already going, and the remaining
    // watchers must still drop their entries.
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        if (isLastOfType || watchers[i]->getIsComponentCached())
            watchers[i]->detach(component, object);
    }
}

void SystemManager::spend(const ComponentPtr& component, const GameObjectPtr& object) {
    show(component, object, &GameSystem::spend);
}

void SystemManager::await(const ComponentPtr& component, const GameObjectPtr& object) {
    show(component, object, &GameSystem::await);
}

void SystemManager::show(const ComponentPtr& component, const GameObjectPtr& object,
                         void (GameSystem::*tell)(const ComponentPtr&, const GameObjectPtr&)) {
    const auto& watchers = watchers_[indexOf(component->getStaticIndex())];
    // Stops once the component no longer names this object. Caching plays no part here, so
    // non-caching watchers are told as well.
    for (std::size_t i = 0; i < watchers.size() && component->peekGameObject() == object.get(); ++i)
        (watchers[i]->*tell)(component, object);
}

void SystemManager::setIsPause(bool isPause) {
    IsPause_ = isPause;
    publish(SystemStatusEvent{.isPause = isPause});
}

} // namespace ferrowick
