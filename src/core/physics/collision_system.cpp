#include "core/physics/collision_system.h"

#include "core/events/combat_events.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ferrowick {
namespace {

using Group = CollisionGroup;

/// The mask bit of each group, in group order.
constexpr std::array kBitOfGroup = {CollisionBit::Shot, CollisionBit::Dash,    CollisionBit::Area,
                                    CollisionBit::Body, CollisionBit::Striker, CollisionBit::Struck};

constexpr std::array kTestedPairs = {std::pair(Group::Shot, Group::Body), std::pair(Group::Dash, Group::Body),
                                     std::pair(Group::Area, Group::Body), std::pair(Group::Striker, Group::Struck)};

/// Widens the search for candidates beyond any rounding error.
constexpr float kSearchMargin = 1;

/// Whether two boxes belong to different objects that stand close enough in depth.
bool canMeet(const CollisionBoxComp& first, const CollisionBoxComp& second) {
    if (first.sharesObjectWith(second))
        return false;
    return first.getIgnore3dCheck() || second.getIgnore3dCheck() ||
           std::abs(first.getPosition().y - second.getPosition().y) <= (first.getSize().x + second.getSize().x) * 0.5f;
}

/// The second box's rectangle as the first sees it. Only the corner turns; the sides stay upright.
Rect rectSeenBy(const CollisionBoxComp& first, const CollisionBoxComp& second) {
    Rect rect = second.getRect();
    if (first.getRotationCheck()) {
        const Vec2 centre = first.getRenderedPosition();
        const Vec2 arm = rect.origin - centre;
        const float angle = glm::radians(first.getRotation());
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        rect.origin = centre + Vec2(arm.x * cosine + arm.y * sine, arm.y * cosine - arm.x * sine);
    }
    return rect;
}

bool touches(const CollisionBoxComp& first, const CollisionBoxComp& second) {
    return canMeet(first, second) && first.getRect().intersects(rectSeenBy(first, second));
}

/// Tests the first box where it is and then at even steps back towards, but not at, its last position.
bool touchesAlongWay(const CollisionBoxComp& first, const CollisionBoxComp& second, int wantedTests) {
    const int tests = first.getLastPosition() == Vec2(0) ? 1 : std::max(wantedTests, 1);
    const Vec2 step = (first.getLastPosition() - first.getRenderedPosition()) / static_cast<float>(tests);
    const Rect obstacle = rectSeenBy(first, second);
    Rect rect = first.getRect();
    for (int test = 0; test < tests; ++test, rect.origin += step) {
        if (rect.intersects(obstacle))
            return true;
    }
    return false;
}

} // namespace

CollisionSystem::CollisionSystem() {
    watch<CollisionBoxComp>();
    setIsComponentCached(true);
}

void CollisionSystem::attach(const ComponentPtr& component, const GameObjectPtr&) {
    const auto box = std::static_pointer_cast<CollisionBoxComp>(component);
    for (std::size_t group = 0; group < kGroupCount; ++group) {
        if (box->containMask(static_cast<int>(kBitOfGroup[group])))
            groups_[group].push_back(box);
    }
}

void CollisionSystem::detach(const ComponentPtr& component, const GameObjectPtr&) {
    for (Boxes& boxes : groups_)
        std::erase(boxes, component);
}

void CollisionSystem::update(float) {
    for (const auto& [firstGroup, secondGroup] : kTestedPairs)
        checkCollision(firstGroup, secondGroup);
}

void CollisionSystem::checkCollision(Group firstGroup, Group secondGroup) {
    if (boxesOf(firstGroup).empty())
        return;
    contacts_.clear();
    sortExtents(boxesOf(secondGroup));
    for (const auto& first : boxesOf(firstGroup))
        findContacts(*first, boxesOf(secondGroup));

    for (const auto& [first, second] : contacts_) {
        if (first->isAttached() && second->isAttached()) {
            publish(CollideEvent{.first = first->getGameObject(),
                                 .second = second->getGameObject(),
                                 .firstGroup = firstGroup,
                                 .secondGroup = secondGroup});
        }
    }
}

void CollisionSystem::sortExtents(const Boxes& seconds) {
    extentsByLeftEdge_.clear();
    widestExtent_ = 0;
    for (std::size_t position = 0; position < seconds.size(); ++position) {
        if (const Rect rect = seconds[position]->getRect(); !std::isnan(rect.minX())) {
            extentsByLeftEdge_.push_back({rect, position});
            widestExtent_ = std::max(widestExtent_, rect.size.width);
        }
    }
    std::ranges::sort(extentsByLeftEdge_, {}, [](const Extent& extent) { return extent.rect.minX(); });
}

void CollisionSystem::findContacts(CollisionBoxComp& first, const Boxes& seconds) {
    // Only the earliest box that it can meet is tested along the way; the rest are tested where it stands.
    const auto swept = std::ranges::find_if(seconds, [&first](const auto& second) { return canMeet(first, *second); });
    if (swept == seconds.end())
        return;
    if (touchesAlongWay(first, **swept, first.getNumFixCheck() * MultiFixCheck_))
        contacts_.emplace_back(&first, swept->get());
    first.setLastPosition(first.getRenderedPosition());

    findCandidates(first, static_cast<std::size_t>(swept - seconds.begin()));
    for (const std::size_t position : candidates_) {
        if (touches(first, *seconds[position]))
            contacts_.emplace_back(&first, seconds[position].get());
    }
}

void CollisionSystem::findCandidates(const CollisionBoxComp& first, std::size_t after) {
    candidates_.clear();
    if (first.getRotationCheck()) {
        // Turning moves the other rectangles, so their order along x says nothing.
        for (const Extent& extent : extentsByLeftEdge_) {
            if (extent.position > after)
                candidates_.push_back(extent.position);
        }
    } else {
        const Rect rect = first.getRect();
        const float leftmost = rect.minX() - widestExtent_ - kSearchMargin;
        auto extent = std::ranges::partition_point(
            extentsByLeftEdge_, [leftmost](const Extent& one) { return one.rect.minX() < leftmost; });
        for (; extent != extentsByLeftEdge_.end() && extent->rect.minX() <= rect.maxX(); ++extent) {
            if (rect.intersects(extent->rect) && extent->position > after)
                candidates_.push_back(extent->position);
        }
    }
    std::ranges::sort(candidates_);
}

template <class Predicate>
CollisionSystem::Boxes CollisionSystem::partnersWhere(Group group, Predicate isWanted) const {
    Boxes found;
    for (const auto& [firstGroup, secondGroup] : kTestedPairs) {
        if (group == firstGroup || group == secondGroup)
            std::ranges::copy_if(boxesOf(group == firstGroup ? secondGroup : firstGroup), std::back_inserter(found),
                                 isWanted);
    }
    return found;
}

CollisionSystem::Boxes CollisionSystem::getCollisions(const CollisionBoxComp& box, Group group) const {
    return partnersWhere(group, [&box](const auto& other) { return touches(box, *other); });
}

CollisionSystem::Boxes CollisionSystem::getCollisions(Vec3 centre, float radius, Group group) const {
    return partnersWhere(group,
                         [=](const auto& other) { return glm::distance(other->getPosition(), centre) <= radius; });
}

} // namespace ferrowick
