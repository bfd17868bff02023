#pragma once

#include "engine/scene/sprite.h"
#include "game/records/map.h"

#include <ctime>
#include <string>
#include <string_view>

/// What a place's marker and its info panel show alike.
namespace ferrowick {

/// Shows the place in `sprite`, in place of all that it showed. A captured castle flies a flag, and a forest bears the
/// blueprint that is still to be won there.
void showPlace(engine::Sprite& sprite, const MapData& map);

/// `seconds` of the map's period, in two numbers with `separator` between them: hours and minutes, "01:30m", or for a
/// period of less than an hour minutes and seconds, "12:05s".
std::string periodText(const MapData& map, std::time_t seconds, std::string_view separator);

} // namespace ferrowick
