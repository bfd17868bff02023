#pragma once

#include <string>

#include "engine/scene/sprite.h"
#include "game/records/items.h"

/// How an item looks, wherever it is shown.
namespace ferrowick {

/// Shows the item in `sprite`, in place of all that it showed: a blueprint bears a sketch of its character, a billet
/// the shape of what it yields.
void showItem(engine::Sprite& sprite, const InventoryData& item);

std::string nameOf(const InventoryData& item);

/// Markup for "owned/needed", green when there is enough.
std::string ownedOfNeeded(int owned, int needed);

/// "LV.3".
std::string levelCaption(int level);

} // namespace ferrowick
