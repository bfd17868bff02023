/*
 * Steps a test world with a collision system and checks which pairs of objects it reports, and in
 * what order. The fixture records every CollideEvent, and contactsOfAFrame steps once and returns
 * the pairs that this step added. Some tests place a few boxes by hand, and one compares a moving
 * crowd with a slow reference that tests every pair. The others remove, move or change the side of
 * objects from a listener, while the system is still going through its groups.
 */
#include "core/events/combat_events.h"
#include "core/physics/collision_system.h"
#include "engine/base/random.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <utility>

namespace ferrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kShot = static_cast<int>(CollisionBit::Shot);
constexpr int kBody = static_cast<int>(CollisionBit::Body);
constexpr int kDash = static_cast<int>(CollisionBit::Dash);

/// A third of the objects are of no side, the others of one of two.
int sideOf(const CollisionBoxComp& box) { return static_cast<int>(box.getGameObject()->getEid() % 3) - 1; }

/// The boxes of one side are never heard together.
bool areApart(const CollisionBoxComp& first, const CollisionBoxComp& second, CollisionGroup, CollisionGroup) {
    // Testing the first box for kNoSide is enough: if only the second has no side, the two sides
    // differ anyway.
    return sideOf(first) == CollisionSystem::kNoSide || sideOf(first) != sideOf(second);
}

struct CoreCollision : testing::Test, test::TestWorld {
    using Contacts = std::vector<std::pair<GameObjectPtr, GameObjectPtr>>;

    static CollisionBoxComp& addBox(const GameObjectPtr& object, int mask, Vec2 size = Vec2(10)) {
        return *object->add<CollisionBoxComp>([=](CollisionBoxComp& box) {
            box.setMask(mask);
            box.setSize(size);
        });
    }

    // The record keeps growing over a test, so only the events behind its former end belong to
    // this frame. They are turned into shared pointers to be comparable with the objects that a
    // test holds.
    Contacts contactsOfAFrame() {
        const std::size_t earlier = events.size();
        step();
        Contacts contacts;
        for (std::size_t index = earlier; index < events.size(); ++index)
            contacts.emplace_back(events[index].first->shared_from_this(), events[index].second->shared_from_this());
        return contacts;
    }

    // The world is a base of the fixture and so is set up before these members, which both need
    // it.
    CollisionSystem& system = SystemManager::instance().addSystem<CollisionSystem>();
    const std::vector<CollideEvent>& events = record<CollideEvent>();
};

// The boxes are 10 wide and high. Height z moves a box up on the screen, while y moves it on the
// screen and in depth. At {0, -10, 10} the two cancel out on the screen and the depth differs by
// just 10, which still touches. At {0, -11, 11} the depth is too far apart, unless it is ignored.
TEST_F(CoreCollision, BoxesTouchOnScreenAndInDepth) {
    const struct {
        Vec3 place;
        bool ignoresDepth;
        float rotation;
        bool touches;
    } cases[] = {{{10, 10, 0}, false, 0, true},    {{10.5f, 0, 0}, false, 0, false}, {{0, 0, 11}, false, 0, false},
                 {{0, -10, 10}, false, 0, true},   {{0, -11, 11}, false, 0, false},  {{0, -11, 11}, true, 0, true},
                 {{-30, 0, 5}, false, 0, false},   {{-9, 0, 12}, false, 0, false},   {{-9, 0, 9}, false, 90, true},
                 {{-5, 0, -10}, false, 45, false}, {{12, 0, 0}, false, 45, true}};
    const GameObjectPtr shot = makeObject();
    CollisionBoxComp& box = addBox(shot, kShot);
    // Stands in the same place as the shot of the same object. The rows that expect no contact
    // show that the two do not meet.
    addBox(shot, kBody);
    const GameObjectPtr body = makeObject();
    // The rows that expect a contact do so with this box switched off, so the switch does not take
    // it out of collisions.
    addBox(body, kBody).setIsEnable(false);
    for (const auto& row : cases) {
        body->get<TransformComp>()->setPosition(row.place);
        shot->get<TransformComp>()->setRotation(row.rotation);
        // A rotation has an effect only with this flag set: unturned, the body at {12, 0, 0} would
        // be out of reach.
        box.setRotationCheck(row.rotation != 0);
        box.setIgnore3dCheck(row.ignoresDepth);
        EXPECT_EQ(contactsOfAFrame().size(), row.touches ? 1u : 0u) << &row - cases;
        EXPECT_EQ(system.getCollisions(box, CollisionGroup::Area).size(), row.touches ? 1u : 0u) << &row - cases;
    }
    EXPECT_EQ(system.getCollisions({0, 0, 0}, 11, CollisionGroup::Shot).size(), 1u);
}

