#pragma once

#include "core/ecs/component_type.h"
#include "core/ecs/fwd.h"
#include "core/ecs/game_component.h"
#include "core/ecs/tags.h"
#include "core/property.h"
#include "engine/base/object_arena.h"
#include "engine/scene/ref.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace ferrowick {

class SystemManager;

using EntityId = unsigned;

/// Hints that all of a small stretch of memory is read soon, every line that it touches.
inline void prefetchBytes(const void* start, std::size_t size) {
    constexpr std::uintptr_t kCacheLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    for (std::uintptr_t line = first & ~(kCacheLine - 1); line < first + size; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

/// The same for a whole block; nothing for a null one.
template <class T>
void prefetchWhole(const T* block) {
    if (block)
        prefetchBytes(block, sizeof(T));
}

namespace detail {

using TypeOrder = std::array<std::uint8_t, kMaxComponentTypes>;

/// Numbers the types: those of the lists in `front` first and in their order, then the others by type number, then
/// those of `back`. A type that two lists name keeps its first place.
constexpr TypeOrder orderOf(std::initializer_list<std::span<const ComponentType>> front,
                            std::span<const ComponentType> back = {}) {
    TypeOrder places{};
    std::array<bool, kMaxComponentTypes> isPlaced{};
    std::size_t next = 0;
    const auto place = [&](ComponentType type) {
        if (!std::exchange(isPlaced[indexOf(type)], true))
            places[indexOf(type)] = static_cast<std::uint8_t>(next++);
    };
    for (const std::span<const ComponentType> list : front)
        std::ranges::for_each(list, place);
    for (std::size_t index = 0; index < kMaxComponentTypes; ++index) {
        if (std::ranges::find(back, static_cast<ComponentType>(index)) == back.end())
            place(static_cast<ComponentType>(index));
    }
    std::ranges::for_each(back, place);
    return places;
}

} // namespace detail

/// The components of one type of an object, or all of them, as plain pointers read from the shares that hold them.
/// Valid until the object next gains or loses a component.
class ComponentCell {
public:
    class Iterator {
    public:
        using value_type = GameComponent*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const ComponentPtr* place) : place_(place) {}

        GameComponent* operator*() const { return place_->get(); }
        Iterator& operator++() {
            ++place_;
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++place_;
            return before;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        const ComponentPtr* place_ = nullptr;
    };

    ComponentCell() = default;
    explicit ComponentCell(std::span<const ComponentPtr> places) : places_(places) {}

    Iterator begin() const { return Iterator(places_.data()); }
    Iterator end() const { return Iterator(places_.data() + places_.size()); }
    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    GameComponent* operator[](std::size_t position) const { return places_[position].get(); }

private:
    std::span<const ComponentPtr> places_;
};

/// An entity: an id, tags and components. `GameManager` makes them.
///
/// Components are kept by type, and within a type in the order of their arrival; `getAllComponent` gives them by type
/// number. Adding and removing keeps the mask, the components' hooks and the running systems in step; hooks and
/// systems may add and remove in turn.
/// A removed object has no components and accepts none, so a pointer that outlives it finds nothing, even after its
/// id has gone to another object.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(EntityId eid);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    EntityId getEid() const { return eid_; }
    const std::string& getPrefabName() const { return prefabName_; }
    void setPrefabName(std::string name) { prefabName_ = std::move(name); }

    /// Whether the registry no longer holds it. Still false while its components are being detached.
    bool isRemoved() const { return state_ == State::Removed; }

    /// Removes the object and all its components. Further requests do nothing.
    void selfRemove();

    // Tags.

    PROPERTY(TagSet, ObjectTag);
    void addTag(Tag tag) { ObjectTag_.set(static_cast<std::size_t>(tag)); }
    void addTag(const TagSet& tags) { ObjectTag_ |= tags; }
    void removeTag(Tag tag) { ObjectTag_.reset(static_cast<std::size_t>(tag)); }
    void removeTag(const TagSet& tags) { ObjectTag_ &= ~tags; }
    bool containTag(Tag tag) const { return ObjectTag_[static_cast<std::size_t>(tag)]; }
    bool containTag(const TagSet& tags) const { return (ObjectTag_ & tags) == tags; }

    // Look-ups. They skip disabled components unless they say otherwise.

    /// The first component of the class, or null.
    template <class T>
    T* get() const {
        return static_cast<T*>(getComponent(T::kType));
    }
    GameComponent* getComponent(ComponentType type) const { return firstEnabled_[slotOf(type)]; }

    /// A count that grows whenever a component of the type joins or leaves any object, or is turned on or off: until
    /// it grows, every object's look-up of the type gives the same component.
    static std::uint64_t changesOf(ComponentType type) { return changes_[indexOf(type)]; }

    /// Called with an object whenever a component of the type tells it that what the object's look-up of the type
    /// finds may have changed. Whoever keeps a copy of what a type's components hold, so as not to read them, learns
    /// here which object's copy to take afresh. A type has up to `kMaxChangeHooks`, called in the order in which they
    /// were added; adding one that the type has already changes nothing, so a system may add its hooks at every start.
    using ChangeHook = void (*)(GameObject& object);
    /// Enough for the types that have most: the physics walk and one other keep copies of what a body or a transform
    /// gives.
    static constexpr std::size_t kMaxChangeHooks = 2;
    static void addChangeHook(ComponentType type, ChangeHook hook) {
        std::array<ChangeHook, kMaxChangeHooks>& hooks = changeHooks_[indexOf(type)];
        const auto place = std::ranges::find_if(hooks, [hook](ChangeHook held) { return !held || held == hook; });
        assert(place != hooks.end() && "a type has room for kMaxChangeHooks hooks");
        if (place != hooks.end())
            *place = hook;
    }
    /// Turning a component on or off tells for any class. Adding, removing and what a component holds cost nothing
    /// for the many classes that no one keeps copies of, so a class that has a hook tells of those itself.
    void tellChangeOf(ComponentType type) {
        for (const ChangeHook hook : changeHooks_[indexOf(type)]) {
            if (!hook)
                return;
            hook(*this);
        }
    }

    /// Whether it carries a component of the class, enabled or not.
    template <class T>
    bool has() const {
        return mask_[indexOf(T::kType)];
    }
    const ComponentMask& getMask() const { return mask_; }
    bool containComponentMask(const ComponentMask& mask) const { return (mask_ & mask) == mask; }

    /// Hints that look-ups of these classes come soon: first where their pointers lie, then what they point to.
    template <class... T>
    void prefetchSlots() const {
        (__builtin_prefetch(&firstEnabled_[slotOf(T::kType)]), ...);
    }
    template <class... T>
    void prefetchComponents() const {
        (__builtin_prefetch(firstEnabled_[slotOf(T::kType)]), ...);
    }

    /// Every component of a class or with a second base. The list is the caller's: removing while walking it is safe.
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        forEach<T>([&found](T& component) { found.push_back(&component); });
        return found;
    }

    /// Visits the same components without allocating. The visitor must not add to or remove from this object.
    template <class T, class Visitor>
    void forEach(Visitor&& visit) const {
        for (GameComponent* const component : candidatesFor<T>()) {
            if (T* match = component->as<T>(); match && component->getIsEnable())
                visit(*match);
        }
    }

    /// The component at a position among all of its class; a negative one means the last. Null if it is disabled.
    template <class T>
    T* getComponentAt(int position) const {
        return static_cast<T*>(getComponentAt(T::kType, position));
    }
    GameComponent* getComponentAt(ComponentType type, int position) const;

    /// Counts disabled components too.
    template <class T>
    int getComponentCount() const {
        return static_cast<int>(cell(T::kType).size());
    }

    std::vector<ComponentPtr> getAllComponent() const;

    /// All components of a type, disabled ones too.
    ComponentCell cell(ComponentType type) const;

    // Changes.

    /// False when the object is gone or going, has one already of a type that allows no more, or the hook refuses.
    bool addComponent(const ComponentPtr& component);

    /// Lets a component that is spent on arrival arrive as `addComponent` would, but keeps it nowhere: its hooks run
    /// and the systems that watch its type see it come, and then it has left. No look-up finds it and no system hears
    /// it go, which spares a crowd's instant effects a place that they would give up again in their system's next pass.
    /// False when the object refuses it, for the same reasons as `addComponent`.
    bool give(const ComponentPtr& component);

    /// Lets a component wait for its place: its hook runs and it names this object as its own, and the systems that
    /// watch its type hear of it (`ComponentSystem::onAwaited`), but no look-up finds it and it takes no place until
    /// `admit`. Removing it before then only lets it go. A crowd's requests, most of which are turned down as soon as
    /// their system first looks at them, so never take a place that they would give up again at once.
    /// False when the object refuses it, for the same reasons as `addComponent`.
    bool await(const ComponentPtr& component);
    /// Gives a waiting component its place, as `addComponent` would but without running its hook again. False, with
    /// the component let go, when it no longer waits for this object or the object refuses it now.
    bool admit(const ComponentPtr& component);
    /// Lets go of a component that waits for its place, running its hook, as removing it would at more cost. Nothing
    /// for one that has its place.
    void dismiss(GameComponent& component);

    /// Makes a component, lets `setUp` fill it and adds it. Null when it is refused.
    template <class T, class SetUp>
    T* add(SetUp&& setUp) {
        const auto component = engine::makeInArena<T>();
        setUp(*component);
        return addComponent(component) ? component.get() : nullptr;
    }
    template <class T>
    T* add() {
        return add<T>([](T&) {});
    }

    /// The first component of the class, which is added with its start values if there is none.
    template <class T>
    T* getOrAdd() {
        T* const existing = get<T>();
        return existing ? existing : add<T>();
    }

    /// False when the object is gone, another component depends on this one, or its hook refuses.
    bool removeComponent(GameComponent* component);
    bool removeComponent(const ComponentPtr& component) { return removeComponent(component.get()); }

    /// Removes the first component of the class, if there is one.
    template <class T>
    bool removeFirst() {
        return removeComponent(get<T>());
    }

    /// Removes all of a type, whatever depends on them and whatever their hooks answer.
    void removeAllComponents(ComponentType type);
    template <class T>
    void removeAllComponents() {
        removeAllComponents(T::kType);
    }

    void enableComponent(ComponentType type) { setCellEnabled(type, true); }
    void disableComponent(ComponentType type) { setCellEnabled(type, false); }

    /// Moves a component to another position among those of its type; one out of range means the last.
    void reindex(const GameComponent& component, int position);

    // Drawing.

    /// Puts the object's drawn node, if it has one, into the layer, and remembers the layer.
    void addToLayer(engine::Node& layer, unsigned cameraMask);
    engine::Node* getLayer() const { return layer_; }

private:
    friend class GameComponent;
    friend class GameManager;

    enum class State : std::uint8_t { Alive, Leaving, Removed };

    /// Which component of a type that goes as a whole is reported to the systems that hear of only one.
    enum class Reported { First, Last };

    template <class T>
    ComponentCell candidatesFor() const {
        if constexpr (requires { T::kType; })
            return cell(T::kType);
        else
            return ComponentCell(components_);
    }

    /// The positions in `components_` from the first of a type up to one past its last.
    struct Bounds {
        std::size_t first;
        std::size_t end;
    };
    Bounds boundsOf(ComponentType type) const;

    /// Bounds that stay true for as long as no component takes or leaves a place. A removal runs a hook and tells the
    /// systems before it gives up its places, and these seldom add or remove, so it mostly searches the type numbers
    /// once instead of after each of them.
    struct KnownBounds {
        ComponentType type;
        Bounds bounds;
        std::uint32_t layout;
    };
    KnownBounds knowBounds(ComponentType type) const { return {type, boundsOf(type), layout_}; }
    /// The known bounds, searched again if the places have changed since.
    Bounds boundsNow(KnownBounds& known) const;

    /// Whether it takes no component at all, being gone or going, or none more of the component's type.
    bool refuses(const GameComponent& component) const;
    /// Runs `onAttach` with the component's object set. False, with the component attached to nothing again, when the
    /// hook refuses or the object is going by the time it returns.
    bool runAttachHook(GameComponent& component, const GameObjectPtr& self);
    /// Places a component whose hook has accepted it and tells the systems.
    void settle(const ComponentPtr& added, const GameObjectPtr& self);
    /// Runs the attach hook of a component that takes no place yet, and shows it to the systems through `tell`. False
    /// when the object refuses it, for the same reasons as `addComponent`.
    bool arrive(const ComponentPtr& component, void (SystemManager::*tell)(const ComponentPtr&, const GameObjectPtr&));
    /// Detaches a component that names this object but takes no place on it, running its hook.
    void letGo(GameComponent& component, const GameObjectPtr& self);

    bool holds(const GameComponent& component) const;
    bool holds(const GameComponent& component, Bounds bounds) const;
    /// Whether any within the bounds is not on its way out.
    bool keepsAnyOf(Bounds bounds) const;
    void setCellEnabled(ComponentType type, bool isEnabled);
    void removeCell(ComponentType type, Reported reported);
    /// Puts the component at the position, which lies within the bounds of its type, and stamps its arrival.
    void place(const ComponentPtr& component, std::size_t position);
    /// Takes every place of the component within the bounds of its type, and keeps it alive until the end of the frame.
    void erase(const ComponentPtr& component, Bounds bounds);
    /// Numbers the arrivals of the components held afresh from the front, in the same order, once the stamps run out.
    void restampArrivals();
    /// Lets go of the shares in the order in which their components arrived, since a destructor may reach others.
    static void releaseByArrival(std::vector<ComponentPtr> shares);
    void refreshCell(ComponentType type);
    /// The same when the type's bounds are known.
    void refreshCell(ComponentType type, Bounds bounds);
    /// Hints that the places of a type are searched soon. Called before an add or remove takes its shares, whose atomic
    /// counts hold up the loads that follow them.
    void prefetchCell(ComponentType type) const;

    /// Detaches everything, by ascending type number.
    void dismantle();

    /// Lets go of everything without running a hook or telling a system.
    void abandon();

    /// The room that each list of the components starts with. Most objects are effects and shots, which carry about
    /// as many, and units carry dozens: starting from none, each list would grow three times before it held that many.
    static constexpr std::size_t kFirstRoom = 8;

    static constexpr std::size_t kCacheLineSize = 64;
    /// `makeInArena` puts the counts of the object's shares in front of it, in the same block.
    static constexpr std::size_t kCountsSize = 2 * sizeof(int) + sizeof(void*);

    /// The types that a crowd's heals put on hundreds of units in every frame and take off again in the next.
    static constexpr std::array kComeAndGo = {ComponentType::BuffHealRegen, ComponentType::CreateObjectFollow};

    // The arena starts a block of whole lines on a line, and the counts of the object's shares come first in it, so
    // that their line holds the front of the object too: taking a share and looking at the tags read one line. Adding
    // and removing take a share and read the fields from here on and the slots of the types that come and go, which
    // are packed into the two lines that follow the first: a skill adds to and removes from hundreds of units in every
    // frame, each time after the lines have gone cold.
    /// Narrower than an id, which the registry keeps below `kMaxEntities`.
    std::uint16_t eid_;
    State state_ = State::Alive;
    /// Grows whenever a component takes, leaves or changes its place in `components_`. It is only compared with a
    /// copy taken in the same removal, so that wrapping round is harmless.
    std::uint32_t layout_ = 0;
    ComponentMask mask_;
    /// Every component, by the rank of its type and within a type in the order of arrival, each place with a share of
    /// its own that keeps it alive. The shares lie where the places are, so that a crowd's buffs, which come and go at
    /// the end of the list, reach one line of it; the order in which to let go of them is in the components' stamps.
    std::vector<ComponentPtr> components_;
    /// The rank of the type of each of `components_`, position by position, up to the types that come and go. Searches
    /// read this array instead of the components, which lie each in a block of its own.
    std::vector<std::uint8_t> types_;
    static_assert(kMaxComponentTypes <= 256, "a rank must fit into one byte of types_");
    /// How many of each type that comes and goes the object carries, in the order of `kComeAndGo`. Their places follow
    /// those of `types_`, so that a heal's coming and going reads and writes none of that array.
    std::array<std::uint32_t, kComeAndGo.size()> comeAndGoCounts_{};
    /// The stamp of the next component to arrive.
    std::uint16_t arrivals_ = 0;
    /// Keeps the slots of the types looked up most at the start of a line.
    [[maybe_unused]] std::array<std::byte, 14> roomBeforeSlots_{};
    /// The first enabled component of each type, at the type's `slotOf`. The slots of the types that come and go end
    /// the line of the lists, and those of the types looked up most start the next line.
    std::array<GameComponent*, kMaxComponentTypes> firstEnabled_{};
    engine::WeakRef<engine::Node> layer_;
    std::string prefabName_;
    /// Pads the block to whole lines, which the arena then starts on a line.
    [[maybe_unused]] std::array<std::byte, 24> roomAtEnd_{};

    /// The types that the systems look up on nearly every unit of every frame, most looked up first.
    static constexpr std::array kLookedUpMost = {ComponentType::Transform,
                                                 ComponentType::Status,
                                                 ComponentType::Render,
                                                 ComponentType::Physics,
                                                 ComponentType::Movement,
                                                 ComponentType::FSM,
                                                 ComponentType::Animator,
                                                 ComponentType::ZOrder,
                                                 ComponentType::AI,
                                                 ComponentType::Targetable,
                                                 ComponentType::SkillManager,
                                                 ComponentType::Size,
                                                 ComponentType::PhysicsMaterial,
                                                 ComponentType::MeleeAttack,
                                                 ComponentType::Attack,
                                                 ComponentType::Armature,
                                                 ComponentType::CollisionBox,
                                                 ComponentType::Shadow,
                                                 ComponentType::Invisible,
                                                 ComponentType::Untarget,
                                                 ComponentType::Action,
                                                 ComponentType::Gore};
    /// The type that the heals reach.
    static constexpr std::array kReachedByHeals = {ComponentType::Heal};

    /// The place of each type number in `firstEnabled_`. The types that come and go lie at its front, on the line that
    /// an add or a remove changes anyway; the types looked up most follow side by side, the first eight on one line, so
    /// that most walks read that line alone; the type that the heals reach follows them, and the others follow by type
    /// number. By type number alone, a unit's look-ups would reach into a line of the object for nearly every type.
    static constexpr detail::TypeOrder kSlots = detail::orderOf({kComeAndGo, kLookedUpMost, kReachedByHeals});
    static constexpr std::size_t slotOf(ComponentType type) { return kSlots[indexOf(type)]; }

    /// The rank of each type number in `components_`: by type number, except that the types that come and go follow
    /// all the others. They arrive and leave at the end of a unit's list, and so move no other component: by type
    /// number, each would move the places of dozens, and dirty their lines, once as it comes and once as it goes.
    static constexpr detail::TypeOrder kRanks = detail::orderOf({}, kComeAndGo);
    static constexpr std::uint8_t rankOf(ComponentType type) { return kRanks[indexOf(type)]; }
    static constexpr std::uint8_t kFirstComeAndGo = kRanks[indexOf(kComeAndGo.front())];
    static constexpr bool comesAndGoes(std::uint8_t rank) { return rank >= kFirstComeAndGo; }

    static inline std::array<std::uint64_t, kMaxComponentTypes> changes_{};
    static inline std::array<std::array<ChangeHook, kMaxChangeHooks>, kMaxComponentTypes> changeHooks_{};
};

