#pragma once

#include "core/ecs/component_type.h"
#include "core/ecs/fwd.h"
#include "core/property.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ferrowick {

class ComponentDataHandler;
struct ComponentClass;

/// The marks that an authoring tool keeps on one data field of a component.
class ComponentDataHandlerEx {
public:
    PROPERTY(bool, IsChange);
    PROPERTY(bool, IsAllowUpdate, true);
};

/// Data attached to one game object, with two hooks for coming and going. Classes derive through `Component`.
///
/// Components are owned by shared pointers. One that is removed stays alive until the end of the frame's update,
/// so a plain pointer from a look-up is safe for the whole of a step, whatever the listeners of an event remove.
/// To keep one for longer, use a `ComponentRef`.
///
/// The part that all components share is kept small, and what is seldom used lies outside it, so that a component's
/// own fields start close to the counts of its shared pointer: the systems that read them fetch fewer lines.
class GameComponent : public std::enable_shared_from_this<GameComponent> {
public:
    GameComponent(const GameComponent&) = delete;
    GameComponent& operator=(const GameComponent&) = delete;
    virtual ~GameComponent();

    virtual const ComponentClass& getClass() const = 0;
    ComponentType getStaticIndex() const { return static_cast<ComponentType>(type_); }
    const std::string& getName() const;
    ComponentMask getComponentMask() const { return ComponentMask().set(type_); }

    /// A new component of the same class with its start values.
    ComponentPtr create() const;

    /// A new component of the same class that has received this one's data fields through its setters.
    ComponentPtr clone() const;

    /// The data fields, in the order of the class's `DATA_FIELDS`.
    std::vector<ComponentDataHandler> getData() const;

    /// Writes the data field at that position through its setter. Other positions are ignored.
    void setData(int index, const ComponentDataHandler& value);

    /// By the position of the field; empty until `initExData`.
    const std::vector<ComponentDataHandlerEx>& getComponentDataHandlerExs() const;
    void setComponentDataHandlerExs(std::vector<ComponentDataHandlerEx> marks);
    /// Makes sure that there are marks for that many fields, and marks every field as unchanged.
    void initExData(std::size_t fieldCount);

    /// This component as the given class or second base, such as `IAttack`, or null if it is none.
    template <class T>
    T* as();
    template <class T>
    const T* as() const {
        return const_cast<GameComponent*>(this)->as<T>();
    }

    /// Set from just before `onAttach` until just after `onDetach`.
    GameObjectPtr getGameObject() const;
    /// The same without a share in it, for a look that ends before anything else can run.
    GameObject* peekGameObject() const { return object_; }
    bool isAttached() const { return object_ != nullptr; }

    /// The first enabled component of that class on the same object; null also when this one is not attached.
    template <class T>
    T* sibling() const;

    void removeFromObject();

    /// A disabled component stays attached and in its systems, but look-ups skip it.
    bool getIsEnable() const { return isEnable_; }
    void setIsEnable(bool isEnable);

    /// Whether the systems are offered it. Read after `onAttach`, which may change it.
    bool getIsAttachToSystem() const { return isAttachToSystem_; }
    void setIsAttachToSystem(bool value) { isAttachToSystem_ = value; }

    /// Whether it is removed again as soon as its hook and the systems have seen it. Read after `onAttach`.
    bool getIsDeleteAfterAdd() const { return isDeleteAfterAdd_; }
    void setIsDeleteAfterAdd(bool value) { isDeleteAfterAdd_ = value; }

    /// Whether all that it does, it does as it arrives: it would stay on its object only to be taken off again unseen.
    /// `GameObject::give` lets such a one arrive without keeping it. Its hooks and systems change nothing in it, so
    /// that one such component can be given to any number of objects.
    virtual bool isSpentOnArrival() const { return false; }
    /// Whether most of its kind are turned down as soon as their system first looks at them, so that a maker should let
    /// it wait for its place (`GameObject::await`) rather than add it and see it taken off again at once.
    virtual bool waitsForPlace() const { return false; }

