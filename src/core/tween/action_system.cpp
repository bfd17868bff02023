/*
 * Moves, turns, scales and fades objects over time. For each object, `step` picks the current
 * action, directly or through a sequence, starts it if its clock is still negative, and applies
 * one frame of change to the transform and the opacity. A finished action then removes the object,
 * hands over to the sequence, or removes itself so that another can play. Clocks and rates are
 * stored in the components themselves.
 */
#include "core/tween/action_system.h"

#include "core/math/measures.h"
#include "core/scene/owner_link.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/actions/actions.h"
#include "engine/scene/node.h"

#include <algorithm>

namespace ferrowick {
namespace {

/// What one frame of an action does.
struct Change {
    Vec3 move;
    float turn;
    Vec2 growth;
    int opacity; ///< Negative leaves it alone.
};

bool fades(const ActionComp& action) { return action.getFadeTo() >= 1; }

// A `FadeTo` of 256 gives 255 and 1 gives 0, while 0 gives -1, which means no fade.
int targetOpacity(const ActionComp& action) { return fades(action) ? action.getFadeTo() - 1 : -1; }

// Gives what must be added to the scale. From scale 2, a `ScaleBy` of 1.5 gives 3 - 2 = 1 as a
// factor, and 1.5 - 2 = -0.5 as the scale to reach.
Vec2 growthOf(const ActionComp& action, Vec2 scale) {
    return (action.getIgnoreCurrentScale() ? action.getScaleBy() : action.getScaleBy() * scale) - scale;
}

bool isMirrored(const GameObject& object) {
    GameComponent* component = object.getComponent(ComponentType::Owner);
    const OwnerLink* link = component ? component->as<OwnerLink>() : nullptr;
    if (!link || !link->getOwner())
        return false;
    const auto* transform = link->getOwner()->get<TransformComp>();
    return !transform || transform->getIsFliped();
}

void playAnimation(const ActionComp& action, const RenderComp& render) {
    engine::Node* node = render.getNode();
    if (!node || action.getAnimation().empty())
        return;
    if (const auto animation = engine::findFrameAnimation(action.getAnimation())) {
        engine::Action once = engine::Animate(animation);
        node->run(action.getIsLoop() ? engine::act::forever(std::move(once)) : std::move(once));
    }
}

// Marks the action as started by setting its clock to 0, and fixes its rates from the scale and
// opacity of this moment. Without a positive duration there is nothing to divide by, and
// `wholeChange` serves instead.
void startAction(ActionComp& action) {
    action.setElapsedTime(0);
    const auto* render = action.sibling<RenderComp>();
    if (render)
        playAnimation(action, *render);

    const auto* transform = action.sibling<TransformComp>();
    const float duration = action.getDuration();
    if (!transform || duration <= 0)
        return;
    action.setMovePerSec(action.getMoveBy() / duration);
    action.setRotatePerSec(action.getRotateBy() / duration);
    action.setScalePerSec(growthOf(action, transform->getScale()) / duration);
    if (render && fades(action)) {
        action.setCurrentOpacity(static_cast<float>(render->getOpacity()));
        action.setFadePerSec((static_cast<float>(targetOpacity(action)) - action.getCurrentOpacity()) / duration);
    }
}

Change timedChange(ActionComp& action, float seconds) {
    // The running opacity is kept as a float, because the rendered one is whole: at 0.4 a frame,
    // adding to the rounded value would never move it.
    action.setCurrentOpacity(action.getCurrentOpacity() + action.getFadePerSec() * seconds);
    return {action.getMovePerSec() * seconds, action.getRotatePerSec() * seconds, action.getScalePerSec() * seconds,
            fades(action) ? truncateToInt(action.getCurrentOpacity() + 0.5f) : -1};
}

Change wholeChange(const ActionComp& action, Vec2 scale) {
    return {action.getMoveBy(), action.getRotateBy(), growthOf(action, scale), targetOpacity(action)};
}

void runAction(const GameObject& object, ActionComp& action, float dt) {
    // Must be taken before the clock moves on. With a duration of 1, 0.9 played and a `dt` of 0.3,
    // only 0.1 second of change is left, though the clock goes to 1.2.
    const float seconds = std::min(dt, action.getDuration() - action.getElapsedTime());
    action.setElapsedTime(action.getElapsedTime() + dt);
    auto* transform = object.get<TransformComp>();
    if (!transform)
        return;

    // `wholeChange` reads the scale anew, so an endless action with a factor of 1.1 grows by a
    // tenth of the present size in every frame.
    const Change change =
        action.getDuration() > 0 ? timedChange(action, seconds) : wholeChange(action, transform->getScale());
    if (change.move != Vec3(0))
        transform->setPosition(transform->getPosition() + change.move);
    if (change.turn != 0)
        transform->setRotation(transform->getRotation() + (isMirrored(object) ? -change.turn : change.turn));
    if (change.growth != Vec2(0))
        transform->setScale(transform->getScale() + change.growth);
    if (auto* render = object.get<RenderComp>(); render && change.opacity >= 0)
        render->setOpacity(std::min(change.opacity, RenderComp::kOpaque));
}

/// The position after the last action of the loop.
int loopEnd(const GameObject& object, const ActionSequenceComp& sequence) {
    // Of 5 actions, a start at 1 with 2 looping gives 3; with 0 looping it gives 5.
    const int count = object.getComponentCount<ActionComp>();
    return sequence.getNumAction() >= 1 ? std::min(count, sequence.getStartAction() + sequence.getNumAction()) : count;
}

void setNextAction(GameObject& object, ActionSequenceComp& sequence) {
    const int next = sequence.getCurrentAction() + 1;
    if (!sequence.getIsFinished()) {
        sequence.setCurrentAction(next < loopEnd(object, sequence) ? next : sequence.getStartAction());
        return;
    }
    sequence.setCurrentAction(next);
    if (next >= object.getComponentCount<ActionComp>())
        object.removeAllComponents<ActionComp>();
}

/// Drops the loop wherever it is and goes on with the ending.
void endSequence(GameObject& object, ActionSequenceComp& sequence) {
    // `setNextAction` goes one further, to the first action of the ending. The flag must be set
    // before that call, which would otherwise wrap back to the loop's start.
    sequence.setCurrentAction(loopEnd(object, sequence) - 1);
    sequence.setIsFinished(true);
    setNextAction(object, sequence);
}

/// Moves the sequence's clock on and gives the action whose turn it is, if any.
ActionComp* updateSequence(GameObject& object, ActionSequenceComp& sequence, float dt) {
    const float elapsed = sequence.getElapsedTime();
    if (!sequence.getIsFinished() && sequence.getDuration() >= 0 && elapsed >= sequence.getDuration())
        endSequence(object, sequence);
    // The clock stays at -1 through the introduction and runs from the first looping action on.
    if (elapsed >= 0 || sequence.getCurrentAction() >= sequence.getStartAction())
        sequence.setElapsedTime(std::max(elapsed, 0.0f) + dt);
    return object.getComponentAt<ActionComp>(sequence.getCurrentAction());
}

void step(GameObject& object, float dt) {
    auto* sequence = object.get<ActionSequenceComp>();
    // A sequence that is present but not given by `get` holds the object's actions still.
    if (!sequence && object.has<ActionSequenceComp>())
        return;
    ActionComp* action = sequence ? updateSequence(object, *sequence, dt) : object.get<ActionComp>();
    if (!action)
        return;

    if (action->getElapsedTime() < 0)
        startAction(*action);
    runAction(object, *action, dt);
    // A negative duration never ends, and 0 ends in its first frame. Time left over is not carried
    // into the next action.
    if (action->getDuration() < 0 || action->getElapsedTime() < action->getDuration())
        return;

    if (action->getEvent() == ActionComp::kRemoveObject) {
        object.selfRemove();
    } else if (sequence) {
        // Rewinds the action for its next round in the loop. This must come first, as
        // `setNextAction` may remove all the actions.
        action->setElapsedTime(ActionComp::kNotStarted);
        setNextAction(object, *sequence);
    } else {
        action->removeFromObject();
    }
}

} // namespace

void ActionSystem::update(float dt) {
    for (const GameObjectPtr& object : objects().backward())
        step(*object, dt);
}

} // namespace ferrowick
