#include "core/ecs/game_object.h"

#include "core/ecs/game_manager.h"
#include "core/ecs/system_manager.h"
#include "core/scene/render_comp.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <span>
#include <type_traits>
#include <utility>

namespace ferrowick {
namespace {

/// Puts a plain value into the list at the position, and moves those behind it one place on. The same as `insert`,
/// but inline: for the short tails of an object's lists, the out-of-line call cost more than the move itself.
template <class T>
void insertAt(std::vector<T>& values, std::size_t position, T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    values.push_back(value);
    const auto place = values.begin() + static_cast<std::ptrdiff_t>(position);
    std::copy_backward(place, values.end() - 1, values.end());
    *place = value;
}

/// Calls `visit` with each type number that the mask holds, in ascending order. It reads the mask a word at a time, and
/// each word as it comes to it: an object carries a few dozen of the types, and a test of each bit would cost as much
/// for every type that it lacks.
template <class Visit>
void forEachTypeIn(const ComponentMask& mask, Visit&& visit) {
    constexpr std::size_t kWordBits = 64;
    constexpr ComponentMask kLowWord(~0ULL);
    for (std::size_t first = 0; first < kMaxComponentTypes; first += kWordBits) {
        for (std::uint64_t word = ((mask >> first) & kLowWord).to_ullong(); word != 0; word &= word - 1)
            visit(first + static_cast<std::size_t>(std::countr_zero(word)));
    }
}

} // namespace

GameObject::GameObject(EntityId eid) : eid_(static_cast<std::uint16_t>(eid)) {
    // Checked where the members are known. Where a member of a class with a base lies is the compiler's to say, and
    // both compilers that build the game place it as the members are declared.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert((kCountsSize + offsetof(GameObject, firstEnabled_)) / kCacheLineSize ==
                      (kCountsSize + offsetof(GameObject, types_)) / kCacheLineSize,
                  "the slots of the types that come and go must share the line of the lists");
    constexpr std::size_t kSlotSize = sizeof(firstEnabled_) / kMaxComponentTypes;
    static_assert(
        (kCountsSize + offsetof(GameObject, firstEnabled_) + kComeAndGo.size() * kSlotSize) % kCacheLineSize == 0,
        "the slots of the types looked up most must start on a line of the object's block");
#pragma GCC diagnostic pop
    static_assert((kCountsSize + sizeof(GameObject)) % kCacheLineSize == 0, "the block must be whole lines");
    static_assert(kRanks[indexOf(kComeAndGo.back())] == kFirstComeAndGo + kComeAndGo.size() - 1,
                  "the types that come and go must rank last, in their own order");
    components_.reserve(kFirstRoom);
    types_.reserve(kFirstRoom);
}

void GameObject::selfRemove() {
    if (state_ == State::Alive)
        GameManager::instance().removeGameObject(eid_);
}

GameObject::Bounds GameObject::boundsOf(ComponentType type) const {
    const std::uint8_t rank = rankOf(type);
    // The types that come and go rank last, so their places follow those of `types_`, and their counts tell where.
    if (comesAndGoes(rank)) {
        const auto counts = std::span(comeAndGoCounts_).first(rank - kFirstComeAndGo);
        const std::size_t first = std::accumulate(counts.begin(), counts.end(), types_.size());
        return {first, first + comeAndGoCounts_[rank - kFirstComeAndGo]};
    }
    const auto [first, end] = std::equal_range(types_.begin(), types_.end(), rank);
    return {static_cast<std::size_t>(first - types_.begin()), static_cast<std::size_t>(end - types_.begin())};
}

ComponentCell GameObject::cell(ComponentType type) const {
    if (!mask_[indexOf(type)])
        return {};
    const Bounds bounds = boundsOf(type);
    return ComponentCell(std::span(components_).subspan(bounds.first, bounds.end - bounds.first));
}

GameComponent* GameObject::getComponentAt(ComponentType type, int position) const {
    const auto components = cell(type);
    const std::size_t index = position < 0 ? components.size() - 1 : static_cast<std::size_t>(position);
    return index < components.size() && components[index]->isEnable_ ? components[index] : nullptr;
}

