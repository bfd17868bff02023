/*
 * Keeps a map's start time both as text and parsed, so that the countdown never parses it again.
 */
#include "game/records/map.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"

namespace ferrowick {

void MapData::setStartTime(std::string moment) {
    // Must come before the move, which gives the text away.
    startedAt_ = stringToDateTime(moment);
    StartTime_ = std::move(moment);
}

std::time_t MapData::getSecondsLeft() const {
    if (startedAt_ == kNoDateTime)
        return 0;
    return std::max<std::time_t>(0, startedAt_ + getTaxTime() - engine::clock::now());
}

} // namespace ferrowick
