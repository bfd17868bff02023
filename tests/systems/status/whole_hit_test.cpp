/*
 * Plays single hits through the whole damage calculation and checks the damage, health, statuses,
 * events and components they leave behind. The fixture sets up one table of element numbers, then
 * each test builds units or shots from recipes and lets strike deliver the blow and hand back its
 * damage. Where chance matters, scriptRolls fixes the coming rolls, so their number and order are
 * part of what is tested: landing comes first, the critical second, and chance effects after them.
 * Effects that last are checked by letting time pass with runFor.
 */
#include "components/combat/energy.h"
#include "components/effects/crowd_control.h"
#include "components/effects/element_effects.h"
#include "components/effects/following.h"
#include "components/effects/markers.h"
#include "components/effects/movement.h"
#include "components/effects/ownership.h"
#include "components/effects/status.h"
#include "support/arena.h"
#include "support/recipe.h"

namespace ferrowick::test {
namespace {

using C = ComponentType;
using enum ElementType;
constexpr auto kPercent = AmountType::Percent;

/// Both sides have 100 base damage and 1000 hit points.
struct StatusHit : Arena {
    // The expected numbers in the element tests lean on this table. On a hit of 100 an advantage
    // adds 30, a disadvantage takes 20 and fire adds 10, while the poison, ice and wind entries
    // are percentages taken off the victim's own armour, speed and damage.
    StatusHit() {
        give(makeObject(), {C::ElementStat,
                            {{"GeneratedBuffPercent", 10},
                             {"AdvantageDamage", 30},
                             {"DisadvantageDamage", -20},
                             {"FireDamageBuff", 10},
                             {"ThunderStunChance", 10},
                             {"ThunderStunDuration", 1},
                             {"PoisonArmorReduction", 50},
                             {"PoisonArmorReductionDuration", 2},
                             {"IceSlowPercent", 30},
                             {"IceSlowDuration", 2},
                             {"WindDamageReduction", 40},
                             {"WindDamageReductionDuration", 2}}});
    }

    // Each call makes a new unit at full health, so no wound or status passes from one case to the
    // next. A test that hits the same unit twice has to keep the pointer.
    GameObjectPtr fighter(Team team, const std::vector<Recipe>& recipes = {}) {
        GameObjectPtr unit = addUnit({.team = team, .hp = 1000, .damage = 100});
        giveAll(unit, recipes);
        return unit;
    }

    // The shot has its own damage of 100 and knows its shooter only through the owner link, which
    // may be null. Its team is fixed to the player's, so shooters passed in are player units.
    GameObjectPtr shotOf(const GameObjectPtr& shooter) {
        GameObjectPtr shot = makeObject({}, {Tag::Projectile});
        shot->add<OwnerComp>()->setOwner(shooter);
        giveAll(shot, {{C::Damage, {{"Damage", 100}}}, {C::Team, {{"TeamId", Team::Player}}}});
        return shot;
    }