std::vector<ComponentPtr> GameObject::getAllComponent() const {
    std::vector<ComponentPtr> enabled;
    for (std::size_t index = 0; index < kMaxComponentTypes; ++index) {
        for (GameComponent* const component : cell(static_cast<ComponentType>(index))) {
            if (component->isEnable_)
                enabled.push_back(component->shared_from_this());
        }
    }
    return enabled;
}

inline bool GameObject::refuses(const GameComponent& component) const {
    return state_ != State::Alive || (!component.isAllowMultiple_ && mask_[indexOf(component.getStaticIndex())]);
}

inline bool GameObject::runAttachHook(GameComponent& component, const GameObjectPtr& self) {
    component.object_ = this;
    const bool isAccepted = component.onAttach(self);
    if (isAccepted && state_ == State::Alive)
        return true;
    if (isAccepted)
        component.onDetach(self);
    component.object_ = nullptr;
    return false;
}

bool GameObject::addComponent(const ComponentPtr& component) {
    if (!component || refuses(*component))
        return false;
    prefetchCell(component->getStaticIndex());

    // Hooks and systems may drop the caller's pointers to either.
    const GameObjectPtr self = shared_from_this();
    const ComponentPtr added = component;
    if (!runAttachHook(*added, self))
        return false;
    settle(added, self);
    return true;
}

bool GameObject::await(const ComponentPtr& component) {
    const ComponentPtr waiting = component;
    return arrive(waiting, &SystemManager::await);
}

bool GameObject::admit(const ComponentPtr& component) {
    if (!component || component->object_ != this || holds(*component))
        return false;
    const GameObjectPtr self = shared_from_this();
    const ComponentPtr admitted = component;
    if (refuses(*admitted)) {
        letGo(*admitted, self);
        return false;
    }
    prefetchCell(admitted->getStaticIndex());
    settle(admitted, self);
    return true;
}

bool GameObject::arrive(const ComponentPtr& component,
                        void (SystemManager::*tell)(const ComponentPtr&, const GameObjectPtr&)) {
    if (!component || refuses(*component))
        return false;
    const GameObjectPtr self = shared_from_this();
    if (!runAttachHook(*component, self))
        return false;
    if (component->isAttachToSystem_)
        (SystemManager::instance().*tell)(component, self);
    return true;
}

void GameObject::dismiss(GameComponent& component) {
    if (!holds(component))
        letGo(component, shared_from_this());
}

void GameObject::letGo(GameComponent& component, const GameObjectPtr& self) {
    if (component.object_ == this) {
        component.onDetach(self);
        component.object_ = nullptr;
    }
}

void GameObject::settle(const ComponentPtr& added, const GameObjectPtr& self) {
    const ComponentType type = added->getStaticIndex();
    const Bounds bounds = boundsOf(type);
    // Whether it comes first is asked of each component of the type, so it is found out only for a system that cares.
    const bool isFirst = !SystemManager::instance().tellsFirstAndLastOf(type) || !keepsAnyOf(bounds);
    added->object_ = this;
    place(added, bounds.end);
    // The others of the type keep their places, so that only the newcomer is numbered: each of them lies in a block of
    // its own, which a full count would have to fetch.
    added->id_ = static_cast<int>(bounds.end - bounds.first);
    if (!firstEnabled_[slotOf(type)] && added->isEnable_)
        firstEnabled_[slotOf(type)] = added.get();
    mask_.set(indexOf(type));
    ++changes_[indexOf(type)];

    if (added->isAttachToSystem_)
        SystemManager::instance().attach(added, self, isFirst);
    if (added->isDeleteAfterAdd_ && holds(*added))
        removeComponent(added);
}

bool GameObject::give(const ComponentPtr& component) {
    // Hooks and systems may drop the caller's pointer.
    const ComponentPtr given = component;
    if (!arrive(given, &SystemManager::spend))
        return false;
    // A system may have taken it off already, which has run its hook.
    letGo(*given, shared_from_this());
    return true;
}

