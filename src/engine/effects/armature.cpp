/*
 * Plays keyframed animations on a tree of bones and draws the pictures fixed to them. Updating
 * only adds scaled time to a counter; drawing turns that counter into a playhead, samples each
 * bone's track there, combines the result with the rest pose and the parent's state, and then
 * draws the parts with the finished bone states.
 */
#include "engine/effects/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/renderer.h"

namespace engine {
namespace {

BonePose poseAt(const std::vector<ArmatureData::Keyframe>& track, float time) {
    if (track.empty())
        return {};
    // Finds the first keyframe later than the time, so the one before it is at or before the time
    // and the division below never meets a zero gap. With keyframes at 0 and 2 seconds, a time of
    // 0.5 gives 0.25 before easing.
    const auto next = std::ranges::upper_bound(track, time, {}, &ArmatureData::Keyframe::time);
    if (next == track.begin())
        return next->pose;
    const auto& last = *std::prev(next);
    if (next == track.end())
        return last.pose;
    const float t = next->easing((time - last.time) / (next->time - last.time));
    return {glm::mix(last.pose.position, next->pose.position, t), glm::mix(last.pose.rotation, next->pose.rotation, t),
            glm::mix(last.pose.scale, next->pose.scale, t), glm::mix(last.pose.alpha, next->pose.alpha, t)};
}

} // namespace

Armature::Armature(ArmatureDataPtr data) : data_(std::move(data)) { setUpdateEnabled(true); }

Ref<Armature> Armature::create(std::string_view name) {
    if (auto data = findArmature(name))
        return makeRef<Armature>(std::move(data));
    return nullptr;
}

bool Armature::play(std::string_view animation, int times) {
    const auto found = std::ranges::find(data_->animations, animation, &ArmatureData::Animation::name);
    if (found == data_->animations.end())
        return false;
    // Points into the shared data, which stays alive as long as this node holds it.
    animation_ = &*found;
    times_ = times;
    elapsed_ = 0;
    animationTimeScale_ = 1;
    return true;
}

std::string_view Armature::animationName() const { return animation_ ? animation_->name : std::string_view{}; }

float Armature::duration() const { return animation_ ? animation_->duration : 0; }

bool Armature::hasCompleted() const { return animation_ && elapsed_ >= animation_->duration; }

void Armature::update(float dt) { elapsed_ += dt * timeScale_ * animationTimeScale_; }

float Armature::playhead() const {
    const double length = duration();
    // Tests the length first, since fmod by zero gives NaN. For 3 plays of 2 seconds, 5 seconds
    // elapsed gives a playhead of 1, and from 6 on it stays at 2.
    const bool over = length <= 0 || (times_ > kForever && elapsed_ >= length * times_);
    return static_cast<float>(over ? length : std::fmod(elapsed_, length));
}

void Armature::draw(Renderer& renderer, const DrawState& state) const {
    DrawState root = state;
    // Changes only the local copy of the state, before the bones inherit from it.
    if (flippedX_)
        root.toWorld.xAxis *= -1;

    const float time = playhead();
    boneStates_.resize(data_->bones.size());
    for (std::size_t i = 0; i < boneStates_.size(); ++i) {
        const auto& bone = data_->bones[i];
        const BonePose key = animation_ ? poseAt(animation_->tracks[i], time) : BonePose{};
        // Starts from a copy of the parent's state, which is already final because parents come
        // earlier in the list. The resize before the loop keeps these references valid.
        DrawState& own = boneStates_[i] = bone.parent == ArmatureData::kNoParent ? root : boneStates_[bone.parent];
        own.toWorld = own.toWorld * Affine::from(bone.rest.position + key.position, bone.rest.rotation + key.rotation,
                                                 bone.rest.scale * key.scale);
        own.tint.a *= std::clamp(bone.rest.alpha * key.alpha, 0.0f, 1.0f);
    }
    for (const auto& part : data_->parts) {
        const SpriteFrame& picture = *part.picture;
        renderer.drawRect(boneStates_[part.bone], {.texture = picture.texture.get()},
                          {part.corner + picture.area.origin, picture.area.size}, picture.uv);
    }
}

} // namespace engine
