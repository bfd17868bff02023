/*
 * Runs animators from small made-up files and checks which state each unit is in, which frame it
 * shows and when it announces its trigger. The fixture writes the sheet and the animations, loads
 * them and then gives a sprite an animator. Tests set parameters, let the world play in steps of
 * an eighth of a second and read the result. A change set between steps takes effect in the next
 * one, so expected moments count that entering step as well.
 */
#include <gmock/gmock.h>

#include "components/effects/following.h"
#include "core/events/object_events.h"
#include "engine/effects/armature_data.h"
#include "render/animation/frame_animation_library.h"
#include "render/drawn_world.h"
#include "support/captured_log.h"

namespace ferrowick {
namespace {

using testing::Contains;
using testing::ElementsAre;

// An eighth has an exact binary form, so adding up steps brings no rounding error and eight of
// them make exactly one second.
constexpr float kEighth = 0.125f;

constexpr const char* kSheet = R"(<plist><dict><key>texture</key><string>sheet.png</string><key>frames</key><dict>
    <key>a</key><string>0 0 1 1</string><key>b</key><string>1 0 1 1</string></dict></dict></plist>)";

// The swing shows a for half a second and then b, so one round lasts a second. The second
// animation names a frame that the sheet lacks, and the third has no name.
constexpr const char* kAnimations = R"(<file><sheets><sheet>sheet.plist</sheet></sheets><animations>
    <animation><name>swing</name><delay>0.5</delay><spriteFrame>a</spriteFrame><spriteFrame>b</spriteFrame></animation>
    <animation><name>gappy</name><delay>1</delay><spriteFrame>gone</spriteFrame><spriteFrame>b</spriteFrame></animation>
    <animation><delay>1</delay></animation></animations></file>)";

// Parameters of type 3 are set with setTrigger and the one of type 1 with setFloat. The first
// route of the idle state has no conditions but leads to 99, which is no state, so it must be
// passed over or the unit would never rest in idle.
constexpr const char* kAnimator = R"({
    "animateParams": [{"name": "attack", "type": 3}, {"name": "dead", "type": 3}, {"name": "speed", "type": 1}],
    "anyAnimation": {"transitions": [{"endAnimateId": 4, "conditions": [{"name": "dead", "type": 3}]}]},
    "animations": [
        {"id": 1, "name": "idle", "animate": "swing", "default": true, "isLoop": true, "transitions": [
            {"endAnimateId": 99},
            {"endAnimateId": 2, "conditions": [{"name": "speed", "operator": 1, "type": 1, "value": 0}]},
            {"endAnimateId": 3, "conditions": [{"name": "attack", "type": 3}]}]},
        {"id": 2, "name": "run", "animate": "swing", "isLoop": true, "triggerTime": 0.5},
        {"id": 3, "name": "attack", "animate": "swing", "triggerTime": 0.5,
         "transitions": [{"endAnimateId": 1, "isHasExitTime": true}]},
        {"id": 4, "name": "dead", "animate": "swing"}]})";

class RenderAnimator : public test::DrawnWorld {
protected:
    // The order matters: the files must exist before the library loads them, and the animations
    // must be filed before the animator plays. The sprite in unit is already made, as members are
    // initialised before this body runs.
    RenderAnimator() {
        assets.write("art/sheet.plist", kSheet);
        assets.writePicture("art/sheet.png", {{engine::kWhite, engine::kBlack}}, 1);
        assets.write("art/animations.xml", kAnimations);
        assets.write("animator.json", kAnimator);
        FrameAnimationLibrary::loadAnimations("art/animations.xml");
        animator = addAnimator(unit);
    }

    static AnimatorComp* addAnimator(const GameObjectPtr& object) {
        return object->add<AnimatorComp>([](AnimatorComp& added) { added.setFileUrl("animator.json"); });
    }

    /// The numbers, from 1, of the coming eighths of a second in which a trigger is announced.
    std::vector<int> triggersWithin(int eighths) {
        std::vector<int> moments;
        for (int moment = 1; moment <= eighths; ++moment) {
            // Counts the triggers before and after a single step. Several in the same step still
            // give one moment, so tests that care about their number look at the list itself.
            const std::size_t before = triggers.size();
            play(1, kEighth);
            if (triggers.size() > before)
                moments.push_back(moment);
        }
        return moments;
    }

    std::string state() const { return animator->getCurrentAnimate()->getName(); }