bool GameObject::removeComponent(GameComponent* component) {
    if (!component || state_ == State::Removed || component->references_ > 0)
        return false;
    if (component->isLeaving_)
        return true;
    prefetchCell(component->getStaticIndex());

    const GameObjectPtr self = shared_from_this();
    const ComponentPtr removed = component->shared_from_this();
    KnownBounds known = knowBounds(removed->getStaticIndex());
    const bool isHeld = holds(*removed, known.bounds);

    removed->isLeaving_ = true;
    if (!removed->onDetach(self) && state_ != State::Removed) {
        removed->isLeaving_ = false;
        return false;
    }
    if (removed->object_ == this)
        removed->object_ = nullptr;
    if (isHeld) {
        SystemManager& systems = SystemManager::instance();
        const bool isLast = !systems.tellsFirstAndLastOf(known.type) || !keepsAnyOf(boundsNow(known));
        systems.detach(removed, self, isLast);
        erase(removed, boundsNow(known));
    }
    removed->isLeaving_ = false;
    return true;
}

void GameObject::removeAllComponents(ComponentType type) { removeCell(type, Reported::First); }

void GameObject::removeCell(ComponentType type, Reported reported) {
    const GameObjectPtr self = shared_from_this();
    std::vector<ComponentPtr> detached;
    // Detaching leaves every component in its place, so the type numbers are searched again only where a hook or a
    // system has added or removed meanwhile.
    KnownBounds known = knowBounds(type);
    for (;;) {
        const Bounds bounds = boundsNow(known);
        const auto first = components_.begin() + bounds.first;
        const auto end = components_.begin() + bounds.end;
        const auto next = std::find_if(first, end, [](const ComponentPtr& one) { return !one->isLeaving_; });
        if (next == end)
            break;

        const ComponentPtr component = detached.emplace_back(*next);
        component->isLeaving_ = true;
        component->onDetach(self);
        component->object_ = nullptr;
        const bool isReported = reported == Reported::First ? detached.size() == 1 : !keepsAnyOf(boundsNow(known));
        SystemManager::instance().detach(component, self, isReported);
    }
    for (const ComponentPtr& component : detached) {
        erase(component, boundsNow(known));
        component->isLeaving_ = false;
    }
}

void GameObject::dismantle() {
    state_ = State::Leaving;
    // By the types that it still carries, which the mask tells: hooks may remove any, and a leaving object takes none.
    forEachTypeIn(mask_, [this](std::size_t index) {
        if (mask_[index])
            removeCell(static_cast<ComponentType>(index), Reported::Last);
    });
    abandon();
}

GameObject::~GameObject() {
    // The registry empties an object before it lets go of it, so this finds components only where an object was
    // dropped some other way. A component that outlives it must not go on naming it.
    for (const ComponentPtr& component : components_)
        component->object_ = nullptr;
    releaseByArrival(std::exchange(components_, {}));
}

void GameObject::abandon() {
    state_ = State::Removed;
    mask_.reset();
    firstEnabled_.fill(nullptr);
    types_.clear();
    comeAndGoCounts_.fill(0);
    ++layout_;
    std::vector<ComponentPtr> held = std::exchange(components_, {});
    for (const ComponentPtr& component : held) {
        // One that is on its way out keeps its object until its hook returns.
        if (!component->isLeaving_)
            component->object_ = nullptr;
    }
    // Let go of only once the object is empty, in case a component's destructor reaches it.
    releaseByArrival(std::move(held));
}

void GameObject::releaseByArrival(std::vector<ComponentPtr> shares) {
    std::ranges::sort(shares, std::less{}, [](const ComponentPtr& share) { return share->arrival_; });
    for (ComponentPtr& share : shares)
        share.reset();
}

void GameObject::place(const ComponentPtr& component, std::size_t position) {
    if (arrivals_ == std::numeric_limits<decltype(arrivals_)>::max())
        restampArrivals();
    component->arrival_ = arrivals_++;
    components_.insert(components_.begin() + static_cast<std::ptrdiff_t>(position), component);
    if (const std::uint8_t rank = rankOf(component->getStaticIndex()); comesAndGoes(rank))
        ++comeAndGoCounts_[rank - kFirstComeAndGo];
    else
        insertAt(types_, position, rank);
    ++layout_;
}

