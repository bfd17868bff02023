/*
 * Checks that effects change a unit's stats only while they last and give back exactly what they
 * took. The fixture builds one unit and can flatten its stats, permissions and component counts
 * into a map, so a test can compare the whole unit before and after. One table of effects serves
 * both the test that runs them singly and the one that piles them all up; the remaining tests look
 * at clocks, ramps, switches of attack and recovery. Cases share the unit, so whatever one of them
 * leaves behind shows up in the next.
 */
#include "components/combat/attack_modifiers.h"
#include "components/combat/energy.h"
#include "components/combat/skill.h"
#include "components/combat/skill_manager.h"
#include "components/combat/stat_modifiers.h"
#include "components/effects/buffs.h"
#include "components/effects/crowd_control.h"
#include "components/effects/lifetime.h"
#include "components/effects/movement.h"
#include "components/effects/status.h"
#include "core/scene/render_comp.h"
#include "render/animation/animator_comp.h"
#include "render/shaders/shader_comps.h"
#include "support/arena.h"
#include "support/recipe.h"

#include <map>

namespace ferrowick::test {
namespace {

using C = ComponentType;
using Snapshot = std::map<std::string, float>;
constexpr auto kPercent = AmountType::Percent;
constexpr auto kOverTime = ExecuteTimeType::OverTime;

/// A unit with every stat that an effect can change.
struct StatusTimed : Arena {
    // The unit already exists here, since its member initializer runs before this body. The attack
    // and the skill are kept as plain pointers into its components, so they can be read only while
    // those components live.
    StatusTimed() {
        giveAll(unit, {{C::RangeAttack, {{"BaseAttackSpeed", 100}, {"Range", 400}, {"ProjectileNumber", 3}}},
                       {C::Energy, {{"MaxEnergy", 100}, {"CurrentEnergy", 10}}},
                       {C::Element, {{"ElementType", ElementType::Fire}}},
                       {C::SkillManager}});
        skill = addSkill();
        attack = unit->get<RangeAttackComp>();
    }

    SkillComp* addSkill() {
        // The energy cost of 60 differs from its base of 50 on purpose of the arithmetic: a change
        // of -20 percent takes off 10 when measured against the base, but would take off 12
        // against the current cost.
        return give(unit, {C::Skill,
                           {{"SkillType", SkillComp::SkillType::Active},
                            {"BaseCoolDown", 10},
                            {"CoolDown", 10},
                            {"BaseEnergy", 50},
                            {"Energy", 60}}})
            ->as<SkillComp>();
    }

    // Turns flags, enums and sizes into floats so that one map comparison covers them all. A new
    // stat that an effect can change has to be added here, or the tests will not notice when it is
    // left altered.
    Snapshot snapshot() const {
        const StatusComp& status = *unit->get<StatusComp>();
        Snapshot values{{"armor", unit->get<ArmorComp>()->getCalculatedArmor()},
                        {"damage", unit->get<DamageComp>()->getCalculatedDamage()},
                        {"speed", unit->get<MovementComp>()->getCalculatedMovementSpeed()},
                        {"maxHp", unit->get<HealComp>()->getMaxHP()},
                        {"attackSpeed", attack->getCalculatedAttackSpeed()},
                        {"range", attack->getRange()},
                        {"shots", attack->getProjectileNumber()},
                        {"trajectory", static_cast<float>(attack->getTrajectoryType())},
                        {"onShots", unit->get<AttackComp>()->getProjectileAssignComps().size()},
                        {"coolDown", skill->getCoolDown()},
                        {"cost", skill->getEnergy()},
                        {"frozenSkill", skill->getIsCoolDownFreeze()},
                        {"moves", status.isAllowMove()},
                        {"attacks", status.isAllowAttack()},
                        {"casts", status.isAllowUseSkill()},
                        {"passives", status.isAllowActivePassiveSkill()},
                        {"steered", status.isAllowControl()},
                        {"signs", nodeOf(*unit)->children().size()},
                        {"tints", 0}};
        // Counts the components by name, so a leftover or a lost one makes two snapshots differ
        // even if no stat moved. A name gets an entry only once such a component is present,
        // whereas the count of tints starts at 0 and is there from the beginning.
        for (const ComponentPtr& component : unit->getAllComponent()) {
            // The last shader component stays on its object, with the default look.
            if (const auto* shader = component->as<ShaderComp>())
                values["tints"] += shader->getCurrentShader() != ShaderType::Default;
            else
                ++values[component->getName()];
        }
        return values;
    }

