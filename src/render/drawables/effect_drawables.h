#pragma once

#include <string>
#include <string_view>

#include "engine/effects/armature.h"
#include "engine/effects/particle_emitter.h"
#include "render/drawables/drawable.h"

namespace ferrowick {

/// Draws an object as a particle emitter, whose particles stay where they were born.
class ParticleComp final : public Drawable<ParticleComp, ComponentType::Particle, engine::ParticleEmitter> {
public:
    ParticleComp() : Drawable(Count::Any) {}

    READONLY_PROPERTY(std::string, FileUrl);
    /// Seconds of emission left, unless it is for ever.
    PROPERTY(float, TimeFx);
    PROPERTY(bool, IsForever);
    /// The object's moves move the point of emission rather than the node.
    PROPERTY(bool, IsSetSourcePosition);
    DATA_FIELDS(FileUrl, TimeFx, IsForever, IsSetSourcePosition);

    void setFileUrl(std::string file);
    engine::ParticleEmitter* getEmitter() const { return node(); }

    void setPosition(Vec2 drawnPosition) override;
    /// The point of emission may take the moves in place of the node.
    bool placesOnlyItsNode() const override { return false; }
    /// An emitter scales alike in both directions, and ignores a scale that is given by axis.
    void setScale(float scale) override { IRender::setScale(Vec2(scale)); }
    void setScale(Vec2 /*scale*/) override {}

private:
    engine::Ref<engine::Node> makeNode() override;
    void setStartScale(Vec2 scale) override { setScale(scale.x); }
};

/// Draws an object as a skeleton. With a name that no loaded armature has it draws nothing, and playing does nothing.
class ArmatureComp final : public Drawable<ArmatureComp, ComponentType::Armature, engine::Armature> {
public:
    ArmatureComp() : Drawable(Count::Any) {}

    READONLY_PROPERTY(std::string, ArmatureName);
    DATA_FIELDS(ArmatureName);
    /// Once attached, shows the new armature at once in place of the old one.
    void setArmatureName(std::string name);

    /// `playTimes` 0 repeats for ever.
    void play(std::string_view animation, int playTimes);
    void pause();
    void resume();

    /// These three concern the animation that was started last.
    void setTimeScale(float scale);
    float getAnimDuration() const { return node() ? node()->duration() : 0; }
    bool isCompleted() const { return node() && node()->hasCompleted(); }

private:
    engine::Ref<engine::Node> makeNode() override;
    void adopt(RenderComp& /*render*/) override {}
};

} // namespace ferrowick