/// Whether the shot, swept back from where it stands towards its last position in `tests` even steps, touches the body
/// as the shot sees it, turned or not.
bool touchesOnItsWay(const CollisionBoxComp& shot, Vec2 lastPosition, int tests, const CollisionBoxComp& body) {
    const auto& [place, depth] = std::pair(shot.getPosition(), shot.getSize().x);
    // The width of a box also serves as its depth. Two boxes 10 wide touch up to a distance of 10
    // in y.
    if (std::abs(place.y - body.getPosition().y) > (depth + body.getSize().x) * 0.5f)
        return false;
    Rect other = body.getRect();
    // Instead of the shot, the other box is turned around the shot's centre, by the same angle the
    // other way. Only its origin moves, so both rectangles stay upright and can be intersected
    // plainly.
    if (shot.getRotationCheck()) {
        const Vec2 centre = shot.getRenderedPosition();
        const float angle = shot.getRotation() * 0.017453292f;
        const Vec2 arm = other.origin - centre;
        other.origin = centre + Vec2(arm.x * std::cos(angle) - arm.y * std::sin(-angle),
                                     arm.y * std::cos(angle) + arm.x * std::sin(-angle));
    }
    // A last position of exactly (0, 0) counts as none, so such a shot is tested only where it
    // stands.
    if (tests < 2 || lastPosition == Vec2(0))
        tests = 1;
    // With two tests over a way of 100 the shot is tested where it stands and 50 back. The last
    // position itself is left out.
    const Vec2 step = (lastPosition - shot.getRenderedPosition()) / static_cast<float>(tests);
    Rect rect = shot.getRect();
    for (int test = 0; test < tests; ++test, rect.origin += step)
        if (rect.intersects(other))
            return true;
    return false;
}

TEST_F(CoreCollision, ACrowdGivesTheSamePairsInTheSameOrderAsTestingEveryPair) {
    using engine::random::real;
    std::vector<GameObjectPtr> objects;
    // The index decides the kind: odd ones are shots and even ones bodies. Number 50 may be far
    // wider than the rest, and every seventh is turned. Those with index % 4 == 1 are all shots,
    // and they get two tests along their way.
    const auto addObject = [&](int index) {
        // The field straddles zero, where the order of left edges changes sign.
        const GameObjectPtr object = makeObject(Vec3{real(-300, 300), real(0, 100), real(0, 30)});
        CollisionBoxComp& box =
            addBox(object, index % 2 ? kShot : kBody, Vec2{real(1, index == 50 ? 400 : 60), real(1, 60)});
        box.setRotationCheck(index % 7 == 0);
        box.setNumFixCheck(index % 4 == 1 ? 2 : 1);
        object->get<TransformComp>()->setRotation(real(0, 360));
        objects.push_back(object);
    };
    for (int index = 0; index < 200; ++index)
        addObject(index);

    // The crowd drifts from frame to frame, one body leaps across the field, and bodies leave and join, one of them
    // leaving again before it is ever tested. Some shots sweep their way at normal speed, and all of them at double
    // speed, in which a few of them cross the field.
    for (int frame = 0; frame < 12; ++frame) {
        // The second six frames repeat the pattern of the first six, now with sides.
        const bool hasSides = frame >= 6;
        if (frame == 6) {
            system.setIsHeard(areApart);
            // The side follows from an object's id and never changes, so the count of changes can
            // stay at zero.
            system.setSides({.of = sideOf, .changes = [] { return std::uint64_t{0}; }});
        }
        system.setMultiFixCheck(frame % 6 >= 3 ? 2 : 1);
        for (const GameObjectPtr& object : objects) {
            TransformComp& transform = *object->get<TransformComp>();
            transform.setPosition(transform.getPosition() + Vec3{real(-3, 3), real(-3, 3), 0});
        }
        if (frame % 6 == 2)
            objects[10]->get<TransformComp>()->setPosition(Vec3{290, 50, 15});
        if (frame % 3 == 2)
            objects[33]->get<TransformComp>()->setPosition(Vec3{frame % 2 ? -280 : 280, 50, 15});
        if (frame % 6 == 4) {
            // Two objects join and the first of them leaves at once, so the crowd keeps its size.
            // The list has to follow every removal, since its order is the expected order of the
            // shots.
            objects[20]->selfRemove();
            objects.erase(objects.begin() + 20);
            addObject(20);
            addObject(22);
            objects[objects.size() - 2]->selfRemove();
            objects.erase(objects.end() - 2);
        }
        // The bodies come from the system itself, with a radius that covers the whole field, after
        // the moves and before the step. Their order is therefore the system's own, while the
        // pairs are worked out independently.
        const auto bodies = system.getCollisions(Vec3(0), 1e6f, CollisionGroup::Shot);
        Contacts expected;
        for (const GameObjectPtr& object : objects) {
            const auto& box = *object->get<CollisionBoxComp>();
            if (!box.containMask(kShot))
                continue;
            // At double speed the two numbers multiply, so a shot with two tests gets four.
            const int tests = box.getNumFixCheck() * system.getMultiFixCheck();
            for (const auto& body : bodies) {
                if (touchesOnItsWay(box, box.getLastPosition(), tests, *body) &&
                    (!hasSides || areApart(box, *body, CollisionGroup::Shot, CollisionGroup::Body)))
                    expected.emplace_back(object, body->getGameObject());
            }
        }
        // Keeps the comparison from passing on a frame in which hardly anything touches.
        ASSERT_GT(expected.size(), 100u);
        EXPECT_EQ(contactsOfAFrame(), expected) << frame;
    }
}

