/*
 * Makes, places and removes the extra nodes that ride on an object's main drawable. `show` makes
 * the node, gives it the stored values and then hangs it on the carrier, while `hide` undoes this.
 * Sprites also loop an animation, whose pauses are noted apart from the node.
 */
#include "render/drawables/sub_visuals.h"

#include <cstdint>
#include <utility>

#include "core/scene/render_comp.h"
#include "render/animation/frame_animation_library.h"

namespace ferrowick {

bool RidingNode::show(GameObject& object) {
    const auto* render = object.getOrAdd<RenderComp>();
    if (!render)
        return false;
    node_ = makeNode();
    place();
    if (engine::Node* carrier = render->getNode())
        carrier->addChild(node_);
    return true;
}

void RidingNode::hide() {
    if (node_)
        node_->removeFromParent();
    node_.reset();
}

// Needs a node, so `show` makes one first and `change` tests for it. Opacity must lie in 0 to 255,
// as the cast keeps just the low eight bits.
void RidingNode::place() const {
    node_->setAnchor(AnchorPoint_);
    node_->setPosition(Position_);
    node_->setRotation(Rotation_);
    node_->setScale(Scale_);
    node_->setOpacity(static_cast<std::uint8_t>(Opacity_));
}

SubSpriteComp::SubSpriteComp() {
    Scale_ = Vec2(1);
    Opacity_ = RenderComp::kOpaque;
    AnchorPoint_ = Vec2(0);
}

void SubSpriteComp::setAnimName(std::string name) {
    AnimName_ = std::move(name);
    if (node() && IsAutoRunAnim_)
        FrameAnimationLibrary::loop(*node(), AnimName_);
}

void SubSpriteComp::runAnim() {
    if (!node() || AnimName_.empty())
        return;
    // Without this a paused node would take the new loop and stand still.
    resumAnim(false);
    FrameAnimationLibrary::loop(*node(), AnimName_);
}

void SubSpriteComp::pauseAnim(bool byPauseGame) {
    notePause(byPauseGame);
    if (node())
        node()->pause();
}

void SubSpriteComp::resumAnim(bool byPauseGame) {
    // `noteResume` stands first so that the pause is recorded as over even when there is no node.
    if (noteResume(byPauseGame) && node())
        node()->resume();
}

engine::Ref<engine::Node> SubSpriteComp::makeNode() {
    const auto sprite = makeSprite();
    // `node()` is still null here, since `show` stores the node after this returns.
    if (IsAutoRunAnim_)
        FrameAnimationLibrary::loop(*sprite, AnimName_);
    return sprite;
}

void SubParticleComp::setFileUrl(std::string file) {
    if (file.empty())
        return;
    FileUrl_ = std::move(file);
    if (node())
        node()->load(FileUrl_);
}

void SubParticleComp::place() const {
    SubVisual::place();
    // Comes after the base has set both axes, so a scale of (2, 3) ends as 2.
    node()->setScale(Scale_.x);
}

} // namespace ferrowick
