#pragma once

#include "components/combat/stat_modifiers.h"
#include "components/effects/buffs.h"
#include "systems/combat/expiry_system.h"

// Modifiers of all of a unit's skills. They reach the skills that the unit has when they arrive, and a percentage is of
// each skill's base value.

namespace ferrowick {

/// Changes cool-downs for a while. A running cool-down is never left longer than a whole one.
class ExtraCoolDownSystem final : public ExpirySystem<ExtraCoolDownComp> {
private:
    void onAdded(ExtraCoolDownComp& modifier, const GameObjectPtr& unit) override;
    void onRemoved(ExtraCoolDownComp& modifier, const GameObjectPtr& unit) override;
};

/// Changes energy costs for a while.
class BuffSkillEnergySystem final : public ExpirySystem<BuffSkillEnergyComp> {
private:
    void onAdded(BuffSkillEnergyComp& buff, const GameObjectPtr& holder) override;
    void onRemoved(BuffSkillEnergyComp& buff, const GameObjectPtr& holder) override;
};

/// Changes running cool-downs once, and removes the spent buff in its next step.
class BuffCurrentCoolDownSystem final : public ComponentSystem<BuffCurrentCoolDownComp> {
public:
    void update(float dt) override;

private:
    void onAdded(BuffCurrentCoolDownComp& buff, const GameObjectPtr& holder) override;
};

} // namespace ferrowick
