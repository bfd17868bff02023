#pragma once

#include <string_view>

#include "core/geometry.h"
#include "engine/effects/particle_emitter.h"

namespace ferrowick {

/// Plays a particle file at a place in `parent`. It leaves when it has finished, if it ever does.
inline void addSparkles(engine::Node& parent, std::string_view file, Vec2 position) {
    auto* sparkles = parent.add<engine::ParticleEmitter>(file);
    sparkles->setPosition(position);
    sparkles->setRemovesWhenDone(true);
}

} // namespace ferrowick
