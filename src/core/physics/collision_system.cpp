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

/// A number that orders boxes by side and then by left edge, as comparing the pair of them would for any edge but
/// NaN: one comparison of integers in place of two of mixed kinds.
std::uint64_t rankBySideAndLeftEdge(int side, float left) {
    constexpr std::uint32_t kSignBit = 0x8000'0000;
    // Zero of either sign counts as one value, as the two compare equal.
    const auto bits = std::bit_cast<std::uint32_t>(left + 0.0f);
    // Flipping the sign bit orders the non-negative floats above the negative ones, and flipping every bit of a
    // negative one reverses the order of magnitudes among them. The sign bit, spread over the word, picks the bits to
    // flip without a branch.
    const auto signs = static_cast<std::uint32_t>(std::bit_cast<std::int32_t>(bits) >> 31);
    const std::uint32_t leftRank = bits ^ (signs | kSignBit);
    const std::uint32_t sideRank = static_cast<std::uint32_t>(side) ^ kSignBit;
    return (std::uint64_t{sideRank} << 32) | leftRank;
}

} // namespace

CollisionSystem::Way CollisionSystem::Way::of(const CollisionBoxComp& box, int tests) {
    if (tests < 2 || box.getLastPosition() == Vec2(0))
        return {};
    return {.step = (box.getLastPosition() - box.getRenderedPosition()) / static_cast<float>(tests), .tests = tests};
}

bool CollisionSystem::Way::touches(Rect rect, const Rect& other) const {
    for (int test = 0; test < tests; ++test, rect.origin += step) {
        if (rect.intersects(other))
            return true;
    }
    return false;
}

Rect CollisionSystem::Way::hull(Rect rect) const {
    const Vec2 far = rect.origin + step * static_cast<float>(tests - 1);
    const Vec2 least = glm::min(rect.origin, far);
    const Vec2 most = glm::max(rect.origin, far);
    return {least, {rect.size.width + most.x - least.x, rect.size.height + most.y - least.y}};
}

CollisionSystem::CollisionSystem() {
    watch<CollisionBoxComp>();
    setIsComponentCached(true);
}

void CollisionSystem::setSides(SideRule rule) {
    Sides_ = rule;
    for (const Boxes& boxes : groups_) {
        for (const auto& box : boxes)
            box->forgetSide();
    }
}

void CollisionSystem::forgetSidesOf(GameObject& object) {
    for (GameComponent* const box : object.cell(CollisionBoxComp::kType))
        static_cast<CollisionBoxComp*>(box)->forgetSide();
}

void CollisionSystem::attach(const ComponentPtr& component, const GameObjectPtr&) {
    const auto box = std::static_pointer_cast<CollisionBoxComp>(component);
    // Whatever changed its object's side while it was away had no way to tell it.
    box->forgetSide();
    for (std::size_t group = 0; group < kGroupCount; ++group) {
        if (box->containMask(static_cast<int>(kBitOfGroup[group])))
            groups_[group].push_back(box);
    }
    footprintsOf_.reset();
    footprintsTakenOf_.reset();
}

void CollisionSystem::detach(const ComponentPtr& component, const GameObjectPtr&) {
    for (std::size_t group = 0; group < kGroupCount; ++group) {
        Boxes& boxes = groups_[group];
        if (const auto found = std::ranges::find(boxes, component); found != boxes.end()) {
            byLeftEdge_[group].forget(static_cast<std::size_t>(found - boxes.begin()));
            boxes.erase(found);
        }
    }
    footprintsOf_.reset();
    footprintsTakenOf_.reset();
}

void CollisionSystem::update(float) {
    // Whatever ran since the last frame may have moved any box.
    footprintsOf_.reset();
    footprintsTakenOf_.reset();
    for (const auto& [firstGroup, secondGroup] : kTestedPairs)
        checkCollision(firstGroup, secondGroup);
    // Only now, so that a box of two first groups is swept along the same way in each.
    for (const auto& [box, position] : testedAt_)
        box->setLastPosition(position);
    testedAt_.clear();
}

