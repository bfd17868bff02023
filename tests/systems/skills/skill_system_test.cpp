/*
 * Runs skills through their life in the arena: touched or activated, channelled, paid for, cooled
 * down and removed. Skill files put letter marks on their targets, so the marks show which effects
 * are present, how often and in what order. Payments are logged separately, because a skill may
 * take effect without asking for energy. The second fixture builds on the first and writes trigger
 * files whose conditions are fed by published events. The tests depend on exact elapsed time, so
 * changing a cool-down or channel length means recalculating the runFor values.
 */
#include "components/combat/energy.h"
#include "components/effects/crowd_control.h"
#include "components/effects/status.h"
#include "core/physics/physics_comp.h"
#include "core/trigger/trigger_comp.h"
#include "engine/scene/progress_indicator.h"
#include "engine/scene/sprite.h"
#include "game/brindor_game.h"
#include "support/skill_arena.h"

#include <fmt/format.h>

namespace ferrowick::test {
namespace {

struct SkillUse : SkillArena {
    /// An active skill that marks its owner "S" and takes four seconds to cool down.
    SkillComp& addActive(const std::function<void(SkillComp&)>& setUp = [](SkillComp&) {}) {
        return addSkill(owner, SkillType::Active, [&](SkillComp& skill) {
            skill.setCoolDown(4);
            skill.setSelfSkillUrl(skillFile({mark("S")}));
            setUp(skill);
        });
    }

    // Marks \"a\" at once and \"b\" half a second later while channelling for two seconds; \"S\"
    // follows when the channel completes.
    SkillComp& addChannel() {
        return addActive([&](SkillComp& skill) {
            skill.setChannelingDuration(2);
            skill.setSelfChannelingUrl(skillFile({mark("a"), delay(0.5f), mark("b")}));
        });
    }

    // The owner is the source and not a target, so \"A\" shows up on the units the aura reaches.
    SkillComp& addAura(const std::function<void(SkillComp&)>& setUp) {
        return addSkill(owner, SkillType::Passive, [&](SkillComp& skill) {
            skill.setIsAura(true);
            skill.setTargetSkillUrl(skillFile({mark("A")}));
            setUp(skill);
        });
    }

    void stun() {
        owner->add<TakeStunComp>([](auto& control) { control.setDuration(1); });
    }

    // Tests replace this object freely. The helpers read it when called, so a skill goes to
    // whichever owner is current at that moment.
    GameObjectPtr owner = addGadget();
    const std::vector<SkillEvent>& paid = record<SkillEvent>();
};

TEST_F(SkillUse, AnActiveSkillReplacesItsLastUseAndAsksForItsCost) {
    SkillComp& skill = addActive([](SkillComp& made) {
        made.setBaseEnergy(10);
        made.setEnergyUpgradePerLevel(2);
    });
    // Level 3 is two upgrades above the first: 10 + 2 * 2 = 14.
    skill.setSkillLevel(3);

    touch(owner);
    runFor(3.9f);
    // This touch comes 0.1 seconds before the cool-down ends and must be lost, not remembered
    // until the skill is ready.
    touch(owner);
    runFor(0.2f);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].energy, 14);

    // One short of the cost of 14, so the use is refused; the exact amount is enough.
    energy = 13;
    touch(owner);
    step();
    EXPECT_EQ(paid.size(), 1u);
    energy = 14;
    touch(owner);
    step();
    EXPECT_EQ(paid.size(), 2u);
    // A single \"S\" after two uses shows that the second removed the components of the first.
    EXPECT_EQ(marksOn(owner), "S");
}

TEST_F(SkillUse, AnAnimatedSkillWaitsForItsTriggerTimeAndCostsAMonsterNothing) {
    owner = addUnit({.team = Team::Enemy});
    // Activated directly rather than by touch. The two checks lie 0.05 seconds before and 0.1
    // seconds after the wind-up ends.
    addActive([](SkillComp& skill) { skill.setAnimName("skill"); }).setActive();
    runFor(kWindUp - 0.05f);
    EXPECT_EQ(marksOn(owner), "");
    runFor(0.15f);
    EXPECT_EQ(marksOn(owner), "S");
    EXPECT_TRUE(paid.empty());
}

