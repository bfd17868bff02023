/*
 * Draws link beams and moving ground lasers. A link beam is laid once, as a row of sprite pieces
 * on its object, which is then turned toward the target. A laser runs over many frames: onAdded
 * derives its speed and spawns the line, update moves the head and stretches the line to it, and
 * onRemoved takes the line away.
 */
#include "systems/motion/beam_systems.h"

#include "components/combat/trajectory.h"
#include "core/math/measures.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "render/animation/animator_comp.h"
#include "render/drawables/sub_visuals.h"

#include <algorithm>

namespace ferrowick {
namespace {

constexpr const char* kFiringFlag = "skill";
constexpr Vec2 kLeftMiddle{0, 0.5f};

// The last piece is squeezed into what is left. A length of 25 and a width of 10 give 3 pieces, at
// 0, 10 and 20, with x scales of 1, 1 and 0.5. The width must be above zero, which drawBeam
// checks.
void layPieces(const LinkEffectComp& beam, GameObject& object, float length) {
    const float width = beam.getSpriteWidth();
    const int count = truncateToInt(length / width + 1);
    for (int i = 0; i < count; ++i) {
        const float start = width * static_cast<float>(i);
        object.add<SubSpriteComp>([&](SubSpriteComp& piece) {
            piece.setAnchorPoint(kLeftMiddle);
            piece.setAnimName(beam.getSubSpriteAnimName());
            piece.setPosition({start, 0});
            piece.setScale({std::min((length - start) / width, 1.f), 1});
        });
    }
}

void drawBeam(const LinkEffectComp& beam) {
    auto* transform = beam.sibling<TransformComp>();
    if (!transform || !beam.getTarget()->get<TransformComp>() || beam.getSpriteWidth() <= 0)
        return;
    const Vec2 span = LinkEffectComp::endPointOn(*beam.getTarget()) - transform->getRenderedPosition();
    layPieces(beam, *beam.getGameObject(), glm::length(span));
    // The pieces lie along the object's own x axis, so turning the object aims the whole row.
    transform->setRotation(screenRotation({span, 0}));
}

void stretchLine(const LaserFireGroundComp& laser) {
    const auto* unit = laser.sibling<TransformComp>();
    const auto* head = componentOf<TransformComp>(laser.getMovingObject());
    auto* line = componentOf<TransformComp>(laser.getLineObject());
    if (!unit || !head || !line)
        return;
    const Vec2 span = head->getRenderedPosition() - (unit->getRenderedPosition() + laser.getOffset());
    // The sprite's width is the line's length at scale 1, so a span of 300 with a width of 100
    // gives an x scale of 3. A width of 0 leaves the scale alone, and the line is only turned.
    if (laser.getWidthSprite() != 0)
        line->setScale({glm::length(span) / laser.getWidthSprite(), 1});
    line->setRotation(screenRotation({span, 0}));
}

/// Moves the head on by one frame; true when that ends the laser.
bool sweep(LaserFireGroundComp& laser, TransformComp& head, float dt) {
    // The head moves at the speed it had when the frame began, and the speed changes after that.
    // The line is stretched last, so that it reaches the head's new place.
    head.setPosition(head.getPosition() + Vec3{laser.getVelocity() * dt, 0, 0});
    laser.setVelocity(laser.getVelocity() + laser.getAcceleration() * dt);
    stretchLine(laser);
    return countDown(laser, &LaserFireGroundComp::getCurrentDuration, &LaserFireGroundComp::setCurrentDuration, dt);
}

} // namespace

void LinkEffectSystem::update(float) {
    for (const auto& beam : components()) {
        if (beam->getIsActive() && beam->getTarget()) {
            beam->setIsActive(false);
            drawBeam(*beam);
        }
    }
}

void LaserFireGroundSystem::update(float dt) {
    for (const auto& laser : components()) {
        auto* head = componentOf<TransformComp>(laser->getMovingObject());
        // A laser without a head skips the sweep and falls through to its own removal.
        if (head && !sweep(*laser, *head, dt))
            continue;
        // Only a laser whose time has run out takes its head along; one cut short leaves its fire burning.
        if (head)
            removeFromPlay(laser->getMovingObject());
        laser->removeFromObject();
    }
}

void LaserFireGroundSystem::onAdded(LaserFireGroundComp& laser, const GameObjectPtr& unit) {
    setAnimatorFlag(*unit, kFiringFlag, true);

    // How far a head that sets out at a speed of 1 gets in the laser's time.
    const float seconds = laser.getDuration();
    // Covers v * t + a * t * t / 2 with a = v * ratio, divided by v. A time of 2 and a ratio of 1
    // give a reach of 4, so a length of 400 needs a speed and an acceleration of 100: 200 + 200. A
    // reach of 0 leaves the head standing.
    const float reach = seconds + seconds * seconds * 0.5f * laser.getEaseRatio();
    laser.setVelocity(reach != 0 ? laser.getLenght() / reach : 0);
    laser.setAcceleration(laser.getVelocity() * laser.getEaseRatio());

    if (const auto* transform = unit->get<TransformComp>())
        laser.setLineObject(spawnAt(laser.getLineLaserPrefab(), transform->getPosition() + Vec3{laser.getOffset(), 0}));
    stretchLine(laser);
}

void LaserFireGroundSystem::onRemoved(LaserFireGroundComp& laser, const GameObjectPtr& unit) {
    setAnimatorFlag(*unit, kFiringFlag, false);
    // A line that nothing stretches any more would stay on the field for good.
    removeFromPlay(laser.getLineObject());
}

} // namespace ferrowick
