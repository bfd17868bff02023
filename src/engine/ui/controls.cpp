/*
 * Implements the look and touch behaviour of buttons, check boxes, loading bars and sliders. A
 * button reacts to state changes by choosing a picture and a zoom, and widens its touch area to
 * cover its captions. Check box and slider turn touches into a new value first and notify their
 * listeners afterwards. The slider stores no value itself but reads it back from its bar, so the
 * bar's limits hold for both.
 */
#include "engine/ui/controls.h"

#include "engine/graphics/renderer.h"
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPressedZoom = 1.06f;
constexpr Vec4 kPressedTint{0.86f, 0.86f, 0.86f, 1};

bool isCaption(const Node& node) { return dynamic_cast<const Label*>(&node) != nullptr; }

// A sign is a sprite with a label directly below it.
bool isCaptionOrSign(const Node& node) {
    return isCaption(node) ||
           (dynamic_cast<const Sprite*>(&node) &&
            std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return isCaption(*child); }));
}

/// Grows `area`, in the space of `button`, by the shown captions and signs below `node`.
void addCaptions(const Node& node, const Node& button, Rect& area) {
    for (const Ref<Node>& child : node.children()) {
        const auto* widget = dynamic_cast<const Widget*>(child.get());
        // Hidden children and widgets that take touches themselves are left out along with
        // everything below them.
        if (!child->isVisible() || (widget && widget->isTouchEnabled()))
            continue;
        if (isCaptionOrSign(*child)) {
            const Rect box = child->worldBoundingBox();
            const Vec2 low = button.toLocal(box.origin);
            const Vec2 high = button.toLocal({box.maxX(), box.maxY()});
            // In a mirrored button the two corners change places, so the lower one and a positive
            // extent are worked out afresh.
            const Vec2 extent = glm::abs(high - low);
            area = area.united({glm::min(low, high), Size{extent.x, extent.y}});
        }
        // Goes on below a child that did not count itself, since a caption may lie deeper.
        addCaptions(*child, button, area);
    }
}

} // namespace

Button::Button(std::string_view picture) {
    setTouchEnabled(true);
    setCascadesColor(true);
    setPictures(picture);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    normal_ = findPicture(normal);
    pressed_ = findPicture(pressed);
    disabled_ = findPicture(disabled);
    // Needed in addition to `showStatePicture`, which returns early for a button with only one
    // picture.
    setFrame(normal_);
    showStatePicture();
}

void Button::showStatePicture() {
    // A button with one picture keeps whatever it shows, which may be a frame of an animation.
    if (!pressed_ && !disabled_)
        return;
    // Disabled goes before pressed, and a state without a picture of its own shows the normal one.
    const SpriteFramePtr& own = !isEnabled() ? disabled_ : isPressed() ? pressed_ : normal_;
    const Size size = contentSize();
    setFrame(own ? own : normal_);
    // Puts the size back, so a state picture of other measures does not resize the button.
    setContentSize(size);
}

void Button::onStateChanged() {
    showStatePicture();
    // A set `restScale_` means that the zoom is applied. Without that test, a second state change
    // during one press would zoom from 1.06 to about 1.12.
    if (isPressed() && zooms_ && !restScale_) {
        restScale_ = scale();
        setScale(*restScale_ * kPressedZoom);
    } else if (!isPressed() && restScale_) {
        // A scale that someone else has set meanwhile stays.
        if (scale() == *restScale_ * kPressedZoom)
            setScale(*restScale_);
        restScale_.reset();
    }
}

Rect Button::touchArea() const {
    Rect area = contentRect();
    addCaptions(*this, *this, area);
    return area;
}

void Button::draw(Renderer& renderer, const DrawState& state) const {
    DrawState shaded = state;
    // Darkens a pressed button only if it has no pressed picture to show instead.
    if (isPressed() && !pressed_)
        shaded.tint *= kPressedTint;
    Widget::draw(renderer, shaded);
}

CheckBox::CheckBox(std::string_view picture, std::string_view mark) : Button(picture), mark_(add<Sprite>(mark)) {
    setSelected(false);
    // Resizing during the base constructor cannot reach this override, so the mark is centred
    // here.
    CheckBox::onContentSizeChanged();
}

void CheckBox::handleTouch(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Ended)
        return;
    setSelected(!isSelected());
    notify(onChanged, isSelected());
}

void CheckBox::onContentSizeChanged() { mark_->setPosition(contentRect().center()); }

// NaN is caught first, because `clamp` would let it through.
void LoadingBar::setPercent(float percent) { percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.f, kFull); }

void LoadingBar::draw(Renderer& renderer, const DrawState& state) const {
    if (percent_ == 0)
        return;
    DrawState filled = state;
    // Cuts the picture off instead of squeezing it: a bar 200 wide at a quarter of `kFull` shows
    // its left 50.
    if (percent_ < kFull)
        filled.clip = renderer.addClip(state, {0, 0, contentSize().width * percent_ / kFull, contentSize().height});
    Sprite::draw(renderer, filled);
}

Slider::Slider(std::string_view track, std::string_view bar, std::string_view thumb)
    : Widget(track), bar_(add<LoadingBar>(bar)), thumb_(add<Sprite>(thumb)) {
    setTouchEnabled(true);
    bar_->setAnchor({0, 0});
    bar_->setPercent(0);
    Slider::onContentSizeChanged();
}

void Slider::setPercent(int percent) {
    bar_->setPercent(static_cast<float>(percent));
    // Uses the bar's value and not the argument, so the thumb stays on the track when `percent` is
    // out of range.
    thumb_->setPosition(contentSize().width * bar_->percent() / LoadingBar::kFull, contentSize().height / 2);
}

Rect Slider::touchArea() const {
    const Size thumb = thumb_->contentSize();
    // Adds half a thumb on either side, so that the thumb can be grasped at both ends. A track 200
    // wide with a thumb of 40 is touched from -20 to 220.
    const Size size{contentSize().width + thumb.width, std::max(contentSize().height, thumb.height)};
    return {contentRect().center() - size.toVec2() / 2.f, size};
}

void Slider::handleTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved)
        follow(touch);
}

void Slider::onTouchEnded(const Touch& touch) {
    if (takesTouches()) {
        // Takes over the final position first, so `onChanged` comes before `onReleased` and both
        // report the same percentage unless a listener changes it.
        follow(touch);
        notify(onReleased, percent());
    }
    Widget::onTouchEnded(touch);
}

void Slider::follow(const Touch& touch) {
    // A slider without width counts as 0 instead of dividing by zero. Touches beyond the ends are
    // clamped below.
    const float share = contentSize().width > 0 ? toLocal(touch.location).x / contentSize().width : 0;
    setPercent(static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * LoadingBar::kFull)));
    notify(onChanged, percent());
}

void Slider::onContentSizeChanged() {
    bar_->setContentSize(contentSize());
    // Setting the same value again moves the thumb to its place on the resized track.
    setPercent(percent());
}

} // namespace engine
