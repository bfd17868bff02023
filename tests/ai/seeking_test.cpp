/*
 * Checks how the shared target-seeking service picks, filters and orders targets, and how AI
 * states use it. Each test starts from a fresh fixture with one seeker, standing at (800, 200, 0),
 * and its weight component, then adds foes or allies around it. The tests either ask the service
 * directly or give a unit a behaviour, advance the arena with step() and read back what the unit
 * stored. Order of creation matters throughout: results are expected in that order, and the
 * earliest candidate wins a tie.
 */
#include "components/combat/radius_filter.h"
#include "components/combat/target_seeking.h"
#include "components/effects/markers.h"
#include "components/effects/movement.h"
#include "game/play_areas.h"
#include "support/ai_arena.h"

#include <gmock/gmock.h>

#include <utility>

namespace ferrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AiSeeking : test::AiArena {
    // Asks for a single target that has a TargetableComp, and turns an empty result into null so
    // that callers can compare pointers directly.
    GameObjectPtr best() const {
        const auto found = service.seekEnemies(seeker, &weights, {}, {}, true, 1);
        return found.empty() ? nullptr : found.front();
    }

    const ITargetSeeking& service = *PlayAreas::getTargetSeeking();
    // Must stay above weights: members are initialised in declaration order, and weights is a
    // reference to a component added to this seeker.
    const GameObjectPtr seeker = addThinker();
    SeekingWeightComp& weights = *seeker->add<SeekingWeightComp>();
};

TEST_F(AiSeeking, EachWeightPrefersItsOwnKindOfTarget) {
    aiOf(seeker).setIdlePosition({800, 340, 0});
    addMelee(seeker);
    weights.setListTag(TagMasks::anyOf({Tag::Summon}));
    weights.setPreferDistance(400);

    // Added first, so it wins while nothing is weighted. Its melee attacker makes it lose the
    // attacker row, where the next foe without one, nearRobot, wins.
    const auto plain = addFoe({900, 200, 0});
    plain->get<TargetableComp>()->addMeleeAttacker(addThinker());
    const auto nearRobot = addFoe({400, 150, 0});
    const auto atDistance = addFoe({1200, 200, 0});
    const auto inLane = addFoe({900, 300, 0}, {0, 100, 0});
    // A rival for the Y row: it stands at 330, nearer to the idle 340 than inLane at 300, and
    // still has to lose.
    addFoe({900, 330, 0});
    const auto tagged = [&](Tag tag) {
        auto foe = addFoe({900, 200, 0});
        foe->addTag(tag);
        return foe;
    };
    const auto flier = tagged(Tag::Flying), boss = tagged(Tag::Boss), summon = tagged(Tag::Summon);
    // The boss has less HP than wounded, yet the HP row with weight -1 expects wounded at 50. The
    // foe with a maximum of 0 must not win that row either.
    boss->get<HealComp>()->setCurrentHP(1);
    addFoe({900, 200, 0})->get<HealComp>()->setMaxHP(0);
    const auto wounded = addFoe({900, 200, 0});
    wounded->get<HealComp>()->setCurrentHP(50);

    using Weights = SeekingWeightComp;
    // Each row turns on one weight and names the winner. The first row sets 0 and so pins the tie
    // rule. For distance, 1200 - 800 = 400 matches the preferred distance exactly.
    const struct {
        void (Weights::*set)(float);
        float weight;
        GameObjectPtr expected;
    } cases[] = {{&Weights::setBossWeight, 0, plain},           {&Weights::setRobotDistanceWeight, 1, nearRobot},
                 {&Weights::setDistanceWeight, 1, atDistance},  {&Weights::setYWeight, 1, inLane},
                 {&Weights::setFlyingWeight, 1, flier},         {&Weights::setBossWeight, 1, boss},
                 {&Weights::setTagWeight, 1, summon},           {&Weights::setHpWeight, -1, wounded},
                 {&Weights::setNumAttackerWeight, 1, nearRobot}};
    for (const auto& row : cases) {
        std::invoke(row.set, weights, row.weight);
        // Prints the row index on failure; this needs row to be a reference into the array, not a
        // copy.
        EXPECT_EQ(best(), row.expected) << &row - cases;
        // Back to 0, or this weight would leak into the following rows.
        std::invoke(row.set, weights, 0);
    }

    // A burrowed foe can still be chosen while the seeker has just its melee attack. Once the bow
    // is added it is passed over, and the next foe in order wins.
    plain->add<BurrowComp>();
    EXPECT_EQ(best(), plain);
    addBow(seeker, 100);
    EXPECT_EQ(best(), nearRobot);
}

