/*
 * Changes a unit's hit points and keeps the queue of units that the health pass must visit.
 * Regeneration, maximum and current points are set through setFigure, which reports a changed
 * value to the HealthDues that the unit has joined. A pass calls takeNext until it returns null
 * and receives the due units in joining order. Stopping earlier leaves the pass open, and the next
 * call resumes it.
 */
#include "components/combat/health.h"

#include "components/combat/amount.h"
#include "components/combat/stat_modifiers.h"
#include "components/effects/status.h"
#include "core/ecs/game_object.h"
#include "core/events/combat_events.h"

#include <algorithm>
#include <functional>
#include <utility>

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
    // The maximum goes first, or a rise at full health would be capped: 100 of 100 plus 50 becomes
    // 150 of 150.
    setMaxHP(getMaxHP() + amount);
    changeCurrentHP(amount);
    // A unit that resists losses still has its old points here, so they are stored directly, past
    // the resistance check.
    if (currentHp_ > getMaxHP())
        storeCurrentHP(getMaxHP());
}

void HealComp::setHealRegen(float amount) { setFigure(HealRegen_, amount); }

void HealComp::setMaxHP(float amount) { setFigure(MaxHP_, amount); }

void HealComp::storeCurrentHP(float value) {
    const float capped = std::min(value, getMaxHP());
    const float change = capped - currentHp_;
    setFigure(currentHp_, std::max(capped, 0.f));
    publish(HealChangeEvent{.object = getGameObject(), .value = change});
}

void HealComp::setFigure(float& figure, float value) {
    // A crowd's heals reach hundreds of units at full health in every frame, which gives the pass nothing to do.
    if (value == figure)
        return;
    figure = value;
    if (dues_)
        dues_->call(*this);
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

void HealComp::showHitPoints() { bar_.setPercent(percentage(currentHp_, getMaxHP())); }

bool HealComp::isSettled() const {
    // The percentage must be computed exactly as in showHitPoints, because the two are compared
    // for equality.
    return currentHp_ > 0 && getHealRegen() <= 0 && bar_.getPercent() == percentage(currentHp_, getMaxHP());
}

bool isDead(const GameObject& object) {
    const auto* health = object.get<HealComp>();
    return health && health->getIsDead();
}

void HealthDues::join(HealComp& health) {
    if (health.dues_)
        health.dues_->leave(health);
    health.dues_ = this;
    // Turns start at 1, which leaves 0 free to mean that no pass is under way.
    health.turn_ = ++joined_;
    call(health);
}

void HealthDues::leave(HealComp& health) {
    if (health.dues_ != this)
        return;
    if (health.isDue_) {
        // The queues hold raw pointers, so an entry left behind could outlive its unit.
        for (std::vector<Due>* dues : {&pass_, &next_})
            std::erase_if(*dues, [&](const Due& due) { return due.health == &health; });
    }
    health.dues_ = nullptr;
    health.isDue_ = false;
}

void HealthDues::call(HealComp& health) {
    if (health.dues_ != this || std::exchange(health.isDue_, true))
        return;
    const Due due{health.turn_, &health};
    // With turn 5 at hand, units 3 and 5 wait for the next pass, while 8 is inserted between 9 and
    // 7 in this one.
    if (atTurn_ == 0 || due.turn <= atTurn_) {
        next_.push_back(due);
        return;
    }
    // Few units become due in the pass, such as those that a death brings down.
    pass_.insert(std::ranges::upper_bound(pass_, due.turn, std::greater{}, &Due::turn), due);
}

HealComp* HealthDues::takeNext() {
    if (atTurn_ == 0) {
        pass_.swap(next_);
        std::ranges::sort(pass_, std::greater{}, &Due::turn);
    }
    if (pass_.empty()) {
        atTurn_ = 0;
        return nullptr;
    }
    const Due due = pass_.back();
    pass_.pop_back();
    atTurn_ = due.turn;
    // Cleared before the unit is handed out, so that a change made while it is handled queues it
    // for the next pass.
    due.health->isDue_ = false;
    return due.health;
}

} // namespace ferrowick
