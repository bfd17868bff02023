#pragma once

#include "core/ecs/fwd.h"
#include "core/geometry.h"
#include "engine/scene/ref.h"

#include <string_view>

namespace engine {
class ProgressIndicator;
class Sprite;
} // namespace engine

namespace ferrowick {

/// A bar that rides on a unit's node and fills from the left: health, rage or a skill's cool-down. Until it is built,
/// every call does nothing; once the unit's node is gone, the bar is no longer drawn, so nothing that it is told shows.
class UnitBar {
public:
    /// The background that skill and rage bars share.
    static constexpr std::string_view kGaugeBackground = "healthbar_gadget.png";
    /// How far one such bar stands above another.
    static constexpr Vec2 kStackStep{0, 10};

    /// Builds a full bar, centred `offset` from the anchor of the unit's node. Nothing is built without a node or a
    /// background frame, and no fill without its frame.
    void build(const GameObject& unit, std::string_view backgroundFrame, std::string_view fillFrame, Vec2 offset);
    void remove();

    void setOffset(Vec2 offset);
    /// Telling the bar what it shows already costs nothing.
    void setVisible(bool isVisible);
    /// Shown from 0 to 100. Telling the bar what it shows already costs nothing.
    void setPercent(float percent);
    void setFillFrame(std::string_view frame);

    /// What it was last told; a bar that has been built with its fill starts full.
    float getPercent() const { return percent_; }
    engine::Sprite* getBackground() const { return background_; }
    engine::ProgressIndicator* getFill() const { return fill_; }

private:
    /// What the fill was last told; health bars are told every frame and rarely change.
    float percent_ = 0;
    /// Whether the background is shown. Cool-down bars are told so in every frame, and a store to the node would
    /// dirty a line that nothing else in the frame writes.
    bool isVisible_ = true;
    /// The bar keeps its own nodes rather than watching them: cool-down bars change in every frame, and asking
    /// whether a watched node is still there costs a read of memory that nothing else in the frame touches.
    engine::Ref<engine::Sprite> background_;
    /// A child of the background, and so kept with it.
    engine::ProgressIndicator* fill_ = nullptr;
};

} // namespace ferrowick