    // Being a member, the log is already capturing when the constructor loads the damaged
    // animation file.
    test::CapturedLog log;
    test::TemporaryAssets assets;
    GameObjectPtr unit = makeSprite();
    AnimatorComp* animator;
    // Refers to the world's own record, so it grows as events arrive and needs no refresh.
    const std::vector<AnimateTriggerEvent>& triggers = world.record<AnimateTriggerEvent>();
};

TEST_F(RenderAnimator, DamagedEntriesOfAnAnimationFileAreLeftOutAndLogged) {
    // The missing frame is dropped with its delay. What remains is b for one second, which makes
    // both the duration and the first frame.
    EXPECT_EQ(FrameAnimationLibrary::getAnimate("gappy").value().duration(), 1);
    EXPECT_EQ(FrameAnimationLibrary::getFirstFrame("gappy")->name, "b");
    EXPECT_EQ(log.warnings().size(), 2u);
}

TEST_F(RenderAnimator, AnAttackLandsOnceAtItsTriggerTimeAndLeadsBackToIdle) {
    animator->setTrigger("attack");
    // The first step enters the state, and four more fill the trigger time of 0.5 seconds, so the
    // blow falls in the fifth.
    EXPECT_THAT(triggersWithin(8), ElementsAre(5));
    EXPECT_EQ(triggers.at(0).name, "attack");
    EXPECT_EQ(state(), "attack");
    EXPECT_EQ(spriteOf(unit).frame()->name, "b");

    // The trigger is spent on entering, so the unit goes back to idle at the end of the swing and
    // does not strike again.
    EXPECT_THAT(triggersWithin(20), ElementsAre());
    EXPECT_EQ(state(), "idle");
}

// The units of a file keep what its states were found to play only until the filed animations change.
TEST_F(RenderAnimator, AStatePlaysWhatIsFiledUnderItsNameNowAndNothingOnceThatIsGone) {
    play(2, kEighth);
    ASSERT_TRUE(spriteOf(unit).frame());
    EXPECT_EQ(spriteOf(unit).frame()->name, "a");

    // Files the same name again with b alone. A unit that still played the old swing would begin
    // with a.
    engine::addFrameAnimation("swing", {{engine::findSpriteFrame("b")}, 1});
    animator->setTrigger("attack");
    play(2, kEighth);
    EXPECT_EQ(state(), "attack");
    EXPECT_EQ(spriteOf(unit).frame()->name, "b");

    // With the frames gone the state still changes. The failure to play is logged and does not
    // hold the animator back.
    engine::clearSpriteFrames();
    animator->setTrigger("dead");
    play(1, kEighth);
    EXPECT_EQ(state(), "dead");
    EXPECT_THAT(log.warnings(), Contains("missing frame animation swing"));
}

TEST_F(RenderAnimator, ALoopAnnouncesEveryRoundAtThisUnitsOwnSpeed) {
    AnimatorComp* other = addAnimator(makeSprite());
    animator->getAnimateData("run")->setScaleTime(2);
    animator->setFloat("speed", 1);
    // At double speed a round takes half a second. One step to enter and two to reach the trigger
    // give 3, and then one follows every four steps.
    EXPECT_THAT(triggersWithin(12), ElementsAre(3, 7, 11));
    EXPECT_EQ(other->getCurrentAnimate()->getName(), "idle");
    EXPECT_EQ(other->getAnimateData("run")->getScaleTime(), 1);

    animator->getAnimateData("run")->setScaleTime(0);
    // A factor of 0 acts like normal speed and does not stop the loop. The round under way ends
    // with the next step, the trigger comes four steps later, hence 5, and the following one after
    // a full second, at 13.
    EXPECT_THAT(triggersWithin(14), ElementsAre(5, 13));

    animator->setTrigger("dead");
    play(1);
    EXPECT_EQ(state(), "dead");
}

// A unit that nothing draws waits the state's own time for its blow, whatever the speed factor says.
TEST_F(RenderAnimator, ASpeedFactorHastensTheBlowOnlyOfAUnitThatPlaysTheState) {
    const GameObjectPtr bare = world.makeObject();
    AnimatorComp* unseen = addAnimator(bare);
    for (AnimatorComp* each : {animator, unseen}) {
        each->getAnimateData("attack")->setScaleTime(2);
        each->setTrigger("attack");
    }
    // The drawn unit strikes after 0.25 seconds, in step 3, and the bare one after the full 0.5,
    // in step 5.
    EXPECT_THAT(triggersWithin(5), ElementsAre(3, 5));
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0].object, unit);
    EXPECT_EQ(triggers[1].object, bare);
}

