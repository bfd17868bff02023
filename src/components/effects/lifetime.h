#pragma once

#include "components/combat/timers.h"
#include "core/ecs/component.h"

namespace ferrowick {

/// Drains a summoned unit's health over its lifetime, so that it dies like any other.
class LifeTimeComp final : public Component<LifeTimeComp, ComponentType::LifeTime> {
public:
    /// What extensions in percent are taken of.
    PROPERTY(float, BaseTime);
    /// The whole lifetime, extensions included.
    PROPERTY(float, Time);
    /// Time left; it goes on below zero.
    PROPERTY(float, CurrentTime);
    DATA_FIELDS(BaseTime, Time, CurrentTime);
};

/// Removes its object from the game when the delay has run out.
class DestroyComp final : public Component<DestroyComp, ComponentType::Destroy>, public Delayed {
public:
    DestroyComp() { setIsAllowMutiple(false); }

    DATA_FIELDS(DelayTime);
};

/// Has `object` removed after `delay` seconds, whatever delay it had before. 0 is the next update.
void destroyAfter(GameObject& object, float delay);
/// The same, but an earlier end that is already set stands.
void destroyWithin(GameObject& object, float delay);

/// Lets a landed object lie for a while and then destroys it.
class DestroyAfterGroundedComp final : public Component<DestroyAfterGroundedComp, ComponentType::DestroyAfterGrounded>,
                                       public Delayed {
public:
    /// The object has landed and the delay is running.
    PROPERTY(bool, IsActive);
    DATA_FIELDS(IsActive, DelayTime);
};

/// Gives its object's DestroyComp, if there is one, a new delay at the moment it is attached.
class UpdateDestroyComp final : public Component<UpdateDestroyComp, ComponentType::UpdateDestroy> {
public:
    PROPERTY(float, DelayTime);
    DATA_FIELDS(DelayTime);

private:
    bool onAttach(const GameObjectPtr& owner) override;
};

} // namespace ferrowick