// At double speed an arrow covers more than its target's width in a frame, and a far box attached before the target
// must not keep it from being tested along the way.
TEST_F(CoreCollision, AFastBoxIsSweptAlongItsWayAgainstEveryBoxInEachOfItsGroups) {
    // The shot starts at 1 and not at 0, because touchesOnItsWay takes a last position of (0, 0)
    // for none.
    const GameObjectPtr shot = makeObject({1, 0, 0});
    addBox(shot, kShot | kDash);
    addBox(makeObject({500, 0, 0}), kBody);
    const GameObjectPtr first = makeObject({50, 0, 0});
    addBox(first, kBody);
    const GameObjectPtr second = makeObject({52, 0, 0});
    addBox(second, kBody);
    step();

    shot->get<TransformComp>()->setPosition(Vec2(101, 0));
    // With a single test the shot is tried only at 101, far beyond both bodies.
    EXPECT_THAT(contactsOfAFrame(), IsEmpty());
    system.setMultiFixCheck(2);
    shot->get<TransformComp>()->setPosition(Vec2(1, 0));
    // On the way back from 101 to 1 the second test falls at 51, which touches the bodies at 50
    // and 52. The shot is in two groups, so each pair is reported twice, one group after the
    // other.
    EXPECT_THAT(contactsOfAFrame(), ElementsAre(std::pair(shot, first), std::pair(shot, second), std::pair(shot, first),
                                                std::pair(shot, second)));
    // Its last position is where it stood at the end of that frame, not halfway.
    EXPECT_THAT(contactsOfAFrame(), IsEmpty());
}

// One box in two groups and two bodies make four contacts. The groups are gone through in turn,
// the events at 1 and 2 marking the change. Once the listener removes the shot at the first
// contact, the other three must not follow.
TEST_F(CoreCollision, ABoxThatAListenerRemovesMeetsNothingMore) {
    const GameObjectPtr shot = makeObject();
    addBox(shot, kShot | kDash);
    addBox(makeObject(), kBody);
    addBox(makeObject(), kBody);
    EXPECT_EQ(contactsOfAFrame().size(), 4u);
    EXPECT_EQ(events[1].firstGroup, CollisionGroup::Shot);
    EXPECT_EQ(events[2].firstGroup, CollisionGroup::Dash);

    listen<CollideEvent>([](const CollideEvent& event) { event.first->selfRemove(); });
    EXPECT_EQ(contactsOfAFrame().size(), 1u);
}

// Listeners are called one after another for the same event, so the second one still reads the
// object that the first has just removed. It must find it marked as removed, not destroyed.
TEST_F(CoreCollision, AnObjectThatAListenerRemovesLivesOnForTheLaterListeners) {
    addBox(makeObject(), kShot);
    addBox(makeObject(), kBody);
    listen<CollideEvent>([](const CollideEvent& event) { event.second->selfRemove(); });
    std::vector<bool> wereRemoved;
    listen<CollideEvent>([&](const CollideEvent& event) { wereRemoved.push_back(event.second->isRemoved()); });
    step();
    EXPECT_THAT(wereRemoved, ElementsAre(true));
}

