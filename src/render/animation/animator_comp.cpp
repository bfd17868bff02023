#include "render/animation/animator_comp.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "core/events/event_bus.h"
#include "core/events/object_events.h"
#include "engine/scene/sprite.h"
#include "render/animation/frame_animation_library.h"
#include "render/drawables/effect_drawables.h"

namespace ferrowick {
namespace {

/// Sets the animator's action apart from the fades and tweens that others run on the same sprite.
constexpr int kAnimationTag = 1;

constexpr std::size_t kCacheLineSize = 64;
/// `makeInArena` puts the counts of the animator's shares in front of it, in the same block.
constexpr std::size_t kCountsSize = 2 * sizeof(int) + sizeof(void*);

template <class Key, class Projection>
AnimateData* findState(std::vector<AnimateData>& states, const Key& key, Projection projection) {
    const auto found = std::ranges::find(states, key, projection);
    return found == states.end() ? nullptr : &*found;
}

/// Whether the route may be taken with these values, given whether the animation has finished.
bool canTake(const AnimatorGraph::Route& route, bool finished, std::span<const AnimateSlots> values) {
    return (finished || !route.waitsForFinish) && route.isOpen(values);
}

} // namespace

void KeptFloat::forget() {
    if (animator_)
        animator_->kept_ = nullptr;
    animator_ = nullptr;
}

bool AnimatorComp::onAttach(const GameObjectPtr& /*object*/) {
    // Checked where the members are known. Where a member of a class with a base lies is the compiler's to say, and
    // both compilers that build the game place it as the members are declared.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert((kCountsSize + offsetof(AnimatorComp, IsPause_)) / kCacheLineSize ==
                      (kCountsSize + offsetof(AnimatorComp, values_) + sizeof(void*) - 1) / kCacheLineSize,
                  "what a waiting unit's step and a parameter's write read must lie on one line");
#pragma GCC diagnostic pop
    static_assert((kCountsSize + sizeof(AnimatorComp)) % kCacheLineSize == 0, "the block must be whole lines");
    sharedGraph_ = AnimatorGraphs::instance().load(FileUrl_);
    graph_ = sharedGraph_.get();
    // Only the values are this unit's own: the names and types stay in the graph.
    values_.assign(graph_->parameters.begin(), graph_->parameters.end());
    forgetKept();
    states_ = graph_->states;
    CurrentAnimate_ = findState(states_, true, &AnimateData::getIsDefault);
    AnimateTime_ = -1;
    closedRoutes_ = nullptr;
    playingOn_ = nullptr;
    isSpriteKnown_ = false;
    armatureMissingAt_ = kNotLookedUp;
    // Set here rather than by a system, since the copy of the sprite is kept wherever an animator is.
    GameObject::addChangeHook(RenderComp::kType, forgetSpriteOf);
    return true;
}

bool AnimatorComp::onDetach(const GameObjectPtr& /*object*/) {
    // Whatever takes its place holds values of its own.
    forgetKept();
    if (engine::Sprite* shown = sprite())
        shown->stopActions(kAnimationTag);
    return true;
}

template <class Change>
void AnimatorComp::setParameter(AnimatorParameter name, Change change) {
    if (!graph_)
        return;
    // The name is looked up in the shared graph, which every unit of the kind keeps at hand, so that only the parameter
    // being written is fetched from this animator's own values.
    for (const std::size_t position : graph_->positionsOf(name)) {
        AnimateSlots& slots = values_[position];
        const AnimateSlots before = slots;
        change(slots);
        if (slots != before && opensRoute(position))
            closedRoutes_ = nullptr;
    }
}

void AnimatorComp::setInt(AnimatorParameter name, int value) {
    setParameter(name, [value](AnimateSlots& slots) { slots.setIntValue(value); });
}

void AnimatorComp::forgetKept() {
    if (kept_)
        kept_->forget();
}

void AnimatorComp::setFloat(AnimatorParameter name, float value) {
    // Only floats are kept, so only a change of a float can make a kept copy wrong. It may be a float of another name:
    // forgetting then costs no more than one write in full.
    setParameter(name, [this, value](AnimateSlots& slots) {
        if (!KeptFloat::isSame(slots.getFloatValue(), value))
            forgetKept();
        slots.setFloatValue(value);
    });
}