// Inline: every box's footprint is taken in every frame.
inline CollisionSystem::Footprint::Footprint(const CollisionBoxComp& box, int sideOfBox)
    : rect(box.getRect()),
      groundY(box.getPosition().y),
      depth(box.getSize().x),
      transform(box.getTransform()),
      ignoresDepth(box.getIgnore3dCheck()),
      side(sideOfBox) {}

bool CollisionSystem::Footprint::canMeet(const Footprint& other) const {
    if (transform == other.transform)
        return false;
    return ignoresDepth || other.ignoresDepth || std::abs(groundY - other.groundY) <= (depth + other.depth) * 0.5f;
}

CollisionSystem::Bounds::Bounds(const Footprint& footprint)
    : left(footprint.rect.minX()),
      right(footprint.rect.maxX()),
      bottom(footprint.rect.minY()),
      top(footprint.rect.maxY()),
      groundY(footprint.groundY),
      depth(footprint.depth),
      transform(footprint.transform),
      ignoresDepth(footprint.ignoresDepth) {}

// Bitwise rather than logical: the sweep tests every box that it passes, and a branch on each outcome, which is as
// likely one way as the other, costs more than the tests themselves.
inline bool CollisionSystem::Bounds::touches(const Bounds& other) const {
    const bool overlaps = (left <= other.right) & (other.left <= right) & (bottom <= other.top) & (other.bottom <= top);
    const bool nearInDepth =
        ignoresDepth | other.ignoresDepth | (std::abs(groundY - other.groundY) <= (depth + other.depth) * 0.5f);
    return overlaps & nearInDepth & (transform != other.transform);
}

CollisionSystem::View::View(const CollisionBoxComp& box) : isTurned_(box.getRotationCheck()) {
    if (!isTurned_)
        return;
    centre_ = box.getRenderedPosition();
    const float angle = glm::radians(box.getRotation());
    cosine_ = std::cos(angle);
    sine_ = std::sin(angle);
}

Rect CollisionSystem::View::operator()(Rect rect) const {
    if (isTurned_) {
        const Vec2 arm = rect.origin - centre_;
        rect.origin = centre_ + Vec2(arm.x * cosine_ + arm.y * sine_, arm.y * cosine_ - arm.x * sine_);
    }
    return rect;
}

// Inline: it is asked of every box in every frame, and mostly answers from the box.
inline int CollisionSystem::keptSideOf(CollisionBoxComp& box) const {
    if (!Sides_.changes)
        return sideOf(box);
    if (!box.isSideKept())
        box.setKeptSide(sideOf(box));
    return box.getKeptSide();
}

// Inline: it is asked of every box that seeks in every frame. The answer reads where the box's object lies and what
// that object carries, two lines that the search would otherwise read for nothing else.
inline bool CollisionSystem::keptHearsEnemiesOnly(CollisionBoxComp& box, Group group) const {
    if (!Sides_.hearsEnemiesOnly)
        return false;
    if (!Sides_.changes)
        return Sides_.hearsEnemiesOnly(box, group);
    if (const std::optional<bool> kept = box.getKeptHearsEnemiesOnly(group))
        return *kept;
    const bool hears = Sides_.hearsEnemiesOnly(box, group);
    box.setKeptHearsEnemiesOnly(group, hears);
    return hears;
}

void CollisionSystem::checkCollision(Group firstGroup, Group secondGroup) {
    if (boxesOf(firstGroup).empty())
        return;
    // Until a contact is published nothing but this system runs, so the group pair before may leave footprints that
    // still hold. Its listeners seldom move a box or change its side, so after them the footprints are compared
    // before they are sorted afresh.
    if (footprintsOf_ != secondGroup) {
        if (footprintsTakenOf_ == secondGroup && doFootprintsHold(secondGroup))
            footprintsOf_ = secondGroup;
        else
            takeFootprints(secondGroup);
    }
    seekers_.clear();
    contacts_.clear();
    for (const auto& first : boxesOf(firstGroup))
        seek(*first, keptSideOf(*first), firstGroup);
    for (std::size_t seeker = 0; seeker < seekers_.size(); ++seeker)
        findContacts(seeker, Unheard::Passed, 0);
    publishContacts(firstGroup, secondGroup);
}

