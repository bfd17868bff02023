#pragma once

#include "core/physics/collision_box_comp.h"
#include "render/shaders/post_process.h"
#include "support/arena.h"

#include <string_view>
#include <vector>

namespace ferrowick::test {

/// An arena for things that happen around one spot, which keeps a list of who was hit.
class EffectArena : public Arena {
protected:
    using Arena::Arena;

    static constexpr Vec3 kCentre{800, 200, 0};

    /// The battle screen steps the post-processes last in each frame.
    void step(float dt = kFrame) override {
        Arena::step(dt);
        ShaderPostEffectManager::instance().update(dt);
    }

    /// A box 40 wide and high that stands on the object's position.
    static void addBox(GameObject& object, CollisionBit group) {
        object.add<CollisionBoxComp>([group](CollisionBoxComp& box) {
            box.setOffset({-20, 0});
            box.setSize({40, 40});
            box.setMask(static_cast<int>(group));
        });
    }

    /// A unit with a body, at `offset` from the centre.
    GameObjectPtr addEnemy(Vec3 offset) {
        GameObjectPtr enemy = addUnit({.team = Team::Enemy, .position = kCentre + offset});
        addBox(*enemy, CollisionBit::Body);
        return enemy;
    }

    /// A bare object of the player's side at the centre, whose hits deal 10.
    GameObjectPtr addHazard() {
        GameObjectPtr hazard = makeObject(kCentre);
        hazard->add<DamageComp>([](DamageComp& damage) { damage.setDamage(10); });
        hazard->add<TeamComp>([](TeamComp& team) { team.setTeamId(Team::Player); });
        return hazard;
    }

    /// The target of each hit so far, in order.
    std::vector<GameObjectPtr> victims() const {
        std::vector<GameObjectPtr> targets;
        for (const HitEvent& hit : hits_)
            targets.push_back(hit.target);
        return targets;
    }

    /// The objects in play that were made from a prefab.
    static std::vector<GameObjectPtr> objectsOf(std::string_view prefab) {
        auto objects = GameManager::instance().getAllGameObjects();
        std::erase_if(objects, [prefab](const GameObjectPtr& object) { return object->getPrefabName() != prefab; });
        return objects;
    }

private:
    const std::vector<HitEvent>& hits_ = record<HitEvent>();
};

} // namespace ferrowick::test
