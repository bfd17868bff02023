/*
 * Works out the touch rectangle from the drawn position.
 */
#include "components/effects/markers.h"

#include "core/ecs/game_object.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {

engine::Rect SelfTouchComp::getRect() const {
    const auto* transform = sibling<TransformComp>();
    // Without a transform, the offset alone is the corner.
    const Vec2 corner = getOffset() + (transform ? transform->getRenderedPosition() : Vec2{0});
    return {corner.x, corner.y, getSize().x, getSize().y};
}

} // namespace ferrowick