TEST_F(SkillUse, ChargesComeBackOneByOneFromTheFirstUse) {
    SkillComp& skill = addActive([](SkillComp& made) { made.setChargeNumber(3); });
    skill.setCurrentChargeNumber(3);
    for (int use = 0; use < 2; ++use) {
        touch(owner);
        runFor(1);
    }
    EXPECT_EQ(skill.getCurrentChargeNumber(), 1);
    // The uses were at 0 and 1 seconds and the clock now reads 4.1. Had the second use restarted
    // the four-second cool-down, no charge would be back before 5.
    runFor(2.1f);
    EXPECT_EQ(skill.getCurrentChargeNumber(), 2);
    skill.setIsCoolDownFreeze(true);
    // Longer than a full cool-down, so a frozen timer that still ran would show up as a third
    // charge.
    runFor(5);
    EXPECT_EQ(skill.getCurrentChargeNumber(), 2);
    skill.setIsCoolDownFreeze(false);
    runFor(9);
    EXPECT_EQ(skill.getCurrentChargeNumber(), 3);
    // With all charges back, the timer rests at zero instead of starting another round.
    EXPECT_EQ(skill.getCurrentCoolDown(), 0);
}

TEST_F(SkillUse, BetweenBattlesOnlyPassiveSkillsRun) {
    // Puts the arena between battles, so the automatic skill has to wait for the next
    // BeginBattleEvent.
    publish(InitGameEvent{});
    addSkill(owner, SkillType::Passive, [&](SkillComp& skill) { skill.setSelfSkillUrl(skillFile({mark("P")})); });
    addSkill(owner, SkillType::Automatic, [&](SkillComp& skill) { skill.setSelfSkillUrl(skillFile({mark("U")})); });
    runFor(1);
    EXPECT_EQ(marksOn(owner), "P");
    publish(BeginBattleEvent{});
    runFor(1);
    EXPECT_EQ(marksOn(owner), "PU");
}

TEST_F(SkillUse, AToggleHoldsOneSetOfComponentsWhileItIsOn) {
    const GameObjectPtr ally = addUnit({});
    addSkill(owner, SkillType::Toggle, [&](SkillComp& skill) {
        skill.setSelfSkillUrl(skillFile({mark("S")}));
        skill.setTargetSkillUrl(skillFile({mark("T")}));
    });
    touch(owner);
    // A whole second passes so that a toggle which applied its components again on later updates
    // would leave repeated marks.
    runFor(1);
    EXPECT_EQ(marksOn(owner) + marksOn(ally), "ST");
    touch(owner);
    step();
    EXPECT_EQ(marksOn(owner) + marksOn(ally), "");
}

