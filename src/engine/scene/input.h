#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace engine {

class Node;

enum class PointerPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back = 6, Backspace, Enter, Digit1 = 77 };

/// Hands the player's input to the nodes of a scene. The stage calls it between frames, with the
/// running scene and points in design units, and never for a scene that is being replaced.
class InputRouter {
public:
    virtual ~InputRouter() = default;

    /// `Moved` comes only while the finger is down; `Cancelled` when the touch is taken away.
    virtual void onPointer(Node& scene, PointerPhase phase, Vec2 point) = 0;
    /// Positive `notches` are turns away from the player.
    virtual void onWheel(Node& scene, Vec2 point, Vec2 notches) = 0;
    virtual void onText(Node& scene, std::string_view utf8) = 0;
    /// Editing keys come on press and repeat, the others on release. When this returns false the
    /// key goes on to `Scene::onKey`.
    virtual bool onKey(Node& scene, Key key) = 0;
};

} // namespace engine
