#pragma once

#include "components/effects/appearance.h"
#include "components/effects/following.h"
#include "core/ecs/game_system.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {

/// Tells each object's first shadow how high its object is. Each shadow follows its own, so the order is free: the
/// walk goes over the shadows, which keep the transforms that they follow, and so reads none of the objects.
class ShadowSystem final : public ComponentSystem<ShadowComp> {
public:
    void onStart() override;
    void update(float dt) override;
};

/// Draws objects that stand nearer over those farther back. Height plays no part. An object's order is set again only
/// once its transform no longer holds it settled.
class ZOrderSystem final : public ObjectSystem<ZOrderComp> {
public:
    void update(float dt) override;
};

/// Turns each turret toward its target angle.
class RotateSystem final : public ObjectSystem<RotateComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
