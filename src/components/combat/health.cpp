#include "components/combat/health.h"

#include "components/combat/stat_modifiers.h"
#include "components/effects/status.h"
#include "core/ecs/game_object.h"
#include "core/events/combat_events.h"

#include <algorithm>

namespace ferrowick {

bool HealComp::onAttach(const GameObjectPtr& owner) {
    if (getIsShowHealBar())
        bar_.build(*owner, getHealBarEmptyUrl(), getHealBarUrl(), barOffset_);
    return true;
}

void HealComp::setCurrentHP(float value) {
    // A heal needs no look at the unit, and a loss only a short one.
    if (value < currentHp_ && isAttached() && resists(*peekGameObject(), Resistance::HealthLoss))
        return;
    storeCurrentHP(value);
}

void HealComp::changeMaxHP(float amount) {
    setMaxHP(getMaxHP() + amount);
    changeCurrentHP(amount);
    if (currentHp_ > getMaxHP())
        storeCurrentHP(getMaxHP());
}

void HealComp::storeCurrentHP(float value) {
    const float capped = std::min(value, getMaxHP());
    const float change = capped - currentHp_;
    currentHp_ = std::max(capped, 0.f);
    publish(HealChangeEvent{.object = getGameObject(), .value = change});
}

void HealComp::resetToBaseHP(float baseHp) {
    float maxHp = baseHp;
    if (const GameObjectPtr owner = getGameObject())
        for (const ExtraHealComp* bonus : owner->getComponents<ExtraHealComp>())
            maxHp += bonus->getAppliedAmount();
    setBaseHP(baseHp);
    setMaxHP(maxHp);
    setCurrentHP(maxHp);
}

void HealComp::regenerate(float dt) {
    if (getHealRegen() > 0 && tickEvery(getHealRegenInterval(), *this, &HealComp::getHealRegenCurrentInterval,
                                        &HealComp::setHealRegenCurrentInterval, dt))
        changeCurrentHP(getHealRegen());
}

void HealComp::setHealBarOffset(Vec2 offset) {
    barOffset_ = offset;
    bar_.setOffset(offset);
}

bool isDead(const GameObject& object) {
    const auto* health = object.get<HealComp>();
    return health && health->getIsDead();
}

} // namespace ferrowick
