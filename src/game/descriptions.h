#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/component_data_handler.h"

/// The descriptions of whatever works through a skill file, as rich text in the current language.
///
/// A description is a translated template with one "%g" for each number that the skill's upgrade entries raise: first
/// those of what it does to its owner, then those of what it does to its targets. Numbers are shown without their sign.
/// A list of more than three fills in nothing.
namespace ferrowick {

class CraftedEquipmentAbilityData;
class CraftedEquipmentData;
class FameData;
class MerchandiseTypeData;
class SkillPointData;

/// The colour in which the numbers of a description stand out on a dark ground.
inline constexpr const char* kValueColor = "#3FDE93";
/// The colour of a count that has not reached what is asked for.
inline constexpr const char* kShortColor = "#FFFA6F";

/// A character's skill, from the values that its owner has gathered in the order of the template.
std::string describeSkill(const std::string& key, const std::vector<ComponentDataHandler>& values);

std::string describeBooster(const MerchandiseTypeData& booster);

/// At its current level, without colours: it is shown on parchment.
std::string describeSkillPoint(const SkillPointData& node);

/// One line for each effect of the rank.
std::string describeFame(const FameData& rank);

/// Whether an even line of an item works for whoever is looking at it.
using LineTest = std::function<bool(const CraftedEquipmentAbilityData&)>;

/// One line for each ability of the item, as it would be at `level`. An even line ends with the icon of what unlocks
/// it, and is grey when it fails `isUnlocked`.
std::string describeEquipment(const CraftedEquipmentData& item, int level, const LineTest& isUnlocked = {});

} // namespace ferrowick
