#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A node whose children follow only a share of its movement, so that far ones seem to lag behind.
class ParallaxNode : public Node {
public:
    ParallaxNode();

    /// Adds a child that appears at `offset` plus `ratio` times this node's way from the world's
    /// origin. The offset is the child's `position`, which scrolling leaves as it is.
    void addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset);

protected:
    Vec2 childOffset(const Node& child) const override;

private:
    struct Depth {
        WeakRef<Node> child;
        Vec2 ratio;
    };

    std::vector<Depth> depths_;
};

} // namespace engine
