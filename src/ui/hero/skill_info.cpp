/*
 * Turns a skill's record and its optional live component into the texts of a panel. The
 * description is filled with values gathered from the component's data lists, while the head takes
 * its words from the record and its numbers from the component. Both paths accept a null
 * component, and nothing is kept between calls.
 */
#include "ui/hero/skill_info.h"

#include "components/combat/skill.h"
#include "components/combat/skill_component_data.h"
#include "game/descriptions.h"
#include "game/records/character.h"

#include <fmt/format.h>

#include <vector>

namespace ferrowick {
namespace {

using SkillType = SkillComp::SkillType;

// Each list is walked backwards and the lists are joined in the order below, so placeholders
// depend on both orders. Lists holding [b, a] and [d, c] give a, b, c, d. A null list adds
// nothing.
std::vector<ComponentDataHandler> upgradedValuesOf(const SkillComp& skill) {
    std::vector<ComponentDataHandler> values;
    for (const SkillComponentData* list :
         {skill.getComponentDataChannelingSelf(), skill.getComponentDataChannelingTarget(),
          skill.getComponentDataSkillSelf(), skill.getComponentDataSkillTarget()}) {
        if (!list)
            continue;
        const std::vector<ComponentDataHandler>& lastFirst = list->getComponentDataHandlerUpgrade();
        values.insert(values.end(), lastFirst.rbegin(), lastFirst.rend());
    }
    return values;
}

std::string kindName(SkillType type) {
    switch (type) {
    case SkillType::Passive: return localizedCapitals("title_passive");
    case SkillType::Active: return localizedCapitals("title_active");
    case SkillType::Automatic: return localizedCapitals("title_auto");
    default: return {};
    }
}

} // namespace

std::string describeSkill(const SkillData& skill, const SkillComp* component) {
    return describeSkill(skill.getDescription(),
                         component ? upgradedValuesOf(*component) : std::vector<ComponentDataHandler>());
}

void showSkillHead(const View& head, const SkillData& skill, const SkillComp* component) {
    const SkillType type = component ? component->getSkillType() : SkillType::Passive;
    head.setText("Text_Name", skill.getName());
    head.setText("Text_Type", kindName(type));
    head.setVisible("Panel_EnergyCost", type == SkillType::Active);
    head.setVisible("Panel_CoolDown", type == SkillType::Active || type == SkillType::Automatic);
    // Both number panels are hidden by now, since a missing component counts as passive, so their
    // old texts may stay.
    if (!component)
        return;
    // An energy of 25 reads "25.0" when the cost is fixed and "25.0%" otherwise.
    const char* unit = component->getEnergyCostType() == EnergyCostType::Fixed ? "" : "%";
    head.setText("Panel_EnergyCost/Text_EnergyCost", fmt::format("{:.1f}{}", component->getEnergy(), unit));
    head.setText("Panel_CoolDown/Text_CoolDown", fmt::format("{:.1f}", component->getCoolDown()));
}

} // namespace ferrowick
