#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "engine/effects/particle_config.h"
#include "engine/scene/node.h"

namespace engine {

/// Emits and draws the particles of a particle file; `Node::pause` freezes them. It rolls dice of
/// its own, so that looks never change the outcome of a seeded game.
class ParticleEmitter : public Node {
public:
    enum class Placement {
        /// Particles stay where they were born when the emitter moves on.
        Free,
        /// Particles move with the emitter.
        Grouped,
    };

    /// Starts emitting at once. Without a usable file there is nothing to emit.
    explicit ParticleEmitter(std::string_view file = {});

    /// Takes another file and starts afresh.
    void load(std::string_view file);
    /// Drops the live particles and emits from the beginning.
    void restart();
    /// Ends the emission; live particles finish.
    void stop() { emitting_ = false; }

    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    Placement placement() const { return placement_; }
    void setPlacement(Placement placement) { placement_ = placement; }
    /// Where particles are born, in the emitter's own space.
    Vec2 sourcePosition() const { return source_; }
    void setSourcePosition(Vec2 source) { source_ = source; }
    /// Has the emitter leave its parent once it has stopped and its last particle has died.
    void setRemovesWhenDone(bool removes) { removesWhenDone_ = removes; }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    struct Particle {
        /// Where the emitter was in the world, and its source within it, at the birth.
        Vec2 birthOrigin;
        Vec2 source;
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    float roll(Spread spread);
    void move(float dt);
    void emit(float dt);
    Particle makeParticle(Vec2 origin);

    ParticleConfigPtr config_;
    std::vector<Particle> particles_;
    std::minstd_rand dice_;
    Vec2 source_{0, 0};
    Placement placement_ = Placement::Free;
    float elapsed_ = 0;
    /// Particles that are due, with the fraction that carries over to the next frame.
    float due_ = 0;
    bool emitting_ = false;
    bool removesWhenDone_ = false;
};

} // namespace engine
