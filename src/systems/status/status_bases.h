#pragma once

#include "core/ecs/game_object.h"
#include "systems/combat/expiry_system.h"

#include <algorithm>
#include <memory>

// What the status and buff systems share. Each lists every component of its class, so that several on one unit run
// on their own clocks and each undoes only what it did itself.

namespace ferrowick {

/// Puts a crowd control on a unit. Null when the unit refuses it; one that it resists has already left again.
template <class Control>
Control* inflict(GameObject& victim, float seconds) {
    return victim.add<Control>([seconds](Control& control) { control.setDuration(seconds); });
}

/// For `onRemoved`, where look-ups still find the component that is going: whether another of its class stays.
template <class T>
bool keepsAnother(const GameObject& unit) {
    return std::ranges::any_of(unit.cell(T::kType), &GameComponent::isAttached);
}

/// Base of a system whose statuses are `Marked` or `Tinted`. The sign leaves with the status.
template <class Status>
class VisibleStatusSystem : public ExpirySystem<Status> {
protected:
    void onRemoved(Status& status, const GameObjectPtr&) override { status.hideSign(); }
};

/// Base of a system whose buffs work by granting their holder another component for as long as they last.
template <class Buff>
class GrantSystem : public ExpirySystem<Buff> {
protected:
    /// Gives the buff's effect, and returns the component that it added for that, if any.
    virtual GameComponent* grant(const Buff& buff, GameObject& holder) = 0;

    void onAdded(Buff& buff, const GameObjectPtr& holder) override {
        if (GameComponent* granted = grant(buff, *holder))
            buff.setAddedComp(granted->shared_from_this());
    }

    void onRemoved(Buff& buff, const GameObjectPtr&) override {
        if (const ComponentPtr granted = buff.getAddedComp())
            granted->removeFromObject();
    }

    /// A buff that is spent on arrival gives what it gives at once, and so grants nothing that would have to go with
    /// it.
    void onSpent(Buff& buff, const GameObjectPtr& holder) override { grant(buff, *holder); }
};

} // namespace ferrowick