TEST_F(SkillUse, AChannelRunsItsFullTimeHoweverOftenItIsTouched) {
    addChannel();
    for (int touches = 0; touches < 2; ++touches) {
        touch(owner);
        runFor(0.95f);
        EXPECT_EQ(marksOn(owner), "ab");
    }
    EXPECT_TRUE(paid.empty());
    // The clock reaches 2.1 seconds from the first touch. If the second touch at 0.95 had
    // restarted the channel, it would run until 2.95. Payment and \"S\" come at completion, and
    // the channel's own marks are taken away.
    runFor(0.2f);
    EXPECT_EQ(marksOn(owner), "S");
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(SkillUse, AnAimFollowsTheFingerAlongTheLaneOnlyDuringABattle) {
    const auto press = [](TouchPhase phase, Vec2 finger) { publish(TouchEvent{.position = finger, .phase = phase}); };
    loadShippedContent();
    SkillComp& skill = addActive([](SkillComp& made) { made.setTargetType(TargetType::Chosen); });
    touch(owner);
    // Touching a skill with a chosen target pauses the game until the finger has picked a spot.
    ASSERT_TRUE(BrindorGame::instance().isPause());
    press(TouchPhase::Began, {1400, 600});
    press(TouchPhase::Ended, {1400, 600});
    EXPECT_TRUE(skill.getIsActive());
    // The finger at (1400, 600) lies off the lane, so x is limited to 1250 and y is set to the
    // lane's 250.
    EXPECT_EQ(skill.getTargetPosition(), Vec2(1250, 250));
    EXPECT_FALSE(BrindorGame::instance().isPause());

    skill.setIsActive(false);
    touch(owner);
    // The battle ends before the finger comes down, so the whole press must leave the skill
    // inactive.
    publish(InitGameEvent{});
    press(TouchPhase::Began, {900, 250});
    press(TouchPhase::Ended, {900, 250});
    EXPECT_FALSE(skill.getIsActive());
}

TEST_F(SkillUse, ABrokenChannelCostsAChargeAndTheNextStartsAfresh) {
    const SkillComp& skill = addChannel();
    touch(owner);
    runFor(1);
    stun();
    EXPECT_FALSE(skill.isReady());
    // Lifts the stun at once, so the wait that follows measures the skill's own recovery and not
    // the stun.
    owner->removeAllComponents<TakeStunComp>();
    runFor(4.1f);
    EXPECT_EQ(marksOn(owner), "");
    EXPECT_TRUE(paid.empty());

    touch(owner);
    step();
    // Only the first mark is present: the new channel begins at the start of its list and does not
    // resume where the stun broke it.
    EXPECT_EQ(marksOn(owner), "a");
}

TEST_F(SkillUse, ADetachedSkillLeavesNoChannelBehind) {
    SkillComp& skill = addChannel();
    touch(owner);
    step();
    // Detaching in mid-channel must also clear the marks the channel has already placed. The
    // reference is not used after this point.
    skill.removeFromObject();
    step();
    EXPECT_EQ(marksOn(owner), "");
    // A stun would normally break a running channel. Here none is left to break, and the stun must
    // still block skill use.
    stun();
    EXPECT_FALSE(owner->get<StatusComp>()->isAllowUseSkill());
}

TEST_F(SkillUse, TheSkillListHearsOfEveryWayASkillBecomesReady) {
    struct Case {
        const char* writer;
        SkillType type;
        /// Makes a skill ready, and gives it.
        std::function<SkillComp&(SkillUse&, SkillComp&)> readies;
    };
    // Each row starts from a list with nothing ready and changes one thing that could make a skill
    // ready.
    const Case cases[] = {
        {"a charge is given", SkillType::Active,
         [](SkillUse&, SkillComp& skill) -> SkillComp& {
             skill.setCurrentChargeNumber(1);
             return skill;
         }},
        {"the cool-down ends", SkillType::Active,
         [](SkillUse& arena, SkillComp& skill) -> SkillComp& {
             arena.runFor(4.1f);
             return skill;
         }},
        {"the kind changes", SkillType::Passive,
         [](SkillUse&, SkillComp& skill) -> SkillComp& {
             skill.setSkillType(SkillType::Active);
             return skill;
         }},
        {"a skill is added", SkillType::Active,
         [](SkillUse& arena, SkillComp&) -> SkillComp& { return arena.addActive(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.writer);
        owner = addGadget();
        // First on the list, but without charges and with a cool-down of 100, it stays out of
        // every search until it is given a charge at the end.
        SkillComp& spent = addActive([](SkillComp& made) { made.setCurrentCoolDown(100); });
        spent.setCurrentChargeNumber(0);
        SkillComp& skill = addSkill(owner, row.type, [](SkillComp& made) {
            made.setCoolDown(4);
            made.setCurrentCoolDown(4);
        });
        // An active skill is held back by its missing charge. The passive one keeps its charge, so
        // that its kind is what holds it back.
        skill.setCurrentChargeNumber(row.type == SkillType::Active ? 0 : 1);
        auto& skills = *owner->get<SkillManagerComp>();
        ASSERT_EQ(skills.getReadySkill(), nullptr);
        // Asking twice matters because an empty result may be remembered; the changes below must
        // then make the manager search again.
        ASSERT_EQ(skills.getReadySkill(), nullptr) << "a second search finds none either";

        EXPECT_EQ(skills.getReadySkill().get(), &row.readies(*this, skill));
        spent.setCurrentChargeNumber(1);
        EXPECT_EQ(skills.getReadySkill().get(), &spent) << "the first ready skill on the list is chosen";
    }
}

TEST_F(SkillUse, BarsStackFollowTheCoolDownAndGoWithTheirSkill) {
    EXPECT_EQ(addActive().getCoolDownBar().getBackground(), nullptr) << "no frame, no bar";
    loadShippedContent();
    owner = addGadget();
    SkillComp& automatic = addSkill(owner, SkillType::Automatic, [](SkillComp& skill) { skill.setCoolDown(1); });
    SkillComp& active = addActive([](SkillComp& skill) { skill.setCurrentCoolDown(3); });
    const UnitBar& bar = active.getCoolDownBar();

    EXPECT_FALSE(active.isReady());
    // The bar shows elapsed cool-down: 3 of 4 seconds left is 25 percent, and two seconds later 1
    // of 4 left is 75.
    EXPECT_FLOAT_EQ(bar.getFill()->percent(), 25);
    EXPECT_EQ(automatic.getCoolDownBar().getBackground()->position() - bar.getBackground()->position(), Vec2(0, 10));
    step(2);
    EXPECT_FLOAT_EQ(bar.getFill()->percent(), 75);

    // Holds its own reference, since the bar belongs to the skill and may vanish with it.
    const engine::Ref<engine::Node> background = bar.getBackground();
    active.removeFromObject();
    EXPECT_EQ(background->parent(), nullptr);
}

TEST_F(SkillUse, AnAuraReachesLaterAlliesOnceAndEndsWithItsOwner) {
    const GameObjectPtr early = addUnit({});
    addAura([](SkillComp&) {});
    // Joins after the aura is attached but before its first update, a moment when a unit could be
    // missed or counted twice.
    const GameObjectPtr beforeFirstUse = addUnit({});
    step();
    const GameObjectPtr late = addUnit({});
    const GameObjectPtr enemy = addUnit({.team = Team::Enemy});
    const GameObjectPtr shot = addUnit({.tags = tagSetOf({Tag::Projectile})});
    runFor(0.1f);
    for (const GameObjectPtr& ally : {early, beforeFirstUse, late})
        EXPECT_EQ(marksOn(ally), "A");
    // The shot is on the allied side and is still left out, as are the enemy and the owner.
    EXPECT_EQ(marksOn(enemy) + marksOn(shot) + marksOn(owner), "");

    owner->selfRemove();
    // The marks go as soon as the owner is removed, without another step.
    EXPECT_EQ(marksOn(early) + marksOn(late), "");
}

TEST_F(SkillUse, WhatAnAuraSummonsPassesItsFiltersLikeAnyoneElse) {
    for (const Tag tag : {Tag::Summon, Tag::Pet})
        definePrefab(tag == Tag::Summon ? "Cub" : "Owl", [&](GameObject& object) { object.addTag(tag); });
    addAura([&](SkillComp& skill) {
        skill.setAffectTags(TagMasks::anyOf({Tag::Summon}));
        skill.setSelfSkillUrl(skillFile({creation("Cub", 1), creation("Owl", 1)}));
    });
    runFor(0.1f);
    const auto& created = owner->get<SkillManagerComp>()->getCreatedObjects();
    // Created objects are listed in file order: first the cub, which has the wanted tag, then the
    // owl, which does not.
    EXPECT_EQ(marksOn(created.at(0)), "A");
    EXPECT_EQ(marksOn(created.at(1)), "");
}

struct SkillTriggers : SkillUse {
    // Builds one comparison: the first operand names a parameter declared in the file, the second
    // is a plain number. The operator is written as the enumerator's number, and doubled braces
    // are literal braces to fmt.
    static std::string condition(const char* parameter, TriggerConditionType holds, float value = 0) {
        return fmt::format(R"({{"operator": {}, "parameter1": {{"type": 3, "value": "{}"}},
                               "parameter2": {{"type": 1, "value": {}}}}})",
                           static_cast<int>(holds), parameter, value);
    }

    /// The file declares another parameter before the deciding one.
    SkillComp& addTriggered(SkillType type, const char* parameter, float start, const std::string& when,
                            const std::string& until = "") {
        const std::string file = fmt::format(
            R"({{"paramaters": [{{"name": "knockback", "type": 2, "value": 1}}, {{"name": "{}", "type": 1, "value": {}}}],
                 "activeConditions": [{}], "deActiveConditions": [{}]}})",
            parameter, start, when, until);
        return addSkill(owner, type, [&](SkillComp& skill) {
            skill.setTriggerUrl(writeFile(parameter, file));
            skill.setSelfSkillUrl(skillFile({mark("T")}));
        });
    }
};

