/*
 * Builds one place's marker from its record and keeps its timer in step with that record. The
 * constructor draws the place and its power and decides once whether there is a timer; after that,
 * showTimer only refreshes what addTimer made. The level is copied at the start while the record
 * is held by reference, so a later difference between the two shows that the place has changed and
 * needs a new marker.
 */
#include "ui/world/map/map_marker.h"

#include "components/combat/amount.h"
#include "core/geometry.h"
#include "engine/actions/actions.h"
#include "render/animation/frame_animation_library.h"
#include "ui/world/map/map_looks.h"

#include <fmt/format.h>

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr Vec2 kFoot{0.5f, 0};
constexpr float kGrowWait = 0.2f;
constexpr float kGrowSeconds = 0.5f;
constexpr Vec2 kSwordLift{0, 15};
constexpr float kSwordLiftSeconds = 0.5f;

} // namespace

MapMarker::MapMarker(const MapData& map) : map_(map), level_(map.getCurrentLevel()) {
    setName(fmt::format("Marker_{}", map.getId()));
    setTag(map.getId());
    setAnchor(kFoot);
    setPosition(map.getPositionX(), map.getPositionY());
    // This must come before the pieces below, since showPlace removes all children of the sprite.
    showPlace(*this, map);

    const View power = addPiece(*this, "marker_power");
    power->setPositionX(contentSize().width / 2);
    power.setText("Text_Power", std::to_string(map.getCurrentPower()));

    if (map.getType() == MapType::Dungeon || (map.getType() == MapType::Castle && map.isCaptured()))
        addTimer();
}

void MapMarker::growIn() {
    setScale(0);
    run(sequence(delay(kGrowWait), scaleTo(kGrowSeconds, 1)));
}

void MapMarker::addTimer() {
    const View timer = timer_.emplace(addPiece(*this, "marker_timer"));
    timer->setPosition(contentSize().width / 2, contentSize().height);
    if (map_.getType() == MapType::Castle) {
        readySign_ = timer["SpriteCoin"];
        FrameAnimationLibrary::loop(readySign_.node(), "coin_castle");
    } else {
        readySign_ = timer["SpriteSword"];
        // The second move undoes the first, so the swords bob without drifting from their place.
        readySign_->run(
            forever(sequence(moveBy(kSwordLiftSeconds, kSwordLift), moveBy(kSwordLiftSeconds, -kSwordLift))));
    }
    // The sign must be set by now, as showTimer uses it whenever there is a timer.
    showTimer();
}

void MapMarker::showTimer() const {
    if (!timer_)
        return;
    const std::time_t left = map_.getSecondsLeft();
    const View bar = (*timer_)["SpriteBackGroundProgressTime"];
    // The sign and the bar take turns: just one of them is visible. The bar fills as time passes,
    // so a period of 600 with 150 left counts as 450 out of 600.
    readySign_->setVisible(map_.getIsCompleteTaxTime());
    bar->setVisible(!map_.getIsCompleteTaxTime());
    bar.get<engine::LoadingBar>("ProgressTime")
        .setPercent(percentage(static_cast<float>(map_.getTaxTime() - left), static_cast<float>(map_.getTaxTime())));
    bar.setText("TextTime", periodText(map_, left, " : "));
}

std::optional<engine::Rect> MapMarker::readySignArea() const {
    // The area is given even while the sign is hidden, so a caller that cares must check for
    // itself that the period is over.
    return timer_ ? std::optional(readySign_->worldBoundingBox()) : std::nullopt;
}

} // namespace ferrowick