void AnimatorComp::setFloat(AnimatorParameter name, float value, KeptFloat& kept) {
    if (kept.holds(this, value))
        return;
    if (kept.animator_ == this) {
        // The copy is this animator's own, so its keeper's change leaves it right once it holds the new value.
        setParameter(name, [value](AnimateSlots& slots) { slots.setFloatValue(value); });
    } else {
        setFloat(name, value);
        keep(kept);
    }
    kept.value_ = value;
}

void AnimatorComp::keep(KeptFloat& kept) {
    forgetKept();
    kept.forget();
    kept_ = &kept;
    kept.animator_ = this;
    kept.isStateSeen_ = false;
}

float AnimatorComp::getFloat(std::string_view name) const {
    if (!graph_)
        return 0;
    const auto positions = graph_->positionsOf(AnimatorParameter(name));
    return positions.empty() ? 0 : values_[positions.front()].getFloatValue();
}

void AnimatorComp::setBool(AnimatorParameter name, bool value) {
    setParameter(name, [value](AnimateSlots& slots) { slots.setBoolValue(value); });
}

void AnimatorComp::setTrigger(AnimatorParameter name) {
    setParameter(name, [](AnimateSlots& slots) { slots.setTriggerValue(true); });
}

AnimateData* AnimatorComp::getAnimateData(std::string_view name) {
    return findState(states_, name, &AnimateData::getName);
}

AnimateData* AnimatorComp::getAnimateData(int id) { return findState(states_, id, &AnimateData::getId); }

float AnimatorComp::getAnimationDuration(std::string_view name) {
    const AnimateData* state = getAnimateData(name);
    const auto animation = state ? engine::findFrameAnimation(state->getAnimateName()) : nullptr;
    return animation ? engine::Animate(animation).duration() : kNoAnimation;
}

void AnimatorComp::runAnimate() {
    IsTriggered_ = false;
    IsFinishAnimate_ = false;
    AnimateTime_ = 0;
    if (!CurrentAnimate_)
        return;

    AnimateData& state = *CurrentAnimate_;
    const float speed = state.getScaleTime() > 0 ? state.getScaleTime() : 1;
    loops_ = state.getIsLoop();
    // The speed factor shortens the wait for the blow only where something plays at that speed; a unit drawn by
    // neither a sprite nor an armature keeps the state's time as it stands.
    triggerTime_ = state.getTriggerTime();
    const auto rescaleTrigger = [&] {
        state.setTriggerTime(state.getBaseTriggerTime() / speed);
        triggerTime_ = state.getTriggerTime();
    };

    if (engine::Sprite* shown = sprite()) {
        rescaleTrigger();
        auto animate = FrameAnimationLibrary::getAnimate(
            graph_->animationOf(CurrentAnimate_ - states_.data(), state.getAnimateName()), state.getAnimateName());
        if (!animate) {
            shown->stopActions(kAnimationTag);
            return;
        }
        state.setBaseAnimateDuration(animate->duration() / speed);
        animate->setDuration(state.getBaseAnimateDuration());
        // An animation that this animator started on the sprite and that still plays has its callback, so it can go
        // on as the new one. Units change states all the time.
        if (shown == playingOn_ && shown->replay(kAnimationTag, *animate))
            return;
        shown->stopActions(kAnimationTag);
        playingOn_ = shown;
        const auto finish = [self = ComponentRef(this)] {
            if (self)
                self->callBackAnimateFinish();
        };
        shown->run(animate->then(finish), kAnimationTag);
    } else if (auto* armature = this->armature()) {
        armature->play(state.getAnimateName(), state.getIsLoop() ? engine::Armature::kForever : 1);
        state.setBaseAnimateDuration(armature->getAnimDuration() / speed);
        armature->setTimeScale(speed);
        rescaleTrigger();
    }
}

void AnimatorComp::pauseAnimate(bool byPauseGame) {
    notePause(byPauseGame);
    if (engine::Sprite* shown = sprite())
        shown->pauseActions();
    else if (auto* armature = this->armature())
        armature->pause();
}

void AnimatorComp::resumeAnimate(bool byPauseGame) {
    if (!noteResume(byPauseGame))
        return;
    if (engine::Sprite* shown = sprite())
        shown->resumeActions();
    else if (auto* armature = this->armature())
        armature->resume();
}

