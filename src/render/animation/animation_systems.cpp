#include "render/animation/animation_systems.h"

#include "core/events/object_events.h"

namespace ferrowick {

void AnimatorSystem::onStart() {
    subscribe<SystemStatusEvent>([this](const SystemStatusEvent& status) {
        for (const auto& animator : components())
            status.isPause ? animator->pauseAnimate(true) : animator->resumeAnimate(true);
    });
}

void AnimatorSystem::update(float dt) {
    for (const auto& animator : components().growing())
        animator->step(dt);
}

void SubSpriteSystem::onStart() {
    subscribe<SystemStatusEvent>([this](const SystemStatusEvent& status) {
        for (const auto& subSprite : components())
            status.isPause ? subSprite->pauseAnim(true) : subSprite->resumAnim(true);
    });
}

void CParticleSystem::onStart() {
    subscribe<SystemStatusEvent>([this](const SystemStatusEvent& status) {
        for (const auto& particles : components())
            status.isPause ? particles->getEmitter()->pause() : particles->getEmitter()->resume();
    });
}

void CParticleSystem::update(float dt) {
    for (const auto& particles : components()) {
        if (particles->getIsForever())
            continue;
        particles->setTimeFx(particles->getTimeFx() - dt);
        if (particles->getTimeFx() < 0)
            particles->getEmitter()->stop();
    }
}

} // namespace ferrowick
