/*
 * Places or launches freshly created objects while a TransferPositionComp is being attached. It
 * takes the objects of the carrier's current creation, derives a start and an anchor from the
 * position type, and handles the objects in list order. The index in that order picks each one's
 * spot around the anchor, and that spot also becomes its idle position; straight shots are the
 * exception, as they share one line and get no home. The creation must already be current on the
 * carrier, with its objects listed, when this component is added.
 */
#include "components/effects/placement.h"

#include "components/combat/targeting.h"
#include "components/effects/creation.h"
#include "components/effects/following.h"
#include "components/effects/movement.h"
#include "core/physics/physics_comp.h"
#include "core/scene/transform_comp.h"
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ferrowick {
namespace {

constexpr float kScatterSpeed = 250;
constexpr float kFullTurn = 6.28f;
/// A shot without a target flies toward this x, beyond the end of the field.
constexpr float kFarAhead = 2000;

void moveTo(const GameObject& object, Vec3 position) {
    if (auto* transform = object.get<TransformComp>())
        transform->setPosition(position);
}

std::optional<Vec3> targetPositionOf(const GameObject& carrier) {
    const auto* transform = componentOf<TransformComp>(liveTargetOf(carrier));
    return transform ? std::optional(transform->getPosition()) : std::nullopt;
}

// Only x and z get a share, so the object leaves in the upright plane along the field at a speed
// of 250 whatever the angle. The place does not steer it and serves only as its home.
Vec3 scatterVelocity(Vec3 /*place*/, const PhysicsComp&) {
    const float angle = engine::random::fraction() * kFullTurn;
    return {kScatterSpeed * std::sin(angle), 0, kScatterSpeed * std::cos(angle)};
}

} // namespace

Vec3 TransferPositionComp::getPositionAt(Vec3 point, int index) const {
    if (getPositionGroupType() == PositionGroupType::Random) {
        point.x += engine::random::real(-Margin_.x, Margin_.x);
        point.y += engine::random::real(-Margin_.y, Margin_.y);
    } else if (getPositionGroupType() == PositionGroupType::Grid) {
        // This method is public and may run before onAttach has turned 0 into 1; a zero would
        // divide by zero below.
        const int rows = getNRow() != 0 ? getNRow() : 1;
        const int column = index / rows;
        const int rowFromMiddle = index % rows - rows / 2;
        point.x += Margin_.x * static_cast<float>(column);
        // The half step sets an even number of rows evenly about the point. With 4 rows and a
        // margin of (40, 30), index 5 is column 1 and row 1, which is -1 from the middle: x grows
        // by 40 and y changes by 30 * -0.5 = -15.
        point.y += Margin_.y * (static_cast<float>(rowFromMiddle) + 0.5f);
    }
    return point;
}

void TransferPositionComp::placeAround(Vec3 anchor, const Objects& objects, bool homesUnplaced) const {
    int index = 0;
    for (const GameObjectPtr& object : objects) {
        const int position = index++;
        if (!homesUnplaced && !object->has<TransformComp>())
            continue;
        const Vec3 place = getPositionAt(anchor, position);
        moveTo(*object, place);
        initIdlePosition(*object, place);
    }
}

void TransferPositionComp::placeOnGroundAround(Vec2 anchor, const Objects& objects) const {
    int index = 0;
    for (const GameObjectPtr& object : objects) {
        if (auto* transform = object->get<TransformComp>()) {
            // The aim is a point of the field without a height, so each object keeps its own z.
            transform->setPosition(getPositionAt(Vec3(anchor, transform->getPosition().z), index));
            initIdlePosition(*object, transform->getPosition());
        }
        ++index;
    }
}

template <class Velocity>
void TransferPositionComp::launch(Vec3 start, Vec3 anchor, const Objects& objects, Velocity velocityTo) const {
    int index = 0;
    for (const GameObjectPtr& object : objects) {
        moveTo(*object, start);
        // Worked out once for each object, because a random spread would give another spot on a
        // second call, and the velocity and the home have to share it.
        const Vec3 place = getPositionAt(anchor, index++);
        if (auto* physics = object->get<PhysicsComp>())
            physics->setVelocity(velocityTo(place, *physics));
        initIdlePosition(*object, place);
    }
}

void TransferPositionComp::throwAround(Vec3 start, Vec3 anchor, const Objects& objects, ArcStyle style) const {
    launch(start, anchor, objects, [&](Vec3 place, const PhysicsComp& physics) {
        return solveArc(start, place, -physics.getGravity().z, style);
    });
}

void TransferPositionComp::shoot(const GameObject& carrier, Vec3 position, const Objects& objects) const {
    // Without a target the shot flies level on the screen: a carrier at (300, 40, 10) is drawn at
    // height 50, and so is the aim (2000, 0, 50).
    const Vec3 aim = targetPositionOf(carrier).value_or(Vec3(kFarAhead, 0, position.y + position.z));
    Vec3 muzzle = getOffset();
    // The angle is measured from the unturned muzzle, and the turned one then replaces it. The
    // start and the direction must be worked out after this, or the shot would leave from where
    // the barrel was.
    if (auto* barrel = carrier.get<RotateComp>())
        muzzle = barrel->aim(screenRotation(aim - position - muzzle), muzzle);

    const Vec3 start = position + muzzle;
    const Vec3 direction = engine::unit(aim - start);
    for (const GameObjectPtr& object : objects) {
        moveTo(*object, start);
        if (auto* flight = object->get<CurveMoveComp>())
            flight->setVelocity(direction * flight->getSpeed());
    }
}

bool TransferPositionComp::onAttach(const GameObjectPtr& carrier) {
    if (getNRow() == 0)
        setNRow(1);
    const BuffCreateObjectComp* creation = currentCreationOf(*carrier);
    const auto* transform = carrier->get<TransformComp>();
    // The two exceptions can do without the carrier's transform. The check below is what lets
    // ShotAtTarget dereference it, so a new type that needs the carrier's position must not join
    // them.
    const bool startsAtCarrier = PositionType_ != PositionType::AtSkillTarget && PositionType_ != PositionType::AtPoint;
    if (!creation || (startsAtCarrier && !transform))
        return true;

    const Objects& objects = creation->createdObjects;
    const Vec3 start = transform ? transform->getPosition() + getOffset() : getOffset();
    switch (getPositionType()) {
    // An offset may not push the objects under the ground: a carrier at z 10 with an offset of -30
    // gives 0.
    case PositionType::AtCarrier: placeAround({start.x, start.y, std::max(start.z, 0.f)}, objects, false); break;
    case PositionType::AtSkillTarget:
        if (const std::optional<Vec2> aim = skillAimOf(*carrier))
            placeOnGroundAround(*aim + Vec2(getOffset()), objects);
        break;
    case PositionType::AtPoint: placeAround(getPosition() + getOffset(), objects, true); break;
    case PositionType::ThrownToPoint:
        throwAround(start, getPosition() + getOffset(), objects, {});
        if (auto* barrel = carrier->get<RotateComp>())
            barrel->rotateTo(0);
        break;
    case PositionType::Scattered: launch(start, getPosition(), objects, scatterVelocity); break;
    case PositionType::ShotAtTarget: shoot(*carrier, transform->getPosition(), objects); break;
    case PositionType::ThrownAtTarget:
        throwAround(start, targetPositionOf(*carrier).value_or(start), objects, {.mirrorsDownhill = true});
        break;
    }
    return true;
}

} // namespace ferrowick
