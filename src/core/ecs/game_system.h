#pragma once

#include "core/ecs/game_object.h"
#include "core/ecs/walk_list.h"
#include "core/events/event_bus.h"

#include <vector>

namespace ferrowick {

/// One rule of the game: it is told of the components that it watches, hears events and is stepped every frame.
///
/// A system that only answers events derives from this class. One that works on whole objects derives from
/// `ObjectSystem`, one that works on each component of a class from `ComponentSystem`.
/// Constructors neither subscribe nor publish: `onStart` does, which makes the systems' order the listeners' order.
class GameSystem {
public:
    GameSystem() = default;
    GameSystem(const GameSystem&) = delete;
    GameSystem& operator=(const GameSystem&) = delete;
    virtual ~GameSystem();

    /// A disabled system is not stepped, but it is still told of components and still hears events.
    bool getIsEnable() const { return isEnable_; }
    void setIsEnable(bool isEnable) { isEnable_ = isEnable; }

    /// Whether it is told of every component of its types, not just of an object's first to come and last to go.
    bool getIsComponentCached() const { return isComponentCached_; }
    const ComponentMask& getSystemMask() const { return mask_; }

    virtual void onStart() {}
    virtual void update(float /*dt*/) {}

    /// A component of a watched type has been added. Lists the object once it carries all watched types.
    virtual void attach(const ComponentPtr& component, const GameObjectPtr& object);

    /// A component of a watched type is going: its hook has run and it knows its object no more, but look-ups still
    /// find it. It may be one that the system was never offered. Takes the object off the list.
    virtual void detach(const ComponentPtr& component, const GameObjectPtr& object);

    /// A component of a watched type has arrived that is spent on arrival: it takes no place on its object, so no
    /// list gains an object for it, and no detach follows. The system acts on the object and leaves the component as
    /// it is, since the same one may be given to others.
    virtual void spend(const ComponentPtr& /*component*/, const GameObjectPtr& /*object*/) {}

    /// A component of a watched type waits for its place on the object (`GameObject::await`). It is listed only when
    /// the object admits it.
    virtual void await(const ComponentPtr& /*component*/, const GameObjectPtr& /*object*/) {}

    /// The objects that carry all watched types, in the order in which they joined.
    ///
    /// A walk of this list, or of a `ComponentSystem`'s, may borrow its entries whatever its steps do: every object
    /// belongs to the registry, which keeps a removed object, and each component that leaves its object, until the
    /// frame ends, and an entry leaves a system's list only when its object or component leaves.
    const WalkList<GameObject>& objects() const { return objects_; }

protected:
    /// For constructors: the system manager reads the mask, and whether it caches, once.
    template <class... Components>
    void watch() {
        mask_ |= maskOf<Components...>();
    }
    void setIsComponentCached(bool isCached) { isComponentCached_ = isCached; }

    /// The object has just joined `objects()`.
    virtual void onJoin(const GameObjectPtr& /*object*/) {}

    /// Hears the event that the handler takes, for as long as the system lives.
    template <class System, class Event>
    void subscribe(void (System::*handler)(const Event&)) {
        subscriptions_.add(static_cast<System*>(this), handler);
    }
    template <class System, class Event>
    void subscribe(void (System::*handler)(const Event&) const) {
        subscriptions_.add(static_cast<System*>(this), handler);
    }
    template <class Event, class Callback>
    void subscribe(Callback callback) {
        subscriptions_.add<Event>(std::move(callback));
    }

private:
    bool isEnable_ = true;
    bool isComponentCached_ = false;
    ComponentMask mask_;
    WalkList<GameObject> objects_;
    Subscriptions subscriptions_;
};

/// A system of the objects that carry all of the given components.
template <class... Components>
class ObjectSystem : public GameSystem {
protected:
    ObjectSystem() { watch<Components...>(); }

    /// Calls `step(object, components...)` for each object, from first to last, whose components are all enabled.
    /// The walk borrows the objects, which the registry keeps alive, so a step may add and remove anything.
    template <class Step>
    void forEach(Step&& step) const {
        visitAll(objects().borrowed().begin(), step);
    }

    /// The same from last to first.
    template <class Step>
    void forEachBackward(Step&& step) const {
        visitAll(objects().backward().borrowed().begin(), step);
    }

private:
    /// Fetches the components of the objects to come in two stages, the places of their pointers and then what
    /// these point to, so that the waits for memory overlap instead of following one another.
    template <class Step>
    static void visitAll(WalkList<GameObject>::BorrowingCursor&& cursor, Step& step) {
        for (; cursor != WalkList<GameObject>::End{}; ++cursor) {
            if (const GameObject* coming = cursor.ahead(kFetchAhead))
                coming->prefetchSlots<Components...>();
            if (const GameObject* next = cursor.ahead(kFetchAhead / 2))
                next->prefetchComponents<Components...>();
            GameObject& object = **cursor;
            stepIfComplete(step, object, object.get<Components>()...);
        }
    }

    static constexpr std::size_t kFetchAhead = 8;

    template <class Step>
    static void stepIfComplete(Step& step, GameObject& object, Components*... components) {
        if ((components && ...))
            step(object, *components...);
    }
};

/// Which of an object's components of one class a `ComponentSystem` lists.
enum class Listed { Every, FirstOfObject };

/// A system of single components, listed in the order of their arrival, disabled ones too.
/// A component is on the list only while it is attached.
template <class T, Listed kListed = Listed::Every>
class ComponentSystem : public GameSystem {
public:
    const WalkList<T>& components() const { return components_; }

    void attach(const ComponentPtr& component, const GameObjectPtr& object) override {
        T* const added = component->as<T>();
        if (!added || (kListed == Listed::FirstOfObject && added->getId() > 0))
            return;
        // Shares the caller's pointer, which costs one increment; a share taken from the component itself would lock
        // its weak count in a loop.
        components_.add(std::shared_ptr<T>(component, added));
        onAdded(*added, object);
    }

    void detach(const ComponentPtr& component, const GameObjectPtr& object) override {
        if (T* const removed = component->as<T>(); components_.remove(removed))
            onRemoved(*removed, object);
    }

    void spend(const ComponentPtr& component, const GameObjectPtr& object) override {
        if (T* const spent = component->as<T>())
            onSpent(*spent, object);
    }

    void await(const ComponentPtr& component, const GameObjectPtr& object) override {
        if (T* const waiting = component->as<T>())
            onAwaited(std::shared_ptr<T>(component, waiting), object);
    }

protected:
    ComponentSystem() {
        watch<T>();
        setIsComponentCached(true);
    }

    /// The component has just been listed.
    virtual void onAdded(T& /*component*/, const GameObjectPtr& /*object*/) {}

    /// A listed component is going. It knows its object no more: use the argument.
    virtual void onRemoved(T& /*component*/, const GameObjectPtr& /*object*/) {}

    /// A component that is spent on arrival has come, and is never listed.
    virtual void onSpent(T& /*component*/, const GameObjectPtr& /*object*/) {}

    /// A component waits for its place on the object: it names the object, but is not listed until it is admitted.
    virtual void onAwaited(const std::shared_ptr<T>& /*component*/, const GameObjectPtr& /*object*/) {}

private:
    WalkList<T> components_;
};

} // namespace ferrowick