/// Visits objects in order. Objects lie scattered in memory, so those to come are fetched in two stages, the places
/// of the named components' pointers and then the components, so that the waits overlap. The visitor must leave the
/// list as it is.
template <class... Components, class Visit>
void forEachFetching(std::span<const GameObjectPtr> objects, Visit&& visit) {
    constexpr std::size_t kAhead = 8;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (index + kAhead < objects.size()) {
            const GameObject& coming = *objects[index + kAhead];
            __builtin_prefetch(&coming);
            coming.prefetchSlots<Components...>();
        }
        if (index + kAhead / 2 < objects.size())
            objects[index + kAhead / 2]->prefetchComponents<Components...>();
        visit(objects[index]);
    }
}

template <class T>
T* GameComponent::sibling() const {
    return object_ ? object_->get<T>() : nullptr;
}

/// The object's first enabled component of the class; null also for an empty pointer.
template <class T>
T* componentOf(const GameObjectPtr& object) {
    return object ? object->get<T>() : nullptr;
}

/// Whether the pointer names an object that the registry still holds.
inline bool isInPlay(const GameObjectPtr& object) { return object && !object->isRemoved(); }

/// Removes the object, if the pointer names one.
inline void removeFromPlay(const GameObjectPtr& object) {
    if (object)
        object->selfRemove();
}

} // namespace ferrowick
