/*
 * Reveals part of a sprite frame in proportion to a percentage. The setters keep the frame and a
 * percentage clamped to its range; draw switches to the frame's own units, then passes the
 * straight fills to drawBar and the radial ones to drawSweep.
 */
#include "engine/scene/progress_indicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

} // namespace

ProgressIndicator::ProgressIndicator(std::string_view picture, Fill fill) : fill_(fill) {
    setAnchor(kAnchorMiddle);
    setPicture(picture);
}

void ProgressIndicator::setPicture(std::string_view picture) { setFrame(findPicture(picture)); }

void ProgressIndicator::setFrame(SpriteFramePtr frame) {
    frame_ = std::move(frame);
    setContentSize(frame_ ? frame_->size : Size{0, 0});
}

void ProgressIndicator::setPercent(float percent) {
    // Written so that the 0/0 of an empty range also shows as nothing.
    percent_ = percent > 0 ? std::min(percent, kFull) : 0;
}

void ProgressIndicator::draw(Renderer& renderer, const DrawState& state) const {
    if (!frame_ || percent_ == 0)
        return;
    DrawState inPicture = state;
    // A content size other than the frame's stretches the picture: 200 across for a frame of 100
    // doubles the x axis.
    inPicture.toWorld.xAxis *= contentSize().width / frame_->size.width;
    inPicture.toWorld.yAxis *= contentSize().height / frame_->size.height;
    if (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise)
        drawSweep(renderer, inPicture);
    else
        drawBar(renderer, inPicture);
}

void ProgressIndicator::drawBar(Renderer& renderer, const DrawState& state) const {
    const Size whole = frame_->size;
    Rect filled{0, 0, whole.width, whole.height};
    (fill_ == Fill::Rightward || fill_ == Fill::Leftward ? filled.size.width : filled.size.height) *= percent_ / kFull;
    // The bar grows from the far edge: a quarter of a width of 80 is 20 wide and starts at x = 60.
    if (fill_ == Fill::Leftward)
        filled.origin.x = whole.width - filled.size.width;
    if (fill_ == Fill::Downward)
        filled.origin.y = whole.height - filled.size.height;
    // The share is measured on the whole picture, but only the stored area is drawn.
    const Rect shown = filled.intersection(frame_->area);
    renderer.drawRect(state, {.texture = frame_->texture.get()}, shown, frame_->uvOf(shown));
}

void ProgressIndicator::drawSweep(Renderer& renderer, const DrawState& state) const {
    // A fan of triangles from the middle of the stored pixels to their edge, broken at each corner.
    const Vec2 half = frame_->area.size.toVec2() / 2.0f;
    const Vec2 middle = frame_->area.center();
    const float side = fill_ == Fill::Clockwise ? 1 : -1;
    // Dividing by the larger component puts the ray on the edge of a square, which `half`
    // stretches to the rectangle, so the corners lie at odd eighths of a turn whatever the
    // proportions.
    const auto edgeAt = [&](float turns) {
        const Vec2 ray{side * std::sin(turns * kFullTurn), std::cos(turns * kFullTurn)};
        return middle + half * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };

    constexpr std::array kBreaks{0.0f, 0.125f, 0.375f, 0.625f, 0.875f, 1.0f};
    const float sweep = percent_ / kFull;
    // At 50 percent the triangles end at 0.125, 0.375 and 0.5. A full sweep equals the last break,
    // which ends the loop before i + 1 leaves the array.
    for (std::size_t i = 0; kBreaks[i] < sweep; ++i) {
        QuadCorners corners{middle, edgeAt(kBreaks[i]), middle, edgeAt(std::min(kBreaks[i + 1], sweep))};
        QuadCorners uvs{};
        std::ranges::transform(corners, uvs.begin(), [this](Vec2 point) { return frame_->uvAt(point); });
        renderer.drawQuad(state, {.texture = frame_->texture.get()}, corners, uvs);
    }
}

} // namespace engine
