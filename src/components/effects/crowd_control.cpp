/*
 * Sets up and undoes what taunt and charm do beyond the shared control handling. Charm halts the
 * victim's state machine and hangs hearts on it, and its detach must reverse both. Both controls
 * drop their target on detach, before the base class does its part.
 */
#include "components/effects/crowd_control.h"

#include "components/combat/state_machine.h"
#include "components/combat/targeting.h"
#include "core/scene/render_comp.h"
#include "render/drawables/sub_visuals.h"

namespace ferrowick {
namespace {

constexpr const char* kHeartParticles = "particles/skill/particle_heart.plist";
// With the head at (0, 80), the hearts sit at (0, 70).
constexpr Vec2 kHeartOffset{0, -10};

} // namespace

bool TakeTauntComp::onDetach(const GameObjectPtr& victim) {
    setTarget(nullptr);
    return ControlComponent::onDetach(victim);
}

bool TakeCharmComp::onAttach(const GameObjectPtr& victim) {
    ControlComponent::onAttach(victim);
    haltStateMachine(*victim, true);

    hearts_ = victim->add<SubParticleComp>([&](SubParticleComp& hearts) {
        hearts.setFileUrl(kHeartParticles);
        hearts.setPosition(headOf(*victim) + kHeartOffset);
        hearts.setScale(Vec2(1));
        hearts.setOpacity(RenderComp::kOpaque);
    });
    if (hearts_)
        hearts_->getEmitter()->setPlacement(engine::ParticleEmitter::Placement::Grouped);
    return true;
}

bool TakeCharmComp::onDetach(const GameObjectPtr& victim) {
    setTarget(nullptr);
    ControlComponent::onDetach(victim);
    if (hearts_)
        hearts_->removeFromObject();
    haltStateMachine(*victim, false);
    // Otherwise the AI would keep a moving target after the charm has ended.
    if (auto* ai = victim->get<AIComp>())
        ai->removeMovingTarget();
    return true;
}

} // namespace ferrowick
