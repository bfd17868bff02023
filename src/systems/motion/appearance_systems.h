#pragma once

#include "components/effects/appearance.h"
#include "components/effects/following.h"
#include "core/ecs/game_system.h"
#include "core/scene/transform_comp.h"

namespace ferrowick {

/// Tells each shadow how high its object is.
class ShadowSystem final : public ObjectSystem<ShadowComp, TransformComp> {
public:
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
