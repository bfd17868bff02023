#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A window onto a larger container, which the player drags, flings or turns with the mouse wheel.
/// A drag that begins on a widget inside is taken from that widget once it passes a threshold.
///
/// The offset is the container's position. Its y runs from view height minus content height, with
/// the top in view, to 0; its x from 0, with the left in view, to view width minus content width.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size viewSize = {});

    /// Holds what scrolls; it is named "Container".
    Node& container() const { return *container_; }
    /// The container is never smaller than the view. This returns to the top left.
    void setInnerSize(Size size);

    Vec2 offset() const { return container_->position(); }
    /// Limited to the range above. Stops any fling or glide.
    void setOffset(Vec2 offset);
    /// Glides to `offset`.
    void scrollTo(Vec2 offset, float seconds);
    Vec2 topOffset() const;

    bool takesOverTouch(const Touch& touch) const override;
    void update(float dt) override;

protected:
    virtual void onScrolled() {}
    /// A touch ended inside the view without having dragged it.
    virtual void onTapped(const Touch&) {}

    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool scrollByWheel(Vec2 notches) override;
    void onContentSizeChanged() override;

private:
    /// How far the container can travel along each axis.
    Vec2 range() const;
    bool isDrag(const Touch& touch) const;
    void moveTo(Vec2 offset);
    void placeIndicator();

    Ref<Node> container_;
    Ref<Panel> indicator_;
    Size innerSize_;

    bool dragging_ = false;
    /// What the finger has moved since the last update.
    Vec2 dragged_{0, 0};
    Vec2 velocity_{0, 0};
    Vec2 glideTarget_{0, 0};
    float glideSecondsLeft_ = 0;
};

} // namespace engine
