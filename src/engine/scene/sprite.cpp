#include "engine/scene/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

/// A stretch of a picture along one axis, and where it lands.
struct Band {
    float from;
    float to;
    float targetFrom;
    float targetTo;

    bool empty() const { return to <= from; }

    /// Narrows the band to the stored pixels between `low` and `high`.
    Band trimmed(float low, float high) const {
        if (empty())
            return *this;
        const float stretch = (targetTo - targetFrom) / (to - from);
        const float start = std::max(from, low);
        const float end = std::min(to, high);
        return {start, end, targetFrom + (start - from) * stretch, targetTo - (to - end) * stretch};
    }
};

/// Cuts a whole band into two borders that keep their size and a middle that stretches. Borders
/// shrink only when even they do not fit.
std::array<Band, 3> slice(const Band& whole, float middleFrom, float middleTo) {
    middleFrom = std::clamp(middleFrom, 0.0f, whole.to);
    middleTo = std::clamp(middleTo, middleFrom, whole.to);
    const float borders = whole.to - (middleTo - middleFrom);
    const float room = whole.targetTo - whole.targetFrom;
    const float scale = std::abs(room) < borders ? room / borders : std::copysign(1.0f, room);
    const float first = whole.targetFrom + middleFrom * scale;
    const float second = whole.targetTo - (whole.to - middleTo) * scale;
    return {Band{0, middleFrom, whole.targetFrom, first}, Band{middleFrom, middleTo, first, second},
            Band{middleTo, whole.to, second, whole.targetTo}};
}

Band wholeBand(float length, float targetFrom, float targetTo, bool flipped) {
    return flipped ? Band{0, length, targetTo, targetFrom} : Band{0, length, targetFrom, targetTo};
}

} // namespace

void drawPicture(Renderer& renderer, const DrawState& state, Paint paint, const SpriteFrame& frame, const Rect& area,
                 const PictureFit& fit) {
    paint.texture = frame.texture.get();
    const auto drawCell = [&](const Band& column, const Band& row) {
        const Band x = column.trimmed(frame.area.origin.x, frame.area.maxX());
        const Band y = row.trimmed(frame.area.origin.y, frame.area.maxY());
        if (!x.empty() && !y.empty())
            renderer.drawRect(state, paint,
                              {x.targetFrom, y.targetFrom, x.targetTo - x.targetFrom, y.targetTo - y.targetFrom},
                              frame.uvOf({x.from, y.from, x.to - x.from, y.to - y.from}));
    };

    const Band across = wholeBand(frame.size.width, area.origin.x, area.maxX(), fit.flippedX);
    const Band up = wholeBand(frame.size.height, area.origin.y, area.maxY(), fit.flippedY);
    if (!fit.centre) {
        drawCell(across, up);
        return;
    }
    const auto columns = slice(across, fit.centre->origin.x, fit.centre->maxX());
    for (const Band& row : slice(up, up.to - fit.centre->maxY(), up.to - fit.centre->origin.y)) {
        for (const Band& column : columns)
            drawCell(column, row);
    }
}

Sprite::Sprite() { setAnchor(kAnchorMiddle); }

Sprite::Sprite(std::string_view picture) : Sprite(findPicture(picture)) {}

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite(makeSpriteFrame({}, std::move(texture))) {}

Sprite::Sprite(SpriteFramePtr frame) : Sprite() { setFrame(std::move(frame)); }

void Sprite::setPicture(std::string_view picture) { setFrame(findPicture(picture)); }

void Sprite::setFrame(SpriteFramePtr frame) {
    // A sprite takes its picture a little before its first draw, which is time for a worker thread to decode it.
    if (frame && frame->texture && (!frame_ || frame_->texture != frame->texture))
        frame->texture->prepare();
    frame_ = std::move(frame);
    cropped_.reset();
    // A frame animation leaves a frame alone until the next is due, unless someone else has put another.
    wakeActions();
    if (!fit_.centre)
        setContentSize(frame_ ? frame_->size : Size{0, 0});
}

void Sprite::setCrop(const Rect& part) {
    setContentSize(part.size);
    if (!frame_)
        return;
    auto cropped = std::make_shared<SpriteFrame>(*frame_);
    cropped->size = contentSize();
    cropped->area.origin.x -= part.origin.x;
    cropped->area.origin.y -= frame_->size.height - part.maxY();
    cropped_ = std::move(cropped);
}

void Sprite::setCentreRect(const Rect& centre) {
    fit_.centre = centre.size.width > 0 && centre.size.height > 0 ? std::optional(centre) : std::nullopt;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) const {
    if (const SpriteFrame* shown = cropped_ ? cropped_.get() : frame_.get())
        drawPicture(renderer, state, {.additive = additive_, .shader = shader_.get()}, *shown, contentRect(), fit_);
}

} // namespace engine
