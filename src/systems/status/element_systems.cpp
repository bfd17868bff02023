/*
 * Applies the element rules at three points of a hit: bonuses and advantages raise its damage,
 * disadvantages lower it, and the landed hit leaves a stun or a weakening on the victim. For each
 * of these steps strikeOf copies the shared tuning and publishes an event through which
 * ExtraElementSystem adds the attacker's modifiers. Apart from hits, ElementSystem keeps a list of
 * partners and gives allies extra hit points when one's element feeds the other's. The effect
 * systems at the end turn a stored percentage into an amount when a status is added.
 */
#include "systems/status/element_systems.h"

#include "components/combat/health.h"
#include "components/combat/stat_modifiers.h"
#include "components/combat/targeting.h"
#include "components/effects/movement.h"
#include "core/math/chance.h"
#include "render/shaders/shader_manager.h"
#include "systems/combat/hit_effects.h"

#include <algorithm>
#include <array>

namespace ferrowick {
namespace {

using enum ElementType;
using ElementCycle = std::array<ElementType, 5>;

/// Each has the advantage over the next, and the last over the first.
constexpr ElementCycle kOvercoming{Thunder, Poison, Wind, Ice, Fire};
/// Each feeds the next, and the last the first.
constexpr ElementCycle kGenerating{Thunder, Ice, Poison, Fire, Wind};

constexpr MarkStyle kPoisonMark{.picture = "fx_lossamor.png", .scale = 0.7f};
constexpr MarkStyle kWindMark{.picture = "fx_lossdamage.png", .scale = 0.7f};

// Looks one step ahead in the cycle, wrapping at the end: Fire is at position 4 of kOvercoming,
// and (4 + 1) % 5 leads to Thunder at 0. An element outside the cycle, such as None, gets position
// 5, and the size check rejects it before the wrap could turn it into index 1.
bool precedes(const ElementCycle& cycle, ElementType first, ElementType second) {
    const auto position = static_cast<std::size_t>(std::ranges::find(cycle, first) - cycle.begin());
    return position < cycle.size() && cycle[(position + 1) % cycle.size()] == second;
}

/// Element damage is a share of the base value: modifiers, criticals and earlier bonuses do not grow it.
float shareOfBaseDamage(const GameObject& attacker, float percent) {
    const auto* damage = attacker.get<DamageComp>();
    return damage ? percentOf(damage->getDamage(), percent) : 0;
}

// The two overloads are chosen by the status's base class, so weaken can restart either kind of
// timer with the same call.
void restart(Timed& status, float seconds) { status.lastFor(seconds); }

void restart(ICrowdControl& status, float seconds) {
    status.setDuration(seconds);
    // Without this reset, the time already served would count against the new duration.
    status.setElapsedTime(0);
}

/// A status that is already there starts its time again and keeps its strength.
template <class Status>
void weaken(GameObject& victim, void (Status::*setPercent)(float), float reduction, float seconds) {
    // The new reduction is dropped here: a victim slowed by 20 percent and hit again with 30 stays
    // at 20, but for the full new time.
    if (auto* present = victim.get<Status>()) {
        restart(*present, seconds);
        return;
    }
    // Reductions arrive as positive numbers and are stored negated, so 20 becomes -20 and the
    // amounts later derived from it are negative.
    victim.add<Status>([&](Status& status) {
        (status.*setPercent)(-reduction);
        restart(status, seconds);
    });
}

// Plain sums, durations included: a 2 second stun with an extra of 1 second lasts 3. A number
// added to ElementData must also be added here, or modifiers will have no effect on it.
void addTo(ElementData& sum, const ElementData& extra) {
    sum.setGeneratedBuffPercent(sum.getGeneratedBuffPercent() + extra.getGeneratedBuffPercent());
    sum.setAdvantageDamage(sum.getAdvantageDamage() + extra.getAdvantageDamage());
    sum.setDisadvantageDamage(sum.getDisadvantageDamage() + extra.getDisadvantageDamage());
    sum.setThunderStunChance(sum.getThunderStunChance() + extra.getThunderStunChance());
    sum.setThunderStunDuration(sum.getThunderStunDuration() + extra.getThunderStunDuration());
    sum.setPoisonArmorReduction(sum.getPoisonArmorReduction() + extra.getPoisonArmorReduction());
    sum.setPoisonArmorReductionDuration(sum.getPoisonArmorReductionDuration() +
                                        extra.getPoisonArmorReductionDuration());
    sum.setIceSlowPercent(sum.getIceSlowPercent() + extra.getIceSlowPercent());
    sum.setIceSlowDuration(sum.getIceSlowDuration() + extra.getIceSlowDuration());
    sum.setFireDamageBuff(sum.getFireDamageBuff() + extra.getFireDamageBuff());
    sum.setWindDamageReduction(sum.getWindDamageReduction() + extra.getWindDamageReduction());
    sum.setWindDamageReductionDuration(sum.getWindDamageReductionDuration() + extra.getWindDamageReductionDuration());
}

} // namespace

ElementSystem::ElementSystem() {
    // Both kinds of component come through attach and detach, which is why those cast before they
    // act.
    watch<ElementComp, ElementStatComp>();
    setIsComponentCached(true);
}

float ElementSystem::getPercentDamageInteractive(ElementType attacker, ElementType target, const ElementData& data) {
    // Thunder against Poison gets the advantage figure and Poison against Thunder the disadvantage
    // figure. Thunder against Wind, or against Thunder, gets 0, as neither is next to the other in
    // the cycle.
    if (precedes(kOvercoming, attacker, target))
        return data.getAdvantageDamage();
    return precedes(kOvercoming, target, attacker) ? data.getDisadvantageDamage() : 0;
}

bool ElementSystem::isGenerateInteraction(ElementType generator, ElementType receiver) {
    return precedes(kGenerating, generator, receiver);
}

void ElementSystem::onStart() {
    subscribe(&ElementSystem::onCalculateBonusDamage);
    subscribe(&ElementSystem::onCalculateReduceDamage);
    subscribe(&ElementSystem::onHit);
}

void ElementSystem::attach(const ComponentPtr& component, const GameObjectPtr& object) {
    if (auto* tuning = component->as<ElementStatComp>())
        tuning_ = share(*tuning);

    // A shot carries a copy of its shooter's element, flag and all, but it is nobody's partner.
    auto* element = component->as<ElementComp>();
    if (element && element->getEnableGenaratingBuff() && !object->containTag(Tag::Projectile))
        pairUp(*element, *object);
}

void ElementSystem::detach(const ComponentPtr& component, const GameObjectPtr& object) {
    // Only the departure of a listed partner goes further. It leaves the list first, and then
    // those who remain give up the bonuses that its object generated for them.
    if (partners_.remove(component->as<ElementComp>()))
        for (const auto& partner : partners_)
            partner->removeGeneratingBuffFrom(object);
}

void ElementSystem::pairUp(ElementComp& newcomer, const GameObject& unit) {
    // Pairs are made only when a newcomer arrives, so the tuning has to be attached before the
    // units; partners listed without it are not paired when it comes.
    for (const auto& partner : partners_) {
        if (tuning_ && areAllies(unit, *partner->getGameObject())) {
            // Both directions are tried, but at most one takes effect, because in a cycle of five
            // no two elements can each be next after the other.
            buffGeneratedElement(newcomer, *partner);
            buffGeneratedElement(*partner, newcomer);
        }
    }
    // Joining after the walk keeps the newcomer from meeting itself. It joins even if it found no
    // ally, so that later arrivals can pair with it.
    partners_.add(share(newcomer));
}

void ElementSystem::buffGeneratedElement(const ElementComp& generator, ElementComp& receiver) const {
    // A receiver without HealComp has no hit points to raise. The tuning is used below without a
    // check because pairUp has already made one.
    if (!isGenerateInteraction(generator.getElementType(), receiver.getElementType()) || !receiver.sibling<HealComp>())
        return;
    const auto bonus = std::make_shared<ExtraHealComp>();
    bonus->setBuffType(AmountType::Percent);
    bonus->setHp(tuning_->getGeneratedBuffPercent());
    bonus->lastFor(Timed::kPermanent);
    receiver.getGameObject()->addComponent(bonus);
    // The bonus is permanent, so no timer ends it. This record ties it to its generator, by which
    // detach has it removed.
    receiver.addGeneratingBuff({.generator = generator.getGameObject(), .extraHeal = bonus});
}

float ElementSystem::Strike::pairingPercentAgainst(const GameObject& target) const {
    const auto* other = target.get<ElementComp>();
    return other ? getPercentDamageInteractive(element, other->getElementType(), data) : 0;
}

std::optional<ElementSystem::Strike> ElementSystem::strikeOf(const GameObjectPtr& attacker) const {
    const auto* element = componentOf<ElementComp>(attacker);
    if (!element || !tuning_)
        return std::nullopt;
    // The numbers are copied because listeners add to them in place; adding to the shared tuning
    // would make modifiers pile up with every hit.
    Strike strike{.element = element->getElementType(), .data = *tuning_};
    // The event carries a pointer to a local copy, so listeners must be done with it by the time
    // publish returns.
    publish(CalculateElementEvent{.element = &strike.data, .object = attacker});
    return strike;
}

void ElementSystem::onCalculateBonusDamage(const CalculateBonusDamageEvent& hit) {
    const auto strike = strikeOf(hit.attacker);
    if (!strike)
        return;
    // Fire's own bonus applies whatever the target's element is, and comes on top of any
    // advantage.
    if (strike->element == Fire)
        hit.combat->damage += shareOfBaseDamage(*hit.attacker, strike->data.getFireDamageBuff());
    // Only the positive half of the pairing is used here, and onCalculateReduceDamage takes the
    // negative half, so neither counts twice. With a base damage of 100, a pairing of 25 adds 25
    // here and 0 there, while -25 adds 0 here and takes off 25 there.
    hit.combat->damage += shareOfBaseDamage(*hit.attacker, std::max(strike->pairingPercentAgainst(*hit.target), 0.f));
}

void ElementSystem::onCalculateReduceDamage(const CalculateReduceDamageEvent& hit) {
    if (const auto strike = strikeOf(hit.attacker))
        hit.combat->damage +=
            shareOfBaseDamage(*hit.attacker, std::min(strike->pairingPercentAgainst(*hit.target), 0.f));
}

void ElementSystem::onHit(const HitEvent& hit) {
    const auto strike = strikeOf(hit.attacker);
    if (!strike || !hit.target)
        return;
    GameObject& victim = *hit.target;
    const ElementData& data = strike->data;

    switch (strike->element) {
    // Only the stun depends on a roll; the weakenings below land with every hit.
    case Thunder:
        if (data.getThunderStunChance() >= rollPercent())
            inflict<TakeStunComp>(victim, data.getThunderStunDuration());
        break;
    case Poison:
        weaken(victim, &PoisonElementEffectComp::setArmorPercent, data.getPoisonArmorReduction(),
               data.getPoisonArmorReductionDuration());
        break;
    case Ice:
        weaken(victim, &IceElementEffectComp::setSlowMovementPercent, data.getIceSlowPercent(),
               data.getIceSlowDuration());
        break;
    case Wind:
        weaken(victim, &WindElementEffectComp::setDamagePercent, data.getWindDamageReduction(),
               data.getWindDamageReductionDuration());
        break;
    // Fire has done its work in the damage calculation and leaves nothing on the victim.
    case Fire:
    case None: break;
    }
}

void ExtraElementSystem::onCalculateElement(const CalculateElementEvent& query) {
    if (query.object)
        query.object->forEach<ExtraElementComp>([&](const ElementData& extra) { addTo(*query.element, extra); });
}

GameComponent* BuffElementSystem::grant(const BuffElementComp& buff, GameObject& holder) {
    const auto* element = holder.get<ElementComp>();
    // A null result tells the caller that nothing was granted. A buff for all elements still needs
    // a holder that has one.
    if (!element || !(buff.getIsBuffAll() || element->getElementType() == buff.getElementType()))
        return nullptr;
    // Assigning through ElementData copies the buff's numbers alone and leaves the rest of the new
    // component as it was.
    return holder.add<ExtraElementComp>([&](ElementData& extra) { extra = buff; });
}

// The amount is fixed when the status is added: at speed 200 and -30 percent it is -60, and a
// later hit that only restarts the time does not work it out again.
void IceElementEffectSystem::onAdded(IceElementEffectComp& ice, const GameObjectPtr& victim) {
    if (const auto* movement = victim->get<MovementComp>())
        ice.setCurrentMovement(percentOf(movement->getSpeed(), ice.getSlowMovementPercent()));
    if (showsMarks(*victim))
        ice.showSign(*victim, ShaderType::Slow, ice.getDuration());
}

void PoisonElementEffectSystem::onAdded(PoisonElementEffectComp& poison, const GameObjectPtr& victim) {
    if (const auto* armor = victim->get<ArmorComp>())
        poison.setCurrentArmor(percentOf(armor->getArmor(), poison.getArmorPercent()));
    // The check governs the mark alone; the armour amount is already set by then.
    if (showsMarks(*victim))
        poison.showSign(*victim, kPoisonMark);
}

void WindElementEffectSystem::onAdded(WindElementEffectComp& wind, const GameObjectPtr& victim) {
    // A victim without DamageComp gets an amount of 0.
    wind.setCurrentDamage(shareOfBaseDamage(*victim, wind.getDamagePercent()));
    if (showsMarks(*victim))
        wind.showSign(*victim, kWindMark);
}

} // namespace ferrowick
