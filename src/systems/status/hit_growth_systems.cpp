/*
 * Hits, and one timer, turn the settings of a source component into a fresh timed modifier on the
 * unit that carries the source. Armor and damage sources are looked up on the target, bonus damage
 * and attack speed on the unit behind the hit. Attack speed also keeps state between hits: its
 * source remembers the target, the bonus built so far and the latest modifier.
 */
#include "systems/status/hit_growth_systems.h"

#include "components/combat/hit_modifiers.h"
#include "components/combat/stat_modifiers.h"
#include "systems/status/hit_parties.h"

namespace ferrowick {
namespace {

using Frenzy = IncreaseAttackSpeedComp;

// The modifier is filled in before it is attached, because systems react to the attachment and
// read its amount. The source must be attached itself, since its own object receives the modifier.
template <class Modifier, class Source>
std::shared_ptr<Modifier> grant(const Source& source, float amount) {
    auto modifier = std::make_shared<Modifier>();
    modifier->setBuffType(source.getBuffType());
    modifier->setAmount(amount);
    modifier->setDuration(source.getDuration());
    modifier->setCurrentDuration(source.getCurrentDuration());
    source.getGameObject()->addComponent(modifier);
    return modifier;
}

void speedUp(Frenzy& frenzy) {
    frenzy.setExtraAttackSpeed(grant<ExtraAttackSpeedComp>(frenzy, frenzy.getAttackSpeed()));
}

/// The step is added while the bonus is below its maximum, so one hit may overshoot; the next falls back to it.
void buildUp(Frenzy& frenzy, const GameObjectPtr& target) {
    // The first hit on another target only starts the count at zero. With a step of 4 and a
    // maximum of 10, the hits after it grant 4, 8, 12, 10 and 10.
    if (frenzy.getTarget() != target) {
        frenzy.setTarget(target);
        frenzy.setAttackSpeed(0);
        return;
    }
    const float bonus = frenzy.getAttackSpeed();
    frenzy.setAttackSpeed(bonus < frenzy.getMaxAttackSpeed() ? bonus + frenzy.getIncreaseStep()
                                                             : frenzy.getMaxAttackSpeed());
    speedUp(frenzy);
}

} // namespace

void IncreaseArmorSystem::onHit(const HitEvent& hit) {
    const auto* source = componentOf<IncreaseArmorComp>(hit.target);
    if (source && source->getIncreaseType() == IncreaseArmorComp::IncreaseType::WhenHit)
        grant<ExtraArmorComp>(*source, source->getArmor());
}

void IncreaseDamageSystem::onHit(const HitEvent& hit) {
    for (const auto* source : componentsOf<IncreaseDamageComp>(hit.target))
        if (source->getIncreaseType() == IncreaseDamageComp::IncreaseType::WhenHit)
            grant<ExtraDamageComp>(*source, source->getDamage());
}

void IncreaseBonusDamageSystem::onHit(const HitEvent& hit) {
    const GameObjectPtr& hitter = hitterOf(hit);
    for (const auto* source : componentsOf<IncreaseBonusDamageComp>(hitter)) {
        hitter->add<BonusDamageAttackingComp>([source](BonusDamageAttackingComp& bonus) {
            bonus.setAffectTags(source->getAffectTags());
            bonus.setExcludeAffectTags(source->getExcludeAffectTags());
            bonus.setBonusType(source->getBonusType());
            bonus.setDamage(source->getDamage());
            bonus.setChance(source->getChance());
            bonus.lastFor(source->getDuration());
        });
    }
}

void IncreaseAttackSpeedSystem::update(float dt) {
    for (const auto& frenzy : components())
        if (frenzy->getIncreaseType() == Frenzy::IncreaseType::OnTimer &&
            tickEvery(frenzy->getCooldown(), *frenzy, &Frenzy::getCurrentCooldown, &Frenzy::setCurrentCooldown, dt))
            speedUp(*frenzy);
}

void IncreaseAttackSpeedSystem::onTarget(const HitEvent& hit) {
    auto* frenzy = componentOf<Frenzy>(hitterOf(hit));
    if (!frenzy)
        return;
    // This must come before the build-up, which overwrites the remembered modifier; otherwise the
    // hit would strip the bonus it has just earned. Bursts older than the latest run on to their
    // own end.
    if (const auto latest = frenzy->getExtraAttackSpeed())
        latest->removeFromObject();
    if (frenzy->getIncreaseType() == Frenzy::IncreaseType::SameTarget)
        buildUp(*frenzy, hit.target);
}

} // namespace ferrowick
