#pragma once

#include "content/data/components.h"
#include "core/ecs/tags.h"

namespace ferrowick::content {

// The game says nothing when components do not fit together: the values are lost or the unit stands idle.
// These rules say it at build time.

/// Puts a prefab's components into an order in which each finds what it looks for when it is attached.
/// Those of equal standing keep the order they were written in.
void sortForAttaching(ComponentList& components);

void checkPrefab(const ComponentList& components, const TagSet& tags, const Location& where, Output& output);

/// The order of a skill file is its script, so it is checked and never changed.
void checkSkillFile(const ComponentList& components, Output& output);

} // namespace ferrowick::content
