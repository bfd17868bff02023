/*
 * Turns raw touches into a pressed state, touch steps and taps. The touch overrides update
 * `pressed_` first; then `report` runs the subclass's `handleTouch` before the `onTouch` handler,
 * and a tap comes last.
 */
#include "engine/ui/widget.h"

#include "engine/graphics/renderer.h"

#include <utility>

namespace engine {

void Widget::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        onStateChanged();
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!isHit(touch.location))
        return false;
    setPressed(true);
    report(TouchPhase::Began, touch);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    setPressed(isHit(touch.location));
    report(TouchPhase::Moved, touch);
}

void Widget::onTouchEnded(const Touch& touch) {
    // Tested before anything below can change the widget. One that was disabled or hidden during
    // the touch is no longer hit, so its touch ends as cancelled and gives no tap.
    const bool tapped = isHit(touch.location);
    setPressed(false);
    report(tapped ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    if (tapped)
        notify(onTap);
}

void Widget::onTouchCancelled(const Touch& touch) {
    setPressed(false);
    report(TouchPhase::Cancelled, touch);
}

bool Widget::onWheel(Vec2 point, Vec2 notches) {
    if (!isHit(point))
        return false;
    // Offers the turn to this widget and then outwards until one scrolls. The wheel is swallowed
    // even if none does, so it does not reach what lies behind.
    for (Node* node = this; node; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node); widget && widget->scrollByWheel(notches))
            break;
    return true;
}

bool Widget::isHit(Vec2 world) const { return takesTouches() && touchArea().contains(toLocal(world)); }

void Widget::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed)
        onStateChanged();
}

void Widget::report(TouchPhase phase, const Touch& touch) {
    handleTouch(phase, touch);
    notify(onTouch, phase, touch);
}

Panel::Panel(Size size, Color fill) : fill_(fill) {
    setAnchor({0, 0});
    setContentSize(size);
}

void Panel::draw(Renderer& renderer, const DrawState& state) const {
    if (fill_.a > 0)
        renderer.drawRect(state, {.color = fill_}, contentRect());
    Widget::draw(renderer, state);
}

} // namespace engine