void AnimatorComp::step(float dt) {
    if (IsPause_ || !CurrentAnimate_)
        return;
    if (const auto* armature = this->armature(); armature && armature->isCompleted())
        IsFinishAnimate_ = true;
    if (AnimateTime_ < 0)
        runAnimate();
    AnimateTime_ += dt;

    if (!IsTriggered_ && triggerTime_ >= 0 && AnimateTime_ >= triggerTime_) {
        IsTriggered_ = true;
        publish(AnimateTriggerEvent{.name = CurrentAnimate_->getName(), .object = getGameObject()});
        if (!isAttached())
            return;
    }

    // Most animators wait in a state whose routes stay shut, which is told apart here, before the walk of the routes.
    if (!areRoutesClosed())
        takeTransitions();
    if (IsFinishAnimate_ && loops_)
        runAnimate();
}

ArmatureComp* AnimatorComp::armature() {
    const std::uint64_t changes = GameObject::changesOf(ArmatureComp::kType);
    if (changes == armatureMissingAt_)
        return nullptr;
    auto* found = sibling<ArmatureComp>();
    if (!found)
        armatureMissingAt_ = changes;
    return found;
}

engine::Sprite* AnimatorComp::sprite() {
    if (!isSpriteKnown_) {
        const auto* render = sibling<RenderComp>();
        sprite_ = render ? render->getSprite() : nullptr;
        isSpriteKnown_ = true;
    }
    return sprite_;
}

void AnimatorComp::forgetSpriteOf(GameObject& object) {
    if (auto* animator = object.get<AnimatorComp>())
        animator->isSpriteKnown_ = false;
}

// After a switch the walk goes on at the next position of the new state's list.
void AnimatorComp::takeTransitions() {
    const auto* routes = &graph_->routes[CurrentAnimate_ - states_.data()];
    const std::span<const AnimateSlots> values = this->values();
    const auto isOpen = [this, values](const AnimatorGraph::Route& route) {
        return canTake(route, IsFinishAnimate_, values);
    };
    // The routes of the current state up to this position are yet to be tried in it.
    std::size_t untried = 0;
    for (std::size_t position = 0; position < routes->size(); ++position) {
        const AnimatorGraph::Route& route = (*routes)[position];
        if (!isOpen(route))
            continue;
        for (const AnimatorGraph::Test& test : route.tests)
            values_[test.parameter].setTriggerValue(false);
        CurrentAnimate_ = &states_[route.destination];
        routes = &graph_->routes[route.destination];
        runAnimate();
        untried = position + 1;
        closedRoutes_ = nullptr;
    }
    // The routes before the position of a switch are tried in the new state now, while what they read is at hand,
    // rather than in the next frame: if they are shut as well, so is the state until something opens one of them.
    if (std::ranges::none_of(routes->begin(), routes->begin() + std::min(untried, routes->size()), isOpen)) {
        closedRoutes_ = routes;
        closedWhenFinished_ = IsFinishAnimate_;
    }
    if (untried != 0 && kept_)
        kept_->isStateSeen_ = false;
}

// A change opens no route that does not test the parameter, so the routes of a closed state need another look only
// when one of those that do has opened, and only those are tried here. Most changes are a walking unit's new speed,
// which leaves its state as it is.
bool AnimatorComp::opensRoute(std::size_t parameter) const {
    if (!closedRoutes_)
        return false;
    const std::vector<AnimatorGraph::Route>& routes = *closedRoutes_;
    const auto opened = [this, &routes, values = values()](std::size_t position) {
        return canTake(routes[position], closedWhenFinished_, values);
    };
    const auto state = static_cast<std::size_t>(closedRoutes_ - graph_->routes.data());
    return std::ranges::any_of(graph_->readersOf(state, parameter), opened);
}

void setAnimatorFlag(const GameObject& object, std::string_view name, bool value) {
    if (auto* animator = object.get<AnimatorComp>())
        animator->setBool(name, value);
}

void setAnimatorTrigger(const GameObject& object, std::string_view name) {
    if (auto* animator = object.get<AnimatorComp>())
        animator->setTrigger(name);
}

} // namespace ferrowick
