#pragma once

#include "components/combat/timers.h"
#include "components/combat/trajectory.h"
#include "core/ecs/component.h"
#include "core/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ferrowick {

class TransformComp;

/// Creates objects for its carrier when it is attached, and leaves in the next update. Until then the transfer,
/// placement and firing components listed after it act on what it created.
class BuffCreateObjectComp final : public Component<BuffCreateObjectComp, ComponentType::BuffCreateObject> {
public:
    PROPERTY(int, ObjectNumber);
    /// Each object is made from one of these, picked at random.
    PROPERTY(std::vector<std::string>, ObjectPrefabs);
    /// The objects belong to the carrier's own owner, if it has one.
    PROPERTY(bool, IsSetOwnerFromOwner);
    DATA_FIELDS(ObjectNumber, ObjectPrefabs, IsSetOwnerFromOwner);

    /// In order of creation; no entry is empty.
    std::vector<GameObjectPtr> createdObjects;
};

/// The creation that the carrier's next components act on: its last, and none if that one is disabled.
inline const BuffCreateObjectComp* currentCreationOf(const GameObject& carrier) {
    return carrier.getComponentAt<BuffCreateObjectComp>(-1);
}

/// Where the carrier's current skill was aimed, if it was.
std::optional<Vec2> skillAimOf(const GameObject& carrier);

/// Leaves an object behind where its carrier is destroyed.
class CreateObjectOnDestroy final : public Component<CreateObjectOnDestroy, ComponentType::CreateObjectOnDestroy> {
public:
    PROPERTY(std::string, CreatedPrefab);
    PROPERTY(Vec3, Offset);
    PROPERTY(bool, TransferScale);
    DATA_FIELDS(CreatedPrefab, Offset, TransferScale);

private:
    /// Refuses an object without a transform.
    bool onAttach(const GameObjectPtr& owner) override;
    bool onDetach(const GameObjectPtr& owner) override;

    /// Shared, because an object that is being destroyed loses its transform first.
    std::shared_ptr<TransformComp> ownerTransform_;
};

/// Throws fragments out of its carrier's explosion.
class CreateObjectWhenExplosionComp final
    : public Component<CreateObjectWhenExplosionComp, ComponentType::CreateObjectWhenExplosion> {
public:
    /// A fraction counts as one more.
    PROPERTY(float, ObjectNumber);
    PROPERTY(std::string, ObjectPrefab);
    /// Each fragment's share of the carrier's damage.
    PROPERTY(float, DamagePercent);
    DATA_FIELDS(ObjectNumber, ObjectPrefab, DamagePercent);
};

/// Makes a flier drop a monster after a delay, which is the end of the flier.
class CreateMonsterInAirComp final : public Component<CreateMonsterInAirComp, ComponentType::CreateMonsterInAir>,
                                     public Delayed {
public:
    PROPERTY(int, NumberObject);
    /// The monster is one of these, picked at random.
    PROPERTY(std::vector<std::string>, ObjectNames);
    DATA_FIELDS(NumberObject, ObjectNames, DelayTime);
};

/// Launches the objects just created at the spot its carrier's current skill was aimed at.
class FireCreatedObjectComp final : public Component<FireCreatedObjectComp, ComponentType::FireCreatedObject> {
public:
    FireCreatedObjectComp() { setIsDeleteAfterAdd(true); }

    PROPERTY(Trajectory, TrajectoryType, Trajectory::Arc);
    DATA_FIELDS(AS_INT(TrajectoryType));

private:
    bool onAttach(const GameObjectPtr& carrier) override;
};

} // namespace ferrowick