void CollisionSystem::takeFootprints(Group group) {
    const Boxes& seconds = boxesOf(group);
    const std::size_t count = seconds.size();
    // The lists are sized once and written by index, through copies of where they lie that the writes cannot change.
    seconds_.resize(count);
    secondBoxes_.resize(count);
    Footprint* const footprints = seconds_.data();
    CollisionBoxComp** const boxes = secondBoxes_.data();
    std::size_t withEdges = 0;
    for (std::size_t position = 0; position < count; ++position) {
        CollisionBoxComp& second = *seconds[position];
        const Footprint& footprint = footprints[position] = Footprint(second, keptSideOf(second));
        boxes[position] = &second;
        withEdges += std::isnan(footprint.rect.minX()) ? 0 : 1;
    }
    takeLanes(sortBySideAndLeftEdge(group, withEdges));
    marks_.assign((count + kMarksPerWord - 1) / kMarksPerWord, 0);
    footprintsOf_ = group;
    footprintsTakenOf_ = group;
    sidesOfFootprints_ = sideChanges();
}

bool CollisionSystem::doFootprintsHold(Group group) const {
    if (sideChanges() != sidesOfFootprints_)
        return false;
    const Boxes& boxes = boxesOf(group);
    for (std::size_t position = 0; position < boxes.size(); ++position) {
        const Footprint& taken = seconds_[position];
        if (Footprint(*boxes[position], taken.side) != taken)
            return false;
    }
    return true;
}

const std::vector<CollisionSystem::SortKey>& CollisionSystem::sortBySideAndLeftEdge(Group group,
                                                                                    std::size_t withEdges) {
    const auto isBefore = [](const SortKey& one, const SortKey& other) { return one.rank < other.rank; };
    const auto rankAt = [this](std::size_t position) {
        const Footprint& footprint = seconds_[position];
        return rankBySideAndLeftEdge(footprint.side, footprint.rect.minX());
    };
    LeftEdgeOrder& order = byLeftEdge_[static_cast<std::size_t>(group)];
    std::vector<SortKey>& keys = order.keys;
    const auto hasEdge = [this](std::size_t position) { return !std::isnan(seconds_[position].rect.minX()); };
    std::size_t joinedWithEdges = 0;
    for (std::size_t position = order.seen; position < seconds_.size(); ++position)
        joinedWithEdges += hasEdge(position) ? 1 : 0;
    // Boxes move little from one frame to the next and seldom change sides, so the last order mostly holds and a pass
    // of insertion mends it, as long as every box that it holds still has a left edge. Should boxes have jumped far,
    // they are sorted afresh once the steps would outnumber the comparisons of a sort, of which there are about as many
    // for each box as the count has bits. The pass compares a key only with those before it, so it takes each rank
    // afresh as it comes to it, in the same pass. Most keys stay where they are, which one comparison with the key
    // before tells, and are neither copied nor written back.
    bool isOrderOfEdges = keys.size() + joinedWithEdges == withEdges;
    std::size_t steps = keys.size() * static_cast<std::size_t>(std::bit_width(keys.size()));
    const auto first = keys.begin();
    const auto end = keys.end();
    for (auto next = first; isOrderOfEdges && next != end; ++next) {
        isOrderOfEdges = hasEdge(next->position);
        next->rank = rankAt(next->position);
        if (next == first || steps == 0 || !isBefore(*next, *(next - 1)))
            continue;
        const SortKey moving = *next;
        auto hole = next;
        for (; hole != first && isBefore(moving, *(hole - 1)) && steps > 0; --hole, --steps)
            *hole = *(hole - 1);
        *hole = moving;
    }

    if (isOrderOfEdges) {
        // The few boxes that have joined since are slotted in where they belong, on the same budget of steps: each
        // passes the keys after its slot.
        for (std::size_t position = order.seen; position < seconds_.size(); ++position) {
            if (!hasEdge(position))
                continue;
            const SortKey joined{rankAt(position), position};
            const auto slot = steps > 0 ? std::ranges::upper_bound(keys, joined, isBefore) : keys.end();
            steps -= std::min(steps, static_cast<std::size_t>(keys.end() - slot));
            keys.insert(slot, joined);
        }
        if (steps == 0)
            std::ranges::sort(keys, isBefore);
    } else {
        keys.clear();
        for (std::size_t position = 0; position < seconds_.size(); ++position) {
            if (hasEdge(position))
                keys.push_back({rankAt(position), position});
        }
        std::ranges::sort(keys, isBefore);
    }
    order.seen = seconds_.size();
    return keys;
}