// The expected winners all come after a plain foe that would win a tie, so a later candidate must
// be able to beat the one already held.
TEST_F(AiSeeking, ANegativeWeightMakesAPenaltyARewardForLaterCandidatesToo) {
    aiOf(seeker).setIdlePosition({800, 200, 0});
    addFoe({900, 200, 0});
    const auto far = addFoe({1200, 200, 0});
    const auto offLane = addFoe({900, 300, 0});
    const auto mobbed = addFoe({900, 200, 0});
    mobbed->get<TargetableComp>()->addRangedAttacker(addThinker());

    using Weights = SeekingWeightComp;
    const struct {
        void (Weights::*set)(float);
        GameObjectPtr expected;
    } cases[] = {
        {&Weights::setDistanceWeight, far}, {&Weights::setYWeight, offLane}, {&Weights::setNumAttackerWeight, mobbed}};
    for (const auto& row : cases) {
        std::invoke(row.set, weights, -1);
        EXPECT_EQ(best(), row.expected) << &row - cases;
        std::invoke(row.set, weights, 0);
    }
}

TEST_F(AiSeeking, SeeksOnlyInTheFieldInRangeAndIfAskedAhead) {
    // Left out of the weighted search and of getAllEnemies, but the search by tag and checkTarget
    // still accept it.
    const auto outside = addFoe({1381, 200, 0});
    const auto behind = addFoe({799, 200, 0});
    const auto tooFar = addFoe({1100.5f, 200, 0});
    const auto hidden = addFoe({900, 200, 0});
    hidden->removeAllComponents<TargetableComp>();
    const auto atLimit = addFoe({1100, 200, 0});

    EXPECT_EQ(best(), behind);
    weights.setSeekAhead(true);
    EXPECT_EQ(best(), tooFar);
    // With range 300 from x = 800 the limit is 1100: the foe at 1100.5 drops out, while the one
    // exactly at 1100 stays in.
    aiOf(seeker).setIdlePosition({800, 200, 0});
    aiOf(seeker).setActiveRange(300);
    EXPECT_EQ(best(), atLimit);

    // Null weights also drop the seek-ahead rule, so behind returns. Hidden is allowed because no
    // TargetableComp is asked for, and the limit of 2 cuts off atLimit.
    EXPECT_THAT(service.seekEnemies(seeker, nullptr, {}, {}, false, 2), ElementsAre(behind, hidden));
    EXPECT_THAT(service.getAllEnemies(seeker, true), ElementsAre(behind, tooFar, atLimit));
    outside->addTag(Tag::Boss);
    EXPECT_THAT(service.getEnemiesByTag(seeker, TagMasks::anyOf({Tag::Boss}), {}, true), ElementsAre(outside));
    EXPECT_THAT(service.getAlliesByTag(seeker, {}, TagMasks::anyOf({Tag::Ground}), false), IsEmpty());

    using Side = SkillComp::UnitAffectType;
    EXPECT_TRUE(service.checkTarget(seeker, outside, Side::Enemies, {}, {}, true));
    EXPECT_FALSE(service.checkTarget(seeker, outside, Side::Allies, {}, {}, true));
    EXPECT_FALSE(service.checkTarget(seeker, hidden, Side{2}, {}, {}, true));
}

// Runs both routes over all combinations of reach, tag masks and the targetable flag. The visit
// filters as it goes; the search is filtered afterwards, and both must give the same objects in
// the same order.
TEST_F(AiSeeking, AVisitByTagMeetsWhatTheSearchByTagFindsWithinItsReach) {
    addFoe({900, 200, 0})->addTag(Tag::Boss);
    addFoe({1500, 200, 0})->removeAllComponents<TargetableComp>();
    addFoe({700, 200, 0});
    addFoe({800, 200, 150});
    addThinker()->addTag(Tag::Boss);
    addThinker({1000, 200, 0});

    using Side = SkillComp::UnitAffectType;
    const auto visited = [&](Side side, const TagMasks& include, const TagMasks& exclude, bool needsTargetable,
                             const RadiusFilter* reach) {
        ITargetSeeking::Objects found;
        service.visitByTag(seeker, side, include, exclude, needsTargetable, reach,
                           [&found](const GameObjectPtr& object) { found.push_back(object); });
        return found;
    };
    // Takes the list by value because the filter shrinks it in place. A null reach means no limit.
    const auto reached = [&](ITargetSeeking::Objects found, const RadiusFilter* reach) {
        if (reach)
            reach->apply(*seeker, found);
        return found;
    };
    const TagMasks bosses = TagMasks::anyOf({Tag::Boss});
    const RadiusFilter onGround{.radius = 150, .space = RadiusFilter::Space::Ground};
    const RadiusFilter withoutRim{.radius = 100, .space = RadiusFilter::Space::Ground, .includesRim = false};
    const RadiusFilter withHeight{.radius = 120};
    // The cast gives the list one element type; a bare nullptr beside the pointers would not
    // deduce.
    for (const RadiusFilter* reach : {static_cast<const RadiusFilter*>(nullptr), &onGround, &withoutRim, &withHeight})
        for (const bool needsTargetable : {false, true}) {
            for (const auto& [include, exclude] : {std::pair<TagMasks, TagMasks>{}, {bosses, {}}, {{}, bosses}}) {
                EXPECT_EQ(visited(Side::Enemies, include, exclude, needsTargetable, reach),
                          reached(service.getEnemiesByTag(seeker, include, exclude, needsTargetable), reach));
                EXPECT_EQ(visited(Side::Allies, include, exclude, needsTargetable, reach),
                          reached(service.getAlliesByTag(seeker, include, exclude, needsTargetable), reach));
            }
        }
    // Fixed counts guard against both routes being wrong alike. The foes at 700 and 900 are
    // exactly 100 away, so excluding the rim leaves just the one overhead. That one is 150 up: at
    // distance 0 on the ground, but outside 120 once height counts.
    EXPECT_THAT(visited(Side::Enemies, {}, {}, true, nullptr), testing::SizeIs(3));
    EXPECT_THAT(visited(Side::Enemies, {}, {}, false, &onGround), testing::SizeIs(3));
    EXPECT_THAT(visited(Side::Enemies, {}, {}, false, &withoutRim), testing::SizeIs(1));
    EXPECT_THAT(visited(Side::Enemies, {}, {}, false, &withHeight), testing::SizeIs(2));
    // The seeker counts among its own allies; the thinker at 1000 is 200 away and falls outside.
    EXPECT_THAT(visited(Side::Allies, {}, {}, false, &onGround), testing::SizeIs(2));
}

