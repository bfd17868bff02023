#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/input.h"

#include <string_view>

namespace engine {

/// The finger, or the mouse that stands for it, in world space.
struct Touch {
    Vec2 start{0, 0};
    Vec2 previous{0, 0};
    Vec2 location{0, 0};
};

/// A second base for a node that wants touches. Deriving from it is all the registration there is.
///
/// A new touch is offered to the shown nodes of the running scene from front to back. The first
/// that claims it swallows it and gets the rest: any moves, then one end or one cancellation.
class TouchTarget {
public:
    /// True claims the touch.
    virtual bool onTouchBegan(const Touch& touch) = 0;
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// Asked on each move of a touch that a descendant holds. True cancels it there and begins it here.
    virtual bool takesOverTouch(const Touch&) const { return false; }
    /// Offered like a touch; true swallows it.
    virtual bool onWheel(Vec2 /*point*/, Vec2 /*notches*/) { return false; }

protected:
    ~TouchTarget() = default;
};

/// A further base for a touch target that takes typing. The keyboard belongs to the node that
/// claimed the last touch.
class KeyboardTarget {
public:
    virtual void onText(std::string_view utf8) = 0;
    /// True swallows the key.
    virtual bool onKey(Key key) = 0;
    virtual void onKeyboardLost() = 0;

protected:
    ~KeyboardTarget() = default;
};

} // namespace engine
