#pragma once

#include "components/effects/visual_effects.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

/// Scatters effect objects around an object, in one burst each time its GenerateFxComp is activated. It does not keep
/// track of them: they end by their own prefab, or with the object's area effect.
class GenerateFxSystem final : public ComponentSystem<GenerateFxComp> {
public:
    void update(float dt) override;

private:
    static void generateFx(const GenerateFxComp& burst);
};

} // namespace ferrowick
