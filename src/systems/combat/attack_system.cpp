/*
 * Plays the attack sound and sets off the object's current attack when a melee or range attack
 * animation triggers.
 */
#include "systems/combat/attack_system.h"

#include "render/sound/sound_comp.h"

namespace ferrowick {
namespace {

constexpr const char* kAttackSound = "attack";

} // namespace

AttackSystem::~AttackSystem() {
    // The destructor's body runs before coolDowns_ is destroyed, so components still listed can
    // leave it.
    for (AttackComp* const attacks : components().borrowed())
        coolDowns_.leave(*attacks);
}

void AttackSystem::onAttack(const AnimateTriggerEvent& trigger) {
    if (trigger.name != kMeleeAttackAnimation && trigger.name != kRangeAttackAnimation)
        return;
    IAttack* attack = currentAttackOf(*trigger.object);
    if (!attack)
        return;

    if (auto* sound = trigger.object->get<SoundComp>())
        sound->playSound(kAttackSound);
    attack->onAttack();
}

} // namespace ferrowick