void CollisionSystem::LeftEdgeOrder::forget(std::size_t position) {
    // A box that joined after the sort has no key, and those before it keep their positions.
    if (position >= seen)
        return;
    --seen;
    std::erase_if(keys, [position](const SortKey& key) { return key.position == position; });
    for (SortKey& key : keys)
        key.position -= key.position > position ? 1 : 0;
}

void CollisionSystem::takeLanes(const std::vector<SortKey>& keys) {
    // Every box has its place in the order already, so the lists are sized once and written by index, through copies
    // of where they lie that the writes cannot change, and the lane at hand is kept aside until the next one begins.
    const std::size_t count = keys.size();
    lanes_.clear();
    secondsByLeftEdge_.resize(count);
    reachByLeftEdge_.resize(count);
    const Footprint* const footprints = seconds_.data();
    std::size_t* const positions = secondsByLeftEdge_.data();
    float* const reaches = reachByLeftEdge_.data();
    Lane lane{.side = kNoSide, .begin = 0, .end = 0};
    float reach = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t position = keys[index].position;
        const Footprint& footprint = footprints[position];
        if (index == 0 || footprint.side != lane.side) {
            if (index > 0)
                lanes_.push_back({lane.side, lane.begin, index});
            lane = {footprint.side, index, index};
            reach = -std::numeric_limits<float>::infinity();
        }
        positions[index] = position;
        reaches[index] = reach = std::max(reach, footprint.rect.maxX());
    }
    if (count > 0)
        lanes_.push_back({lane.side, lane.begin, count});
}

void CollisionSystem::seek(CollisionBoxComp& first, int side, Group group) {
    const Footprint self(first, side);
    // A box that can meet none keeps the last position at which it could.
    if (std::ranges::none_of(seconds_, [&self](const Footprint& second) { return self.canMeet(second); }))
        return;
    const bool hearsEnemiesOnly = keptHearsEnemiesOnly(first, group);
    seekers_.push_back(
        {&first, self, View(first), Way::of(first, first.getNumFixCheck() * MultiFixCheck_), hearsEnemiesOnly});
    testedAt_.emplace_back(&first, first.getRenderedPosition());
}

void CollisionSystem::findContacts(std::size_t seeker, Unheard unheard, std::size_t from) {
    const Seeker& first = seekers_[seeker];
    if (unheard == Unheard::Passed && !first.mayBeHeard())
        return;
    const Footprint& self = first.footprint;
    const auto isWanted = [&](std::size_t position) {
        return unheard == Unheard::Found || first.mayBeHeardWith(seconds_[position].side);
    };
    if (first.view.isTurned()) {
        // Turning moves the other rectangles, so their order along x says nothing.
        for (std::size_t position = from; position < seconds_.size(); ++position) {
            const Footprint& second = seconds_[position];
            if (isWanted(position) && self.canMeet(second) && first.way.touches(self.rect, first.view(second.rect)))
                contacts_.push_back({seeker, position});
        }
        return;
    }
    // Most boxes touch none that they may be heard with, and then the marks, which are clear between seekers, need
    // neither be read nor cleared.
    if (!markContacts(first, from, unheard))
        return;
    // Marked by position, the contacts come out in group order without being sorted.
    for (std::size_t word = 0; word < marks_.size(); ++word) {
        for (std::uint64_t marks = marks_[word]; marks != 0; marks &= marks - 1)
            contacts_.push_back({seeker, word * kMarksPerWord + static_cast<std::size_t>(std::countr_zero(marks))});
    }
    std::ranges::fill(marks_, 0);
}

