/*
 * Switches flags on a unit's animator as its stance components come, go or run their course. A
 * burrow also holds on to the resistance it was granted, which links its onAdded to its onRemoved.
 */
#include "systems/motion/stance_systems.h"

#include "components/effects/status.h"
#include "core/scene/transform_comp.h"
#include "render/animation/animator_comp.h"

namespace ferrowick {
namespace {

constexpr const char* kBurrowFlag = "burrow";
constexpr const char* kSpinFlag = "spin";

/// Every code there is: underground nothing reaches the unit.
std::vector<Resistance> burrowResistances() {
    using enum Resistance;
    return {Blind, HealthLoss, AttackBlock, Fear, Freeze, KnockBack, Root, SkillBlock, Slow, Stun, Taunt, Break, Charm};
}

} // namespace

void BurrowSystem::onAdded(BurrowComp& burrow, const GameObjectPtr& unit) {
    setAnimatorFlag(*unit, kBurrowFlag, true);
    // Kept because onRemoved takes the grant back by pointer, not by type.
    burrow.setResistance(grantResistance(*unit, burrowResistances()));
}

void BurrowSystem::onRemoved(BurrowComp& burrow, const GameObjectPtr& unit) {
    setAnimatorFlag(*unit, kBurrowFlag, false);
    unit->removeComponent(burrow.getResistance().get());
}

void SpinSystem::update(float dt) {
    for (const auto& spin : components()) {
        // Height counts only once the delay is used up, or a unit still on the ground would lose
        // its spin before rising. A delay of 0.3 with steps of 0.2 goes to 0.1, then -0.1, and the
        // third frame checks the height.
        if (spin->getDelayCheckSpin() > 0) {
            spin->setDelayCheckSpin(spin->getDelayCheckSpin() - dt);
        } else if (const auto* place = spin->sibling<TransformComp>();
                   place && place->getPosition().z <= spin->getHeight()) {
            setAnimatorFlag(*spin->getGameObject(), kSpinFlag, false);
            spin->removeFromObject();
        }
    }
}

} // namespace ferrowick
