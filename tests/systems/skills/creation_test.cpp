/*
 * Checks what happens when a skill's component list creates objects and then adjusts them. The
 * carrier receives a creation buff first and transfer components after it; each transfer finds the
 * newest creation through the carrier and writes health, damage, position or velocity into it.
 * Creation and transfers take effect while the components are being added, so most tests read
 * results without advancing time. The remaining tests cover ownership, the bookkeeping of created
 * objects, doubling, and the object left behind by a destroyed one.
 */
#include "components/combat/element.h"
#include "components/combat/skill_manager.h"
#include "components/effects/area_effects.h"
#include "components/effects/buffs.h"
#include "components/effects/following.h"
#include "components/effects/lifetime.h"
#include "components/effects/markers.h"
#include "components/effects/movement.h"
#include "components/effects/ownership.h"
#include "components/effects/placement.h"
#include "components/effects/transfers.h"
#include "core/physics/physics_comp.h"
#include "support/skill_arena.h"

namespace ferrowick::test {
namespace {

using Placement = TransferPositionComp::PositionType;

// Supplies two extremes: \"Bare\" has no components or tags, while \"Cub\" has a component for
// nearly everything the transfers write to. Cub's gravity of 1000 downwards and speed of 100 are
// the numbers behind the expected velocities below.
struct SkillCreation : SkillArena {
    SkillCreation() {
        definePrefab("Bare", [](GameObject&) {});
        definePrefab("Cub", [](GameObject& cub) {
            cub.addTag(tagSetOf({Tag::Summon, Tag::Doublable}));
            cub.add<TransformComp>();
            cub.add<AIComp>();
            cub.add<PhysicsComp>([](auto& physics) { physics.setGravity({0, 0, -1000}); });
            cub.add<CurveMoveComp>([](auto& flight) { flight.setSpeed(100); });
            cub.add<DamageComp>();
            cub.add<HealComp>();
            cub.add<ElementComp>();
            cub.add<LifeTimeComp>();
            cub.add<FollowerComp>();
            cub.add<IndexComp>();
        });
    }

    /// Has the carrier create objects and then receive `entries`, as a skill's list would have it.
    std::vector<GameObjectPtr> create(int count, const std::vector<ComponentPtr>& entries, const char* prefab = "Cub") {
        // The buff has to be added before the entries, because they act on what it has just
        // created. Holding it by shared pointer keeps its list readable even after the carrier
        // drops it.
        const ComponentPtr buff = creation(prefab, count);
        carrier->addComponent(buff);
        for (const ComponentPtr& next : entries)
            carrier->addComponent(next);
        return buff->as<BuffCreateObjectComp>()->createdObjects;
    }

    static ComponentPtr placement(Placement type, Vec3 position = Vec3(0), Vec3 offset = Vec3(0)) {
        return entry<TransferPositionComp>([&](auto& place) {
            place.setPositionType(type);
            place.setPosition(position);
            place.setOffset(offset);
        });
    }

    // Gives the carrier an active skill with a chosen spot and makes it the current one, which is
    // where the aimed placements look for their target.
    void aimAt(Vec2 spot) {
        SkillComp& skill = addSkill(carrier, SkillType::Active, [&](SkillComp& made) { made.setTargetPosition(spot); });
        carrier->get<SkillManagerComp>()->setCurrentSkill(share(skill));
    }

