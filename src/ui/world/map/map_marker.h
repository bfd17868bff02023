#pragma once

#include "game/records/map.h"
#include "ui/framework/view.h"

#include <optional>

namespace ferrowick {

/// A place on the world map, tagged with its id: its picture and power and, above a captured castle or a dungeon, its
/// timer. It shows the place at the level that it had when the marker was made.
class MapMarker : public engine::Sprite {
public:
    explicit MapMarker(const MapData& map);

    int level() const { return level_; }
    void growIn();

    /// Shows the time left or, once that has run out, a castle's coin or a dungeon's swords.
    void showTimer() const;
    /// Where that sign is, in the world; nothing for a place without a timer.
    std::optional<engine::Rect> readySignArea() const;

private:
    void addTimer();

    const MapData& map_;
    int level_;
    std::optional<View> timer_;
    View readySign_;
};

} // namespace ferrowick
