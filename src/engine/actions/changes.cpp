#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "engine/actions/actions.h"
#include "engine/actions/cloneable_step.h"
#include "engine/scene/progress_indicator.h"
#include "engine/scene/sprite.h"

// The actions that change a node; those that combine other actions are in compositions.cpp.
namespace engine {
namespace {

constexpr float kFullTurn = 360;

/// A change of fixed length. `Start` looks at the node when the turn comes and returns the function
/// that shows each share of the way; a change of no length shows only its end.
template <class Start>
class Change final : public CloneableStep<Change<Start>> {
public:
    Change(float seconds, Start start) : seconds_(std::max(seconds, 0.0f)), start_(std::move(start)) {}

    double duration() const override { return seconds_; }
    void begin(const Playback& playback) override { show_.emplace(start_(playback.node)); }
    void finish(const Playback&) override { (*show_)(1.0f); }

    double seek(const Playback&, double seconds) override {
        if (seconds_ > 0)
            (*show_)(static_cast<float>(seconds / seconds_));
        return ActionStep::kSeekAgain;
    }

private:
    float seconds_;
    Start start_;
    std::optional<std::invoke_result_t<Start&, Node&>> show_;
};

template <class Start>
Action change(float seconds, Start start) {
    return Action(std::make_unique<Change<Start>>(seconds, std::move(start)));
}

/// Shows each frame of an animation for an equal share of the time, then calls `atEnd` if it has one. Between the
/// changes of frame it asks for no seek.
class ShowFrames final : public CloneableStep<ShowFrames> {
public:
    ShowFrames(FrameAnimationPtr animation, float seconds, std::function<void()> atEnd = {})
        : atEnd_(std::move(atEnd)) {
        play(std::move(animation), seconds);
    }

    // A copy may be run by another node, so it looks for its sprite afresh.
    ShowFrames(const ShowFrames& other)
        : CloneableStep(other),
          frames_(other.frames_),
          frameCount_(other.frameCount_),
          seconds_(other.seconds_),
          animation_(other.animation_),
          atEnd_(other.atEnd_) {}

    double duration() const override { return seconds_; }

    // A step is begun only by the node whose actions hold it, however often a repeat or a replay begins it again, so
    // the sprite found once holds for good. Units change animations all the time, and each change begins it anew.
    void begin(const Playback& playback) override {
        if (!sprite_)
            sprite_ = dynamic_cast<Sprite*>(&playback.node);
    }

    /// What a new step would be with these frames and the same callback, until it begins again.
    void replay(FrameAnimationPtr animation, float seconds) { play(std::move(animation), seconds); }

    void finish(const Playback&) override {
        show(1.0f);
        if (atEnd_)
            atEnd_();
    }

    double seek(const Playback&, double seconds) override {
        if (seconds_ <= 0)
            return kSeekAgain;
        return stillUntil(show(shareAt(seconds)));
    }

private:
    static constexpr int kNothingShown = -1;
    static constexpr double kForever = std::numeric_limits<double>::infinity();
    /// How far each try moves the end of a frame back, as a share of it; rounding is off by far less.
    static constexpr double kNudge = 1e-6;
    static constexpr int kTries = 4;

    void play(FrameAnimationPtr animation, float seconds) {
        animation_ = std::move(animation);
        frames_ = animation_->frames.data();
        frameCount_ = static_cast<int>(animation_->frames.size());
        seconds_ = std::max(seconds, 0.0f);
    }

    float shareAt(double seconds) const { return static_cast<float>(seconds / seconds_); }

    int positionAt(float share) const {
        return std::clamp(static_cast<int>(share * static_cast<float>(frameCount_)), 0, frameCount_ - 1);
    }

    /// Gives the position of the frame shown.
    int show(float share) {
        if (!sprite_ || frameCount_ == 0)
            return kNothingShown;
        const int position = positionAt(share);
        if (const SpriteFramePtr& frame = frames_[position]; frame != sprite_->frame())
            sprite_->setFrame(frame);
        return position;
    }

    /// The last time that still shows the frame at `position`. The next frame is due at about its share of the time;
    /// that guess is checked with the very sums of a seek, and moved back while rounding puts it past the change.
    double stillUntil(int position) const {
        if (position == kNothingShown || position == frameCount_ - 1)
            return kForever;
        double until = seconds_ * (position + 1) / frameCount_;
        for (int tries = 0; tries < kTries; ++tries, until -= until * kNudge) {
            if (positionAt(shareAt(until)) == position)
                return until;
        }
        return kSeekAgain;
    }

