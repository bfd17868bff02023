/*
 * Turns raw touches into events for single objects; each area keeps a flag that says whether a
 * touch began inside it, and that flag decides whether moves and the end are passed on.
 */
#include "systems/battle/self_touch_system.h"

#include <optional>

namespace ferrowick {
namespace {

/// Follows the touch for one area; gives what its object is to be told, if anything.
std::optional<TouchPhase> track(SelfTouchComp& area, const TouchEvent& touch) {
    if (touch.phase == TouchPhase::Began && area.getRect().contains(touch.position)) {
        area.setIsTouched(true);
        return TouchPhase::Began;
    }
    // The rectangle is not tested here, so a drag that leaves the area is still reported.
    if (touch.phase == TouchPhase::Moved && area.getIsTouched())
        return TouchPhase::Moved;
    if (touch.phase == TouchPhase::Ended && area.getIsTouched()) {
        area.setIsTouched(false);
        // A release outside also clears the flag.
        return area.getRect().contains(touch.position) ? TouchPhase::Ended : TouchPhase::EndedOutside;
    }
    return std::nullopt;
}

} // namespace

void SelfTouchSystem::onTouch(const TouchEvent& event) const {
    for (const auto& area : components().growing()) {
        if (const auto phase = track(*area, event))
            publish(SelfTouchEvent{
                .touch = event.touch, .position = event.position, .phase = *phase, .object = area->getGameObject()});
    }
}

} // namespace ferrowick
