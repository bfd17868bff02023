/*
 * Passes an object's position, rotation, scale and facing from its transform to the one registered
 * drawable, whose default setters write to its node. The proxy may be attached before or after a
 * drawable registers, since both steps hand the present node to the transform. Opacity and z order
 * are stored here, so that they can be set before there is a drawable and are replayed when one
 * registers.
 */
#include "core/scene/render_comp.h"

#include "core/scene/transform_comp.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <cstdint>

namespace ferrowick {

void IRender::setPosition(Vec2 drawnPosition) {
    if (engine::Node* node = getNode())
        node->setPosition(drawnPosition);
}

void IRender::setRotation(float degrees) {
    if (engine::Node* node = getNode())
        node->setRotation(degrees);
}

void IRender::setScale(Vec2 scale) {
    if (engine::Node* node = getNode())
        node->setScale(scale);
}

void IRender::setOpacity(int opacity) {
    // Clamps before narrowing: 300 becomes 255, where the bare cast would wrap it to 44.
    if (engine::Node* node = getNode())
        node->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0, RenderComp::kOpaque)));
}

RenderComp::RenderComp() {
    setIsAllowMutiple(false);
    setPriority(1);
}

void RenderComp::setAnchorPoint(Vec2 anchor) {
    AnchorPoint_ = anchor;
    if (engine::Node* node = getNode())
        node->setAnchor(anchor);
}

void RenderComp::setZOder(int z) {
    ZOder_ = z;
    if (engine::Node* node = getNode())
        node->setLocalZ(z);
    // The node's order may just have been overwritten, so the walk that sets it must work it out
    // again.
    if (transform_)
        transform_->unsettleOrder();
}

void RenderComp::setOpacity(int opacity) {
    Opacity_ = opacity;
    if (drawable_)
        drawable_->setOpacity(opacity);
}

void RenderComp::setIRender(IRender* drawable) {
    // A second drawable, even the same one again, is ignored until null has freed the place.
    if (drawable && drawable_)
        return;
    drawable_ = drawable;
    // Read only here, so a drawable must have made its node before it registers.
    node_ = drawable ? drawable->getNode() : nullptr;
    placedNode_ = drawable && drawable->placesOnlyItsNode() ? node_ : nullptr;
    // Comes after both pointers are set, because the transform reads them back through the
    // getters.
    if (transform_)
        transform_->followRender(*this);
    setOpacity(Opacity_);
    setZOder(ZOder_);
}

void RenderComp::setPosition(Vec2 drawnPosition) {
    if (placedNode_)
        placedNode_->setPosition(drawnPosition);
    else if (drawable_)
        drawable_->setPosition(drawnPosition);
}

void RenderComp::setRotation(float degrees) {
    if (drawable_)
        drawable_->setRotation(degrees);
}

void RenderComp::setScale(Vec2 scale) {
    if (drawable_)
        drawable_->setScale(scale);
}

void RenderComp::setScale(float scale) {
    if (drawable_)
        drawable_->setScale(scale);
}

void RenderComp::setIsFlipped(bool isFlipped) {
    if (drawable_)
        drawable_->setIsFlipped(isFlipped);
}

bool RenderComp::onAttach(const GameObjectPtr& object) {
    TransformComp* const transform = object->getOrAdd<TransformComp>();
    if (!transform)
        return false;
    transform->addReference();
    // Also hands over the node of a drawable that registered before the proxy was attached.
    transform->setRender(this);
    transform_ = share(*transform);
    return true;
}

void RenderComp::setSprite(engine::Sprite* sprite) {
    if (sprite == Sprite_)
        return;
    Sprite_ = sprite;
    if (GameObject* const object = peekGameObject())
        object->tellChangeOf(kType);
}

bool RenderComp::onDetach(const GameObjectPtr& object) {
    if (const auto transform = std::exchange(transform_, nullptr)) {
        transform->removeRender(this);
        transform->removeReference();
    }
    // Drawables that go after this proxy no longer find it to unregister.
    drawable_ = nullptr;
    node_ = nullptr;
    placedNode_ = nullptr;
    // Drawables let go of the sprite as they leave, but a proxy that goes before them takes it along.
    Sprite_ = nullptr;
    // Told last, so that a listener that reads the proxy finds no sprite or node left.
    object->tellChangeOf(kType);
    return true;
}

} // namespace ferrowick