TEST_F(SkillTriggers, EachEventFiresItsSkillOnce) {
    // The callbacks read the owner when they run, not when the table is built, so each event
    // concerns the gadget made for its own row.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"beginBattle", [] { publish(BeginBattleEvent{}); }},
        {"dead", [&] { publish(DeadEvent{.object = owner}); }},
        {"grounded", [&] { publish(GroundedEvent{.object = owner}); }},
        {"explosion", [&] { publish(ExplosionEvent{.object = owner}); }},
        {"selftouchbegan", [&] { touch(owner); }},
        {"switchAttack", [&] { publish(SwitchAttackEvent{.object = owner, .index = 2}); }},
        {"followerApproached", [&] { publish(FollowerApproachEvent{.follower = makeObject(), .target = owner}); }},
    };
    for (const auto& [parameter, happen] : cases) {
        SCOPED_TRACE(parameter);
        owner = addGadget();
        addTriggered(SkillType::Triggered, parameter, 0, condition(parameter, TriggerConditionType::IsTrue));
        step();
        EXPECT_EQ(marksOn(owner), "");
        happen();
        // Several updates pass, so a parameter that stayed true after its event would add further
        // marks.
        runFor(0.1f);
        EXPECT_EQ(marksOn(owner), "T");
    }
}

TEST_F(SkillTriggers, ASkillIsNotFiredAgainByItsOwnEffect) {
    definePrefab("Battery", [](GameObject&) {});
    // Closes a loop: the skill creates an object, and its announcement publishes another trigger
    // input while the skill is still being fired. The touch condition must not count a second
    // time.
    listen<CreatedObjectEvent>([](const auto&) { publish(UpdateRobotHudEvent{.type = RobotGauge::Energy}); });
    addTriggered(SkillType::Triggered, "selftouchbegan", 0, condition("selftouchbegan", TriggerConditionType::IsTrue))
        .setSelfSkillUrl(skillFile({mark("T"), creation("Battery", 1)}));
    touch(owner);
    runFor(0.1f);
    EXPECT_EQ(marksOn(owner), "T");
}