bool CollisionSystem::markContacts(const Seeker& first, std::size_t from, Unheard unheard) {
    Footprint reach = first.footprint;
    reach.rect = first.way.hull(reach.rect);
    const Bounds bounds(reach);
    bool hasMarked = false;
    for (const Lane& lane : lanes_) {
        if (unheard == Unheard::Found || first.mayBeHeardWith(lane.side))
            hasMarked |= first.way.isSwept() ? markContactsIn<true>(lane, bounds, from, first)
                                             : markContactsIn<false>(lane, bounds, from, first);
    }
    return hasMarked;
}

template <bool kIsSwept>
bool CollisionSystem::markContactsIn(const Lane& lane, const Bounds& first, std::size_t from, const Seeker& seeker) {
    // Every box of the lane before the first that reaches this far ends left of the box.
    const auto reach = std::lower_bound(reachByLeftEdge_.begin() + lane.begin, reachByLeftEdge_.begin() + lane.end,
                                        first.left - kSearchMargin);
    // Copies, which the writes to the marks cannot change, so that the box, the footprints and the marks stay in
    // registers along the sweep instead of being read again for every box.
    const Bounds self = first;
    const Footprint* const footprints = seconds_.data();
    std::uint64_t* const marks = marks_.data();
    const auto end = secondsByLeftEdge_.begin() + lane.end;
    bool hasMarked = false;
    for (auto second = secondsByLeftEdge_.begin() + (reach - reachByLeftEdge_.begin()); second != end; ++second) {
        const std::size_t position = *second;
        const Bounds bounds(footprints[position]);
        if (!(bounds.left <= self.right))
            break;
        const bool isSought = position >= from;
        bool touches = isSought & self.touches(bounds);
        if constexpr (kIsSwept)
            touches = touches && seeker.way.touches(seeker.footprint.rect, footprints[position].rect);
        marks[position / kMarksPerWord] |= std::uint64_t{touches} << (position % kMarksPerWord);
        hasMarked |= touches;
    }
    return hasMarked;
}

void CollisionSystem::publishContacts(Group firstGroup, Group secondGroup) {
    const std::uint64_t sidesWhenFound = sideChanges();
    bool areUnheardPassed = true;
    for (std::size_t next = 0; next < contacts_.size(); ++next) {
        const Contact contact = contacts_[next];
        CollisionBoxComp& first = *seekers_[contact.seeker].box;
        CollisionBoxComp& second = *secondBoxes_[contact.second];
        if (!first.isAttached() || !second.isAttached() ||
            (IsHeard_ && !IsHeard_(first, second, firstGroup, secondGroup)))
            continue;
        footprintsOf_.reset();
        publish(CollideEvent{.first = first.peekGameObject(),
                             .second = second.peekGameObject(),
                             .firstGroup = firstGroup,
                             .secondGroup = secondGroup});
        // Two boxes that were of one side may be heard once either has left it, and a box that was heard with
        // enemies alone may be heard with others once it has changed.
        if (areUnheardPassed && sideChanges() != sidesWhenFound) {
            findUnheardContactsAfter(next);
            areUnheardPassed = false;
        }
    }
}

void CollisionSystem::findUnheardContactsAfter(std::size_t published) {
    const Contact last = contacts_[published];
    contacts_.resize(published + 1);
    findContacts(last.seeker, Unheard::Found, last.second + 1);
    for (std::size_t seeker = last.seeker + 1; seeker < seekers_.size(); ++seeker)
        findContacts(seeker, Unheard::Found, 0);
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
