#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation/animate_data.h"
#include "core/ecs/component.h"
#include "engine/base/object_arena.h"
#include "render/animation/animator_graph.h"
#include "render/animation/pause_state.h"

namespace engine {
class Sprite;
}

namespace ferrowick {

class AnimatorComp;
class ArmatureComp;

/// What one writer, which sets a float parameter of one name in nearly every frame, knows of the value that it last
/// set. Most writes repeat the value that is there, and knowing so spares the writer the animator's values, which lie
/// in a block of their own. The animator forgets the copy whenever one of its floats is changed by any other write,
/// when its values are set afresh and when it leaves its object; the copy unlinks itself when it goes first.
/// The copy also tells its writer whether the animator has switched state since the writer last looked at it: the
/// animator tells the copy as it switches, so that a writer that asks after the state in every frame need not read the
/// animator for it.
class KeptFloat {
public:
    KeptFloat() = default;
    KeptFloat(const KeptFloat&) = delete;
    KeptFloat& operator=(const KeptFloat&) = delete;
    KeptFloat(KeptFloat&&) = delete;
    KeptFloat& operator=(KeptFloat&&) = delete;
    ~KeptFloat() { forget(); }

    /// Whether `animator` already holds `value`, to the bit, from this writer's last write.
    bool holds(const AnimatorComp* animator, float value) const {
        return animator == animator_ && isSame(value, value_);
    }

    /// Whether `animator` holds this copy and has stayed in the state in which `noteStateSeen` last found it.
    bool isStateSeen(const AnimatorComp* animator) const { return animator == animator_ && isStateSeen_; }
    /// The writer has looked at the state of the animator that holds the copy, if any.
    void noteStateSeen() { isStateSeen_ = animator_ != nullptr; }

private:
    friend class AnimatorComp;

    static bool isSame(float one, float other) {
        return std::bit_cast<std::uint32_t>(one) == std::bit_cast<std::uint32_t>(other);
    }

    void forget();

    /// The animator that holds `value_`; null when nothing is known.
    AnimatorComp* animator_ = nullptr;
    float value_ = 0;
    /// Cleared as the copy is linked and whenever the animator switches state. It fits into what would pad the copy.
    bool isStateSeen_ = false;
};

/// A small state machine that chooses the animation of an object's sprite or, without one, of its armature.
///
/// Systems steer it through named parameters, and it answers with an `AnimateTriggerEvent` at the moment in an
/// animation at which the blow lands. Parameter values and speed factors are this object's own; the transitions are
/// shared by all users of the file.
class AnimatorComp final : public Component<AnimatorComp, ComponentType::Animator>, public PauseState {
public:
    static constexpr float kNoAnimation = -1;

    AnimatorComp() { setIsAllowMutiple(false); }
    AnimatorComp(const AnimatorComp&) = delete;
    AnimatorComp& operator=(const AnimatorComp&) = delete;
    AnimatorComp(AnimatorComp&&) = delete;
    AnimatorComp& operator=(AnimatorComp&&) = delete;
    /// An object may let go of its components without detaching them.
    ~AnimatorComp() override { forgetKept(); }

    /// Null when the file has no default state.
    READONLY_PROPERTY(AnimateData*, CurrentAnimate);
    /// Seconds in the current state; negative until the first step has started it.
    PROPERTY(float, AnimateTime, -1);
    PROPERTY(bool, IsFinishAnimate);
    PROPERTY(bool, IsTriggered);

    /// A name that the file lacks changes nothing.
    void setInt(AnimatorParameter name, int value);
    void setFloat(AnimatorParameter name, float value);
    /// The same for a writer that keeps what it set in `kept`, and skips a write that `kept` holds.
    void setFloat(AnimatorParameter name, float value, KeptFloat& kept);
    void setBool(AnimatorParameter name, bool value);
    /// It stays raised until a transition that tests it is taken.
    void setTrigger(AnimatorParameter name);

    /// The same by a name that is looked up on each call.
    void setInt(std::string_view name, int value) { setInt(AnimatorParameter(name), value); }
    void setFloat(std::string_view name, float value) { setFloat(AnimatorParameter(name), value); }
    void setBool(std::string_view name, bool value) { setBool(AnimatorParameter(name), value); }
    void setTrigger(std::string_view name) { setTrigger(AnimatorParameter(name)); }

    /// The float of the first parameter of that name, or 0 when the file lacks it.
    float getFloat(std::string_view name) const;

    /// The first state of that name or id, or null. Its `ScaleTime` takes effect when it next starts.
    AnimateData* getAnimateData(std::string_view name);
    AnimateData* getAnimateData(int id);

    /// The length at normal speed of the named state's frame animation, or `kNoAnimation`.
    float getAnimationDuration(std::string_view name);

    /// Starts the current state from its beginning.
    void runAnimate();
    /// The state's frame animation has played to its end.
    void callBackAnimateFinish() { IsFinishAnimate_ = true; }

    /// The game's pause passes true, a stun or a freeze false. Resuming continues and never rewinds.
    void pauseAnimate(bool byPauseGame);
    void resumeAnimate(bool byPauseGame);

    /// Counts the time, announces the trigger, takes transitions and restarts a loop.
    void step(float dt);