    // What a seek reads comes first, the frames among them, so that a seek need not reach the animation itself; the
    // animation is held only to keep them, and the callback is read only at the end.
    const SpriteFramePtr* frames_ = nullptr;
    int frameCount_ = 0;
    float seconds_ = 0;
    Sprite* sprite_ = nullptr;
    FrameAnimationPtr animation_;
    std::function<void()> atEnd_;
};

/// Exact at both ends, which `from + (to - from) * t` is not.
template <class T>
T blend(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

/// Leads the node from where it is to `goal`, keeping whatever else moves it meanwhile.
auto travel(Node& node, Vec2 goal, float height, int hops) {
    return [&node, goal, height, hops, start = node.position(), last = node.position()](float t) mutable {
        const float hop = t * static_cast<float>(hops) - std::floor(t * static_cast<float>(hops));
        const Vec2 next = blend(start, goal, t) + Vec2{0, 4 * height * hop * (1 - hop)};
        node.setPosition(next + (node.position() - last));
        last = next;
    };
}

auto rescale(Node& node, Vec2 goal) {
    return [&node, goal, start = node.scale()](float t) { node.setScale(blend(start, goal, t)); };
}

auto turn(Node& node, float start, float goal) {
    return [&node, start, goal](float t) { node.setRotation(blend(start, goal, t)); };
}

} // namespace

Animate::Animate(FrameAnimationPtr animation)
    : animation_(std::move(animation)),
      duration_(animation_->secondsPerFrame * static_cast<float>(animation_->frames.size())) {}

SpriteFramePtr Animate::firstFrame() const { return animation_->frames.empty() ? nullptr : animation_->frames.front(); }

Animate::operator Action() const { return Action(std::make_unique<ShowFrames>(animation_, duration_)); }

Action Animate::then(std::function<void()> callback) const {
    return Action(std::make_unique<ShowFrames>(animation_, duration_, std::move(callback)));
}

// The step of a frame animation is of a final class, so its exact type tells, and more cheaply than a cast would.
bool Animate::replaceIn(ActionStep& step) const {
    if (typeid(step) != typeid(ShowFrames))
        return false;
    static_cast<ShowFrames&>(step).replay(animation_, duration_);
    return true;
}

namespace act {

Action moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0); }

Action moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0); }

Action jumpBy(float seconds, Vec2 offset, float height, int hops) {
    return change(seconds, [=](Node& node) { return travel(node, node.position() + offset, height, hops); });
}

Action jumpTo(float seconds, Vec2 position, float height, int hops) {
    return change(seconds, [=](Node& node) { return travel(node, position, height, hops); });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, Vec2{scale, scale}); }

Action scaleTo(float seconds, Vec2 scale) {
    return change(seconds, [scale](Node& node) { return rescale(node, scale); });
}

Action scaleBy(float seconds, float factor) { return scaleBy(seconds, Vec2{factor, factor}); }

Action scaleBy(float seconds, Vec2 factor) {
    return change(seconds, [factor](Node& node) { return rescale(node, node.scale() * factor); });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) { return turn(node, node.rotation(), node.rotation() + degrees); });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        return turn(node, degrees - std::remainder(degrees - node.rotation(), kFullTurn), degrees);
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return change(seconds, [opacity](Node& node) {
        return [&node, opacity, start = node.opacity()](float t) {
            const long value = std::lround(blend<float>(start, opacity, t));
            node.setOpacity(static_cast<std::uint8_t>(std::clamp<long>(value, 0, Node::kOpaque)));
        };
    });
}

Action fadeIn(float seconds) { return fadeTo(seconds, Node::kOpaque); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action progressTo(float seconds, float percent) {
    return change(seconds, [percent](Node& node) {
        auto* indicator = dynamic_cast<ProgressIndicator*>(&node);
        return [indicator, percent, start = indicator ? indicator->percent() : 0](float t) {
            if (indicator)
                indicator->setPercent(blend(start, percent, t));
        };
    });
}

Action tween(float seconds, std::function<void(float)> apply) {
    return change(seconds, [function = std::move(apply)](Node&) { return std::cref(function); });
}

Action delay(float seconds) {
    return change(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return change(0, [function = std::move(callback)](Node&) {
        return [&function](float) {
            if (function)
                function();
        };
    });
}

Action removeSelf() {
    return change(0, [](Node& node) { return [&node](float) { node.removeFromParent(); }; });
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

} // namespace act
} // namespace engine
