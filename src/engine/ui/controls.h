#pragma once

#include "engine/ui/widget.h"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

/// A widget that answers a press by growing a little and darkening, or by showing another picture.
/// Its caption and icon are ordinary children, which grow and take its tint with it.
class Button : public Widget {
public:
    explicit Button(std::string_view picture = {});

    /// A state without a picture of its own shows the normal one.
    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setZoomsWhenPressed(bool zooms) { zooms_ = zooms; }

    /// Its picture, and every shown caption and sign that hangs over its edges, since a player reads those as the
    /// button: a label, or a picture that carries one. What lies in a widget of its own that takes touches is that
    /// widget's.
    Rect touchArea() const override;

protected:
    void onStateChanged() override;
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void showStatePicture();

    SpriteFramePtr normal_;
    SpriteFramePtr pressed_;
    SpriteFramePtr disabled_;
    bool zooms_ = true;
    /// The scale to return to, while zoomed.
    std::optional<Vec2> restScale_;
};

/// A button that a tap ticks or clears.
class CheckBox : public Button {
public:
    CheckBox(std::string_view picture = {}, std::string_view mark = {});

    std::function<void(bool selected)> onChanged;

    bool isSelected() const { return mark_->isVisible(); }
    void setSelected(bool selected) { mark_->setVisible(selected); }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void onContentSizeChanged() override;

private:
    Ref<Sprite> mark_;
};

/// A picture that is shown from its left edge up to a percentage of its width.
class LoadingBar : public Sprite {
public:
    static constexpr float kFull = 100;

    using Sprite::Sprite;

    float percent() const { return percent_; }
    /// Limited to 0..100; what is not a number counts as 0.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    float percent_ = kFull;
};

/// A track with a bar and a thumb that follow the finger, in whole percent.
class Slider : public Widget {
public:
    Slider(std::string_view track = {}, std::string_view bar = {}, std::string_view thumb = {});

    std::function<void(int percent)> onChanged;
    /// Called after a last `onChanged` when the finger lifts, wherever that is. A touch that is
    /// taken away is no release.
    std::function<void(int percent)> onReleased;

    int percent() const { return static_cast<int>(bar_->percent()); }
    void setPercent(int percent);
    LoadingBar& bar() const { return *bar_; }

    void onTouchEnded(const Touch& touch) override;

protected:
    Rect touchArea() const override;
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void onContentSizeChanged() override;

private:
    void follow(const Touch& touch);

    Ref<LoadingBar> bar_;
    Ref<Sprite> thumb_;
};

} // namespace engine