    /// When false, an object that already has one of its type refuses it.
    bool getIsAllowMutiple() const { return isAllowMultiple_; }
    void setIsAllowMutiple(bool value) { isAllowMultiple_ = value; }

    /// Its rank among the components that others depend on. Informative: components are added in the order given.
    int getPriority() const { return priority_; }

    /// Its position among the object's components of its type.
    int getId() const { return id_; }

    /// How many components depend on it. While any does, it can only leave together with its whole type or object.
    int getReference() const { return references_; }
    void addReference() { ++references_; }
    void removeReference();

protected:
    explicit GameComponent(ComponentType type) : type_(static_cast<std::uint8_t>(indexOf(type))) {}

    void setPriority(std::int16_t priority) { priority_ = priority; }

    /// Runs before the component is stored and offered to the systems: look-ups don't find it yet. False refuses.
    virtual bool onAttach(const GameObjectPtr& object);

    /// Runs before the systems are told. False refuses, unless the whole type or object goes.
    /// It also runs when a component is removed from an object that it has left already.
    virtual bool onDetach(const GameObjectPtr& object);

    /// Runs after the component has been turned on or off, once look-ups follow.
    virtual void onEnableChanged() {}

private:
    friend class GameObject;

    static constexpr std::int16_t kUsualPriority = 10;

    /// No share: an object keeps its components until it lets go of them, and tells them so, and the registry
    /// drops an object only after that.
    GameObject* object_ = nullptr;
    /// Only an authoring tool sets marks, so most components have none and keep no room for them.
    std::unique_ptr<std::vector<ComponentDataHandlerEx>> marks_;
    // Priorities are a few small numbers, so that the stamp fits beside them: the room that the flags leave at the
    // end is where a derived class puts its first small fields.
    std::int16_t priority_ = kUsualPriority;
    /// When it came to its object, among the object's arrivals: the object lets go of what it still holds in that
    /// order.
    std::uint16_t arrival_ = 0;
    int id_ = 0;
    int references_ = 0;
    std::uint8_t type_;
    static_assert(kMaxComponentTypes <= 256, "a type number must fit into one byte of type_");
    bool isEnable_ : 1 = true;
    bool isAttachToSystem_ : 1 = true;
    bool isDeleteAfterAdd_ : 1 = false;
    bool isAllowMultiple_ : 1 = true;
    bool isLeaving_ : 1 = false;
};

template <class T>
T* GameComponent::as() {
    if constexpr (requires { T::kType; }) {
        return getStaticIndex() == T::kType ? static_cast<T*>(this) : nullptr;
    } else {
        // Where a base lies within a class never changes, so the slow cast runs once for each class.
        struct Answer {
            const std::type_info* forClass;
            bool isBase;
            std::ptrdiff_t offset;
        };
        static std::array<Answer, kMaxComponentTypes> answers{};

        Answer& answer = answers[type_];
        auto* const self = reinterpret_cast<std::byte*>(this);
        if (answer.forClass != &typeid(*this)) {
            auto* const base = reinterpret_cast<std::byte*>(dynamic_cast<T*>(this));
            answer = {&typeid(*this), base != nullptr, base ? base - self : 0};
        }
        return answer.isBase ? reinterpret_cast<T*>(self + answer.offset) : nullptr;
    }
}

/// A reference to a component, or to one of its second bases, that reads as null while the component is not attached.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) : ComponentRef(component, component) {}

    /// Refers to a second base of the component.
    ComponentRef(GameComponent* component, T* base) : target_(base) {
        if (component)
            component_ = component->weak_from_this();
    }

    T* get() const {
        const ComponentPtr component = component_.lock();
        return component && component->isAttached() ? target_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<GameComponent> component_;
    T* target_ = nullptr;
};

/// A shared pointer to a component that is known by a plain reference.
template <class T>
std::shared_ptr<T> share(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}

} // namespace ferrowick
