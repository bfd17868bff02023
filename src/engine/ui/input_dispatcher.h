#pragma once

#include "engine/scene/input.h"
#include "engine/scene/node.h"
#include "engine/ui/touch.h"

namespace engine {

/// Routes the player's input to `TouchTarget`s and `KeyboardTarget`s. It finds them by walking the
/// scene when a touch begins, so there is no listener list to keep in step with the tree, and a
/// handler may add, remove or reorder any node.
class InputDispatcher final : public InputRouter {
public:
    void onPointer(Node& scene, PointerPhase phase, Vec2 point) override;
    void onWheel(Node& scene, Vec2 point, Vec2 notches) override;
    void onText(Node& scene, std::string_view utf8) override;
    bool onKey(Node& scene, Key key) override;

    /// The node that holds the touch in progress, or null.
    Node* touchOwner() const { return owner_; }

private:
    void begin(Node& scene, Vec2 point);
    void move();
    void finish(void (TouchTarget::*handler)(const Touch&));
    void giveKeyboardTo(Node* node);

    Touch touch_;
    WeakRef<Node> owner_;
    WeakRef<Node> typist_;
};

} // namespace engine