    // With isGenerating set, the unit can also lend health to allies, which would upset tests that
    // count on 1000 hit points.
    static Recipe element(ElementType type, bool isGenerating = false) {
        return {C::Element, {{"ElementType", type}, {"EnableGenaratingBuff", isGenerating}}};
    }
};

TEST_F(StatusHit, WholeHitsComeOutAsWorkedByHand) {
    // The extra comes on top of a basic 130 percent: extras of 20 and 30 together turn 100 into
    // 180, and a single 20 multiplies by 1.5.
    const auto critical = [](int chance, int extra) {
        return Recipe{C::Critical, {{"Probability", chance}, {"CriticalPercent", extra}}};
    };
    const auto evasion = [](int chance) { return Recipe{C::Evasion, {{"Probability", chance}}}; };
    // A chance of 100 can still fail, because a bonus needs a roll below its chance: 99 passes and
    // 100 does not. Tests that want a certain bonus without scripting a roll use 101.
    const auto bonus = [](AmountType type, int amount, std::vector<Field> more = {}) {
        more.insert(more.end(), {{"BonusType", type}, {"Damage", amount}, {"Chance", 100}});
        return Recipe{C::BonusDamageAttacking, more};
    };
    const auto block = [](AmountType type, int amount) {
        return Recipe{C::BlockDamage, {{"BlockType", type}, {"BlockDamage", amount}}};
    };
    constexpr auto kFlat = AmountType::Flat;
    const Recipe blind{C::Miss, {{"Probability", 30}}};

    // The rolls are: to land, for a critical, and one for each bonus tried.
    const struct {
        const char* what;
        std::vector<Recipe> attacker, target;
        // An initializer_list only points at its numbers. They live as long as the table because
        // the rows are initialised in place, so a row must not be copied out and kept beyond it.
        std::initializer_list<int> rolls;
        float damage;
    } cases[] = {
        {"a plain hit never misses", {}, {}, {100, 1}, 100},
        {"blindness and evasion add up; a tie lands", {blind, blind}, {evasion(20)}, {20, 100}, 100},
        {"one more misses", {blind, blind}, {evasion(20)}, {21}, 0},
        {"evasion stops at 75", {}, {evasion(50), evasion(40)}, {25, 100}, 100},
        {"criticals add up", {critical(40, 20), critical(50, 30)}, {}, {1, 75}, 180},
        {"but their chance stops at 75", {critical(100, 0)}, {}, {1, 76}, 100},
        {"a bonus loses a tie", {bonus(kFlat, 10)}, {}, {1, 1, 100}, 100},
        {"bonuses build on each other", {bonus(kFlat, 20), bonus(kPercent, 50)}, {}, {1, 1, 99, 99}, 180},
        {"a tagged bonus that does not fit is passed over",
         {bonus(kFlat, 20, {{"AffectTags", Tag::Flying}}), bonus(kFlat, 5)},
         {},
         {1, 1, 1, 1},
         105},
        {"one that fits is the last",
         {bonus(kFlat, 20, {{"AffectTags", Tag::Ground}}), bonus(kFlat, 5)},
         {},
         {1, 1, 1},
         120},
        {"even when it is excluded",
         {bonus(kFlat, 20, {{"AffectTags", Tag::Ground}, {"ExcludeAffectTags", Tag::Ground}}), bonus(kFlat, 5)},
         {},
         {1, 1, 1},
         100},
        {"only the first block counts", {}, {block(kFlat, 25), block(kFlat, 50)}, {1, 1}, 75},
        {"a block never heals", {}, {block(kFlat, 500)}, {1, 1}, 0},
        {"element modifiers add to the table",
         {element(Ice), {C::ExtraElement, {{"AdvantageDamage", 10}}}, {C::BuffElement, {{"AdvantageDamage", 5}}}},
         {element(Fire)},
         {1, 1},
         145},
        {"a buff for another element does not",
         {element(Ice), {C::BuffElement, {{"IsBuffAll", false}, {"ElementType", Wind}, {"AdvantageDamage", 5}}}},
         {element(Fire)},
         {1, 1},
         130},
        // 100 + 20 extra, x 1.5 critical = 180; + 50 % = 270; + 4 % of 1000 = 310; + 10 fire = 320;
        // - 25 % block = 240; - 20 for fire on ice = 220; halved by armour.
        {"every step in its place",
         {{C::ExtraDamage, {{"Damage", 20}}},
          critical(50, 20),
          bonus(kPercent, 50),
          {C::DamageBaseHp, {{"DamagePercent", 4}}},
          element(Fire)},
         {element(Ice), block(kPercent, 25), {C::ExtraArmor, {{"Armor", 100}}}},
         {1, 50, 1},
         110},
    };
    // To land, a roll may be at most 100 less the miss chances: 30 + 30 + 20 leaves 20, so 20
    // lands and 21 misses. That sum of 80 also shows that the limit of 75 holds for evasion alone.
    // A miss uses up just its first roll, while a bonus uses its roll even when the target's tags
    // rule it out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scriptRolls(c.rolls);
        EXPECT_FLOAT_EQ(strike(fighter(Team::Player, c.attacker), fighter(Team::Enemy, c.target)), c.damage);
        // The number of rolls is an expectation too: a bonus passed over without its roll would
        // leave one unused even where the damage comes out right.
        ASSERT_EQ(unusedRolls(), 0u);
    }
}

// The five elements form a ring: thunder beats poison, poison beats wind, wind beats ice, ice
// beats fire and fire beats thunder. A target of the attacker's own element, or of none, changes
// nothing.
TEST_F(StatusHit, EachElementBeatsOneAndYieldsToOne) {
    const struct {
        ElementType attacker, beaten, feared;
    } rows[] = {
        {Thunder, Poison, Fire}, {Poison, Wind, Thunder}, {Ice, Fire, Wind}, {Fire, Thunder, Ice}, {Wind, Ice, Poison}};
    for (const auto& row : rows) {
        for (const ElementType target : {None, Thunder, Poison, Ice, Fire, Wind}) {
            // Fire keeps its own 10 in each pairing, so it deals 140 to thunder, 90 to ice and 110
            // to the others.
            const float pairing = target == row.beaten ? 30 : target == row.feared ? -20 : 0;
            EXPECT_FLOAT_EQ(
                strike(fighter(Team::Player, {element(row.attacker)}), fighter(Team::Enemy, {element(target)})),
                (row.attacker == Fire ? 110 : 100) + pairing);
        }
    }
}

TEST_F(StatusHit, ElementsLeaveOneStatusWhichFurtherHitsOnlyRenew) {
    const auto victim = addUnit({.team = Team::Enemy, .hp = 5000, .damage = 50, .armor = 40, .speed = 200});
    const auto stats = [&] {
        return Vec3(victim->get<ArmorComp>()->getCalculatedArmor(),
                    victim->get<MovementComp>()->getCalculatedMovementSpeed(),
                    victim->get<DamageComp>()->getCalculatedDamage());
    };
    // The second round strikes at 1.5 seconds, while the statuses of 2 seconds still run. At 3
    // seconds the first ones would be over, so the reduced values prove a renewal, and their being
    // no lower than before proves that nothing stacks: 40 armour halves to 20, 200 speed loses 30
    // percent and 50 damage loses 40 percent.
    for (int round = 0; round < 2; ++round) {
        for (const ElementType type : {Poison, Ice, Wind})
            strike(fighter(Team::Player, {element(type)}), victim);
        runFor(1.5f);
        EXPECT_TRUE(isNear(stats(), {20, 140, 30}));
    }
    // The renewed statuses end at 3.5 seconds and this reaches 3.6, when the full values must be
    // back.
    runFor(0.6f);
    EXPECT_TRUE(isNear(stats(), {40, 200, 50}));

    const auto storm = fighter(Team::Player, {element(Thunder)});
    // A stun chance of 10 succeeds on a roll of 10 and fails on 11. Unlike the other elements,
    // thunder leaves a component for each success, hence two.
    for (const int roll : {10, 11, 10}) {
        scriptRolls({1, 1, roll});
        strike(storm, victim);
    }
    EXPECT_EQ(victim->getComponentCount<TakeStunComp>(), 2);
}

// Ice feeds poison and poison feeds fire, each adding 10 percent to 1000 hit points, while nobody
// here feeds ice. The enemy, the fighter that does not generate and the shot all carry ice as
// well, but must not count as feeders.
TEST_F(StatusHit, AnAllyOfTheFeedingElementLendsHealthWhileItIsThere) {
    const auto poison = fighter(Team::Player, {element(Poison, true)});
    const auto ice = fighter(Team::Player, {element(Ice, true)});
    const auto fire = fighter(Team::Player, {element(Fire, true)});
    fighter(Team::Enemy, {element(Ice, true)});
    fighter(Team::Player, {element(Ice, false)});
    give(shotOf(ice), element(Ice, true));
    EXPECT_TRUE(isNear({hpOf(ice), hpOf(poison), hpOf(fire)}, {1000, 1100, 1100}));

    // With the one real feeder gone, poison drops back to 1000, which shows that none of the three
    // decoys was feeding it. Fire keeps its 1100 because poison is still there.
    ice->selfRemove();
    EXPECT_EQ(poison->get<HealComp>()->getMaxHP(), 1000);
    EXPECT_EQ(hpOf(fire), 1100);
}

// The shot's 100 and the shooter's certain bonus of 100 make each hit 200, and all the stolen
// amounts are shares of that.
TEST_F(StatusHit, AShotUsesItsShootersBonusAndFeedsItsStealsAndRage) {
    const Recipe pool{C::Energy, {{"MaxEnergy", 100}}};
    const Recipe drain{C::LifeSteal, {{"Probability", 100}, {"LifeStealPercent", 10}, {"IsLifeStealForRobot", true}}};
    const Recipe sap{C::EnergySteal,
                     {{"Probability", 100}, {"EnergyStealPercent", 5}, {"IsEnergyStealForRobot", true}}};
    const auto robot = fighter(Team::Player, {pool});
    const auto shooter = fighter(Team::Player, {pool,
                                                drain,
                                                drain,
                                                sap,
                                                sap,
                                                {C::Robot},
                                                {C::Rage, {{"MaxRage", 1.5}, {"CurrentRage", 0}}},
                                                {C::BonusDamageAttacking, {{"Damage", 100}, {"Chance", 101}}}});
    const auto target = fighter(Team::Enemy);
    const auto& rage = record<RageEvent>();
    // Starting at half health leaves room for the healing to show.
    for (const auto& unit : {robot, shooter})
        unit->get<HealComp>()->setCurrentHP(500);

    EXPECT_EQ(strike(shotOf(shooter), target), 200) << "the link to the robot is still empty";
    shooter->get<RobotComp>()->setRobot(robot);
    strike(shotOf(shooter), target);

    // Two drains of 10 percent add up to 40 a shot, so two shots give the shooter 80, and the
    // robot gets 40 from the one shot fired after it was linked. Two energy steals do not add up:
    // 5 percent of 200 is 10 a shot, which makes 20 for the shooter and 10 for the robot.
    EXPECT_EQ(hpOf(shooter), 580);
    EXPECT_EQ(hpOf(robot), 540);
    EXPECT_EQ(shooter->get<EnergyComp>()->getCurrentEnergy(), 20);
    EXPECT_EQ(robot->get<EnergyComp>()->getCurrentEnergy(), 10);
    strike(shooter, target);
    // Three blows have been struck by now, but the last was the shooter's own and must raise no
    // event. The second shot has brought the rage to its maximum.
    ASSERT_EQ(rage.size(), 2u) << "only shots count";
    EXPECT_EQ(rage.back().currentRage, 1.5f);
}

// Half of 100 would be 50, which the limit cuts to 30. The shooter loses exactly that, so its
// armour does not soften a reflection, and its own thorns do not send it back again.
TEST_F(StatusHit, AReflectionReachesTheShooterOnceAndWithinItsLimit) {
    const Recipe thorns{C::ReflectDamage, {{"Chance", 50}, {"PercentDamageReflected", 50}, {"ReflectLimit", 30}}};
    const auto shooter = fighter(Team::Player, {thorns, {C::ExtraArmor, {{"Armor", 100}}}});
    const auto target = fighter(Team::Enemy, {thorns});
    const auto& hits = record<HitEvent>();

    // Each shot takes three rolls, the third for the reflection. A roll of 49 is below the chance
    // of 50 and reflects, 50 does not, and the last 1 would succeed if the stray shot had an owner
    // to send it to.
    scriptRolls({1, 1, 49, 1, 1, 50, 1, 1, 1});
    EXPECT_EQ(strike(shotOf(shooter), target), 100);
    strike(shotOf(shooter), target);
    EXPECT_EQ(hpOf(shooter), 970);

    const auto stray = shotOf(nullptr);
    const auto heardBefore = hits.size();
    strike(stray, target);
    EXPECT_EQ(hits.size(), heardBefore + 1) << "a shot whose owner is unknown sends nothing back, not even at itself";
    EXPECT_EQ(std::ranges::count(hits, stray, &HitEvent::target), 0);
}

// Striking the boss costs it the normal 100 and leaves the knock-out unspent for a later victim.
TEST_F(StatusHit, AKnockOutIsSpentOnTheFirstVictimThatIsNoBoss) {
    const Recipe knockOut{C::BuffKO, {{"Probability", 40}, {"CurrentDuration", 5}}};
    const auto brawler = fighter(Team::Player, {knockOut, knockOut});
    const auto boss = fighter(Team::Enemy);
    boss->addTag(Tag::Boss);
    EXPECT_EQ(strike(brawler, boss), 100);

    // Two knock-outs still share one roll and a chance of 40: 41 fails and 40 succeeds.
    scriptRolls({1, 1, 41, 1, 1, 40});
    EXPECT_EQ(strike(brawler, fighter(Team::Enemy)), 100);
    const auto victim = fighter(Team::Enemy);
    brawler->get<TargetComp>()->setTarget(victim);
    // This blow is set off by the animation event, so the target has to be set before the event is
    // published.
    publish(AnimateTriggerEvent{.name = "skillKO", .object = brawler});
    EXPECT_EQ(hpOf(victim), 0);
    EXPECT_FALSE(brawler->has<BuffKOComp>());
}

// What a hit builds up counts from the next one. The raw damage goes 100, 150, 200 while the
// target's armour goes 0, 100, 200, and armour divides damage by 1 + armour / 100, hence the
// divisors 2 and 3.
TEST_F(StatusHit, HitsPileUpArmourDamageAndBonusesThatWearOffAgain) {
    const auto attacker =
        fighter(Team::Player, {{C::IncreaseBonusDamage, {{"Damage", 50}, {"Chance", 101}, {"Duration", 3}}}});
    const auto target = fighter(
        Team::Enemy,
        {{C::IncreaseArmor, {{"Armor", 100}, {"Duration", 3}, {"CurrentDuration", 3}}},
         {C::IncreaseDamage, {{"BuffType", kPercent}, {"Damage", 5}, {"Duration", 3}, {"CurrentDuration", 3}}}});
    for (const float damage : {100.f, 150.f / 2, 200.f / 3})
        EXPECT_NEAR(strike(attacker, target), damage, 0.01f);
    // Three hits taken add 5 percent each of the base 100, without compounding.
    EXPECT_EQ(target->get<DamageComp>()->getCalculatedDamage(), 115);

    runFor(3.1f);
    EXPECT_NEAR(strike(attacker, target), 100, 0.01f);
}

TEST_F(StatusHit, AttackSpeedBuildsUpOnOneTargetOrComesInBursts) {
    const auto first = fighter(Team::Enemy);
    const auto second = fighter(Team::Enemy);
    const auto frenzied = fighter(
        Team::Player, {{C::IncreaseAttackSpeed, {{"IncreaseStep", 10}, {"MaxAttackSpeed", 25}, {"Duration", -1}}}});
    const IAttack* attack = addMelee(frenzied);
    // The first hit on a target only starts the count, and each further one adds 10. The bonus
    // passes its limit of 25 for one hit, at 130, and settles at 125 on the next. Changing the
    // target starts again from 100.
    for (const auto& [target, speed] : {std::pair{first, 100},
                                        {first, 110},
                                        {first, 120},
                                        {first, 130},
                                        {first, 125},
                                        {second, 100},
                                        {second, 110}}) {
        strike(shotOf(frenzied), target);
        EXPECT_EQ(attack->getCalculatedAttackSpeed(), speed);
    }

    const auto bursting = fighter(
        Team::Player,
        {{C::IncreaseAttackSpeed, {{"IncreaseType", 1}, {"AttackSpeed", 50}, {"Cooldown", 5}, {"Duration", -1}}}});
    attack = addMelee(bursting);
    // The burst is ready from the start and a hit spends it. It is back after 4 + 1.2 seconds, so
    // the cooldown of 5 is not counted from the hit.
    runFor(4);
    EXPECT_EQ(attack->getCalculatedAttackSpeed(), 150);
    strike(bursting, second);
    EXPECT_EQ(attack->getCalculatedAttackSpeed(), 100);
    runFor(1.2f);
    EXPECT_EQ(attack->getCalculatedAttackSpeed(), 150);
}

// Damage is the total and not the amount of a tick: four intervals of half a second fit into the
// duration, yet the loss is 100. A duration or an interval of zero gives no poison at all,
// although the roll of 40 meets the chance.
TEST_F(StatusHit, PoisonTakesItsDamageInTicksAndNeedsATimeAndAnInterval) {
    const struct { float duration, interval, loss; } cases[] = {{2, 0.5f, 100}, {0, 0.5f, 0}, {2, 0, 0}};
    for (const auto& c : cases) {
        const auto victim = fighter(Team::Enemy);
        scriptRolls({1, 1, 40});
        strike(
            fighter(Team::Player,
                    {{C::PoisonDamage,
                      {{"Chance", 40}, {"Damage", 100}, {"Duration", c.duration}, {"ExecuteInterval", c.interval}}}}),
            victim);
        runFor(3, 0.125f);
        // The blow itself has already taken 100 of the 1000, so anything below 900 is the
        // poison's.
        EXPECT_EQ(900 - hpOf(victim), c.loss);
    }
}

// The follower is given inactive and without a target, so both must come from the hit, the target
// through the shot's owner link.
TEST_F(StatusHit, AThrownWeaponTurnsHomeAfterItsFirstHit) {
    const auto thrower = fighter(Team::Player);
    const auto axe = shotOf(thrower);
    giveAll(axe, {{C::Retrieve}, {C::CollisionBox}, {C::Follower, {{"IsActive", false}}}});
    strike(axe, fighter(Team::Enemy));

    EXPECT_EQ(axe->getComponent(C::CollisionBox), nullptr);
    EXPECT_TRUE(axe->get<FollowerComp>()->getIsActive());
    EXPECT_EQ(axe->get<FollowerComp>()->getTarget(), thrower);
}

} // namespace
} // namespace ferrowick::test
