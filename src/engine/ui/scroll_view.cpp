/*
 * Moves a container beneath a clipped view by drag, fling, glide or wheel. All of these end in
 * `moveTo`, which limits the offset, places the indicator and then calls `onScrolled`. During a
 * drag `handleTouch` moves the container at once while `update` measures the speed; after the
 * release `update` spends that speed as a fling. In each frame `update` serves the drag first,
 * then a glide, then a fling.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kUnitsPerNotch = 70;
/// The weight of the latest frame in the speed of a drag.
constexpr float kSpeedResponse = 0.5f;
/// A fling keeps this share of its speed after one second, and stops below `kRestingSpeed`.
constexpr float kSpeedKept = 0.02f;
constexpr float kRestingSpeed = 20;

constexpr float kIndicatorWidth = 5;
constexpr float kShortestIndicator = 30;
constexpr Color kIndicatorColor{0, 0, 0, 90};

} // namespace

ScrollView::ScrollView(Size viewSize)
    : Panel(viewSize), container_(add<Node>()), indicator_(add<Panel>(Size{}, kIndicatorColor)) {
    container_->setName("Container");
    container_->setContentSize(viewSize);
    setTouchEnabled(true);
    setClipsChildren(true);
    setUpdateEnabled(true);
}

void ScrollView::setInnerSize(Size size) {
    innerSize_ = size;
    container_->setContentSize(
        {std::max(size.width, contentSize().width), std::max(size.height, contentSize().height)});
    setOffset(topOffset());
}

void ScrollView::setOffset(Vec2 offset) {
    velocity_ = {0, 0};
    glideSecondsLeft_ = 0;
    moveTo(offset);
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    // A glide starts from where the container is, with any fling stopped; without a duration this
    // jumps straight to the target.
    setOffset(seconds > 0 ? container_->position() : offset);
    glideTarget_ = glm::clamp(offset, -range(), Vec2{0, 0});
    glideSecondsLeft_ = seconds;
}

Vec2 ScrollView::topOffset() const { return {0, -range().y}; }

bool ScrollView::takesOverTouch(const Touch& touch) const { return takesTouches() && isDrag(touch); }

void ScrollView::update(float dt) {
    if (dt <= 0)
        return;
    if (dragging_) {
        // The speed is averaged over frames, so a finger that rests before it lifts loses half of
        // it per update: 400, 200, 100.
        velocity_ = glm::mix(velocity_, dragged_ / dt, kSpeedResponse);
        dragged_ = {0, 0};
    } else if (glideSecondsLeft_ > 0) {
        // The share grows as the time runs out, which keeps the pace even: with 100 units and 1 s
        // left, a step of 0.25 s covers 25, and the next covers 0.25 / 0.75 of 75, again 25.
        moveTo(glm::mix(offset(), glideTarget_, std::min(1.f, dt / glideSecondsLeft_)));
        glideSecondsLeft_ -= dt;
    } else if (glm::length(velocity_) > kRestingSpeed) {
        moveTo(offset() + velocity_ * dt);
        velocity_ *= std::pow(kSpeedKept, dt);
    }
}

void ScrollView::handleTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        setOffset(offset());
        dragged_ = {0, 0};
    } else if (phase == TouchPhase::Moved) {
        dragging_ = dragging_ || isDrag(touch);
        if (dragging_) {
            const Vec2 step = toLocal(touch.location) - toLocal(touch.previous);
            dragged_ += step;
            moveTo(offset() + step);
        }
    } else if (!std::exchange(dragging_, false) && phase == TouchPhase::Ended &&
               glm::distance(touch.start, touch.location) <= kDragThreshold) {
        // The condition clears `dragging_` before it tests the phase, so a cancelled touch ends
        // the drag as well.
        onTapped(touch);
    }
}

bool ScrollView::scrollByWheel(Vec2 notches) {
    // An ordinary wheel also serves a view that scrolls only sideways.
    const Vec2 turn = range().y > 0 ? -notches : Vec2{notches.y - notches.x, 0};
    setOffset(offset() + turn * kUnitsPerNotch);
    // Claims the wheel even at the end of the range, so no ancestor scrolls in its place.
    return true;
}

// The container's size depends on the view's, so the size last asked for is applied again.
void ScrollView::onContentSizeChanged() { setInnerSize(innerSize_); }

Vec2 ScrollView::range() const { return container_->contentSize().toVec2() - contentSize().toVec2(); }

bool ScrollView::isDrag(const Touch& touch) const {
    const Vec2 travel = glm::abs(touch.location - touch.start);
    return (range().x > 0 && travel.x > kDragThreshold) || (range().y > 0 && travel.y > kDragThreshold);
}

void ScrollView::moveTo(Vec2 offset) {
    container_->setPosition(glm::clamp(offset, -range(), Vec2{0, 0}));
    placeIndicator();
    onScrolled();
}

void ScrollView::placeIndicator() {
    indicator_->setVisible(range().y > 0);
    if (!indicator_->isVisible())
        return;
    const Size view = contentSize();
    // A view of 400 over 1600 units gives a length of 100. At the top, with an offset of -1200,
    // the indicator stands at 300 * 1200 / 1200 = 300, and at the bottom at 0.
    const float length = std::max(kShortestIndicator, view.height * view.height / container_->contentSize().height);
    indicator_->setContentSize({kIndicatorWidth, length});
    indicator_->setPosition(view.width - kIndicatorWidth, (view.height - length) * -offset().y / range().y);
}

} // namespace engine
