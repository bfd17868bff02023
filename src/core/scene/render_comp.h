#pragma once

#include "core/ecs/component.h"
#include "core/scene/transform_comp.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace ferrowick {

/// The second base of the components that draw an object. By default everything goes straight to the node.
class IRender {
public:
    /// Null before the drawable has made it. It stays the same while the drawable is registered with a `RenderComp`.
    virtual engine::Node* getNode() const = 0;

    virtual void setIsFlipped(bool isFlipped) = 0;
    virtual void setPosition(Vec2 drawnPosition);
    /// Whether `setPosition` does nothing but place the node, so that the proxy may place it without going through the
    /// drawable. Asked once, when the drawable registers: a drawable that overrides `setPosition` to do anything else
    /// must answer false for as long as it lives.
    virtual bool placesOnlyItsNode() const { return true; }
    virtual void setRotation(float degrees);
    virtual void setScale(Vec2 scale);
    virtual void setScale(float scale) { setScale(Vec2(scale)); }
    virtual void setOpacity(int opacity);

protected:
    ~IRender() = default;
};

/// Stands between an object's transform and the one drawable that has registered with it, and holds the drawing
/// settings that are not the transform's. It gives its object a transform if there is none.
class RenderComp final : public Component<RenderComp, ComponentType::Render> {
public:
    static constexpr int kOpaque = 255;

    RenderComp();

    READONLY_PROPERTY(Vec2, AnchorPoint, 0.5f);
    READONLY_PROPERTY(int, ZOder);
    READONLY_PROPERTY(int, Opacity, kOpaque);
    DATA_FIELDS(AnchorPoint, ZOder, Opacity);

    void setAnchorPoint(Vec2 anchor);
    void setZOder(int z);
    void setOpacity(int opacity);

    /// The sprite of a sprite drawable, for animators and shaders. Animators keep a copy, so a change tells the
    /// object's hook of the type, as the proxy's leaving does.
    READONLY_PROPERTY(engine::Sprite*, Sprite);
    void setSprite(engine::Sprite* sprite);

    IRender* getIRender() const { return drawable_; }

    /// The first drawable to register keeps the place and receives the opacity and the z order. Null frees it.
    void setIRender(IRender* drawable);

    /// The registered drawable's node, or null.
    engine::Node* getNode() const { return node_; }
    /// The same node when a move places it and nothing else, or null when the moves go through the drawable.
    engine::Node* getPlacedNode() const { return placedNode_; }

    void setPosition(Vec2 drawnPosition);
    void setRotation(float degrees);
    void setScale(Vec2 scale);
    void setScale(float scale);
    void setIsFlipped(bool isFlipped);

private:
    bool onAttach(const GameObjectPtr& object) override;
    bool onDetach(const GameObjectPtr& object) override;

    IRender* drawable_ = nullptr;
    /// The drawable's node, kept here so that those who only want the node need not go through the drawable, which
    /// lies elsewhere in memory.
    engine::Node* node_ = nullptr;
    /// The same node when a move of the object places it and nothing else, which is so for nearly every drawable; null
    /// when the moves must go through the drawable. Units move in every frame, and this spares each move the drawable.
    /// The transform keeps a copy of the node and of whether it is placed directly, which every change passes on to.
    engine::Node* placedNode_ = nullptr;
    std::shared_ptr<TransformComp> transform_;
};

/// The node that draws the object, or null.
inline engine::Node* nodeOf(const GameObject& object) {
    const auto* render = object.get<RenderComp>();
    return render ? render->getNode() : nullptr;
}

/// The same for a walk that holds the object's transform already, which keeps a copy of its proxy's node: the walk
/// need not read the proxy.
inline engine::Node* nodeOf(const GameObject& object, const TransformComp& transform) {
    const auto* render = object.get<RenderComp>();
    if (!render)
        return nullptr;
    return transform.isRenderedBy(*render) ? transform.getDrawnNode() : render->getNode();
}

} // namespace ferrowick
