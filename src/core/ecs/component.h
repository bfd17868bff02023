#pragma once

#include "core/ecs/component_class.h"
#include "core/ecs/game_component.h"
#include "core/ecs/game_object.h"
#include "core/property.h"
#include "engine/base/object_arena.h"

namespace ferrowick {

/// The base of every component class. It ties the class to its type number and turns its `DATA_FIELDS` into
/// `getData`, `setData`, `clone` and the description that content is checked against:
///
///     class BlockDamageComp final : public Component<BlockDamageComp, ComponentType::BlockDamage> {
///     public:
///         PROPERTY(float, BlockDamage, 0);
///         DATA_FIELDS(BlockDamage);
///     };
template <class Derived, ComponentType kTypeNumber>
class Component : public GameComponent {
public:
    static constexpr ComponentType kType = kTypeNumber;

    static const ComponentClass& staticClass() {
        static const ComponentClass description = describe();
        return description;
    }

    const ComponentClass& getClass() const final { return staticClass(); }

protected:
    Component() : GameComponent(kType) {}

private:
    static ComponentClass describe() {
        constexpr bool kHasFields = requires {
            Derived::template forEachField<Derived>([](auto&&...) {});
        };
        ComponentClass description;
        description.name = typeName<Derived>();
        description.type = kType;
        description.create = [] { return ComponentPtr(engine::makeInArena<Derived>()); };
        description.createFrom = [](std::span<const ComponentDataHandler> values) {
            std::shared_ptr<Derived> made = engine::makeInArena<Derived>();
            if constexpr (kHasFields)
                detail::writeFields(*made, values);
            return ComponentPtr(std::move(made));
        };
        if constexpr (kHasFields)
            detail::addFields<Derived>(description);
        return description;
    }
};

/// The base of a component whose coming and going changes what others keep of its object, such as a copy of it or an
/// answer that depends on whether the object carries one: it tells its type's change hook as it comes and as it goes.
template <class Derived, ComponentType kTypeNumber>
class TellingComponent : public Component<Derived, kTypeNumber> {
protected:
    bool onAttach(const GameObjectPtr& object) override {
        object->tellChangeOf(kTypeNumber);
        return true;
    }
    bool onDetach(const GameObjectPtr& object) override {
        object->tellChangeOf(kTypeNumber);
        return true;
    }
};

/// `GameComponent::clone` for a component whose class is known.
template <class T>
std::shared_ptr<T> cloneOf(const T& component) {
    return std::static_pointer_cast<T>(component.clone());
}

} // namespace ferrowick
