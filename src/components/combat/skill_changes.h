#pragma once

#include <memory>
#include <vector>

namespace ferrowick {

class SkillComp;

/// What a modifier added to one value of one skill.
struct SkillChange {
    std::weak_ptr<SkillComp> skill;
    float amount = 0;
};

/// Kept by a modifier so that it takes back exactly what it gave, whatever has become of the skills meanwhile.
using SkillChanges = std::vector<SkillChange>;

} // namespace ferrowick
