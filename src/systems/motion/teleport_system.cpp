/*
 * Moves the enemies around a gate to an exit in timed stages: swallow() parks them far away, an
 * object is spawned at the exit, and release() sets them down there. Each stage's flag opens the
 * next, so a gate passes at most one stage a frame and removes itself in a frame after the
 * release. The passenger list and the end position, both kept on the gate, carry the state from
 * swallow() to release().
 */
#include "systems/motion/teleport_system.h"

#include "components/combat/radius_filter.h"
#include "components/combat/target_seeking.h"
#include "components/combat/timers.h"
#include "components/effects/crowd_control.h"
#include "components/effects/movement.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "game/play_areas.h"

#include <algorithm>
#include <utility>

namespace ferrowick {
namespace {

/// Passengers wait this far from where they stood, out of sight and out of everyone's reach.
constexpr Vec3 kParkingOffset{5000, 0, 0};
constexpr float kNearExitX = 600;
constexpr float kFarExitMargin = 100;
constexpr float kRootTime = 0.5f;

const TagMasks kImmovable = TagMasks::anyOf({Tag::Unmarked, Tag::Boss});

float exitX(const TeleportComp& gate) {
    if (gate.getIsPushForward())
        return kNearExitX;
    // The smaller right edge keeps the exit inside both areas: edges at 1500 and 1400 give 1300.
    return std::min(PlayAreas::getMapArea().maxX(), PlayAreas::getBoundingArea().maxX()) - kFarExitMargin;
}

// MovementSystem skips a parked unit before it clamps positions to the limits, which could
// otherwise pull the unit back from its parking place. The zeroed last position is what
// measureVelocity takes for none, so the first frame after the jump yields no new velocity.
void setParked(const GameObject& unit, bool isParked) {
    if (auto* movement = unit.get<MovementComp>()) {
        movement->setIsParked(isParked);
        // Shooters must not take the jump for the unit's speed.
        movement->setLastPosition(Vec3(0));
    }
}

void swallow(TeleportComp& gate) {
    const GameObjectPtr object = gate.getGameObject();
    const auto* place = object->get<TransformComp>();
    if (!place)
        return;
    const Vec3 start = place->getPosition();
    gate.setPositionStart(start);
    gate.setPositionEnd({exitX(gate), start.y, start.z});

    auto units = enemiesByTag(object, {}, kImmovable, Among::Targetable);
    RadiusFilter{.radius = gate.getRadius(), .space = RadiusFilter::Space::Ground, .includesRim = false}.apply(*object,
                                                                                                               units);
    for (const GameObjectPtr& unit : units) {
        auto* transform = unit->get<TransformComp>();
        const Vec3 position = transform->getPosition();
        spawnAt(gate.getPrefabTeleportFx(), position);
        // The offset from the gate keeps the group's formation. A unit at x 420 by a gate at 400
        // comes out at 620 when the exit is at 600.
        gate.passengers.push_back({unit, position - start});
        transform->setPosition(position + kParkingOffset);
        setParked(*unit, true);
    }
}

void release(TeleportComp& gate) {
    // The list is emptied before the walk, so the call from onRemoved after a normal release finds
    // nobody to move and root a second time.
    for (const TeleportComp::Passenger& passenger : std::exchange(gate.passengers, {})) {
        auto* transform = passenger.object->get<TransformComp>();
        if (!transform)
            continue;
        transform->setPosition(gate.getPositionEnd() + passenger.offset);
        setParked(*passenger.object, false);
        passenger.object->add<TakeRootComp>([](TakeRootComp& root) { root.setDuration(kRootTime); });
        spawnAt(gate.getPrefabTeleportFx(), transform->getPosition());
    }
}

void advance(TeleportComp& gate, float dt) {
    if (!gate.getIsStartFx()) {
        if (countDown(gate, &TeleportComp::getTimeStartFxTeleport, &TeleportComp::setTimeStartFxTeleport, dt)) {
            gate.setIsStartFx(true);
            swallow(gate);
        }
    } else if (!gate.getIsExecute()) {
        if (countDown(gate, &TeleportComp::getDelayTimeExecute, &TeleportComp::setDelayTimeExecute, dt)) {
            gate.setIsExecute(true);
            gate.setEndHoleSpace(spawnAt(gate.getPrefabEndHoleSpace(), gate.getPositionEnd()));
        }
    } else if (!gate.getIsThroughtPort()) {
        if (countDown(gate, &TeleportComp::getDelayThroughPort, &TeleportComp::setDelayThroughPort, dt)) {
            gate.setIsThroughtPort(true);
            release(gate);
        }
    } else {
        gate.getGameObject()->selfRemove();
    }
}

} // namespace

void TeleportSystem::update(float dt) {
    for (const auto& gate : components())
        advance(*gate, dt);
}

// A gate that goes while its passengers are parked still sets them down at the exit; otherwise
// they would stay parked. Before swallow() the list is empty and nothing happens.
void TeleportSystem::onRemoved(TeleportComp& gate, const GameObjectPtr&) { release(gate); }

} // namespace ferrowick
