/*
 * Ties a drawable's node to its object: `show` makes the node, registers with the `RenderComp` and
 * places the node before it joins the layer, and `hide` undoes this.
 */
#include "render/drawables/drawable.h"

#include "core/scene/transform_comp.h"
#include "engine/scene/sprite.h"

namespace ferrowick {

bool NodeRender::show(GameObject& object) {
    auto* render = object.getOrAdd<RenderComp>();
    if (!render)
        return false;

    node_ = makeNode();
    // Taken before the check for a null node, so that the release in `hide` has its match even
    // when no node was made.
    render->addReference();
    render->setIRender(this);
    if (!node_)
        return true;

    if (const auto* transform = object.get<TransformComp>()) {
        node_->setPosition(transform->getRenderedPosition());
        node_->setRotation(transform->getRotation());
        setStartScale(transform->getScale());
        setIsFlipped(transform->getIsFliped());
    }
    adopt(*render);
    if (engine::Node* layer = object.getLayer())
        layer->addChild(node_);
    return true;
}

void NodeRender::hide(const GameObject& object) {
    if (auto* render = object.get<RenderComp>()) {
        // Another drawable may be registered by now, and its entry must stay.
        if (render->getIRender() == this)
            render->setIRender(nullptr);
        if (render->getSprite() == node_.get())
            render->setSprite(nullptr);
        render->removeReference();
    }
    if (node_)
        node_->removeFromParent();
    node_.reset();
}

void NodeRender::adopt(RenderComp& render) { node_->setAnchor(render.getAnchorPoint()); }

} // namespace ferrowick
