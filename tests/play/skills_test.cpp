/*
 * Plays skills by hand in the real game: aiming by drag, the tutorial's tap and the auto play
 * dialog. A test or its fixture first writes the deck and account into the save, then starts the
 * game, since the save is what the game starts from. After that input goes through the player,
 * while results are read from the live objects, found by prefab name, and from the save. Energy
 * spent is summed from skill events.
 */
#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/skill.h"
#include "components/effects/loot.h"
#include "core/ecs/game_manager.h"
#include "core/events/battle_events.h"
#include "core/prefab/spawn.h"
#include "core/scene/layer_manager.h"
#include "core/scene/transform_comp.h"
#include "game/brindor_game.h"
#include "support/player.h"

#include <gtest/gtest.h>

namespace ferrowick::test {
namespace {

// Works on its own copy of the object list, so erasing from it takes nothing out of the game. The
// result is empty when no object has the name.
std::vector<GameObjectPtr> named(std::string_view prefabName) {
    std::vector<GameObjectPtr> objects = GameManager::instance().getAllGameObjects();
    std::erase_if(objects, [&](const GameObjectPtr& object) { return object->getPrefabName() != prefabName; });
    return objects;
}

/// The real game, played by hand, on a save whose deck the test chooses.
struct SkillPlay : testing::Test {
    explicit SkillPlay(PlayerOptions options = {}) : player(std::move(options)) {}

    // Has to be called before beginBattle(), because it changes the save and not the running game.
    void equip(const std::string& gadget, int slot) {
        player.save.owning(gadget).with("INSERT INTO DeckCharacter VALUES(1, ?, 2, ?)", {gadget, slot});
    }

    void beginBattle() {
        player.start();
        // Subscribed after the game has started but before the battle begins, so that the first
        // skill of the battle is already counted.
        heard.add<SkillEvent>([this](const SkillEvent& use) { paid += use.energy; });
        player.tap("Button_Battle");
        player.wait(1);
    }

    static Vec2 placeOf(std::string_view prefabName) {
        // With no such object at(0) throws, which GoogleTest reports as a failure of the test. The
        // tests wait for short-lived objects before they ask for their place.
        return named(prefabName).at(0)->get<TransformComp>()->getRenderedPosition();
    }
    /// A wide window shifts the field.
    static Vec2 onScreen(Vec2 place) { return LayerManager::instance().getLayer()->toWorld(place); }
    // The reference belongs to a component of the robot and holds only as long as the robot stays
    // in the game.
    static EnergyComp& pool() { return *named("Robot").at(0)->get<EnergyComp>(); }
    static SkillComp& skillOf(std::string_view unit) { return *named(unit).at(0)->get<SkillComp>(); }

    Player player;
    Subscriptions heard;
    float paid = 0;
};

struct SkillAiming : SkillPlay {
    SkillAiming() : SkillPlay({.window = kWideWindow}) {
        player.save.atWave(8).withAccount("IsAlreadyInitital", 1);
        equip(kMortar, 1);
        beginBattle();
    }

    static constexpr const char* kMortar = "Gadget_Cannon";
};

TEST_F(SkillAiming, ADraggedBombLandsAtTheMarkerAndIsPaidFor) {
    player.wait(4);
    player.press(onScreen(placeOf(kMortar)));
    // Pressing the gadget starts the aiming, and the game stands still until the finger is lifted.
    EXPECT_TRUE(BrindorGame::instance().isPause());
    player.moveTo(onScreen({1320, 100}));
    // The finger is outside the area in which the marker may stand, so the marker stops at its
    // edge: 1320 becomes 1250 and 100 becomes 250.
    EXPECT_EQ(placeOf("SkillRepresent"), Vec2(1250, 250));
    player.moveTo(onScreen({1000, 500}));
    player.screenshot("skills/aiming");
    player.lift();
    EXPECT_FALSE(BrindorGame::instance().isPause());
    EXPECT_TRUE(named("SkillRepresent").empty());

    ASSERT_TRUE(player.waitUntil([] { return !named("Bomb").empty(); }, 1));
    // Read as soon as the bomb appears. The sum works out only if the pool was full before the
    // throw, as exactly one skill's cost may be missing from the maximum.
    EXPECT_NEAR(pool().getCurrentEnergy(), pool().getMaxEnergy() - skillOf(kMortar).getEnergy(), 0.01);
    ASSERT_TRUE(player.waitUntil([] { return !named("Fx_Explosion_Big").empty(); }, 3));
    // The blast may be up to 25 units off the 1000 that was aimed at.
    EXPECT_NEAR(placeOf("Fx_Explosion_Big").x, 1000, 25);
    player.wait(0.15f);
    player.screenshot("skills/bomb");
}

TEST_F(SkillAiming, ACancelCostsNothing) {
    player.press(onScreen(placeOf(kMortar)));
    player.moveTo(player.centreOf("Button_CancelSkill"));
    player.lift();
    // A second of play gives a wrongly started skill the time to show itself and to send its
    // event.
    player.wait(1);
    EXPECT_FALSE(BrindorGame::instance().isPause());
    EXPECT_FALSE(player.sees("Button_CancelSkill"));
    EXPECT_TRUE(skillOf(kMortar).isReady());
    EXPECT_EQ(paid, 0);
}

TEST_F(SkillAiming, ASecondSkillOfTheUnitDoesNotStealTheAim) {
    // The added skill is active too, so the unit now has two candidates for the drag. The bomb
    // still has to land near x 900, which proves that the first one was aimed.
    named(kMortar).at(0)->add<SkillComp>([](SkillComp& skill) {
        skill.setSkillType(SkillComp::SkillType::Active);
        skill.setCoolDown(10);
    });
    player.drag(onScreen(placeOf(kMortar)), onScreen({900, 250}));
    ASSERT_TRUE(player.waitUntil([] { return !named("Fx_Explosion_Big").empty(); }, 3));
    EXPECT_NEAR(placeOf("Fx_Explosion_Big").x, 900, 25);
}

TEST_F(SkillAiming, WithoutEnergyNothingIsAimed) {
    pool().setCurrentEnergy(0);
    player.press(onScreen(placeOf(kMortar)));
    // Aiming pauses the game, so a game that runs on is the sign that the press started nothing.
    EXPECT_FALSE(BrindorGame::instance().isPause());
}

struct SkillTutorial : SkillPlay {
    SkillTutorial() : SkillPlay({.isNew = true}) {}
};

TEST_F(SkillTutorial, WaitsForTheTapThatUsesAGadget) {
    player.start();
    player.wait(2);
    player.tap("Button_Battle");
    // The stage itself is stopped here, which is a different state from the game's own pause in
    // the other tests.
    ASSERT_TRUE(player.waitUntil([] { return engine::stage().isPaused(); }, 10));
    player.wait(1);
    player.screenshot("skills/tutorial");

    // Needs no onScreen(), since this fixture keeps the default window, where the field is not
    // shifted.
    player.tapAt(placeOf("Gadget_ArrowShooter"));
    player.wait(1);
    EXPECT_FALSE(skillOf("Gadget_ArrowShooter").isReady());
}

struct SkillAutoPlayDialog : SkillPlay {
    SkillAutoPlayDialog() { player.save.atWave(100); }

