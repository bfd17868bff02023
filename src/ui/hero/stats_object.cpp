#include "ui/hero/stats_object.h"

#include "ai/fsm_comp.h"
#include "components/effects/creation.h"
#include "core/ecs/game_manager.h"
#include "core/prefab/spawn.h"
#include "core/scene/render_comp.h"
#include "engine/scene/node.h"

namespace ferrowick {
namespace {

/// Far outside the map area, where nobody aims at a preview and its shadow cannot be seen.
constexpr Vec3 kOffStage{-3000, -3000, 0};

/// A preview is there to be read. Left as it is, it would wander into a battle, or drop monsters between two.
void keepFromActing(GameObject& preview) {
    preview.removeAllComponents<FSMComp>();
    preview.removeAllComponents<CreateMonsterInAirComp>();
}

} // namespace

void StatsObject::acquire(std::string_view prefabName, const std::function<void(GameObject&)>& prepare) {
    release();
    for (const GameObjectPtr& object : GameManager::instance().getAllGameObjects()) {
        if (object->getPrefabName() == prefabName) {
            object_ = object;
            return;
        }
    }

    isPreview_ = true;
    object_ = spawnAt(prefabName, kOffStage, [&](const GameObjectPtr& preview) {
        keepFromActing(*preview);
        prepare(*preview);
        if (engine::Node* node = nodeOf(*preview))
            node->setVisible(false);
    });
}

void StatsObject::release() {
    if (isPreview_ && isInPlay(object_))
        object_->selfRemove();
    object_.reset();
    isPreview_ = false;
}

GameObjectPtr StatsObject::get() const { return isInPlay(object_) ? object_ : nullptr; }

} // namespace ferrowick
