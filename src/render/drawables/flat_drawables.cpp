/*
 * Hands each picture's node to the object's `RenderComp`, where the shader components look for a
 * sprite, and turns the scale of a stretching picture into a content size.
 */
#include "render/drawables/flat_drawables.h"

namespace ferrowick {

void SpriteComp::adopt(RenderComp& render) {
    NodeRender::adopt(render);
    render.setSprite(node());
}

void SpriteNineScaleComp::setScale(Vec2 scale) {
    // With a `SizeSprite_` of 100 by 40, a scale of (2, 1) gives 200 by 40.
    if (node())
        node()->setContentSize({SizeSprite_.x * scale.x, SizeSprite_.y * scale.y});
}

engine::Ref<engine::Node> SpriteNineScaleComp::makeNode() {
    const auto sprite = makeSprite();
    if (IsFrameCached_)
        sprite->setCentreRect({NineScaleOffset_, {NineScaleSize_.x, NineScaleSize_.y}});
    return sprite;
}

void SpriteNineScaleComp::adopt(RenderComp& render) {
    NodeRender::adopt(render);
    render.setSprite(node());
}

} // namespace ferrowick