TEST_F(SkillTriggers, APassiveFollowsTheRobotsEnergy) {
    constexpr const char* kEnergy = "robotEnergyPercent";
    addTriggered(SkillType::Passive, kEnergy, 1, condition(kEnergy, TriggerConditionType::Smaller, 0.2f),
                 condition(kEnergy, TriggerConditionType::Bigger, 0.5f));
    const auto marksAt = [&](float current, float maximum) {
        publish(UpdateRobotHudEvent{.type = RobotGauge::Energy, .currentEnergy = current, .maxEnergy = maximum});
        runFor(0.1f);
        return marksOn(owner);
    };
    // 0.3 is not below 0.2, so the skill stays off. Between 0.2 and 0.5 neither condition holds
    // and the current state is kept.
    EXPECT_EQ(marksAt(30, 100), "");
    EXPECT_EQ(marksAt(10, 100), "T");
    // Still below the limit, but the effect already present must not be applied again.
    EXPECT_EQ(marksAt(15, 100), "T");
    EXPECT_EQ(marksAt(60, 100), "");
    // A maximum of zero counts as an empty gauge. A NaN from 0 / 0 would not satisfy the
    // condition.
    EXPECT_EQ(marksAt(0, 0), "T");
}

TEST_F(SkillTriggers, OnlyAFullRageBarIsSpent) {
    addTriggered(SkillType::Triggered, "ragePercent", 0, condition("ragePercent", TriggerConditionType::NoSmaller, 1));
    auto* rage = owner->add<RageComp>();
    // 2 of 3 falls short of the required 1, so nothing fires and the rage is kept; 3 of 3 fires
    // and empties the bar.
    for (const float current : {2.f, 3.f}) {
        rage->setCurrentRage(current);
        publish(RageEvent{.maxRage = 3, .currentRage = current, .object = owner});
        step();
        EXPECT_EQ(marksOn(owner), current == 3 ? "T" : "");
        EXPECT_EQ(rage->getCurrentRage(), current == 3 ? 0 : current);
    }
}

TEST_F(SkillTriggers, ADasherTurnsOnAnEnemyThatCanBeKnockedBack) {
    // The parameter starts at 0, which is not smaller than 0, so the skill waits until a collision
    // brings in the owner's gravity of -900.
    addTriggered(SkillType::Triggered, "gravityZ", 0, condition("gravityZ", TriggerConditionType::Smaller));
    owner->add<PhysicsComp>([](auto& physics) { physics.setGravity({0, 0, -900}); });
    const auto meet = [&](const GameObjectPtr& other) {
        publish(CollideEvent{owner.get(), other.get(), CollisionGroup::Dash, CollisionGroup::Body});
        step();
        return marksOn(owner);
    };
    const GameObjectPtr boss = addUnit({.team = Team::Enemy});
    boss->add<ResistanceCrowdControlComp>([](auto& list) { list.setListResistance({Resistance::KnockBack}); });
    const GameObjectPtr enemy = addUnit({.team = Team::Enemy});

    EXPECT_EQ(meet(addUnit({})), "");
    EXPECT_EQ(meet(boss), "");
    // Has to come last: the mark stays on the owner, so an earlier hit would hide whether the ally
    // and the boss were ignored.
    EXPECT_EQ(meet(enemy), "T");
    EXPECT_EQ(owner->get<TargetComp>()->getTarget(), enemy);
}

} // namespace
} // namespace ferrowick::test