    void giveTime(double seconds) {
        // Remaining and base time start out equal, so nothing of the bought time is used up yet.
        player.save.with("INSERT INTO MerchandiseType(Id, RemainingTime, BaseTime, IsActive) VALUES(8, ?, ?, 0)",
                         {seconds, seconds});
    }
    void open() { player.tap("Button_AutoPlay"); }
};

TEST_F(SkillAutoPlayDialog, WillNotStartWithoutTime) {
    beginBattle();
    open();
    player.tap("Button_Start");
    EXPECT_EQ(player.notice(), localized("title_noti_buytime_auto"));
    // The refusal leaves the dialog open and the game paused; closing the dialog is what lets the
    // battle go on.
    EXPECT_TRUE(BrindorGame::instance().isPause());
    player.tap("AutoPlayLayer/Button_Close");
    EXPECT_FALSE(BrindorGame::instance().isPause());
}

TEST_F(SkillAutoPlayDialog, SavesOnlyTheOptionsThatFameHasUnlocked) {
    giveTime(3725.9);
    player.save.withAccount("Fame", 3);
    beginBattle();
    open();
    // 3725.9 seconds are one hour, two minutes and 5.9 seconds. The fraction is cut off, not
    // rounded up to 06.
    EXPECT_EQ(player.text("AutoPlayLayer/Text_Time"), "01:02:05");
    player.tap("CheckBox_UseSkill");
    // The second option is still locked at this fame, so the attempt may fail without failing the
    // test. The first option changes to 0 and the second keeps its 1.
    player.tryTap("CheckBox_UseSkillBetter");
    EXPECT_EQ(player.save.read("SELECT IsUseSkill, IsUseSkillBetter FROM AutoConfig"), "0,1");
}

TEST_F(SkillAutoPlayDialog, StartedAutoPlayUsesSkillsCollectsAndChainsBattles) {
    giveTime(3600);
    player.save.withAccount("Fame", 6).withAccount("RobotLevel", 200);
    beginBattle();
    // Starts at 1 because the first battle began before the listener was added. A value of 2 means
    // that auto play has begun the next one by itself.
    int battles = 1;
    heard.add<BeginBattleEvent>([&](const BeginBattleEvent&) { ++battles; });
    open();
    player.tap("Button_Start");
    const GameObjectPtr pickUp = spawnAt("MaterialRepresent", {900, 250, 0});
    pickUp->get<LootComp>()->setLootId(1);

    EXPECT_TRUE(player.waitUntil([&] { return paid > 0; }, 20));
    // Who wins is a matter of balance, so the monsters are made to fall.
    EXPECT_TRUE(player.waitUntil(
        [&] {
            // Runs on every check and not just once, so monsters that arrive later fall as well.
            for (const GameObjectPtr& monster : GameManager::instance().getAllGameObjectsByTag(Tag::Monster))
                monster->get<HealComp>()->setCurrentHP(0);
            return battles == 2;
        },
        120));
    // Nobody taps the dropped material, so a quantity of 1 in the save shows that auto play picked
    // it up, once.
    EXPECT_EQ(player.save.read("SELECT Quantity FROM Material WHERE Id = 1"), "1");
}

} // namespace
} // namespace ferrowick::test
