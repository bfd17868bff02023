#pragma once

#include <string>
#include <vector>

// Skills that an object is given from a component-data file rather than by its prefab.

namespace ferrowick {

class CharacterData;
class GameObject;
class SkillComp;

/// Adds the file's components to the object, sets those that are skills to the level, and gives these. An empty name
/// adds nothing.
std::vector<SkillComp*> grantSkills(GameObject& object, const std::string& file, int level);

/// Gives a hero the unlocked abilities of the items that its record wears. Without a record nothing happens, and an
/// item or line whose design is gone is left out.
void addEquipmentHero(GameObject& hero, const CharacterData* record);

} // namespace ferrowick
