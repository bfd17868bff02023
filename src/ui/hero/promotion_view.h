#pragma once

#include "game/rules/promotion_tree.h"
#include "ui/framework/view.h"

#include <functional>

namespace ferrowick {

using FormTapped = std::function<void(CharacterData& form, const PromotionData& record, PromotionTree::Standing)>;

/// Draws a character's promotion tree into `canvas`, in place of whatever that held: a node for each form, and a
/// connector down from its parent. The way to the current form is lit, and the ways on from it blink.
void drawPromotionTree(engine::Node& canvas, const PromotionTree& tree, const FormTapped& onTapped);

} // namespace ferrowick
