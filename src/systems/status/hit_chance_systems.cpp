/*
 * Decides whether a hit misses and whether it is critical. Blindness only lowers the hit chance;
 * the roll against it is made once, in EvasionSystem, so the miss check has to come before the
 * evasion check. MakeBlindSystem supplies the blindness in two steps, by putting a buff on the
 * victim from which BuffMissSystem grants the MissComp that is read here.
 */
#include "systems/status/hit_chance_systems.h"

#include "components/effects/control_givers.h"
#include "core/math/chance.h"
#include "systems/status/floating_texts.h"

#include <algorithm>

namespace ferrowick {
namespace {

constexpr float kHighestChance = 75;
constexpr float kBaseCriticalPercent = 130;
constexpr MarkStyle kBlindMark{.picture = "fx_blind.png"};

/// The cap applies after each addition, so a negative chance lowers a capped sum.
template <class Chance>
float cappedChanceOf(const GameObject& object) {
    float sum = 0;
    // Chances of 50, 40 and -10 give 75 and then 65, while 50, -10 and 40 end at 75, so the order
    // of the components matters.
    object.forEach<Chance>([&sum](const Chance& one) { sum = std::min(sum + one.getProbability(), kHighestChance); });
    return sum;
}

} // namespace

void MissSystem::onAdded(MissComp& blindness, const GameObjectPtr& victim) { blindness.showSign(*victim, kBlindMark); }

void MissSystem::onCheckMiss(const CheckMissEvent& hit) {
    hit.attacker->forEach<MissComp>(
        [&](const MissComp& blindness) { hit.combat->hitChance -= blindness.getProbability(); });
}

void MakeBlindSystem::onHit(const HitEvent& hit) {
    const auto* giver = componentOf<MakeBlindComp>(hit.attacker);
    if (!giver || !hit.target)
        return;
    hit.target->add<BuffMissComp>([giver](BuffMissComp& buff) {
        buff.setIsAffectForever(giver->getIsBuffForever());
        buff.setBuffProbability(giver->getBuffProbability());
        buff.setDuration(giver->getDuration());
        buff.setCurrentDuration(giver->getDuration());
    });
}

GameComponent* BuffMissSystem::grant(const BuffMissComp& buff, GameObject& holder) {
    return holder.add<MissComp>([&](MissComp& blindness) { blindness.setProbability(buff.getBuffProbability()); });
}

void EvasionSystem::onCheckEvasion(const CheckEvasionEvent& hit) {
    CombatData& combat = *hit.combat;
    combat.hitChance -= cappedChanceOf<EvasionComp>(*hit.target);
    // With a hit chance of 100 and an evasion of 30, rolls above 70 miss. The flag is only ever
    // raised here, so a miss decided earlier stands and still shows its sign.
    if (rollPercent() > combat.hitChance)
        combat.isMissed = true;
    if (combat.isMissed)
        showMiss(*hit.attacker);
}

void CriticalSystem::onCalculateCritical(const CalculateCriticalEvent& hit) {
    if (rollPercent() > cappedChanceOf<CriticalComp>(*hit.attacker))
        return;
    float percent = kBaseCriticalPercent;
    // One roll decides for all the components together, and then every one of them adds its
    // percentage: extras of 20 and 10 make 160, which turns 50 damage into 80.
    hit.attacker->forEach<CriticalComp>(
        [&](const CriticalComp& critical) { percent += critical.getCriticalPercent(); });
    hit.combat->damage = percentOf(hit.combat->damage, percent);
    showCritical(*hit.target);
}

} // namespace ferrowick