    // A name without an entry reads as 0, because the lookup adds it to the temporary map. That
    // suits component names, which are missing while the unit has no such component.
    float stat(const std::string& name) const { return snapshot()[name]; }

    GameObjectPtr unit = addUnit({.hp = 200, .damage = 40, .armor = 50});
    SkillComp* skill = nullptr;
    RangeAttackComp* attack = nullptr;
};

/// An effect of one second, with one value that it changes: that value under one of it and under two.
struct TimedCase {
    Recipe effect;
    const char* value;
    float once, twice;
};

// For effects whose clock is CurrentDuration. Duration alone does not keep these alive: an
// ExtraDamage with only a Duration of 5 is gone after one step.
Recipe forASecond(ComponentType type, std::vector<Field> fields = {}) {
    fields.insert(fields.end(), {{"Duration", 1}, {"CurrentDuration", 1}});
    return {type, fields};
}

// For effects that need no more than a Duration to run their time.
Recipe control(ComponentType type) { return {type, {{"Duration", 1}}}; }

std::vector<TimedCase> timedCases() {
    // Percentages are taken from the unmodified stat and add up: -30 percent of 50 armor is 15,
    // which gives 35 and then 20, where compounding would give 24.5. The number of projectiles is
    // a factor that loses its fraction: 3 times 1.5 is 4.5 and counts as 4, and a factor of 0
    // leaves no shots. Equal numbers for one and two mean that the second effect adds nothing to
    // that value.
    return {
        {control(C::TakeStun), "signs", 1, 2},
        {control(C::TakeFreeze), "tints", 1, 2},
        {control(C::TakeRoot), "moves", 0, 0},
        {control(C::TakeFear), "steered", 0, 0},
        {control(C::TakeTaunt), "TakeTauntComp", 1, 1},
        {control(C::TakeCharm), "signs", 1, 1},
        {control(C::AttackBlocked), "attacks", 0, 0},
        {control(C::SkillBlocked), "frozenSkill", 1, 1},
        {control(C::Break), "passives", 0, 0},
        {{C::TakeEffectMovement, {{"Duration", 1}, {"BuffPercent", -30}}}, "speed", 70, 40},
        {{C::IceElementEffect, {{"Duration", 1}, {"SlowMovementPercent", -40}}}, "speed", 60, 20},
        {forASecond(C::PoisonElementEffect, {{"ArmorPercent", -30}}), "armor", 35, 20},
        {forASecond(C::WindElementEffect, {{"DamagePercent", -25}}), "damage", 30, 20},
        {forASecond(C::Critical), "onShots", 4, 5},
        {forASecond(C::Evasion), "EvasionComp", 1, 2},
        {forASecond(C::LifeSteal), "LifeStealComp", 1, 2},
        {forASecond(C::EnergySteal), "EnergyStealComp", 1, 2},
        {forASecond(C::BonusDamageAttacking), "BonusDamageAttackingComp", 1, 2},
        {{C::ExtraArmor, {{"Duration", 1}, {"BuffType", kPercent}, {"Armor", 20}}}, "armor", 60, 70},
        {forASecond(C::ExtraDamage, {{"BuffType", kPercent}, {"Damage", 50}}), "damage", 60, 80},
        {forASecond(C::ExtraMovement, {{"Speed", 15}}), "speed", 115, 130},
        {forASecond(C::ExtraAttackSpeed, {{"BuffType", kPercent}, {"AttackSpeed", 25}}), "attackSpeed", 125, 150},
        {forASecond(C::ExtraHeal, {{"BuffType", kPercent}, {"Hp", 50}}), "maxHp", 300, 400},
        {forASecond(C::ExtraCoolDown, {{"BuffType", kPercent}, {"CoolDown", -25}}), "coolDown", 7.5f, 5},
        {forASecond(C::BuffSkillEnergy, {{"BuffType", kPercent}, {"BuffEnergy", -20}}), "cost", 50, 40},
        {forASecond(C::BuffBlockDamage), "BlockDamageComp", 1, 2},
        {forASecond(C::BuffEffectViral), "EffectViralComp", 1, 2},
        {forASecond(C::BuffElement), "ExtraElementComp", 1, 2},
        {forASecond(C::BuffEnergyRegen, {{"ExecuteTimeType", kOverTime}}), "EnergyRegenComp", 1, 2},
        {forASecond(C::BuffHealRegen, {{"ExecuteTimeType", kOverTime}}), "HealRegenComp", 1, 2},
        {forASecond(C::BuffMiss), "signs", 1, 2},
        {forASecond(C::BuffKO), "BuffKOComp", 1, 2},
        {forASecond(C::BuffPenetrationShot), "PenetrationComp", 1, 2},
        {forASecond(C::BuffContinuousShot, {{"AttackSpeed", 50}}), "range", 9999, 9999},
        {forASecond(C::BuffMultiShot, {{"ProjectileNumber", 1.5}, {"TrajectoryType", Trajectory::Flat}}), "shots", 4,
         6},
        {forASecond(C::BuffMultiShot, {{"ProjectileNumber", 0}}), "shots", 0, 0},
        {{C::BuffStunEffectViral, {{"Duration", 1}, {"ExpireType", 1}}}, "BuffStunEffectViralComp", 1, 2},
        {{C::ModifyRangeAttack, {{"ModifyCurrentDuration", 1}, {"ProjectileNumber", 7}, {"Range", 90}}}, "shots", 7, 7},
    };
}

TEST_F(StatusTimed, EveryEffectLeavesTheUnitAsItFoundIt) {
    const Snapshot before = snapshot();
    for (const TimedCase& c : timedCases()) {
        const ComponentPtr single = give(unit, c.effect);
        SCOPED_TRACE(single->getName());
        runFor(0.9f);
        EXPECT_FLOAT_EQ(stat(c.value), c.once);
        runFor(0.2f);
        // Compares floats without tolerance, so an effect has to restore its stats with no
        // rounding left over. It asserts rather than expects because the later cases would start
        // from a spoiled unit.
        ASSERT_EQ(snapshot(), before) << "after one";

        give(unit, c.effect);
        // The second effect starts halfway through the first, so both are active at the check.
        // They end at 1 and 1.5 seconds, and the unit is compared at 1.6.
        runFor(0.5f);
        give(unit, c.effect);
        EXPECT_FLOAT_EQ(stat(c.value), c.twice);
        runFor(1.1f);
        ASSERT_EQ(snapshot(), before) << "after two that overlapped";

        // Removed long before its second is up, so the clean-up has to come from the removal and
        // not from the clock running out.
        give(unit, c.effect)->removeFromObject();
        step();
        ASSERT_EQ(snapshot(), before) << "after one that was removed early";
    }
}

TEST_F(StatusTimed, AllEffectsAtOnceUnwindInTheOrderTheyCameOrGoWithTheUnit) {
    const Snapshot before = snapshot();
    std::vector<ComponentPtr> effects;
    for (const TimedCase& c : timedCases())
        effects.push_back(give(unit, c.effect));
    // First in, first out, so an effect cannot simply put back the value it found. Armor goes from
    // 50 to 35 under the poison and to 45 with the extra armor; taking the poison away must give
    // 60, not the 50 it started from.
    for (const ComponentPtr& effect : effects)
        effect->removeFromObject();
    step();
    EXPECT_EQ(snapshot(), before);

    // Nothing is compared here. The unit leaves with all its effects on, and two more seconds
    // pass, longer than any of them lasts, to show that none stumbles over a unit that is gone.
    for (const TimedCase& c : timedCases())
        give(unit, c.effect);
    unit->selfRemove();
    runFor(2);
}

TEST_F(StatusTimed, TheClocksDifferAtExactlyZeroAndInTheirPermanentForms) {
    const struct {
        Recipe effect;
        // How many half-second steps the effect stays attached. The loop gives up at 9, so 9
        // stands for an effect that does not end by itself.
        int steps;
    } cases[] = {
        {control(C::TakeStun), 2},
        {forASecond(C::Critical), 2},
        {forASecond(C::BuffKO), 2},
        {forASecond(C::BuffBlockDamage), 3},
        {{C::BuffKO, {{"Duration", -1}}}, 1},
        {{C::ExtraDamage, {{"Duration", 5}}}, 1},
        {{C::BuffCurrentCoolDown}, 1},
        {{C::ExtraArmor, {{"Duration", -1}}}, 9},
        {{C::BuffBlockDamage, {{"IsAffectForever", true}}}, 9},
        {{C::Miss, {{"Duration", 1}}}, 9},
        {{C::ModifyRangeAttack, {{"ModifyType", 1}}}, 9},
    };
    for (const auto& c : cases) {
        const ComponentPtr effect = give(unit, c.effect);
        int steps = 0;
        // Half a second has an exact float value, so a clock of 1 stands at exactly zero after two
        // steps. Most of the timed effects leave at that point, while BuffBlockDamage stays for a
        // third step. A duration of -1 also differs by type: it ends BuffKO in the first step but
        // makes ExtraArmor permanent.
        for (; effect->isAttached() && steps < 9; ++steps)
            step(0.5f);
        EXPECT_EQ(steps, c.steps) << effect->getName();
    }
}

TEST_F(StatusTimed, ARampStepsTowardItsTotalAndStopsThere) {
    const struct {
        float amount, rampTime;
        // Each tick adds the amount divided by the ramp time, held to the total. From 40 damage,
        // 30 over 2.5 seconds adds 12 a tick: 52, 64, and then 70 instead of 76. A ramp time of 0
        // adds nothing at all.
        std::vector<float> damageEachSecond;
    } cases[] = {
        {30, 3, {50, 60, 70, 70}}, {30, 2.5f, {52, 64, 70, 70}}, {-30, 2.5f, {28, 16, 10, 10}}, {30, 0, {40, 40}}};
    for (const auto& c : cases) {
        const ComponentPtr ramp = give(unit, {C::ExtraDamage,
                                              {{"Damage", c.amount},
                                               {"ExecuteTimeType", kOverTime},
                                               {"ExecuteTime", c.rampTime},
                                               {"ExecuteInterval", 1},
                                               {"Duration", 10},
                                               {"CurrentDuration", 10}}});
        for (const float damage : c.damageEachSecond) {
            // Reads the value in the middle of each interval, away from the ticks. The first
            // reading, at half a second, already shows one step, so the ramp starts with a tick
            // and does not wait an interval for it. Steps of 0.125 add up to a whole second
            // without rounding.
            runFor(0.5f, 0.125f);
            EXPECT_FLOAT_EQ(stat("damage"), damage);
            runFor(0.5f, 0.125f);
        }
        ramp->removeFromObject();
    }
}

/// A percentage of attack speed that grows by the second over `rampTime` and lasts ten seconds.
Recipe speedRamp(float percent, float rampTime) {
    return {C::ExtraAttackSpeed,
            {{"BuffType", kPercent},
             {"AttackSpeed", percent},
             {"ExecuteTimeType", kOverTime},
             {"ExecuteTime", rampTime},
             {"ExecuteInterval", 1},
             {"Duration", 10},
             {"CurrentDuration", 10}}};
}

TEST_F(StatusTimed, ASwitchOfAttackMeasuresSpeedModifiersAgainstTheNewOne) {
    IAttack* melee = addMelee(unit);
    melee->setBaseAttackSpeed(200);
    for (const float rampTime : {4.f, 0.f})
        give(unit, speedRamp(100, rampTime));
    // The ramp over 4 seconds grows by 25 percent a tick and has ticked at 0 and 1 second, which
    // makes 150 of 100. The ramp of no length contributes nothing.
    runFor(1.5f);
    EXPECT_EQ(stat("attackSpeed"), 150);

    // The modifiers move to the attack now in use and are measured against its base: 50 percent of
    // 200 makes 300, not the 250 that carrying over the 50 points would give.
    give(unit, {C::SwitchAttack, {{"Index", 1}}});
    EXPECT_EQ(unit->get<AttackComp>()->getAttack(), melee);
    EXPECT_FLOAT_EQ(melee->getCoolDown(), 200.f / 300);
    // The ramp carries on after the switch and reaches its full 100 percent, which doubles 200 to
    // 400.
    runFor(4);
    EXPECT_EQ(melee->getCalculatedAttackSpeed(), 400);
}

TEST_F(StatusTimed, ASwitchOfAttackCountsEveryStepOfARampThatOvershotItsTotal) {
    IAttack* melee = addMelee(unit);
    melee->setBaseAttackSpeed(200);
    give(unit, speedRamp(50, 2.5f));
    // Three steps of two fifths of the total each, held to the total.
    runFor(3);
    EXPECT_FLOAT_EQ(stat("attackSpeed"), 150);

    // Each of the three steps was worth 20 percent, and the switch counts all 60, not the 50 that
    // they were held to: 200 becomes 320. Another second adds nothing more.
    give(unit, {C::SwitchAttack, {{"Index", 1}}});
    EXPECT_FLOAT_EQ(melee->getCalculatedAttackSpeed(), 320);
    runFor(1);
    EXPECT_FLOAT_EQ(melee->getCalculatedAttackSpeed(), 320);
}

TEST_F(StatusTimed, ExactlyWhatWasGivenIsTakenBack) {
    auto* health = unit->get<HealComp>();
    auto* life =
        give(makeObject(), {C::LifeTime, {{"BaseTime", 10}, {"Time", 10}, {"CurrentTime", 4}}})->as<LifeTimeComp>();
    skill->setCurrentCoolDown(8);
    const ComponentPtr modifiers[] = {
        give(unit, {C::ExtraHeal, {{"BuffType", kPercent}, {"Hp", 50}}}),
        give(unit, {C::ExtraCoolDown, {{"BuffType", kPercent}, {"CoolDown", -50}}}),
        give(unit, {C::BuffSkillEnergy, {{"BuffType", kPercent}, {"BuffEnergy", -20}}}),
        give(life->getGameObject(), {C::ExtraLifeTime, {{"BuffType", kPercent}, {"LifeTime", 50}}}),
    };
    // The cool-down of 10 is halved, and the 8 seconds still to go are held to the new length of
    // 5. The life gains half of its 10 seconds, so 4 left becomes 9.
    EXPECT_EQ(skill->getCurrentCoolDown(), 5);
    EXPECT_EQ(life->getCurrentTime(), 9);

    // The health bonus stays at the 100 that it was worth when given, half of 200, and is not
    // worked out again from 1000.
    health->resetToBaseHP(1000);
    EXPECT_EQ(health->getMaxHP(), 1100);
    // With the bases changed, a modifier that recomputed its share on removal would take back the
    // wrong amount: half of 99 instead of 5 for the cool-down, for example.
    skill->setBaseCoolDown(99);
    skill->setBaseEnergy(99);
    life->setBaseTime(99);
    // This skill never received the modifiers, so their removal must leave its 10 and 60 alone.
    SkillComp* latecomer = addSkill();
    // Resisting a loss of health must not let the unit keep the bonus HP when the effect goes.
    unit->add<ResistanceCrowdControlComp>()->setListResistance({Resistance::HealthLoss});
    for (const ComponentPtr& modifier : modifiers)
        modifier->removeFromObject();

    EXPECT_TRUE(isNear({health->getMaxHP(), hpOf(unit), life->getTime()}, {1000, 1000, 10}));
    for (const SkillComp* each : {skill, latecomer})
        EXPECT_TRUE(isNear({each->getCoolDown(), each->getEnergy(), 0}, {10, 60, 0}));
}

TEST_F(StatusTimed, RecoveryComesAtOnceOrInTicksOfTheBaseThatItsTypeNames) {
    auto* health = unit->get<HealComp>();
    health->setMaxHP(400);
    health->setHealRegen(8);
    // Puts the unit's own regeneration off beyond the end of the test, so that the gains come from
    // the buffs alone.
    health->setHealRegenCurrentInterval(1000);
    const struct {
        ExecuteTimeType timing;
        HealAmountType type;
        // At once, 25 percent is taken from the maximum of 400 or the base of 200, which gives 100
        // or 50. Over time there are two ticks, at the start and at 0.6 seconds, as the third
        // would come after the end. There PercentOfMax is measured against the regeneration of 8,
        // so each tick is worth 2.
        float gain;
    } cases[] = {{ExecuteTimeType::AtOnce, HealAmountType::Flat, 25},
                 {ExecuteTimeType::AtOnce, HealAmountType::PercentOfMax, 100},
                 {ExecuteTimeType::AtOnce, HealAmountType::PercentOfBase, 50},
                 {kOverTime, HealAmountType::Flat, 50},
                 {kOverTime, HealAmountType::PercentOfMax, 4},
                 {kOverTime, HealAmountType::PercentOfBase, 100}};
    for (const auto& c : cases) {
        health->setCurrentHP(100);
        give(unit,
             forASecond(
                 C::BuffHealRegen,
                 {{"ExecuteTimeType", c.timing}, {"BuffType", c.type}, {"HealRegen", 25}, {"ExecuteInterval", 0.6}}));
        runFor(2);
        EXPECT_EQ(hpOf(unit) - 100, c.gain);
    }

    // From 10 energy, half of the maximum of 100 comes at once and two ticks of 3 follow, which
    // makes 66.
    give(unit, {C::BuffEnergyRegen, {{"BuffType", kPercent}, {"EnergyRegen", 50}}});
    give(unit, forASecond(C::BuffEnergyRegen,
                          {{"ExecuteTimeType", kOverTime}, {"EnergyRegen", 3}, {"ExecuteInterval", 0.6}}));
    runFor(2);
    EXPECT_EQ(unit->get<EnergyComp>()->getCurrentEnergy(), 66);

    // The 30 percent are measured against the whole cool-down of 10, not the 2 seconds left, and
    // the result is not held at zero: 2 less 3 is -1.
    skill->setCurrentCoolDown(2);
    give(unit, {C::BuffCurrentCoolDown, {{"BuffType", kPercent}, {"BuffCurrentCoolDown", -30}}});
    EXPECT_EQ(skill->getCurrentCoolDown(), -1);
}

TEST_F(StatusTimed, ABarrageAimsAroundTheSkillsSpotUntilItEnds) {
    definePrefab("Fake_Target", [](GameObject& object) { object.add<TransformComp>(); });
    auto* ai = unit->add<AIComp>();
    // The spot and the current skill must be set before the buff is given, since the aim is
    // expected to exist right afterwards.
    skill->setTargetPosition({900, 200});
    unit->get<SkillManagerComp>()->setCurrentSkill(share(*skill));
    give(unit, forASecond(C::BuffContinuousShot, {{"AttackSpeed", 50}, {"RandomRange", Vec2(40, 0)}}));
    const GameObjectPtr aim = ai->getTarget();
    ASSERT_TRUE(aim);
    EXPECT_EQ(stat("attackSpeed"), 150);

    // From the first step on, the aim is scattered around the spot, by no more than the random
    // range of 40.
    step();
    EXPECT_NE(positionOf(aim).x, 900);
    EXPECT_TRUE(isNear(positionOf(aim), {900, 200, 0}, 40));
    runFor(1.1f);
    // The held pointer lets the test ask the aim itself whether it was removed along with the
    // buff.
    EXPECT_TRUE(aim->isRemoved());
    EXPECT_FALSE(ai->getTarget());
}

TEST_F(StatusTimed, AChainCarriesAStunUntilTheChargesAreSpent) {
    const auto& carried = unit->add<EffectViralComp>()->viralComponents;
    give(unit, {C::BuffStunEffectViral, {{"StunDuration", 1.5}, {"CurentCharge", 2}}});
    for (int chain = 0; chain < 2; ++chain) {
        ASSERT_EQ(carried.size(), 1u);
        EXPECT_EQ(carried[0]->as<TakeStunComp>()->getDuration(), 1.5f);
        // Each event spends one of the two charges. After the first, the following step must leave
        // a fresh stun in the list for the next pass; after the second, the list stays empty.
        publish(ActivedViralEvent{.object = unit});
        step();
    }
    EXPECT_TRUE(carried.empty());
}

TEST_F(StatusTimed, AnAnimationsSpeedGrowsInStepsAndStaysUsable) {
    const AnimateData& run = *unit->get<AnimatorComp>()->getAnimateData("run");
    for (const float factor : {1.1f, 1e30f, 0.f}) {
        const ComponentPtr change = give(unit, {C::ChangeAnimDuration,
                                                {{"AnimName", "run"},
                                                 {"Interval", 1},
                                                 {"CurrentInterval", 1},
                                                 {"ScalePerInterval", factor},
                                                 {"CurrentScale", 1}}});
        runFor(3.5f);
        // Three whole intervals bring two multiplications: a factor of 1.1 gives 1.21. The square
        // of 1e30 overflows a float to infinity and is held to 1000, while a factor of 0 is held
        // to 0.001, so the animation neither stops nor loses a finite scale.
        EXPECT_NEAR(run.getScaleTime(), std::clamp(factor * factor, 0.001f, 1000.f), 1e-5f);
        change->removeFromObject();
    }
}

} // namespace
} // namespace ferrowick::test