    /// The hook by which an object's render tells that its sprite may have changed.
    static void forgetSpriteOf(GameObject& object);

    /// Hints that `step` comes soon. A frame's step of a waiting unit reads nothing but the component's fields from
    /// the pause up to the values, which lie on one line.
    void prefetch() const { __builtin_prefetch(&IsPause_); }
    /// Hints that a parameter is set soon; the component itself must have arrived.
    void prefetchParameters() const { __builtin_prefetch(values_.data()); }

private:
    friend class KeptFloat;

    bool onAttach(const GameObjectPtr& object) override;
    bool onDetach(const GameObjectPtr& object) override;
    /// Only the first enabled animator is told of its render; another one forgets as it is turned on.
    void onEnableChanged() override { isSpriteKnown_ = false; }

    /// Tells the writer that keeps a copy of a float that it no longer holds.
    void forgetKept();
    /// Makes `kept` the copy that this animator tells, in place of any other.
    void keep(KeptFloat& kept);

    /// Applies `change` to the values of each parameter of that name.
    template <class Change>
    void setParameter(AnimatorParameter name, Change change);
    /// The sprite of the object's render, if it has one.
    engine::Sprite* sprite();
    /// The object's armature, if it has one.
    ArmatureComp* armature();
    /// The values by the positions of the graph's parameters. Their count is the graph's, so that the walks need not
    /// read the end of the list, which lies on another line.
    std::span<const AnimateSlots> values() const { return {values_.data(), graph_->parameters.size()}; }
    /// Whether the routes out of the current state were found shut, and nothing has changed that might open one. A
    /// route that is shut once the animation has finished is shut before too, so a loop that starts a new round
    /// needs no new look.
    bool areRoutesClosed() const { return closedRoutes_ && (closedWhenFinished_ || !IsFinishAnimate_); }
    void takeTransitions();
    /// Whether a change of the parameter at that position has opened a way out of the closed state.
    bool opensRoute(std::size_t parameter) const;

    // The arena starts a block of whole lines on a line, and the counts of the animator's shares come first in it, so
    // that the fields from the pause up to the start of the values lie on the block's second line. They are all that
    // the step of a waiting unit and the write of a parameter read of the animator; what it reads only when it acts
    // comes after them.

    /// Whether `closedRoutes_` were found shut once the animation had finished.
    bool closedWhenFinished_ = false;
    /// What `step` reads of the current state in every frame, as it was started, so that the state itself is fetched
    /// only when the animator acts.
    bool loops_ = false;
    float triggerTime_ = AnimateData::kNoTrigger;
    /// Whether `sprite_` holds the render's sprite. It fits into what would pad the line.
    bool isSpriteKnown_ = false;
    /// The routes out of the current state, when none of them was open at that finish. Routes test nothing else, so
    /// while these hold they need no new look until a parameter changes in a way that opens one of them. Null when they
    /// must be tried; only a switch changes the current state, and it clears them.
    const std::vector<AnimatorGraph::Route>* closedRoutes_ = nullptr;
    /// The count of armature changes at which the object was last found without one. Most units have none, and until
    /// an armature joins or leaves any object they need not look again, so that their steps read nothing of the
    /// objects.
    static constexpr std::uint64_t kNotLookedUp = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t armatureMissingAt_ = kNotLookedUp;

    /// What `sharedGraph_` keeps, as the frames read it.
    const AnimatorGraph* graph_ = nullptr;
    /// The values of the graph's parameters, at the same positions. The walks write them for every unit in every
    /// frame, so they are kept small and in the arena beside those of the other units.
    std::vector<AnimateSlots, engine::ArenaAllocator<AnimateSlots>> values_;
    // What a switch of state reads beyond the line above lies together on the next one: the keeper's copy, the states
    // and the sprites.
    /// The copy of a float that its writer keeps, whose `animator_` is this while it is set. It is read only by other
    /// writes that change a float and as the animator comes and goes: the keeper's own writes know it from the copy.
    KeptFloat* kept_ = nullptr;
    std::vector<AnimateData> states_;
    /// The sprite on which this animator last started an animation of its own.
    const engine::Sprite* playingOn_ = nullptr;
    /// The sprite of the object's render as it was last looked up, while `isSpriteKnown_`. A render tells its object
    /// whenever the sprite that a look-up finds may have changed, and the object's hook forgets this copy, so that a
    /// switch of state need not read the object and its render.
    engine::Sprite* sprite_ = nullptr;
    /// Only keeps `graph_`, so the frames never read it.
    std::shared_ptr<const AnimatorGraph> sharedGraph_;

public:
    /// It is read only at attach, so it lies after the fields that the frames read.
    PROPERTY(std::string, FileUrl);
    DATA_FIELDS(FileUrl);

private:
    /// Pads the block to whole lines, which the arena then starts on a line.
    [[maybe_unused]] std::array<std::byte, 16> roomAtEnd_{};
};

/// Sets a bool parameter of the object's animator, if it has one.
void setAnimatorFlag(const GameObject& object, std::string_view name, bool value);
/// Raises a trigger of the object's animator, if it has one.
void setAnimatorTrigger(const GameObject& object, std::string_view name);

} // namespace ferrowick