TEST_F(RenderAnimator, AChangeIsHeardOnceItOpensARouteHoweverManyChangesCameBefore) {
    play(2, kEighth);
    // None of these values is above 0, and 0 itself does not meet the condition either. The idle
    // state must stay, and must still notice the next change.
    for (const float speed : {-0.1f, -0.5f, 0.f})
        animator->setFloat("speed", speed);
    play(2, kEighth);
    EXPECT_EQ(state(), "idle");

    animator->setFloat("speed", 0.25f);
    play(1, kEighth);
    EXPECT_EQ(state(), "run");
}

// Each state is told apart by the changes that its own routes test: the run state has no way to the attack, and its
// one route comes from the any-state, which sits last in the idle state's list.
TEST_F(RenderAnimator, AClosedStateOpensOnlyForTheParametersThatItsOwnRoutesTest) {
    play(2, kEighth);
    animator->setFloat("speed", 0.25f);
    play(2, kEighth);
    ASSERT_EQ(state(), "run");

    animator->setTrigger("attack");
    play(2, kEighth);
    EXPECT_EQ(state(), "run");
    animator->setTrigger("dead");
    play(1, kEighth);
    EXPECT_EQ(state(), "dead");

    // A second unit tries the same trigger from idle, where the route to the dead state comes
    // after all of the state's own routes.
    AnimatorComp* idler = addAnimator(makeSprite());
    play(2, kEighth);
    idler->setTrigger("dead");
    play(1, kEighth);
    EXPECT_EQ(idler->getCurrentAnimate()->getName(), "dead");
}

// A state whose routes are shut as it is entered waits closed from that frame on, and opens for the next change.
TEST_F(RenderAnimator, AStateEnteredInAFrameOpensForAChangeMadeBeforeTheNext) {
    play(1, kEighth);
    animator->setFloat("speed", 0.25f);
    // The speed was changed right after the frame in which idle was entered, so this one step must
    // be enough to reach the run state.
    play(1, kEighth);
    ASSERT_EQ(state(), "run");
    animator->setTrigger("dead");
    play(1, kEighth);
    EXPECT_EQ(state(), "dead");
}

// An animator keeps the sprite that its object shows, and hears of every drawable that comes or goes.
TEST_F(RenderAnimator, AStateStartsOnTheSpriteThatTheObjectShowsNow) {
    play(2, kEighth);
    // The RotateComp brings a sprite of its own while idle is already playing, and the attack must
    // start on that one.
    const auto* barrel = unit->add<RotateComp>();
    animator->setTrigger("attack");
    play(2, kEighth);
    ASSERT_TRUE(barrel->getSprite()->frame());
    EXPECT_EQ(barrel->getSprite()->frame()->name, "a");

    // The old SpriteComp is replaced by a new one that has played nothing yet. That it shows a
    // proves that the next state was started on it.
    ASSERT_TRUE(unit->removeFirst<SpriteComp>());
    unit->add<SpriteComp>();
    animator->setTrigger("dead");
    play(2, kEighth);
    EXPECT_EQ(state(), "dead");
    ASSERT_TRUE(spriteOf(unit).frame());
    EXPECT_EQ(spriteOf(unit).frame()->name, "a");
}

// The round that is running when the way out opens is played to its end, however many rounds came before.
TEST_F(RenderAnimator, ALoopLeavesByAWayThatWaitsAtTheEndOfTheRoundInWhichItOpened) {
    assets.write("rounds.json", R"({
        "animateParams": [{"name": "done", "type": 3}],
        "animations": [
            {"id": 1, "name": "spin", "animate": "swing", "default": true, "isLoop": true, "transitions": [
                {"endAnimateId": 2, "isHasExitTime": true, "conditions": [{"name": "done", "type": 3}]}]},
            {"id": 2, "name": "rest", "animate": "swing"}]})");
    AnimatorComp* spinner =
        makeSprite()->add<AnimatorComp>([](AnimatorComp& added) { added.setFileUrl("rounds.json"); });
    const auto at = [&] { return spinner->getCurrentAnimate()->getName(); };
    // Twelve steps are 1.5 seconds, so the way out opens in the middle of the second round. Two
    // steps later the loop still runs, and four more carry it past the end of that round.
    play(12, kEighth);
    spinner->setTrigger("done");
    play(2, kEighth);
    EXPECT_EQ(at(), "spin");
    play(4, kEighth);
    EXPECT_EQ(at(), "rest");
}

