/*
 * Gives a touch to the frontmost target that accepts it and sends the rest of that touch to the
 * same node, until it ends, is cancelled or an ancestor takes it over. The node that accepted the
 * beginning also gets text and keys from then on, if it is a KeyboardTarget and shown. Both nodes
 * are held weakly and locked while their handlers run, so a handler may remove them.
 */
#include "engine/ui/input_dispatcher.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

TouchTarget* asTarget(Node* node) { return dynamic_cast<TouchTarget*>(node); }

KeyboardTarget* asKeyboardTarget(Node* node) {
    return node && node->isShown() ? dynamic_cast<KeyboardTarget*>(node) : nullptr;
}

/// Appends the shown targets of a subtree in draw order, except those clipped away at `point`.
void collectTargets(Node& node, Vec2 point, std::vector<Ref<Node>>& targets) {
    if (!node.isVisible())
        return;
    // Children outside a clipping node's box cannot be touched there; the node itself stays a
    // target.
    const bool reachesChildren = !node.clipsChildren() || node.worldBoundingBox().contains(point);
    const auto collectChildren = [&](bool behind) {
        for (const Ref<Node>& child : node.children())
            if (reachesChildren && (child->localZ() < 0) == behind)
                collectTargets(*child, point, targets);
    };
    collectChildren(true);
    if (asTarget(&node))
        targets.emplace_back(&node);
    collectChildren(false);
}

/// Offers something to the targets from front to back, and gives the first that takes it.
template <class Offer>
Ref<Node> offerFrontToBack(Node& scene, Vec2 point, Offer offer) {
    std::vector<Ref<Node>> targets;
    collectTargets(scene, point, targets);
    // Stable, so targets of equal global Z keep their draw order: A and B at 0 and C at -1 become
    // C, A, B, and reversed B, A, C.
    std::ranges::stable_sort(targets, {}, [](const Ref<Node>& node) { return node->effectiveGlobalZ(); });
    std::ranges::reverse(targets);
    // The list keeps each node alive, but an earlier offer may have taken a later one out of the
    // scene, and then it is not asked.
    for (const Ref<Node>& node : targets)
        if (node->isRunning() && offer(*asTarget(node)))
            return node;
    return nullptr;
}

} // namespace

void InputDispatcher::onPointer(Node& scene, PointerPhase phase, Vec2 point) {
    if (phase == PointerPhase::Began) {
        begin(scene, point);
        return;
    }
    touch_.previous = std::exchange(touch_.location, point);
    // An owner that is no longer running gets a cancel, even when the finger lifts at this moment.
    if (phase == PointerPhase::Cancelled || !owner_ || !owner_->isRunning())
        finish(&TouchTarget::onTouchCancelled);
    else if (phase == PointerPhase::Ended)
        finish(&TouchTarget::onTouchEnded);
    else
        move();
}

void InputDispatcher::begin(Node& scene, Vec2 point) {
    finish(&TouchTarget::onTouchCancelled);
    touch_ = {point, point, point};
    owner_ = offerFrontToBack(scene, point, [this](TouchTarget& target) { return target.onTouchBegan(touch_); });
    giveKeyboardTo(owner_);
}

void InputDispatcher::move() {
    for (Ref<Node> ancestor = owner_->parent(); ancestor; ancestor = ancestor->parent()) {
        TouchTarget* target = asTarget(ancestor);
        if (target && target->takesOverTouch(touch_)) {
            // This empties owner_, so if the ancestor then declines, the rest of the touch goes to
            // nobody. The ancestor begins at the start point, so the move below brings it the
            // whole distance so far.
            finish(&TouchTarget::onTouchCancelled);
            if (target->onTouchBegan({touch_.start, touch_.start, touch_.start}))
                owner_ = ancestor;
            break;
        }
    }
    if (const Ref<Node> owner = owner_.lock())
        asTarget(owner)->onTouchMoved(touch_);
}

void InputDispatcher::finish(void (TouchTarget::*handler)(const Touch&)) {
    // owner_ is emptied before the call, so the handler sees no touch in progress and cannot be
    // told twice.
    if (const Ref<Node> owner = std::exchange(owner_, nullptr).lock())
        (asTarget(owner)->*handler)(touch_);
}

void InputDispatcher::giveKeyboardTo(Node* node) {
    const Ref<Node> before = std::exchange(typist_, node).lock();
    // Touching the node that already has the keyboard does not interrupt its editing.
    if (auto* target = dynamic_cast<KeyboardTarget*>(before.get()); target && before != node)
        target->onKeyboardLost();
}

void InputDispatcher::onWheel(Node& scene, Vec2 point, Vec2 notches) {
    offerFrontToBack(scene, point, [&](TouchTarget& target) { return target.onWheel(point, notches); });
}

void InputDispatcher::onText(Node&, std::string_view utf8) {
    const Ref<Node> typist = typist_.lock();
    if (auto* target = asKeyboardTarget(typist))
        target->onText(utf8);
}

bool InputDispatcher::onKey(Node&, Key key) {
    const Ref<Node> typist = typist_.lock();
    auto* target = asKeyboardTarget(typist);
    return target && target->onKey(key);
}

} // namespace engine
