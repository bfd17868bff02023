/*
 * Keeps two gauges, the energy that pays for skills and the rage that builds up by hits. Energy
 * changes, regeneration included, pass through one setter that caps, stores and announces them.
 * Rage publishes no event; its setter moves the bar directly.
 */
#include "components/combat/energy.h"

#include "components/combat/amount.h"
#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "core/ecs/game_object.h"
#include "core/events/combat_events.h"
#include "core/scene/render_comp.h"

#include <algorithm>

namespace ferrowick {
namespace {

constexpr std::string_view kRageFill = "healthbar_gadget_yellow.png";

} // namespace

void EnergyComp::setCurrentEnergy(float value) {
    const float capped = std::min(value, getMaxEnergy());
    // With a maximum of 100 and 30 left, setting -20 stores 0 but announces -50.
    const float change = capped - currentEnergy_;
    currentEnergy_ = std::max(capped, 0.f);
    publish(EnergyChangeEvent{.object = getGameObject(), .value = change});
}

float EnergyComp::costOf(float energy, EnergyCostType type) const {
    switch (type) {
    case EnergyCostType::Fixed: return energy;
    case EnergyCostType::Percent: return percentOf(getMaxEnergy(), energy);
    }
    return 0;
}

void EnergyComp::regenerate(float dt) {
    // Without positive regeneration the test stops before tickEvery, so the interval counter
    // stands still.
    if (getEnergyRegen() > 0 && tickEvery(getEnergyRegenInterval(), *this, &EnergyComp::getEnergyRegenCurrentInterval,
                                          &EnergyComp::setEnergyRegenCurrentInterval, dt))
        changeCurrentEnergy(getEnergyRegen());
}

bool RageComp::onAttach(const GameObjectPtr& owner) {
    const auto* skills = owner->get<SkillManagerComp>();
    if (!skills || !nodeOf(*owner))
        return true;

    for (const auto& skill : skills->getSkillComps())
        if (skill->getSkillType() == SkillComp::SkillType::Active)
            setCoolDownBarOffset(getCoolDownBarOffset() + UnitBar::kStackStep);
    bar_.build(*owner, UnitBar::kGaugeBackground, kRageFill, getCoolDownBarOffset());
    bar_.setVisible(false);
    // Stores the same value again only to draw it on the newly built bar.
    setCurrentRage(currentRage_);
    return true;
}

void RageComp::setCurrentRage(float value) {
    currentRage_ = value;
    bar_.setPercent(percentage(value, getMaxRage()));
}

void RageComp::gainRage() {
    // At 2 of 2.5 the next hit gives 2.5, not 3.
    if (currentRage_ < getMaxRage())
        setCurrentRage(std::min(currentRage_ + 1, getMaxRage()));
}

} // namespace ferrowick
