/*
 * Hangs a background sprite on a unit's node and a progress indicator on that sprite, so that
 * moving, hiding or removing the background carries the fill along.
 */
#include "components/combat/unit_bar.h"

#include "core/scene/render_comp.h"
#include "engine/scene/progress_indicator.h"
#include "engine/scene/sprite.h"

namespace ferrowick {

void UnitBar::build(const GameObject& unit, std::string_view backgroundFrame, std::string_view fillFrame, Vec2 offset) {
    engine::Node* node = nodeOf(unit);
    const engine::SpriteFramePtr frame = engine::findSpriteFrame(backgroundFrame);
    if (!node || !frame)
        return;

    background_ = node->add<engine::Sprite>(frame);
    isVisible_ = background_->isVisible();
    // A fill from an earlier build belongs to the earlier background, so it is dropped before the
    // return below can leave it behind.
    fill_ = nullptr;
    setOffset(offset);
    if (!engine::findSpriteFrame(fillFrame))
        return;
    fill_ = background_->add<engine::ProgressIndicator>(fillFrame);
    fill_->setAnchor({0, 0});
    percent_ = engine::ProgressIndicator::kFull;
    // Told directly, since `setPercent` would return early: `percent_` already equals the new
    // value.
    fill_->setPercent(percent_);
}

void UnitBar::remove() {
    if (background_)
        background_->removeFromParent();
    *this = {};
}

void UnitBar::setOffset(Vec2 offset) {
    // The offset counts from the parent's anchor, so a background that hangs on nothing keeps its
    // position.
    if (background_ && background_->parent())
        background_->setPosition(background_->parent()->anchorInPoints() + offset);
}

void UnitBar::setVisible(bool isVisible) {
    if (!background_ || isVisible == isVisible_)
        return;
    isVisible_ = isVisible;
    background_->setVisible(isVisible);
}

void UnitBar::setPercent(float percent) {
    if (percent == percent_)
        return;
    percent_ = percent;
    if (fill_)
        fill_->setPercent(percent);
}

void UnitBar::setFillFrame(std::string_view frame) {
    if (fill_)
        fill_->setPicture(frame);
}

} // namespace ferrowick
