/*
 * Registers a modifier with the component of its unit that totals the stat, and takes it off
 * again. Each role hands its holder's add and remove functions to two shared templates, linked by
 * the role's weak `holder_`: joining fills it, leaving reads it.
 */
#include "components/combat/stats.h"

#include "components/combat/attack.h"
#include "components/effects/movement.h"
#include "core/ecs/game_object.h"

namespace ferrowick {
namespace {

template <class Holder, class Modifier>
bool join(std::weak_ptr<Holder>& joined, const GameObject& owner, void (Holder::*add)(const Modifier*),
          const Modifier* modifier) {
    // Without a holder nothing is registered and `joined` stays as it was; a holder attached later
    // is not told of the modifier from here.
    if (auto* holder = owner.get<Holder>()) {
        (holder->*add)(modifier);
        joined = share(*holder);
    }
    // True even when no holder was found, so the result does not tell whether the modifier counts.
    return true;
}

/// Leaves the holder that was joined, which need not be the one a look-up would find now.
template <class Holder, class Modifier>
bool leave(const std::weak_ptr<Holder>& joined, void (Holder::*remove)(const Modifier*), const Modifier* modifier) {
    // Empty if the modifier never joined or its holder has been destroyed; then there is no list
    // to leave.
    if (const auto holder = joined.lock())
        (*holder.*remove)(modifier);
    return true;
}

} // namespace

// The list finds a modifier by its address, so joining and leaving both pass the role's own
// `this`.
bool IArmor::subcribeArmor(const GameObjectPtr& owner) { return join(holder_, *owner, &ArmorComp::addIArmor, this); }
bool IArmor::unSubcribeArmor(const GameObjectPtr&) { return leave(holder_, &ArmorComp::removeIArmor, this); }

bool IDamage::subcribeDamage(const GameObjectPtr& owner) {
    return join(holder_, *owner, &DamageComp::addIDamage, this);
}
bool IDamage::unSubcribeDamage(const GameObjectPtr&) { return leave(holder_, &DamageComp::removeIDamage, this); }

bool IAttackSpeed::subcribeAttackSpeed(const GameObjectPtr& owner) {
    return join(holder_, *owner, &AttackComp::addIAttackSpeed, this);
}
bool IAttackSpeed::unSubcribeAttackSpeed(const GameObjectPtr&) {
    return leave(holder_, &AttackComp::removeIAttackSpeed, this);
}

bool IMovement::subcribeMovement(const GameObjectPtr& owner) {
    return join(holder_, *owner, &MovementComp::addIMovement, this);
}
bool IMovement::unSubcribeMovement(const GameObjectPtr&) {
    return leave(holder_, &MovementComp::removeIMovement, this);
}

} // namespace ferrowick
