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
        if (box->containMask(static_cast<int>(kBitOfGroup[group]))) {
            groups_[group].push_back(box);
            orderByLeftEdge_[group].clear();
        }
    }
    footprintsOf_.reset();
}

void CollisionSystem::detach(const ComponentPtr& component, const GameObjectPtr&) {
    for (std::size_t group = 0; group < kGroupCount; ++group) {
        if (std::erase(groups_[group], component) > 0)
            orderByLeftEdge_[group].clear();
    }
    footprintsOf_.reset();
}

void CollisionSystem::update(float) {
    // Whatever ran since the last frame may have moved any box.
    footprintsOf_.reset();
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

inline bool CollisionSystem::Footprint::touches(const Footprint& other) const {
    const bool overlaps = (rect.minX() <= other.rect.maxX()) & (other.rect.minX() <= rect.maxX()) &
                          (rect.minY() <= other.rect.maxY()) & (other.rect.minY() <= rect.maxY());
    const bool nearInDepth =
        ignoresDepth | other.ignoresDepth | (std::abs(groundY - other.groundY) <= (depth + other.depth) * 0.5f);
    return overlaps & nearInDepth & (transform != other.transform);
}

void CollisionSystem::checkCollision(Group firstGroup, Group secondGroup) {
    if (boxesOf(firstGroup).empty())
        return;
    contacts_.clear();
    // Until a contact is published nothing but this system runs, so the group pair before may leave footprints that
    // still hold.
    if (footprintsOf_ != secondGroup)
        takeFootprints(secondGroup);
    for (const auto& first : boxesOf(firstGroup))
        findContacts(*first, boxesOf(secondGroup));

    for (const auto& [first, second] : contacts_) {
        if (first->isAttached() && second->isAttached() && (!IsHeard_ || IsHeard_(*first, *second))) {
            footprintsOf_.reset();
            publish(CollideEvent{.first = first->getGameObject(),
                                 .second = second->getGameObject(),
                                 .firstGroup = firstGroup,
                                 .secondGroup = secondGroup});
        }
    }
}

void CollisionSystem::takeFootprints(Group group) {
    const Boxes& seconds = boxesOf(group);
    seconds_.clear();
    std::size_t withEdges = 0;
    for (const auto& second : seconds) {
        const Footprint& footprint = seconds_.emplace_back(*second);
        withEdges += std::isnan(footprint.rect.minX()) ? 0 : 1;
    }
    sortByLeftEdge(group, withEdges);
    marks_.assign((seconds.size() + kMarksPerWord - 1) / kMarksPerWord, 0);
    reachByLeftEdge_.clear();
    float reach = -std::numeric_limits<float>::infinity();
    for (const Extent& extent : extentsByLeftEdge_)
        reachByLeftEdge_.push_back(reach = std::max(reach, extent.footprint.rect.maxX()));
    footprintsOf_ = group;
}

void CollisionSystem::sortByLeftEdge(Group group, std::size_t withEdges) {
    const auto leftEdge = [](const Extent& extent) { return extent.footprint.rect.minX(); };
    std::vector<std::size_t>& order = orderByLeftEdge_[static_cast<std::size_t>(group)];
    extentsByLeftEdge_.clear();
    for (const std::size_t position : order)
        extentsByLeftEdge_.push_back({seconds_[position], position});

    if (order.size() == withEdges &&
        std::ranges::none_of(extentsByLeftEdge_, [&](const Extent& extent) { return std::isnan(leftEdge(extent)); })) {
        // Boxes move little from one frame to the next, so the last order mostly holds and a pass of insertion mends
        // it. Should a box have jumped far, it is sorted afresh once the steps would outnumber the boxes.
        std::size_t steps = extentsByLeftEdge_.size();
        for (auto next = extentsByLeftEdge_.begin(); next != extentsByLeftEdge_.end() && steps > 0; ++next) {
            const Extent moving = *next;
            auto hole = next;
            for (; hole != extentsByLeftEdge_.begin() && leftEdge(*(hole - 1)) > leftEdge(moving) && steps > 0;
                 --hole, --steps)
                *hole = *(hole - 1);
            *hole = moving;
        }
        if (steps == 0)
            std::ranges::sort(extentsByLeftEdge_, {}, leftEdge);
    } else {
        extentsByLeftEdge_.clear();
        for (std::size_t position = 0; position < seconds_.size(); ++position) {
            if (!std::isnan(seconds_[position].rect.minX()))
                extentsByLeftEdge_.push_back({seconds_[position], position});
        }
        std::ranges::sort(extentsByLeftEdge_, {}, leftEdge);
    }

    order.clear();
    for (const Extent& extent : extentsByLeftEdge_)
        order.push_back(extent.position);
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

    if (first.getRotationCheck()) {
        // Turning moves the other rectangles, so their order along x says nothing.
        for (std::size_t position = sweptAt + 1; position < seconds_.size(); ++position) {
            const Footprint& second = seconds_[position];
            if (self.canMeet(second) && self.rect.intersects(view(second.rect)))
                contacts_.emplace_back(&first, seconds[position].get());
        }
        return;
    }
    markContacts(self, sweptAt);
    // Marked by position, the contacts come out in group order without being sorted.
    for (std::size_t word = 0; word < marks_.size(); ++word) {
        for (std::uint64_t marks = marks_[word]; marks != 0; marks &= marks - 1)
            contacts_.emplace_back(
                &first, seconds[word * kMarksPerWord + static_cast<std::size_t>(std::countr_zero(marks))].get());
    }
}

void CollisionSystem::markContacts(const Footprint& first, std::size_t after) {
    std::ranges::fill(marks_, 0);
    // Every extent before the first that reaches this far ends left of the box.
    const auto reach = std::ranges::lower_bound(reachByLeftEdge_, first.rect.minX() - kSearchMargin);
    for (auto extent = extentsByLeftEdge_.begin() + (reach - reachByLeftEdge_.begin());
         extent != extentsByLeftEdge_.end() && extent->footprint.rect.minX() <= first.rect.maxX(); ++extent) {
        const bool touches = (extent->position > after) & first.touches(extent->footprint);
        marks_[extent->position / kMarksPerWord] |= std::uint64_t{touches} << (extent->position % kMarksPerWord);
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
