/*
 * Halts and resumes animators, sub-sprites and particle emitters on SystemStatusEvent, to which
 * each onStart subscribes, and moves animators and timed emitters on in update.
 */
#include "render/animation/animation_systems.h"

#include "core/events/object_events.h"

namespace ferrowick {
namespace {

/// How far ahead of the animator being stepped the walk fetches memory, which a busy battle waits on.
constexpr std::size_t kFetchAhead = 16;

} // namespace

// Passing true marks the pause as the game's own, and resumeAnimate restarts the picture only if
// noteResume agrees.
void AnimatorSystem::onStart() {
    subscribe<SystemStatusEvent>([this](const SystemStatusEvent& status) {
        for (const auto& animator : components())
            status.isPause ? animator->pauseAnimate(true) : animator->resumeAnimate(true);
    });
}

void AnimatorSystem::update(float dt) {
    // A step can publish AnimateTriggerEvent, whose handlers run in the midst of this walk and may
    // detach the animator being stepped.
    const auto walk = components().growing().borrowed();
    for (auto animator = walk.begin(); animator != walk.end(); ++animator) {
        if (const AnimatorComp* coming = animator.ahead(kFetchAhead))
            coming->prefetch();
        (*animator)->step(dt);
    }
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
        // The test is strict: with 0.5 left and steps of 0.25, the second step reaches 0 and
        // emission goes on, and the third, at -0.25, stops it.
        if (particles->getTimeFx() < 0)
            particles->getEmitter()->stop();
    }
}

} // namespace ferrowick
