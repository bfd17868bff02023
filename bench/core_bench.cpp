/*
 * Measures three costs of the core: finding an object's component, publishing an event to its
 * listeners, and stepping a crowded world. The first two come in pairs that share one measuring
 * template, which takes the operation as a callable, so both members of a pair run the same timed
 * loop. The "floor" member does the same reads or calls through plain vectors, and the gap between
 * the two is what the object and event layers add. Setup stays outside the timed loops.
 */
#include "core/events/combat_events.h"
#include "core/physics/collision_system.h"
#include "core/physics/physics_system.h"
#include "engine/base/random.h"
#include "support/test_world.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace ferrowick {
namespace {

constexpr std::size_t kObjects = GameManager::kMaxEntities;
constexpr std::size_t kListeners = 8;

/// Reads one field of every object's transform, in random order, through `lookUp`.
template <class MakeLookUp>
void measureLookUp(benchmark::State& state, MakeLookUp makeLookUp) {
    test::TestWorld world;
    std::vector<GameObjectPtr> objects;
    std::generate_n(std::back_inserter(objects), kObjects, [&] { return world.makeObject(); });
    std::vector<std::size_t> order(kObjects);
    std::iota(order.begin(), order.end(), 0);
    // The default-seeded generator gives the same order in every run, so the look-up and its floor
    // visit the objects in the same sequence.
    std::shuffle(order.begin(), order.end(), std::mt19937());

    // Runs before the timed loop, so whatever the maker gathers in advance is not measured.
    const auto lookUp = makeLookUp(objects);
    for (auto _ : state) {
        for (const std::size_t index : order)
            benchmark::DoNotOptimize(lookUp(index)->getRotation());
    }
    // One iteration reads every object once, so the reported rate is per look-up, not per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kObjects));
}

void lookUp(benchmark::State& state) {
    measureLookUp(state, [](const std::vector<GameObjectPtr>& objects) {
        // Capturing by reference is sound because the vector belongs to `measureLookUp` and
        // outlives the returned callable.
        return [&objects](std::size_t index) { return objects[index]->get<TransformComp>(); };
    });
}

void lookUpFloor(benchmark::State& state) {
    measureLookUp(state, [](const std::vector<GameObjectPtr>& objects) {
        std::vector<const TransformComp*> transforms;
        for (const GameObjectPtr& object : objects)
            transforms.push_back(object->get<TransformComp>());
        // Captured by value, since the local vector is gone once the maker returns.
        return [transforms](std::size_t index) { return transforms[index]; };
    });
}

// The event is const but points to mutable data, so with eight listeners one publish raises the
// damage by 8.
void addDamage(const CalculateBonusDamageEvent& event) { event.combat->damage += 1; }

template <class Publish>
void measurePublish(benchmark::State& state, Publish publishEvent) {
    CombatData combat;
    for (auto _ : state) {
        publishEvent(CalculateBonusDamageEvent{.combat = &combat});
        benchmark::DoNotOptimize(combat);
    }
}

void publishToListeners(benchmark::State& state) {
    test::TestWorld world;
    for (std::size_t count = 0; count < kListeners; ++count)
        world.listen<CalculateBonusDamageEvent>([](const auto& event) { addDamage(event); });
    measurePublish(state, [](const auto& event) { publish(event); });
}

void publishFloor(benchmark::State& state) {
    using Listener = std::function<void(const CalculateBonusDamageEvent&)>;
    std::vector<Listener> listeners(kListeners, [](const auto& event) { addDamage(event); });
    // Keeps the compiler from assuming what the listeners hold and folding the indirect calls
    // away.
    benchmark::DoNotOptimize(listeners);
    measurePublish(state, [&listeners](const auto& event) {
        for (const Listener& listener : listeners)
            listener(event);
    });
}

/// Physics and collision for a full field: a quarter bodies on the ground, the rest shots above and among them.
void crowdedFrame(benchmark::State& state) {
    using engine::random::real;
    test::TestWorld world;
    world.addSystems<CollisionSystem, PhysicsSystem>();
    for (std::size_t index = 0; index < kObjects; ++index) {
        // Indices 0, 4, 8 and so on become bodies at height 0.
        const bool isBody = index % 4 == 0;
        const GameObjectPtr object = world.makeObject(Vec3{real(280, 1380), real(125, 375), isBody ? 0 : real(0, 400)});
        object->add<PhysicsComp>();
        object->add<CollisionBoxComp>([isBody](CollisionBoxComp& box) {
            box.setMask(static_cast<int>(isBody ? CollisionBit::Body : CollisionBit::Shot));
            box.setSize(isBody ? Vec2(40, 60) : Vec2(10));
        });
    }
    // The field is not rebuilt between iterations: each step starts from the state the last one
    // left.
    for (auto _ : state)
        world.step();
}

BENCHMARK(lookUp)->Name("core/lookup");
BENCHMARK(lookUpFloor)->Name("core/lookup_floor");
BENCHMARK(publishToListeners)->Name("core/publish");
BENCHMARK(publishFloor)->Name("core/publish_floor");
BENCHMARK(crowdedFrame)->Name("core/crowded_frame")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ferrowick
