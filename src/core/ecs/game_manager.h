#pragma once

#include "core/ecs/game_object.h"
#include "core/singleton.h"

#include <array>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

namespace ferrowick {

/// The entity registry: owns every live object and hands out ids, freed ones first and in the order they were freed.
///
/// Destroying it empties every object without running a hook or telling a system.
class GameManager : public Singleton<GameManager> {
public:
    /// How many objects can live at once; as an id it means none.
    static constexpr EntityId kMaxEntities = 2000;
    static_assert(kMaxEntities <= std::numeric_limits<decltype(GameObject::eid_)>::max(),
                  "an object keeps its id in fewer bytes than an id");

    ~GameManager();

    /// A new object without tags or components, or an empty pointer when every id is taken.
    GameObjectPtr createGameObject();
    /// Whether `createGameObject` would make one: an id is free.
    bool hasRoom() const { return !freeEids_.empty() || nextEid_ < kMaxEntities; }

    /// Detaches the object's components by ascending type number, whatever depends on them, and frees its id.
    void removeGameObject(EntityId eid);

    GameObjectPtr getGameObject(EntityId eid) const { return eid < kMaxEntities ? objects_[eid] : nullptr; }
    bool containObject(const GameObject* object) const { return object && objects_[object->getEid()].get() == object; }
    bool containObject(const GameObjectPtr& object) const { return containObject(object.get()); }
    std::size_t getObjectCount() const { return nextEid_ - freeEids_.size(); }

    /// The live objects that carry every one of the component types, by ascending id.
    std::vector<GameObjectPtr> getAllGameObjects(const ComponentMask& mask = {}) const;

    /// The live objects that carry every one of the tags, by ascending id.
    std::vector<GameObjectPtr> getAllGameObjectsByTag(const TagSet& tags) const;
    std::vector<GameObjectPtr> getAllGameObjectsByTag(Tag tag) const { return getAllGameObjectsByTag(tagSetOf({tag})); }

    /// The live objects that the predicate wants, by ascending id. Only those are shared, so a narrow question over the
    /// whole field costs no share of the rest.
    template <class Predicate>
    std::vector<GameObjectPtr> collect(Predicate isWanted) const;

    /// Keeps a removed object or component alive for the code that is still working on it.
    void keepUntilFrameEnds(std::shared_ptr<void> removed) { removed_.push_back(std::move(removed)); }

    /// Lets go of what was removed. The system manager calls it when no system is running.
    void releaseRemoved();

private:
    EntityId generateNewEid();

    std::array<GameObjectPtr, kMaxEntities> objects_;
    EntityId nextEid_ = 0;
    std::deque<EntityId> freeEids_;
    std::vector<std::shared_ptr<void>> removed_;
};

template <class Predicate>
std::vector<GameObjectPtr> GameManager::collect(Predicate isWanted) const {
    std::vector<GameObjectPtr> found;
    for (EntityId eid = 0; eid < nextEid_; ++eid) {
        if (objects_[eid] && isWanted(*objects_[eid]))
            found.push_back(objects_[eid]);
    }
    return found;
}

} // namespace ferrowick
