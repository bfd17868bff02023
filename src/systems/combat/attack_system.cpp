#include "systems/combat/attack_system.h"

#include "render/sound/sound_comp.h"

namespace ferrowick {
namespace {

constexpr const char* kAttackSound = "attack";

} // namespace

void AttackSystem::update(float dt) {
    // Walks the units' attack lists rather than the units, since a cool-down needs nothing else of them. The lists,
    // and then their current attacks, are fetched a few steps ahead so that the waits for memory overlap.
    constexpr std::size_t kFetchAhead = 8;
    const auto walk = components().borrowed();
    for (auto cursor = walk.begin(); cursor != walk.end(); ++cursor) {
        if (const AttackComp* coming = cursor.ahead(kFetchAhead))
            coming->prefetchCoolDown();
        if (const AttackComp* next = cursor.ahead(kFetchAhead / 2); next && next->getAttack())
            __builtin_prefetch(next->getAttack());
        if (AttackComp* const attacks = *cursor; attacks->getIsEnable())
            attacks->updateCoolDown(dt);
    }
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