TEST_F(AiSeeking, AHeldAllyLosesItsDecimals) {
    // Keeps the seeker itself out of the candidates.
    seeker->removeAllComponents<TargetableComp>();
    weights.setHpWeight(10);
    // If the maximum is 100, this ally scores 2.7 but is held as 2, so the second one's 2.5 beats
    // it. With decimals kept, the first would win.
    addThinker()->get<HealComp>()->setCurrentHP(27);
    const auto second = addThinker();
    second->get<HealComp>()->setCurrentHP(25);
    EXPECT_THAT(service.seekAllies(seeker, &weights, {}, {}, true, 1), ElementsAre(second));
}

TEST_F(AiSeeking, AnObjectThatChangedItsTeamLeavesNoGhost) {
    giveBehaviour(seeker, "AIIdle");
    const auto turncoat = addFoe({900, 200, 0});
    // An object with nothing but a team still counts as an enemy, which makes two.
    makeObject()->add<TeamComp>([](TeamComp& team) { team.setTeamId(Team::Enemy); });
    step();
    EXPECT_EQ(number(seeker, "numEnemies"), 2);

    // The team changes before removal, so the object must also vanish from the list of its former
    // team. A new thinker asks afterwards, since the seeker has no team left.
    turncoat->get<TeamComp>()->setTeamId(Team::Player);
    turncoat->selfRemove();
    seeker->removeAllComponents<TeamComp>();
    step();
    EXPECT_THAT(service.getEnemiesByTag(addThinker(), {}, {}, false), testing::SizeIs(1));
}

TEST_F(AiSeeking, SeekStatesDifferInWhomTheyTellAndWhomTheyRefuse) {
    const struct {
        const char* logic;
        int melee, ranged;
        bool takesTheDead;
    } cases[] = {{"AISeek", 0, 0, true},
                 {"AISeekAhead", 0, 0, true},
                 {"AISeekMelee", 1, 0, false},
                 {"AISeekRange", 0, 1, false}};
    const auto foe = addFoe({900, 200, 0});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.logic);
        const auto unit = addThinker();
        addMelee(unit);
        giveBehaviour(unit, row.logic);
        // The dead foe comes first, while the unit has no target yet; revived, it must be the
        // target in every state.
        foe->get<HealComp>()->setIsDead(true);
        step();
        EXPECT_EQ(flag(unit, "hasTarget"), row.takesTheDead);

        foe->get<HealComp>()->setIsDead(false);
        step();
        EXPECT_EQ(aiOf(unit).getTarget(), foe);
        EXPECT_EQ(foe->get<TargetableComp>()->getNumMeleeAttacker(), row.melee);
        EXPECT_EQ(foe->get<TargetableComp>()->getNumRangedAttacker(), row.ranged);
        EXPECT_GT(number(unit, "targetTime"), 0);
        // The foe is shared by the rows, so a removed unit must no longer count as its attacker:
        // the ranged row expects 0 melee attackers right after a row that expects 1.
        unit->selfRemove();
    }

    giveBehaviour(seeker, "AISeekMelee");
    step();
    EXPECT_FALSE(flag(seeker, "hasTarget")) << "It has no attack to seek for.";
}

TEST_F(AiSeeking, SteersTowardsTheMovingTarget) {
    // The offset is (30, 0, 40) with length 50, which gives the direction (0.6, 0, 0.8); height is
    // part of it.
    aiOf(seeker).setMovingTarget({830, 200, 40});
    step();
    EXPECT_TRUE(test::isNear(seeker->get<MovementComp>()->getDirection(), {0.6f, 0, 0.8f}));
    // The position is read again after the step. A zero offset has no direction, so the result
    // must be exactly zero instead of a division by zero length.
    aiOf(seeker).setMovingTarget(test::positionOf(seeker));
    step();
    EXPECT_EQ(seeker->get<MovementComp>()->getDirection(), Vec3(0));
}

} // namespace
} // namespace ferrowick
