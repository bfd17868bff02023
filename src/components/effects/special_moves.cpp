/*
 * Works out leaps, lifts and the skill data of a dash. A leap sets the body's velocity once,
 * during attachment, and leaves the flight to physics. Lift works as a pair: raise saves the state
 * that drop later consumes.
 */
#include "components/effects/special_moves.h"

#include "components/combat/targeting.h"
#include "components/combat/trajectory.h"
#include "core/physics/physics_comp.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "core/tween/action_comp.h"
#include "engine/base/random.h"

#include <utility>

namespace ferrowick {
namespace {

Vec3 randomOffset(Vec3 range) {
    Vec3 offset;
    for (int axis = 0; axis < Vec3::length(); ++axis)
        offset[axis] = engine::random::real(-range[axis], range[axis]);
    return offset;
}

void load(std::optional<SkillComponentData>& list, const std::string& url) {
    if (!url.empty())
        list.emplace().loadComponentPrefabData(url, /*level=*/0);
}

} // namespace

Vec3 JumpComp::calculateCurveTrajectory(Vec3 start, Vec3 end, float gravity, bool mirrorsDownhill) {
    return solveArc(start, end, gravity,
                    {.direct = ArcStyle::Direct::AboveAndBelow, .mirrorsDownhill = mirrorsDownhill});
}

bool JumpComp::onAttach(const GameObjectPtr& owner) {
    const Vec3 landing = getPosition() + randomOffset(getRange());
    const auto* transform = owner->get<TransformComp>();
    if (auto* body = owner->get<PhysicsComp>(); body && transform) {
        const Vec3 start = transform->getPosition();
        // The arc is solved through a point halfway at the full height, not to the landing itself:
        // from (0, 0, 0) to (200, 60, 0) with a height of 100 it is (100, 30, 100).
        const Vec3 apex{Vec2(start + landing) / 2.f, getHeight()};
        body->setVelocity(calculateCurveTrajectory(start, apex, -body->getGravity().z, /*mirrorsDownhill=*/false));
    }
    // Set even when the unit lacks the body or transform to leap with.
    initIdlePosition(*owner, landing);
    return true;
}

void Lift::raise(GameObject& object, float height, float seconds) {
    const auto* transform = object.get<TransformComp>();
    auto* body = object.get<PhysicsComp>();
    // A second raise must keep the first start, since by then the gravity scale is already 0 and
    // the real one would be lost.
    if (!start_)
        start_ = Start{.height = transform ? transform->getPosition().z : 0,
                       .gravityScale = body ? body->getGravityScale() : 0};
    if (body)
        body->setGravityScale(0);
    rise_ = object.add<ActionComp>([&](ActionComp& rise) {
        rise.setDuration(seconds);
        rise.setMoveBy({0, 0, height});
        rise.setFadeTo(RenderComp::kOpaque);
    });
}

void Lift::drop(GameObject& object) {
    const std::optional<Start> start = std::exchange(start_, std::nullopt);
    if (!start)
        return;
    // Taken off before the height is restored, so that an unfinished rise does not go on moving
    // the object.
    object.removeComponent(rise_.get());
    if (auto* body = object.get<PhysicsComp>())
        body->setGravityScale(start->gravityScale);
    // A missing body was saved as scale 0 too, so it also comes here; an object with weight is
    // left to fall by itself.
    if (auto* transform = object.get<TransformComp>(); transform && start->gravityScale == 0)
        transform->setPosition(Vec3{transform->get2dPosition(), start->height});
}

void HeadbuttComp::setSelfSkillUrl(std::string url) {
    SelfSkillUrl_ = std::move(url);
    load(selfSkill_, SelfSkillUrl_);
}

void HeadbuttComp::setTargetSkillUrl(std::string url) {
    TargetSkillUrl_ = std::move(url);
    load(targetSkill_, TargetSkillUrl_);
}

} // namespace ferrowick
