#include "core/physics/collision_system.h"

#include "core/events/combat_events.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>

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

constexpr std::size_t kMarksPerWord = 64;

/// How a box sees the others: when it checks rotation, their corners turn about its drawn position by its rotation.
/// Only the corner turns; the sides stay upright.
class View {
public:
    explicit View(const CollisionBoxComp& box) : isTurned_(box.getRotationCheck()) {
        if (!isTurned_)
            return;
        centre_ = box.getRenderedPosition();
        const float angle = glm::radians(box.getRotation());
        cosine_ = std::cos(angle);
        sine_ = std::sin(angle);
    }

    Rect operator()(Rect rect) const {
        if (isTurned_) {
            const Vec2 arm = rect.origin - centre_;
            rect.origin = centre_ + Vec2(arm.x * cosine_ + arm.y * sine_, arm.y * cosine_ - arm.x * sine_);
        }
        return rect;
    }

private:
    bool isTurned_;
    Vec2 centre_{0};
    float cosine_ = 1;
    float sine_ = 0;
};

/// Tests the box where it is and then at even steps back towards, but not at, its last position.
bool touchesAlongWay(const CollisionBoxComp& box, const Rect& obstacle, int wantedTests) {
    const int tests = box.getLastPosition() == Vec2(0) ? 1 : std::max(wantedTests, 1);
    const Vec2 step = (box.getLastPosition() - box.getRenderedPosition()) / static_cast<float>(tests);
    Rect rect = box.getRect();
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

CollisionSystem::Footprint::Footprint(const CollisionBoxComp& box)
    : rect(box.getRect()),
      groundY(box.getPosition().y),
      depth(box.getSize().x),
      transform(box.getTransform()),
      ignoresDepth(box.getIgnore3dCheck()) {}

bool CollisionSystem::Footprint::canMeet(const Footprint& other) const {
    if (transform == other.transform)
        return false;
    return ignoresDepth || other.ignoresDepth || std::abs(groundY - other.groundY) <= (depth + other.depth) * 0.5f;
}

void CollisionSystem::checkCollision(Group firstGroup, Group secondGroup) {
    if (boxesOf(firstGroup).empty())
        return;
    contacts_.clear();
    takeFootprints(boxesOf(secondGroup));
    for (const auto& first : boxesOf(firstGroup))
        findContacts(*first, boxesOf(secondGroup));

    for (const auto& [first, second] : contacts_) {
        if (first->isAttached() && second->isAttached() && (!IsHeard_ || IsHeard_(*first, *second))) {
            publish(CollideEvent{.first = first->getGameObject(),
                                 .second = second->getGameObject(),
                                 .firstGroup = firstGroup,
                                 .secondGroup = secondGroup});
        }
    }
}

void CollisionSystem::takeFootprints(const Boxes& seconds) {
    seconds_.clear();
    extentsByLeftEdge_.clear();
    for (std::size_t position = 0; position < seconds.size(); ++position) {
        seconds_.emplace_back(*seconds[position]);
        if (const Rect& rect = seconds_.back().rect; !std::isnan(rect.minX()))
            extentsByLeftEdge_.push_back({rect, position});
    }
    std::ranges::sort(extentsByLeftEdge_, {}, [](const Extent& extent) { return extent.rect.minX(); });
    marks_.assign((seconds.size() + kMarksPerWord - 1) / kMarksPerWord, 0);
    reachByLeftEdge_.clear();
    float reach = -std::numeric_limits<float>::infinity();
    for (const Extent& extent : extentsByLeftEdge_)
        reachByLeftEdge_.push_back(reach = std::max(reach, extent.rect.maxX()));
}

void CollisionSystem::findContacts(CollisionBoxComp& first, const Boxes& seconds) {
    const Footprint self(first);
    // Only the earliest box that it can meet is tested along the way; the rest are tested where it stands.
    const auto swept =
        std::ranges::find_if(seconds_, [&self](const Footprint& second) { return self.canMeet(second); });
    if (swept == seconds_.end())
        return;
    const View view(first);
    const auto sweptAt = static_cast<std::size_t>(swept - seconds_.begin());
    if (touchesAlongWay(first, view(swept->rect), first.getNumFixCheck() * MultiFixCheck_))
        contacts_.emplace_back(&first, seconds[sweptAt].get());
    first.setLastPosition(first.getRenderedPosition());

    findCandidates(self.rect, first.getRotationCheck(), sweptAt);
    for (const std::size_t position : candidates_) {
        const Footprint& second = seconds_[position];
        if (self.canMeet(second) && self.rect.intersects(view(second.rect)))
            contacts_.emplace_back(&first, seconds[position].get());
    }
}

void CollisionSystem::findCandidates(const Rect& first, bool rotates, std::size_t after) {
    candidates_.clear();
    if (rotates) {
        // Turning moves the other rectangles, so their order along x says nothing.
        for (std::size_t position = after + 1; position < seconds_.size(); ++position) {
            if (!std::isnan(seconds_[position].rect.minX()))
                candidates_.push_back(position);
        }
        return;
    }
    // Every extent before the first that reaches this far ends left of the box.
    const auto reach = std::ranges::lower_bound(reachByLeftEdge_, first.minX() - kSearchMargin);
    std::ranges::fill(marks_, 0);
    for (auto extent = extentsByLeftEdge_.begin() + (reach - reachByLeftEdge_.begin());
         extent != extentsByLeftEdge_.end() && extent->rect.minX() <= first.maxX(); ++extent) {
        if (first.intersects(extent->rect) && extent->position > after)
            marks_[extent->position / kMarksPerWord] |= std::uint64_t{1} << (extent->position % kMarksPerWord);
    }
    // Marked by position, the candidates come out in group order without being sorted.
    for (std::size_t word = 0; word < marks_.size(); ++word) {
        for (std::uint64_t marks = marks_[word]; marks != 0; marks &= marks - 1)
            candidates_.push_back(word * kMarksPerWord + static_cast<std::size_t>(std::countr_zero(marks)));
    }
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
    const Footprint self(box);
    const View view(box);
    return partnersWhere(group, [&](const auto& other) {
        const Footprint footprint(*other);
        return self.canMeet(footprint) && self.rect.intersects(view(footprint.rect));
    });
}

CollisionSystem::Boxes CollisionSystem::getCollisions(Vec3 centre, float radius, Group group) const {
    return partnersWhere(group,
                         [=](const auto& other) { return glm::distance(other->getPosition(), centre) <= radius; });
}

} // namespace ferrowick
