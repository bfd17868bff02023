/*
 * Simulates particles on the CPU and draws each as one tinted rectangle. An update first moves and
 * ages the live particles, then adds the new ones that are due, then decides whether the emitter
 * leaves its parent; newborns therefore start to move one update later. A null config goes with an
 * empty particle list and no emission, which is why move, emit and draw read the config without
 * checking it.
 */
#include "engine/effects/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

// The generator is default-seeded, so every run hands out the same seeds in the same order.
std::minstd_rand::result_type nextSeed() {
    static std::mt19937 seeds;
    return seeds();
}

} // namespace

ParticleEmitter::ParticleEmitter(std::string_view file) : dice_(nextSeed()) {
    setUpdateEnabled(true);
    load(file);
}

void ParticleEmitter::load(std::string_view file) {
    config_ = loadParticleConfig(file);
    // Live particles must not outlast the config they were made from: move and draw read config_
    // whenever any exist, and it may be null now.
    restart();
}

void ParticleEmitter::restart() {
    particles_.clear();
    elapsed_ = 0;
    emitting_ = config_ != nullptr;
    due_ = config_ ? static_cast<float>(config_->burst) : 0;
}

void ParticleEmitter::update(float dt) {
    if (!particles_.empty())
        move(dt);
    if (emitting_)
        emit(dt);
    if (removesWhenDone_ && !emitting_ && particles_.empty())
        removeFromParent();
}

float ParticleEmitter::roll(Spread spread) {
    return spread.variance == 0 ? spread.value
                                : spread.value + spread.variance * std::uniform_real_distribution(-1.0f, 1.0f)(dice_);
}

void ParticleEmitter::move(float dt) {
    // Held at 0 so that strong drag stops a particle instead of turning it back: drag 5 over 0.25
    // s would give -0.25.
    const float slowdown = std::max(1 - config_->drag * dt, 0.0f);
    for (Particle& particle : particles_) {
        Vec2 acceleration = config_->gravity;
        if (particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) {
            const Vec2 outward = unit(particle.offset);
            acceleration +=
                outward * particle.radialAcceleration + Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
        }
        particle.velocity = (particle.velocity + acceleration * dt) * slowdown;
        particle.offset += particle.velocity * dt;
        particle.age += dt;
    }
    // Survivors are younger than their life, so the share that draw computes stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::emit(float dt) {
    const bool endless = config_->duration < 0;
    // Time past the end does not count: with duration 1, elapsed 0.9 and dt 0.25, only 0.1 s adds
    // particles. A duration of 0 leaves just the burst.
    due_ += config_->rate * (endless ? dt : std::min(dt, config_->duration - elapsed_));
    elapsed_ += dt;
    emitting_ = endless || elapsed_ < config_->duration;
    if (due_ < 1)
        return;

    const float room = static_cast<float>(config_->maxParticles - particleCount());
    const Vec2 origin = toWorld({0, 0});
    for (int left = static_cast<int>(std::min(due_, room)); left > 0; --left) {
        if (const Particle born = makeParticle(origin); born.life > 0)
            particles_.push_back(born);
    }
    // Only the fraction carries over, so 2.7 due makes 2 and keeps 0.7. Whole particles that found
    // no room are dropped, not made later.
    due_ -= std::floor(due_);
}

ParticleEmitter::Particle ParticleEmitter::makeParticle(Vec2 origin) {
    const ParticleConfig& config = *config_;
    const float angle = glm::radians(roll(config.angle));
    const float startSize = std::max(roll(config.startSize), 0.0f);
    return {.birthOrigin = origin,
            .source = source_,
            .offset = {roll(config.x), roll(config.y)},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * roll(config.speed),
            .radialAcceleration = roll(config.radialAcceleration),
            .tangentialAcceleration = roll(config.tangentialAcceleration),
            .startSize = startSize,
            .endSize = config.endSize ? std::max(roll(*config.endSize), 0.0f) : startSize,
            .rotation = roll(config.rotation),
            .spin = roll(config.spin),
            .life = roll(config.life)};
}

void ParticleEmitter::draw(Renderer& renderer, const DrawState& state) const {
    if (particles_.empty())
        return;
    const ParticleConfig& config = *config_;
    const SpriteFrame& picture = *config.picture;
    const Rect centred{picture.area.origin - picture.size.toVec2() / 2.0f, picture.area.size};
    const Paint paint{.texture = picture.texture.get(), .additive = config.additive};
    const Affine fromWorld = toWorldTransform().inverse();

    DrawState own = state;
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        Vec2 at = particle.source + particle.offset;
        // The birth origin, brought into the emitter's present space, cancels its movement since:
        // for an unturned, unscaled emitter now 10 units further right it adds -10.
        if (placement_ == Placement::Free)
            at += fromWorld.apply(particle.birthOrigin);
        float degrees = particle.rotation + particle.spin * particle.age;
        // The angle from atan2 runs counterclockwise but Affine::from turns clockwise, hence the
        // minus: moving straight up subtracts 90, which points the picture's right side up.
        if (config.alignToMotion)
            degrees -= glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
        const float scale = glm::mix(particle.startSize, particle.endSize, share) / picture.size.width;

        own.toWorld = state.toWorld * Affine::from(at, degrees, {scale, scale});
        own.tint = state.tint * glm::mix(config.startColor, config.endColor, share);
        // With fadeIn 0.2, a share of 0.05 gives a quarter of the opacity. A fadeIn of 0 fails the
        // test, so it is never a divisor.
        if (share < config.fadeIn)
            own.tint.a *= share / config.fadeIn;
        renderer.drawRect(own, paint, centred, picture.uv);
    }
}

} // namespace engine
