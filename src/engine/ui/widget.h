#pragma once

#include "engine/scene/sprite.h"
#include "engine/ui/touch.h"

#include <functional>
#include <string_view>

namespace engine {

/// The steps of a touch on a widget. `Ended` is a release over it, `Cancelled` any other end.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A sprite that can take touches, and the base of all controls. While it is enabled and its touch
/// switch is on, it swallows the touches that begin on it; otherwise they pass through.
///
/// Handlers run only for what the player does, never for a value set from code. A handler may
/// replace itself or remove its widget.
class Widget : public Sprite, public TouchTarget {
public:
    using Sprite::Sprite;

    /// Called for every step of a touch.
    std::function<void(TouchPhase, const Touch&)> onTouch;
    /// Called after `onTouch` when a touch ends over the widget.
    std::function<void()> onTap;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Unlike `setEnabled` this never changes the look. It is off in a plain widget and a panel.
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    /// True while a finger that came down on the widget is still over it.
    bool isPressed() const { return pressed_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2 point, Vec2 notches) override;

    /// Where the widget can be touched, in its own space.
    virtual Rect touchArea() const { return contentRect(); }

protected:
    /// The widget has been pressed, released, enabled or disabled.
    virtual void onStateChanged() {}
    /// A step of a touch, before the handlers hear of it.
    virtual void handleTouch(TouchPhase, const Touch&) {}
    /// Scrolls by turns of the mouse wheel; false leaves them to the ancestors.
    virtual bool scrollByWheel(Vec2 /*notches*/) { return false; }

    bool takesTouches() const { return enabled_ && touchEnabled_ && isShown(); }

    /// Calls a copy of a handler, if it is set.
    template <class Handler, class... Args>
    static void notify(Handler handler, const Args&... args) {
        if (handler)
            handler(args...);
    }

private:
    bool isHit(Vec2 world) const;
    void setPressed(bool pressed);
    void report(TouchPhase phase, const Touch& touch);

    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool pressed_ = false;
};

/// A widget that groups others, anchored at its lower-left corner, over an optional colour and
/// picture. Neither is a child, so `removeAllChildren` leaves them.
class Panel : public Widget {
public:
    explicit Panel(Size size = {}, Color fill = kTransparent);

    Color fill() const { return fill_; }
    /// The colour's alpha fades the background alone.
    void setFill(Color fill) { fill_ = fill; }

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Color fill_;
};

} // namespace engine