    GameObjectPtr carrier = addUnit({.position = {100, 300, 0}, .hp = 1000, .damage = 120});
};

TEST_F(SkillCreation, ObjectsGetTheirOwnerAndItsTeamAndTheBuffLeaves) {
    auto* references = carrier->add<RefObjCreatedComp>();
    const auto cubs = create(2, {});
    ASSERT_EQ(cubs.size(), 2u);
    EXPECT_EQ(ownerOf(*cubs[1]), carrier);
    EXPECT_TRUE(areAllies(*cubs[1], *carrier));
    cubs[0]->selfRemove();
    EXPECT_EQ(references->refObjects, std::vector{cubs[1]});

    // The creator here is a cub, yet the new object belongs to the cub's owner. Once that owner is
    // cleared, the cub itself becomes the owner.
    const ComponentPtr passedOn = creation("Bare", 1);
    passedOn->as<BuffCreateObjectComp>()->setIsSetOwnerFromOwner(true);
    cubs[1]->addComponent(passedOn);
    EXPECT_EQ(ownerOf(*passedOn->as<BuffCreateObjectComp>()->createdObjects.at(0)), carrier);
    cubs[1]->get<OwnerComp>()->setOwner(nullptr);
    const ComponentPtr kept = passedOn->clone();
    cubs[1]->addComponent(kept);
    // Reads the last entry, so the check holds whether or not the clone brought the earlier object
    // along in its list.
    EXPECT_EQ(ownerOf(*kept->as<BuffCreateObjectComp>()->createdObjects.back()), cubs[1]);

    // Without a prefab name, a count of three still creates nothing.
    EXPECT_TRUE(
        carrier->add<BuffCreateObjectComp>([](auto& buff) { buff.setObjectNumber(3); })->createdObjects.empty());
    step();
    EXPECT_FALSE(carrier->has<BuffCreateObjectComp>());
}

// Only units that hold creations are looked over, so a unit must be looked over again whenever it creates anew.
TEST_F(SkillCreation, AUnitLetsGoOfWhatItCreatedOnceThatHasLeftTheGame) {
    const GameObjectPtr other = addUnit({});
    auto& mine = *carrier->getOrAdd<SkillManagerComp>();
    auto& theirs = *other->getOrAdd<SkillManagerComp>();
    const auto made = [this](SkillManagerComp& manager) {
        GameObjectPtr object = makeObject();
        manager.addCreatedObject(object);
        return object;
    };
    // Creations of the two units are interleaved and one of each is removed, so a single step has
    // to clean both lists while keeping the survivor.
    const GameObjectPtr first = made(theirs);
    const GameObjectPtr second = made(mine);
    const GameObjectPtr third = made(theirs);
    second->selfRemove();
    third->selfRemove();
    step();
    EXPECT_TRUE(mine.getCreatedObjects().empty());
    EXPECT_EQ(theirs.getCreatedObjects(), std::vector{first});

    // The first unit's list was emptied above, so this proves that a new creation brings it back
    // under observation. The other unit has created nothing new but still holds an object that now
    // leaves.
    const GameObjectPtr fourth = made(mine);
    const GameObjectPtr fifth = made(mine);
    fourth->selfRemove();
    first->selfRemove();
    step();
    EXPECT_EQ(mine.getCreatedObjects(), std::vector{fifth});
    EXPECT_TRUE(theirs.getCreatedObjects().empty());
}

TEST_F(SkillCreation, AMarkerAnywhereDoublesOnlyDoublableSummons) {
    // The marker sits on an object unrelated to the carrier, and its effect ends when that object
    // is removed.
    const GameObjectPtr holder = makeObject();
    holder->add<BuffCreateDoubleObjectComp>();
    const auto& announced = record<CreatedObjectEvent>();
    // The doubles are part of the buff's own list and are announced like the originals: two asked
    // for, four listed, four events.
    EXPECT_EQ(create(2, {}).size(), 4u);
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_EQ(create(2, {}, "Bare").size(), 2u);
    holder->selfRemove();
    EXPECT_EQ(create(2, {}).size(), 2u);
}

TEST_F(SkillCreation, TransfersWriteIntoTheLatestCreationOnly) {
    carrier->add<ElementComp>([](auto& element) { element.setElementType(ElementType::Fire); });
    carrier->add<ExtraElementComp>([](auto& extra) { extra.setFireDamageBuff(9); });
    // Created before the transfers arrive, this cub must keep its damage of 0.
    const GameObjectPtr earlier = create(1, {}).at(0);
    const auto cubs = create(2, {entry<TransferDamageComp>([](auto& transfer) {
                                     transfer.setIsSelfTransfer(true);
                                     // With self transfer on, the value is a percentage of the
                                     // carrier's own damage: 50 percent of 120 gives 60.
                                     transfer.setDamage(50);
                                 }),
                                 entry<TransferElementComp>([](auto& transfer) { transfer.setIsSelfTransfer(true); }),
                                 entry<TransferLifeTimeComp>([](auto& transfer) { transfer.setLifeTime(8); }),
                                 entry<TransferFollowerComp>([](auto&) {}), entry<TransferDataComp>([](auto& transfer) {
                                     transfer.setCompName("IndexComp");
                                     transfer.setDataHandle("Index");
                                     // Written into an integer index, -2.7 is cut towards zero and
                                     // becomes -2, not -3.
                                     transfer.setValue(-2.7f);
                                 })});

    for (const GameObjectPtr& cub : cubs) {
        EXPECT_EQ(cub->get<DamageComp>()->getDamage(), 60);
        EXPECT_EQ(cub->get<ElementComp>()->getElementType(), ElementType::Fire);
        // The prefab has no such component, so the transfer has to add it.
        EXPECT_EQ(cub->get<ExtraElementComp>()->getFireDamageBuff(), 9);
        EXPECT_EQ(cub->get<LifeTimeComp>()->getCurrentTime(), 8);
        EXPECT_EQ(cub->get<FollowerComp>()->getTarget(), carrier);
        EXPECT_EQ(cub->get<IndexComp>()->getIndex(), -2);
    }
    EXPECT_EQ(earlier->get<DamageComp>()->getDamage(), 0);
    // The damage transfer is gone from the carrier as soon as it has acted, whereas the follower
    // transfer stays.
    EXPECT_FALSE(carrier->has<TransferDamageComp>());
    EXPECT_TRUE(carrier->has<TransferFollowerComp>());
}

TEST_F(SkillCreation, HealthComesFromTheCarrierBeforeTheRobot) {
    carrier->add<RobotComp>([&](auto& link) { link.setRobot(addUnit({.hp = 5000})); });
    for (const auto& [fromSelf, fromRobot, expected] :
         {std::tuple{false, false, 20.f}, {true, true, 200.f}, {false, true, 1000.f}}) {
        const auto transfer = std::make_shared<TransferHealComp>();
        transfer->setIsSelfTransfer(fromSelf);
        transfer->setIsFromRobotTransfer(fromRobot);
        transfer->setHeal(20);
        EXPECT_EQ(hpOf(create(1, {transfer}).at(0)), expected);
    }
}

TEST_F(SkillCreation, AGridFillsColumnByColumnAndIsHomeOnTheGround) {
    const auto cubs = create(3, {entry<TransferPositionComp>([](auto& place) {
                                 place.setPositionGroupType(TransferPositionComp::PositionGroupType::Grid);
                                 place.setNRow(2);
                                 place.setMargin({60, 40, 0});
                                 place.setOffset({0, 0, 120});
                             })});
    // Two rows 40 apart are centred on the carrier's y of 300, giving 280 and 320. The third cub
    // opens a new column 60 further along x.
    EXPECT_TRUE(isNear(positionOf(cubs[0]), {100, 280, 120}));
    EXPECT_TRUE(isNear(positionOf(cubs[1]), {100, 320, 120}));
    EXPECT_TRUE(isNear(positionOf(cubs[2]), {160, 280, 120}));
    // The home position drops the height of 120, so a unit created in the air idles on the ground.
    EXPECT_TRUE(isNear(cubs[2]->get<AIComp>()->getIdlePosition(), {160, 280, 0}));
}

TEST_F(SkillCreation, AtTheCarrierOnlyWhatCanBePlacedGetsAHomeAndNoRowsBecomeOne) {
    // Has a home position but no transform, so it cannot be moved to a spot.
    definePrefab("Mind", [](GameObject& mind) { mind.add<AIComp>(); });
    const GameObjectPtr mind = create(1, {placement(Placement::AtCarrier)}, "Mind").at(0);
    EXPECT_EQ(mind->get<AIComp>()->getIdlePosition(), Vec3(0));
    const GameObjectPtr homed = create(1, {placement(Placement::AtPoint, {40, 50, 0})}, "Mind").at(0);
    EXPECT_EQ(homed->get<AIComp>()->getIdlePosition(), Vec3(40, 50, 0));

    // Relies on 7 lying outside the enumeration; a new placement with that value would change what
    // is tested. Neither transfer sets a row count, yet both must report one row afterwards, even
    // when there is nothing to place.
    const ComponentPtr unknownKind = placement(static_cast<Placement>(7));
    const ComponentPtr withoutCreation = placement(Placement::AtCarrier);
    create(1, {unknownKind});
    makeObject()->addComponent(withoutCreation);
    EXPECT_EQ(unknownKind->as<TransferPositionComp>()->getNRow(), 1);
    EXPECT_EQ(withoutCreation->as<TransferPositionComp>()->getNRow(), 1);
}

TEST_F(SkillCreation, AnAimedSkillPlacesAndFiresOnlyOnceItHasBeenAimed) {
    const auto placed = [&] { return positionOf(create(1, {placement(Placement::AtSkillTarget, {}, {5, 0, 9})})[0]); };
    const auto fired = [&] { return create(1, {std::make_shared<FireCreatedObjectComp>()}).at(0); };
    // With no current skill, the cub stays at the origin, and even the offset is not applied.
    EXPECT_TRUE(isNear(placed(), {0, 0, 0}));
    EXPECT_TRUE(isNear(positionOf(fired()), {0, 0, 0}));
    aimAt({900, 250});
    // The offset moves the cub from 900 to 905, but its height of 9 is ignored.
    EXPECT_TRUE(isNear(placed(), {905, 250, 0}));
    EXPECT_TRUE(isNear(positionOf(fired()), positionOf(carrier)));
}

TEST_F(SkillCreation, ThrowsAreFiniteAndNeverBackwards) {
    carrier->get<TransformComp>()->setPosition(Vec3(0));
    const auto velocityTo = [&](Vec3 point) {
        return create(1, {placement(Placement::ThrownToPoint, point)})[0]->get<PhysicsComp>()->getVelocity();
    };
    // Flight time is 400 / 535, about 0.75 seconds. Under a gravity of 1000 the climb must start
    // at half of 1000 times that, which is 374.
    EXPECT_TRUE(isNear(velocityTo({400, 0, 0}), {535, 0, 374}, 1));
    // This point is too steep for the launch angle of the previous throw. A NaN would fail this
    // comparison as well as a negative speed.
    EXPECT_GT(velocityTo({30, 0, 200}).x, 0);
    // Without horizontal distance there is no arc to solve, so the cub is not thrown at all, even
    // when the point is overhead.
    EXPECT_TRUE(isNear(velocityTo({0, 0, 0}), {0, 0, 0}));
    EXPECT_TRUE(isNear(velocityTo({0, 0, 200}), {0, 0, 0}));
}

TEST_F(SkillCreation, AShotFliesAtItsTargetOrStraightAhead) {
    const auto velocity = [&] {
        return create(1, {placement(Placement::ShotAtTarget)})[0]->get<CurveMoveComp>()->getVelocity();
    };
    const GameObjectPtr target = makeObject({400, 300, 400});
    carrier->get<TargetComp>()->setTarget(target);
    // The target is 300 away in x and 400 in z, 500 in all, so a speed of 100 splits into 60 and
    // 80.
    EXPECT_TRUE(isNear(velocity(), {60, 0, 80}));
    target->removeAllComponents<TransformComp>();
    // A target without a transform has no position to aim at. The fallback direction runs from the
    // carrier at (100, 300, 0) to (2000, 0, 300).
    EXPECT_TRUE(isNear(velocity(), glm::normalize(Vec3(1900, -300, 300)) * 100.f));
}

TEST_F(SkillCreation, AnObjectWithoutComponentsSurvivesEveryPlacement) {
    // Aiming comes first because the aimed placement and the firing component do nothing without a
    // current skill.
    aimAt({900, 250});
    // Counts through the placements by value, so one added after ThrownAtTarget would need this
    // bound raised.
    for (int type = 0; type <= static_cast<int>(Placement::ThrownAtTarget); ++type) {
        const auto fire = std::make_shared<FireCreatedObjectComp>();
        EXPECT_TRUE(isInPlay(create(1, {placement(static_cast<Placement>(type)), fire}, "Bare").at(0)));
    }
}

TEST_F(SkillCreation, ADestroyedObjectLeavesAnotherBehind) {
    carrier->get<TransformComp>()->setScale(2);
    carrier->add<CreateObjectOnDestroy>([](auto& remains) {
        remains.setCreatedPrefab("Cub");
        remains.setOffset({0, 0, 30});
        remains.setTransferScale(true);
    });
    carrier->selfRemove();

    // No step is needed: the replacement is already in play when selfRemove returns. The carrier
    // has no Summon tag, so the search finds the cub alone.
    const auto cubs = GameManager::instance().getAllGameObjectsByTag(Tag::Summon);
    ASSERT_EQ(cubs.size(), 1u);
    EXPECT_TRUE(isNear(positionOf(cubs[0]), {100, 300, 30}));
    EXPECT_EQ(cubs[0]->get<TransformComp>()->getScale(), Vec2(2));
}

} // namespace
} // namespace ferrowick::test
