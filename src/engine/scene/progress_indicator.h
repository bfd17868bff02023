#pragma once

#include <string_view>

#include "engine/graphics/sprite_frame.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows a percentage by revealing that much of a picture. Anchored in its middle.
class ProgressIndicator : public Node {
public:
    /// The radial fills start at twelve o'clock.
    enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

    static constexpr float kFull = 100;

    /// `picture` names a sprite frame or a file. The indicator starts at 0.
    explicit ProgressIndicator(std::string_view picture = {}, Fill fill = Fill::Rightward);

    void setPicture(std::string_view picture);
    /// Takes the frame's size; null leaves nothing to show.
    void setFrame(SpriteFramePtr frame);
    const SpriteFramePtr& frame() const { return frame_; }

    Fill fill() const { return fill_; }
    void setFill(Fill fill) { fill_ = fill; }

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void drawBar(Renderer& renderer, const DrawState& state) const;
    void drawSweep(Renderer& renderer, const DrawState& state) const;

    SpriteFramePtr frame_;
    Fill fill_;
    float percent_ = 0;
};

} // namespace engine
