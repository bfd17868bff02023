#pragma once

#include "game/records/map.h"
#include "ui/framework/view.h"

namespace ferrowick {

/// Fills the world map's info panel with a place's kind, picture and figures, and offers its battle while there is a
/// level to win.
void loadMapInfo(const View& panel, const MapData& map);

} // namespace ferrowick
