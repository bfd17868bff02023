#include "core/scene/transform_comp.h"

#include "core/scene/render_comp.h"
#include "engine/scene/node.h"

namespace ferrowick {

TransformComp::TransformComp() {
    setIsAllowMutiple(false);
    setPriority(0);
}

void TransformComp::setPosition(Vec3 position) {
    // A body rests at one height; the drift that it keeps its rest with is checked against the ground where it stands.
    if (std::bit_cast<std::uint32_t>(position.z) != std::bit_cast<std::uint32_t>(Position_.z))
        forgetBodyRest();
    Position_ = position;
    if (placesDrawnNode_)
        drawnNode_->setPosition(getRenderedPosition());
    else if (render_)
        render_->setPosition(getRenderedPosition());
}

void TransformComp::forgetBodyRestOf(GameObject& object) {
    // An object has one transform at most. One that is turned off keeps its rest until it is turned on again, which
    // calls this too.
    if (auto* const transform = object.get<TransformComp>())
        transform->forgetBodyRest();
}

void TransformComp::setRotation(float degrees) {
    Rotation_ = degrees;
    if (render_)
        render_->setRotation(degrees);
}

void TransformComp::setScale(Vec2 scale) {
    Scale_ = scale;
    if (render_)
        render_->setScale(scale);
}

void TransformComp::setScale(float scale) {
    Scale_ = Vec2(scale);
    if (render_)
        render_->setScale(scale);
}

void TransformComp::turn(bool isFlipped) {
    // A drawable takes the facing when it registers and hears every change after, so one that stays is not passed on.
    IsFliped_ = isFlipped;
    if (render_)
        render_->setIsFlipped(isFlipped);
}

void TransformComp::setRender(RenderComp* render) {
    if (render_)
        return;
    render_ = render;
    if (render_)
        followRender(*render_);
}

void TransformComp::removeRender(const RenderComp* render) {
    if (render_ != render)
        return;
    render_ = nullptr;
    drawnNode_ = nullptr;
    placesDrawnNode_ = false;
    unsettleOrder();
}

void TransformComp::followRender(const RenderComp& render) {
    if (!isRenderedBy(render))
        return;
    drawnNode_ = render.getNode();
    placesDrawnNode_ = render.getPlacedNode() != nullptr;
    unsettleOrder();
}

} // namespace ferrowick
