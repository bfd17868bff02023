/*
 * Buffs here pay health or energy in one of two ways. At once, the handler changes the pool itself
 * and returns null; over time, it attaches a regeneration and returns that to the base class.
 * Poison takes the second way with a negative amount: a hit adds a heal buff to the victim, and
 * BuffHealRegenSystem turns it into a drain.
 */
#include "systems/status/recovery_systems.h"

#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/on_hit.h"
#include "core/math/chance.h"

namespace ferrowick {
namespace {

bool isAtOnce(const RegenBuff& buff) { return buff.getExecuteTimeType() == ExecuteTimeType::AtOnce; }

// The setter is a parameter so that health and energy can share this code. The buff's running
// interval is copied too, so the regeneration starts at the same point of its cycle.
template <class Regen>
Regen* addRegen(const RegenBuff& buff, GameObject& holder, void (Regen::*setAmount)(float), float amount) {
    return holder.add<Regen>([&](Regen& regen) {
        (regen.*setAmount)(amount);
        regen.setInterval(buff.getExecuteInterval());
        regen.setCurrentInterval(buff.getCurrentExecuteInterval());
    });
}

float healingOf(const BuffHealRegenComp& buff, const HealComp& health) {
    switch (buff.getBuffType()) {
    case HealAmountType::Flat: return buff.getHealRegen();
    case HealAmountType::PercentOfMax:
        // The base depends on how the buff pays: 20 percent gives 100 points at once when the
        // maximum is 500, but over time it gives 1 when the unit's regeneration is 5.
        return percentOf(isAtOnce(buff) ? health.getMaxHP() : health.getHealRegen(), buff.getHealRegen());
    case HealAmountType::PercentOfBase: return percentOf(health.getBaseHP(), buff.getHealRegen());
    }
    return 0;
}

void poison(GameObject& victim, const PoisonDamageComp& giver) {
    const float seconds = giver.getDuration();
    const float interval = giver.getExecuteInterval();
    // Without a positive duration and interval there are no ticks to divide the damage by.
    if (seconds <= 0 || interval <= 0)
        return;
    victim.add<BuffHealRegenComp>([&](BuffHealRegenComp& buff) {
        buff.setExecuteTimeType(ExecuteTimeType::OverTime);
        buff.setBuffType(giver.getPoisonType());
        // The giver's damage is a total, spread over the ticks: 30 over 6 seconds with an interval
        // of 1.5 makes 4 ticks of -7.5 each.
        buff.setHealRegen(-giver.getDamage() / (seconds / interval));
        buff.setExecuteInterval(interval);
        buff.setCurrentExecuteInterval(interval);
        buff.setDuration(seconds);
        buff.setCurrentDuration(seconds);
    });
}

} // namespace

GameComponent* BuffEnergyRegenSystem::grant(const BuffEnergyRegenComp& buff, GameObject& holder) {
    auto* energy = holder.get<EnergyComp>();
    if (!energy)
        return nullptr;
    const float base = isAtOnce(buff) ? energy->getMaxEnergy() : energy->getEnergyRegen();
    const float amount = resolveAmount(buff.getBuffType(), buff.getEnergyRegen(), base);
    if (!isAtOnce(buff))
        return addRegen(buff, holder, &EnergyRegenComp::setEnergyRegen, amount);
    energy->changeCurrentEnergy(amount);
    return nullptr;
}

GameComponent* BuffHealRegenSystem::grant(const BuffHealRegenComp& buff, GameObject& holder) {
    auto* health = holder.get<HealComp>();
    if (!health)
        return nullptr;
    const float amount = healingOf(buff, *health);
    if (!isAtOnce(buff))
        return addRegen(buff, holder, &HealRegenComp::setHealRegen, amount);
    health->changeCurrentHP(amount);
    return nullptr;
}

void PoisonDamageSystem::onHit(const CrowdControlEvent& hit) {
    for (const auto* giver : hit.attacker->getComponents<PoisonDamageComp>())
        if (giver->getChance() >= rollPercent())
            poison(*hit.target, *giver);
}

} // namespace ferrowick