void GameObject::restampArrivals() {
    std::vector<GameComponent*> byArrival;
    byArrival.reserve(components_.size());
    for (const ComponentPtr& component : components_)
        byArrival.push_back(component.get());
    std::ranges::sort(byArrival, std::less{}, &GameComponent::arrival_);
    arrivals_ = 0;
    for (GameComponent* const component : byArrival)
        component->arrival_ = arrivals_++;
}

GameObject::Bounds GameObject::boundsNow(KnownBounds& known) const {
    if (known.layout != layout_)
        known = knowBounds(known.type);
    return known.bounds;
}

void GameObject::erase(const ComponentPtr& component, Bounds bounds) {
    const std::uint8_t rank = rankOf(component->getStaticIndex());
    std::size_t end = bounds.end;
    for (std::size_t position = bounds.end; position-- > bounds.first;) {
        if (components_[position] == component) {
            const auto place = components_.begin() + static_cast<std::ptrdiff_t>(position);
            ComponentPtr share = std::move(*place);
            components_.erase(place);
            if (comesAndGoes(rank))
                --comeAndGoCounts_[rank - kFirstComeAndGo];
            else
                types_.erase(types_.begin() + static_cast<std::ptrdiff_t>(position));
            ++layout_;
            GameManager::instance().keepUntilFrameEnds(std::move(share));
            --end;
        }
    }
    refreshCell(component->getStaticIndex(), {bounds.first, end});
}

void GameObject::refreshCell(ComponentType type) { refreshCell(type, boundsOf(type)); }

void GameObject::refreshCell(ComponentType type, Bounds bounds) {
    GameComponent* first = nullptr;
    for (std::size_t position = bounds.first; position < bounds.end; ++position) {
        GameComponent& component = *components_[position];
        component.id_ = static_cast<int>(position - bounds.first);
        if (!first && component.isEnable_)
            first = &component;
    }
    firstEnabled_[slotOf(type)] = first;
    mask_[indexOf(type)] = bounds.end > bounds.first;
    ++changes_[indexOf(type)];
}

bool GameObject::holds(const GameComponent& component) const {
    const ComponentType type = component.getStaticIndex();
    return mask_[indexOf(type)] && holds(component, boundsOf(type));
}

bool GameObject::holds(const GameComponent& component, Bounds bounds) const {
    const auto end = components_.begin() + static_cast<std::ptrdiff_t>(bounds.end);
    return std::find_if(components_.begin() + static_cast<std::ptrdiff_t>(bounds.first), end,
                        [&component](const ComponentPtr& one) { return one.get() == &component; }) != end;
}

bool GameObject::keepsAnyOf(Bounds bounds) const {
    return std::any_of(components_.begin() + static_cast<std::ptrdiff_t>(bounds.first),
                       components_.begin() + static_cast<std::ptrdiff_t>(bounds.end),
                       [](const ComponentPtr& one) { return !one->isLeaving_; });
}

void GameObject::prefetchCell(ComponentType type) const {
    // A type that comes and goes is found by its counts, at the end of the places; the others by their ranks.
    if (!comesAndGoes(rankOf(type)))
        __builtin_prefetch(types_.data());
    else if (!components_.empty())
        __builtin_prefetch(&components_.back());
    __builtin_prefetch(&firstEnabled_[slotOf(type)]);
}

void GameObject::setCellEnabled(ComponentType type, bool isEnabled) {
    for (GameComponent* const component : cell(type))
        component->setIsEnable(isEnabled);
}

void GameObject::reindex(const GameComponent& component, int position) {
    if (!holds(component))
        return;
    const int count = static_cast<int>(cell(component.getStaticIndex()).size());
    const auto first = components_.begin() + boundsOf(component.getStaticIndex()).first;
    const auto from = first + component.id_;
    const auto to = first + (position < 0 || position >= count ? count - 1 : position);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    ++layout_;
    refreshCell(component.getStaticIndex());
    // Another component of the type may now come first.
    tellChangeOf(component.getStaticIndex());
}

void GameObject::addToLayer(engine::Node& layer, unsigned cameraMask) {
    layer_ = &layer;
    const auto* render = get<RenderComp>();
    if (engine::Node* node = render ? render->getNode() : nullptr) {
        layer.addChild(node);
        node->setCameraMask(cameraMask);
    }
}

} // namespace ferrowick
