#pragma once

#include <string_view>
#include <vector>

#include "engine/effects/armature_data.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows a cut-out figure, with its origin at the node's position, and plays its animations. The
/// pose is worked out only when it is drawn, so a figure that nobody sees costs next to nothing.
class Armature : public Node {
public:
    static constexpr int kForever = 0;

    /// `data` must not be null.
    explicit Armature(ArmatureDataPtr data);
    /// The loaded armature of that name, or null.
    static Ref<Armature> create(std::string_view name);

    /// Starts an animation at its own speed of 1; after `times` plays it holds its last pose. An
    /// unknown name gives false and changes nothing.
    bool play(std::string_view animation, int times = kForever);
    /// The name and the seconds of the current animation; empty and 0 before the first.
    std::string_view animationName() const;
    float duration() const;
    /// True once the current animation has been through at least one play.
    bool hasCompleted() const;

    /// The speed of all playing, and of the current animation alone; they multiply.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float animationTimeScale() const { return animationTimeScale_; }
    void setAnimationTimeScale(float scale) { animationTimeScale_ = scale; }

    /// Mirrors the figure about its origin and leaves children alone.
    bool isFlippedX() const { return flippedX_; }
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    /// Seconds into the present play.
    float playhead() const;

    ArmatureDataPtr data_;
    const ArmatureData::Animation* animation_ = nullptr;
    double elapsed_ = 0;
    int times_ = kForever;
    float timeScale_ = 1;
    float animationTimeScale_ = 1;
    bool flippedX_ = false;
    /// Room for `draw` to work in.
    mutable std::vector<DrawState> boneStates_;
};

} // namespace engine
