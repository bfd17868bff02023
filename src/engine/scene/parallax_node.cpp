/*
 * Shifts each layer against the summed positions of this node and its ancestors, by the ratio that
 * addLayer recorded for it.
 */
#include "engine/scene/parallax_node.h"

namespace engine {

ParallaxNode::ParallaxNode() { setOffsetsChildren(true); }

void ParallaxNode::addLayer(Node* child, int localZ, Vec2 ratio, Vec2 offset) {
    // One entry per child, since childOffset stops at the first match.
    std::erase_if(depths_, [this, child](const Depth& depth) {
        return !depth.child || depth.child == child || depth.child->parent() != this;
    });
    depths_.push_back({child, ratio});
    child->setPosition(offset);
    addChild(child, localZ);
}

Vec2 ParallaxNode::childOffset(const Node& child) const {
    for (const Depth& depth : depths_) {
        if (depth.child != &child)
            continue;
        Vec2 travelled{0, 0};
        for (const Node* node = this; node; node = node->parent())
            travelled += node->position();
        // With a ratio of 0.25 and 100 travelled, the shift is -75, so the child appears to move
        // 25.
        return travelled * (depth.ratio - 1.0f);
    }
    return {0, 0};
}

} // namespace engine
