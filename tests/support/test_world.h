#pragma once

#include "core/ecs/game_manager.h"
#include "core/ecs/system_manager.h"
#include "core/events/event_bus.h"
#include "core/scene/transform_comp.h"
#include "engine/scene/node.h"
#include "support/temporary_folder.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::test {

/// A small world without a window for testing rules: fresh singletons, one layer, a fixed seed and no system but
/// those that the test starts. Hold one in a test or derive a fixture from it; it cleans up after itself.
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60;

    TestWorld();
    virtual ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    /// Starts systems in the given order. They meet only the components that are added afterwards.
    template <class... Systems>
    void addSystems() {
        (SystemManager::instance().addSystem<Systems>(), ...);
    }

    /// Starts every system of the game, in the game's order.
    void addAllSystems();

    /// Loads every prefab that the game ships.
    void loadShippedPrefabs();

    /// Registers a prefab with the tags and data fields that `build` gives to an empty object. Objects made from it get
    /// their components in the order of the type numbers, the transform first.
    static void definePrefab(const std::string& name, const std::function<void(GameObject&)>& build);

    /// An object with a transform.
    GameObjectPtr makeObject(Vec3 position = Vec3(0), std::initializer_list<Tag> tags = {});

    /// Takes the object's first enabled component of the type off while `meanwhile` runs, and puts it back after.
    static void withoutComponent(GameObject& object, ComponentType type, const std::function<void()>& meanwhile);

    /// Runs `meanwhile` while the system of the class is not stepped.
    template <class System>
    static void whileResting(const std::function<void()>& meanwhile) {
        auto& system = *SystemManager::instance().getSystem<System>();
        system.setIsEnable(false);
        meanwhile();
        system.setIsEnable(true);
    }

    /// Writes a data file and gives the path under which the game can read it.
    std::string writeFile(std::string_view name, std::string_view text) const;

    virtual void step(float dt = kFrame);
    void runFor(float seconds, float dt = kFrame);

    /// Steps until the condition holds, and tells whether it did so in time.
    template <class Condition>
    bool runUntil(Condition isMet, float maxSeconds) {
        for (float elapsed = 0; !isMet() && elapsed < maxSeconds; elapsed += kFrame)
            step();
        return isMet();
    }

    /// Fixes the next whole-number rolls. Once they are used up the seeded generator answers again.
    void scriptRolls(std::initializer_list<int> rolls);
    std::size_t unusedRolls() const { return rolls_.size(); }

    /// A list that receives a copy of each event of the class from now on. Answer pointers in it are stale.
    template <class Event>
    const std::vector<Event>& record() {
        const auto heard = std::make_shared<std::vector<Event>>();
        subscriptions_.add<Event>([heard](const Event& event) { heard->push_back(event); });
        return *heard;
    }

    /// Hears an event for as long as the world lives.
    template <class Event, class Callback>
    void listen(Callback callback) {
        subscriptions_.add<Event>(std::move(callback));
    }

    engine::Node& layer() const { return *layer_; }

private:
    TemporaryFolder files_;
    engine::Ref<engine::Node> layer_;
    std::deque<int> rolls_;
    Subscriptions subscriptions_;
};

inline Vec3 positionOf(const GameObjectPtr& object) { return object->get<TransformComp>()->getPosition(); }

} // namespace ferrowick::test
