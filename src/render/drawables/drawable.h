#pragma once

#include "core/ecs/component.h"
#include "core/scene/render_comp.h"
#include "engine/scene/node.h"

namespace ferrowick {

/// What all drawables do with their node: place it, register with the object's `RenderComp` and join its layer.
///
/// The node exists, and is kept alive, exactly while the component is attached. Of several drawables on one object
/// only the first follows the transform afterwards.
class NodeRender : public IRender {
public:
    engine::Node* getNode() const final { return node_; }

protected:
    ~NodeRender() = default;

    bool show(GameObject& object);
    void hide(const GameObject& object);

    /// A node that shows the component's present values; null when that cannot be made.
    virtual engine::Ref<engine::Node> makeNode() = 0;

    /// Gives the new node what the object's `RenderComp` holds.
    virtual void adopt(RenderComp& render);

    /// Hands the object's scale to the new node.
    virtual void setStartScale(Vec2 scale) { IRender::setScale(scale); }

private:
    engine::Ref<engine::Node> node_;
};

/// The base of the components that draw an object through one engine node of the class `NodeType`.
template <class Derived, ComponentType kTypeNumber, class NodeType>
class Drawable : public Component<Derived, kTypeNumber>, public NodeRender {
public:
    /// Mirrors the node, if it is of a class that can be mirrored.
    void setIsFlipped([[maybe_unused]] bool isFlipped) final {
        if constexpr (requires { node()->setFlippedX(isFlipped); }) {
            if (node())
                node()->setFlippedX(isFlipped);
        }
    }

protected:
    /// An object has one drawable of a kind at most, except of the kinds that only add to its picture.
    enum class Count { One, Any };

    explicit Drawable(Count count = Count::One) {
        if (count == Count::One) {
            this->setIsAllowMutiple(false);
            this->setPriority(kAfterRenderComp);
        }
    }

    NodeType* node() const { return static_cast<NodeType*>(getNode()); }

private:
    static constexpr int kAfterRenderComp = 2;

    bool onAttach(const GameObjectPtr& object) final { return show(*object); }

    bool onDetach(const GameObjectPtr& object) final {
        if (this->isAttached())
            hide(*object);
        return true;
    }
};

/// Draws nothing itself: something for sub-visuals and other nodes to hang from.
class NodeComp final : public Drawable<NodeComp, ComponentType::Node, engine::Node> {
private:
    engine::Ref<engine::Node> makeNode() override { return engine::makeRef<engine::Node>(); }
    void adopt(RenderComp& /*render*/) override {}
};

} // namespace ferrowick
