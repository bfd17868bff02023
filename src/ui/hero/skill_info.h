#pragma once

#include "ui/framework/view.h"

#include <string>

/// Shows a skill with the numbers that a live object has for it. The record gives the words, and the component the
/// numbers; without a component the skill reads as passive and its placeholders stay unfilled.
namespace ferrowick {

class SkillComp;
class SkillData;

/// The skill's description as markup. Its placeholders take the values that grow with the level, in file order.
std::string describeSkill(const SkillData& skill, const SkillComp* component);

/// Writes name, kind, cost and cool-down into the piece "skill_head".
void showSkillHead(const View& head, const SkillData& skill, const SkillComp* component);

} // namespace ferrowick
