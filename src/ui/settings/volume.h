#pragma once

#include "core/events/battle_events.h"

namespace ferrowick {

/// Has the sounds of a channel start at that volume from now on, and the music that is playing follow.
void applyVolume(AudioChannel channel, int percent);

} // namespace ferrowick
