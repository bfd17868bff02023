/*
 * Runs game rules in a world that starts from reset singletons and a fixed seed. Prefabs are
 * defined from model objects, time moves only through step, and random rolls can be scripted. The
 * constructor and destructor both reset the singletons, so one test's state does not reach the
 * next; two worlds alive at once would therefore disturb each other.
 */
#include "support/test_world.h"

#include "core/ecs/system_factory.h"
#include "core/prefab/game_prefab.h"
#include "core/prefab/prefab_manager.h"
#include "core/scene/layer_manager.h"
#include "engine/base/random.h"
#include "registry/tables.h"

#include <algorithm>
#include <cmath>

namespace ferrowick::test {
namespace {

constexpr std::uint32_t kSeed = 1;

} // namespace

TestWorld::TestWorld() : layer_(engine::makeRef<engine::Node>()) {
    resetAllSingletons();
    registerGameClasses();
    engine::random::seed(kSeed);
    LayerManager::instance().addLayer(layer_, "gameplay");
}

// The script goes first because it captures this world. Subscriptions are dropped while the
// singletons they were made with still stand.
TestWorld::~TestWorld() {
    engine::random::setScript({});
    subscriptions_.clear();
    resetAllSingletons();
}

void TestWorld::addAllSystems() { SystemFactory::instance().loadAll(); }

void TestWorld::loadShippedPrefabs() {
    const JsonDocument list = readDataFile("preload/prefab_loading.json");
    for (const JsonValue item : list.root())
        PrefabManager::instance().loadPrefab(item["resource"].asString());
}

GameObjectPtr TestWorld::makeObject(Vec3 position, std::initializer_list<Tag> tags) {
    GameObjectPtr object = GameManager::instance().createGameObject();
    object->addTag(tagSetOf(tags));
    object->add<TransformComp>()->setPosition(position);
    return object;
}

void TestWorld::withoutComponent(GameObject& object, ComponentType type, const std::function<void()>& meanwhile) {
    // This pointer keeps the component alive while it belongs to no object.
    const ComponentPtr component = object.getComponent(type)->shared_from_this();
    object.removeComponent(component);
    meanwhile();
    object.addComponent(component);
}

std::string TestWorld::writeFile(std::string_view name, std::string_view text) const {
    return files_.write(name, text).string();
}

void TestWorld::definePrefab(const std::string& name, const std::function<void(GameObject&)>& build) {
    const GameObjectPtr model = GameManager::instance().createGameObject();
    build(*model);

    GamePrefab prefab;
    prefab.setName(name);
    std::vector<Tag> tags;
    for (std::size_t tag = 0; tag < kMaxTags; ++tag)
        if (model->getObjectTag()[tag])
            tags.push_back(static_cast<Tag>(tag));
    prefab.setTags(std::move(tags));

    std::vector<ComponentPtr> components = model->getAllComponent();
    // A stable sort keeps components of equal priority in the order in which the model lists them.
    std::ranges::stable_sort(components, {}, &GameComponent::getPriority);
    for (const ComponentPtr& component : components)
        prefab.addComponentPrefabData(
            {static_cast<int>(component->getStaticIndex()), component->getName(), component->getData()});
    // The model served only to be read and must not stay in the world as an extra object.
    model->selfRemove();

    // Removing the old entry first lets a test define the same name again.
    PrefabManager::instance().removeGamePrefab(name);
    PrefabManager::instance().addGamePrefab(name, std::move(prefab));
}

void TestWorld::step(float dt) { SystemManager::instance().update(dt); }

void TestWorld::runFor(float seconds, float dt) {
    // Counts whole frames up front, so rounding errors do not add up: 4 seconds at 1/60 are 240
    // steps. The step is virtual, so a derived world's version runs.
    for (long frames = std::lround(seconds / dt); frames > 0; --frames)
        step(dt);
}

void TestWorld::scriptRolls(std::initializer_list<int> rolls) {
    // Replaces whatever was left of an earlier script.
    rolls_ = rolls;
    engine::random::setScript([this](int low, int high) {
        // Lower bound and width are worked out so that the limits may come in either order: for 5
        // and 2, a fraction of 0.5 gives 2 + int(0.5 * 4) = 4. A scripted roll is returned as it
        // is, without a check against the limits.
        if (rolls_.empty())
            return std::min(low, high) +
                   static_cast<int>(engine::random::fraction() * static_cast<float>(std::abs(high - low) + 1));
        const int roll = rolls_.front();
        rolls_.pop_front();
        return roll;
    });
}

} // namespace ferrowick::test
