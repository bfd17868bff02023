#pragma once

#include "core/battle_types.h"
#include "core/ecs/fwd.h"
#include "ui/framework/gui_layer.h"

namespace ferrowick {

/// Explains what the hits of an element do, with the numbers that the damage rules use for one object.
class GLayerElement : public GUIDialog {
public:
    GLayerElement(ElementType element, const GameObjectPtr& object);
};

} // namespace ferrowick