TEST_F(RenderAnimator, SwitchesGoOnDownTheNewStatesListAndSpendOnlyTheTriggersTheyTest) {
    assets.write("routes.json", R"({
        "animateParams": [{"name": "ready", "type": 3}, {"name": "aim", "type": 3}, {"name": "home", "type": 3}],
        "animations": [
            {"id": 1, "name": "rest", "animate": "swing", "default": true, "transitions": [
                {"endAnimateId": 2, "conditions": [{"name": "ready", "type": 3}, {"name": "aim", "type": 3}]}]},
            {"id": 2, "name": "pass", "animate": "swing", "transitions": [{"endAnimateId": 3}, {"endAnimateId": 4}]},
            {"id": 3, "name": "skipped", "animate": "swing"},
            {"id": 4, "name": "far", "animate": "swing", "transitions": [
                {"endAnimateId": 1, "conditions": [{"name": "home", "type": 3}]}]}]})");
    // No state in this file is marked as the default, so its animator has no current state at all.
    assets.write("adrift.json", R"({"animations": [{"id": 1, "name": "rest", "animate": "swing"}]})");
    const auto* adrift = makeSprite()->add<AnimatorComp>([](AnimatorComp& added) { added.setFileUrl("adrift.json"); });
    AnimatorComp* walker =
        makeSprite()->add<AnimatorComp>([](AnimatorComp& added) { added.setFileUrl("routes.json"); });
    const auto at = [&] { return walker->getCurrentAnimate()->getName(); };

    // One of two needed triggers does not open the route, but it is kept, so setting the other
    // later is enough.
    walker->setTrigger("ready");
    play(2, kEighth);
    EXPECT_EQ(at(), "rest");

    walker->setTrigger("aim");
    walker->setTrigger("home");
    play(1, kEighth);
    // One step passes through two states. The first route leads to "pass", and the search goes on
    // with the second entry of that state's list, which leads to "far" and not to "skipped". The
    // search does not begin again at the top of the new list, so the route home waits for the next
    // step.
    EXPECT_EQ(at(), "far");
    play(1, kEighth);
    EXPECT_EQ(at(), "rest");
    play(4, kEighth);
    // The triggers "ready" and "aim" were spent on the way out, or the walker would set off again
    // at once.
    EXPECT_EQ(at(), "rest");
    EXPECT_EQ(adrift->getCurrentAnimate(), nullptr);
}

// A shared name sets each of its parameters, so the route's one condition holds twice and its count keeps it shut.
TEST_F(RenderAnimator, ANameSetsEveryParameterThatBearsItAndNoneThatTheFileLacks) {
    assets.write("shared.json", R"({
        "animateParams": [{"name": "go", "type": 3}, {"name": "go", "type": 3}, {"name": "stay", "type": 3}],
        "animations": [
            {"id": 1, "name": "rest", "animate": "swing", "default": true, "transitions": [
                {"endAnimateId": 2, "conditions": [{"name": "go", "type": 3}]},
                {"endAnimateId": 2, "conditions": [{"name": "stay", "type": 3}]}]},
            {"id": 2, "name": "gone", "animate": "swing"}]})");
    AnimatorComp* walker =
        makeSprite()->add<AnimatorComp>([](AnimatorComp& added) { added.setFileUrl("shared.json"); });
    // These names are not in this file, though two are known from the other one. Setting them must
    // change nothing.
    for (const char* lacked : {"attack", "speed", "named-only-now"})
        walker->setFloat(lacked, 1);
    walker->setTrigger("go");
    play(2, kEighth);
    EXPECT_EQ(walker->getCurrentAnimate()->getName(), "rest");

    // The second route leads to the same state and tests a name that is borne only once, so it
    // opens.
    walker->setTrigger("stay");
    play(1, kEighth);
    EXPECT_EQ(walker->getCurrentAnimate()->getName(), "gone");
}