// The body leaves during the Shot group, so the Dash group, which comes later in the same frame,
// must test the new place and miss.
TEST_F(CoreCollision, ABoxThatAListenerMovesIsMetWhereItNowStands) {
    const GameObjectPtr shot = makeObject();
    addBox(shot, kShot | kDash);
    const GameObjectPtr body = makeObject();
    addBox(body, kBody);
    listen<CollideEvent>([&](const CollideEvent& event) {
        if (event.firstGroup == CollisionGroup::Shot)
            body->get<TransformComp>()->setPosition(Vec3{100, 0, 0});
    });
    EXPECT_THAT(contactsOfAFrame(), ElementsAre(std::pair(shot, body)));
}

TEST_F(CoreCollision, ABoxThatAListenerTakesOutOfItsSideIsMetByItsFormerSideInTheLaterGroups) {
    // Static, so that the lambdas given to the system can use them without a capture.
    static std::map<const GameObject*, int> sides;
    static std::uint64_t changes = 0;
    const auto sideIn = [](const CollisionBoxComp& box) {
        const auto found = sides.find(box.peekGameObject());
        return found == sides.end() ? CollisionSystem::kNoSide : found->second;
    };
    system.setSides({.of = sideIn, .changes = [] { return changes; }});
    system.setIsHeard(
        [](const CollisionBoxComp& first, const CollisionBoxComp& second, CollisionGroup, CollisionGroup) {
            const auto side = sides.find(first.peekGameObject());
            return side == sides.end() || !sides.contains(second.peekGameObject()) ||
                   side->second != sides[second.peekGameObject()];
        });
    const GameObjectPtr shot = makeObject();
    addBox(shot, kShot);
    const GameObjectPtr dasher = makeObject();
    addBox(dasher, kDash);
    const GameObjectPtr body = makeObject();
    CollisionBoxComp& bodyBox = addBox(body, kBody);
    // The dasher and the body begin on the same side and are not heard together. Only the shot
    // meets the body at first.
    sides = {{shot.get(), 0}, {dasher.get(), 1}, {body.get(), 1}};
    listen<CollideEvent>([&](const CollideEvent& event) {
        // The number of erased entries limits this to the first contact. The entry has to go
        // before the box forgets its side and the count goes up, because the system then asks
        // again and must find none.
        if (event.firstGroup == CollisionGroup::Shot && sides.erase(body.get()) > 0) {
            bodyBox.forgetSide();
            ++changes;
        }
    });
    // Without a side the body is heard with everyone, so the dasher meets it in the later group of
    // the same frame.
    EXPECT_THAT(contactsOfAFrame(), ElementsAre(std::pair(shot, body), std::pair(dasher, body)));
}

TEST_F(CoreCollision, ABoxIsMetAsOneOfTheSideThatItJoinsWithOrChangesTo) {
    static std::map<const GameObject*, int> sides;
    static std::uint64_t changes = 0;
    system.setSides({.of = [](const CollisionBoxComp& box) { return sides.at(box.peekGameObject()); },
                     .changes = [] { return changes; }});
    system.setIsHeard(
        [](const CollisionBoxComp& first, const CollisionBoxComp& second, CollisionGroup, CollisionGroup) {
            return sides.at(first.peekGameObject()) != sides.at(second.peekGameObject());
        });
    const auto addObjectOf = [this](int side, int mask) {
        GameObjectPtr object = makeObject();
        // Has to happen before the box is added: the lookups use at, which throws for an object
        // without an entry.
        sides[object.get()] = side;
        addBox(object, mask);
        return object;
    };
    const GameObjectPtr shot = addObjectOf(0, kShot);
    const GameObjectPtr ally = addObjectOf(0, kBody);
    EXPECT_THAT(contactsOfAFrame(), IsEmpty());

    // A box that joins is of its side at once; no box has changed, so the count stays.
    const GameObjectPtr enemy = addObjectOf(1, kBody);
    EXPECT_THAT(contactsOfAFrame(), ElementsAre(std::pair(shot, enemy)));
    // A box keeps its side until it is told that it may have changed.
    sides[ally.get()] = 1;
    // The map alone changes nothing for the system. The count and the call below tell it to ask
    // for the side again.
    ++changes;
    CollisionSystem::forgetSidesOf(*ally);
    // The ally comes first because its box was attached before the enemy's, although it changed
    // sides later.
    EXPECT_THAT(contactsOfAFrame(), ElementsAre(std::pair(shot, ally), std::pair(shot, enemy)));
}

} // namespace
} // namespace ferrowick