// A unit without a sprite plays its states on its armature, also on one that came after the animator had started,
// and leaves a state that waits for the end once the armature has played it through.
TEST_F(RenderAnimator, AnArmatureThatJoinsLaterPlaysTheStatesAndEndsThem) {
    assets.writePicture("tex.png", {{engine::kWhite}}, 10);
    assets.write("tex.json", R"({"texture": "tex.png", "frames": {"hand": [0, 0, 10, 10]}})");
    assets.write("ske.json", R"({"armatures": [{"name": "golem", "bones": [{"name": "body"}],
        "parts": [{"bone": "body", "frame": "hand"}], "animations": [{"name": "swing", "duration": 0.5}]}]})");
    ASSERT_TRUE(engine::loadArmatures("boss", "ske.json", "tex.json"));
    const GameObjectPtr golem = world.makeObject();
    AnimatorComp* skeletal = addAnimator(golem);
    const auto at = [&] { return skeletal->getCurrentAnimate()->getName(); };
    // The animator starts while the unit has nothing to play on, and the armature arrives only
    // afterwards.
    play(2, kEighth);

    const auto* armature = golem->add<ArmatureComp>([](ArmatureComp& added) { added.setArmatureName("golem"); });
    golem->addToLayer(world.layer(), 1);
    skeletal->setTrigger("attack");
    play(1, kEighth);
    EXPECT_EQ(at(), "attack");
    EXPECT_FALSE(armature->isCompleted());
    // The armature's swing lasts 0.5 seconds, which is four steps, and its end lets the attack go
    // back to idle.
    play(4, kEighth);
    EXPECT_EQ(at(), "idle");

    // Without the armature nothing reports an end, so a route that waits for one stays shut and
    // the unit remains in the attack.
    golem->removeFirst<ArmatureComp>();
    skeletal->setTrigger("attack");
    play(8, kEighth);
    EXPECT_EQ(at(), "attack");
}

TEST_F(RenderAnimator, AStunOutlastsTheGamesPauseAndResumingNeverRewinds) {
    animator->setTrigger("attack");
    play(3, kEighth);
    animator->pauseAnimate(false);
    // A pause and resume of the whole game must not wake a unit that was paused on its own.
    SystemManager::instance().setIsPause(true);
    SystemManager::instance().setIsPause(false);
    EXPECT_THAT(triggersWithin(8), ElementsAre());
    EXPECT_EQ(spriteOf(unit).frame()->name, "a");

    animator->resumeAnimate(false);
    SystemManager::instance().setIsPause(true);
    // Pausing twice is not counted, so a single resume is enough to set the unit going again.
    SystemManager::instance().setIsPause(true);
    SystemManager::instance().setIsPause(false);
    // Before the stun one step went into entering and two into the swing. The remaining 0.25
    // seconds take two steps, whereas a swing begun anew would need longer.
    EXPECT_THAT(triggersWithin(8), ElementsAre(2));
}

TEST_F(RenderAnimator, ATriggersListenerMayRemoveTheUnitAndMakeOthers) {
    // The listener changes the set of objects while the event is still being handed out. It
    // removes the unit that struck and adds one that stays in idle, where no trigger time is set.
    world.listen<AnimateTriggerEvent>([this](const AnimateTriggerEvent& trigger) {
        trigger.object->selfRemove();
        addAnimator(makeSprite());
    });
    animator->setTrigger("attack");
    addAnimator(makeSprite())->setTrigger("attack");
    play(16, kEighth);
    EXPECT_EQ(triggers.size(), 2u);
    // Each of the two attackers was replaced by one new unit, so the layer again holds two.
    EXPECT_EQ(world.layer().children().size(), 2u);
}

TEST_F(RenderAnimator, ASubSpriteThatIsRunAgainFollowsTheGamesPauseAgain) {
    auto* mark = unit->add<SubSpriteComp>([](SubSpriteComp& added) { added.setAnimName("swing"); });
    mark->pauseAnim(false);
    // Running the animation again lifts the mark's own pause, and from then on the pause of the
    // game has to hold it.
    mark->runAnim();
    SystemManager::instance().setIsPause(true);
    play(5, kEighth);
    // Five steps would be enough to reach b, which begins after 0.5 seconds. The frame may still
    // be missing here, so it is tested before its name is read.
    EXPECT_FALSE(mark->getSprite()->frame() && mark->getSprite()->frame()->name == "b");

    SystemManager::instance().setIsPause(false);
    play(5, kEighth);
    EXPECT_EQ(mark->getSprite()->frame()->name, "b");
}

} // namespace
} // namespace ferrowick
