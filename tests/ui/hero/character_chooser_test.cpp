/*
 * Plays the character chooser as a player would: tap a slot of the deck bar, choose a card, then
 * buy, equip, level, promote or take off. Outcomes are read in several places, such as the panel's
 * texts and buttons, the deck, the objects on the field and the save, because one action has to
 * reach them all. The save is prepared before the game starts. Changes made directly to a record
 * or to the wave show up in the panel once a card is chosen again.
 */
#include "ui/hero/character_chooser.h"

#include <gmock/gmock.h>

#include "chooser_player.h"
#include "components/combat/skill.h"
#include "core/events/battle_events.h"
#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "core/text/number_text.h"
#include "game/rules/characters.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui/battle/deck_bar.h"
#include "ui/framework/dialogs.h"

namespace ferrowick {
namespace {

using test::ChooserPlayer;
using testing::HasSubstr;

constexpr const char* kBow = "Gadget_ArrowShooter";
constexpr const char* kTwin = "Gadget_ArrowShooter_Twin";
constexpr const char* kStove = "Gadget_FlameThrower";
constexpr const char* kKnight = "Hero_Knight";
constexpr std::int64_t kFortune = 10'000'000;

struct HeroChooser : testing::Test {
    ChooserPlayer player;

    // The save has to be filled before the game starts and reads it, so further entries such as
    // owned characters go in ahead of this call. The wait lets pop-ups from the start run out, so
    // that they cannot cover what is tapped next.
    void start(int wave) {
        player.save.atWave(wave).withCoins(kFortune).withGems(1000).withAccount("RobotLevel", 45);
        player.start();
        player.wait(ChooserPlayer::kPopUpSeconds);
    }

    void open(std::string_view slot, std::string_view id) {
        player.tapAndSettle(slot);
        player.choose(id);
    }

    static AccountData& account() { return BrindorGame::instance().account; }
    std::string level() const { return player.text("Panel_Portrait/Text_Level"); }
};

TEST_F(HeroChooser, AGadgetIsBoughtPlacedLevelledMovedAndKept) {
    start(16);
    const CharacterData& stove = player.character(kStove);
    player.tapAndSettle("Button_Gadget_1");
    // An empty slot selects no card; the kind is listed and the player has to choose.
    EXPECT_EQ(player.selected(), "");
    EXPECT_TRUE(player.sees(player.cardOf(kStove) + "/Text_New"));
    player.choose(kStove);
    EXPECT_FALSE(player.sees(player.cardOf(kStove) + "/Text_New"));
    EXPECT_EQ(player.actions(), "Buy");

    // One coin short is the closest refusal. The later balance of kFortune minus one price shows
    // that this attempt bought nothing.
    account().setCoin(stove.getBuyCoin() - 1);
    player.tap("Button_Buy");
    EXPECT_TRUE(player.sees("NotificationCoinGemLayer"));
    player.wait(ChooserPlayer::kPopUpSeconds);
    account().setCoin(kFortune);
    player.tapAndSettle("Button_Buy");
    EXPECT_EQ(account().getCoin(), kFortune - stove.getBuyCoin());
    // A bought gadget goes straight into the slot that the chooser was opened for, with no
    // separate equip step.
    EXPECT_EQ(player.actions(), "TakeOff Upgrade");
    EXPECT_TRUE(player.sees(player.cardOf(kStove) + "/Text_Equipped"));

    const float firstDamage = std::stof(player.text("Stat_Damage/Text_Damage"));
    const std::string firstSkill = player.text("RichTextDescriptionSkill");
    // Quick taps, without settling in between. The pop-up must be absent before each of them, so
    // it can appear with the fourth at the earliest.
    for (int tap = 1; tap <= 4; ++tap) {
        EXPECT_FALSE(player.screen<GLayerFactor>());
        player.tap("Button_Upgrade");
    }
    player.tap("Button_X10");
    // The price follows the chosen factor. The record has reached level 5 by now, so this is the
    // cost of levels 6 to 15.
    EXPECT_EQ(player.text("Button_Upgrade/Text_Coin"), coinToString(levelUpCoins(stove, 10)));
    player.tapAndSettle("Button_Upgrade");
    // Level 1, plus four single steps, plus one step of ten.
    EXPECT_EQ(level(), "LV.15");
    EXPECT_GT(std::stof(player.text("Stat_Damage/Text_Damage")), firstDamage);
    EXPECT_NE(player.text("RichTextDescriptionSkill"), firstSkill);
    // Ten more levels from 15 are too many for wave 16, and the player gets a notice instead.
    player.tapAndSettle("Button_Upgrade");
    EXPECT_EQ(player.notice(), localized("title_noti_wavetoolow"));

    player.wait(ChooserPlayer::kPopUpSeconds);
    // The factor goes away with its pop-up, and the button is back to the price of a single level.
    EXPECT_EQ(player.text("Button_Upgrade/Text_Coin"), coinToString(levelUpCoins(stove, 1)));
    player.back();
    // Dragging on the deck bar moves the gadget to another slot. The restart that follows checks
    // that slot, level and coins were saved.
    player.drag(player.centreOf("Button_Gadget_1"), player.centreOf("Button_Gadget_5"), 0.1f);
    const std::int64_t coins = account().getCoin();

    player.restart();
    EXPECT_EQ(account().getCoin(), coins);
    EXPECT_EQ(player.countOf(kStove), 1);
    player.tapAndSettle("Button_Gadget_5");
    EXPECT_EQ(player.selected(), kStove);
    EXPECT_EQ(player.text(player.cardOf(kStove) + "/Text_Level"), "15");
}

TEST_F(HeroChooser, SlowLevelUpsBringNoFactors) {
    start(20);
    open("Button_Gadget_3", kBow);
    // Each tap settles before the next, so six upgrades lead from level 1 to 7 without counting as
    // a quick series.
    for (int tap = 0; tap < 6; ++tap)
        player.tapAndSettle("Button_Upgrade");
    EXPECT_EQ(level(), "LV.7");
    EXPECT_FALSE(player.screen<GLayerFactor>());
}

TEST_F(HeroChooser, TheFieldFollowsAMoveAnEvictionAndATakeOff) {
    start(10);
    // The bow stands in slot 3 and is opened from slot 2, which holds the box. That is why the
    // button offers a move.
    open("Button_Gadget_2", kBow);
    const std::string damage = player.text("Stat_Damage/Text_Damage");
    EXPECT_EQ(player.text("Button_Equip/Text"), "MOVE HERE");
    // The panel answers every touch of the button, also one whose placement cannot be saved.
    player.save.failWrite(1);
    player.tap("Button_Equip");
    // Read right after the tap, while the panel is still enlarged by its answer; after the wait
    // there would be nothing to see.
    EXPECT_GT(player.find("CharacterDetailLayer/Panel_Main")->parent()->scale().x, 1);
    player.save.stopFailing();
    player.takeWarnings();
    player.wait(ChooserPlayer::kPopUpSeconds);
    // The placement that could not be saved leaves both gadgets where they were.
    EXPECT_EQ(player.deck(), "Gadget_CartonBox,2;Gadget_ArrowShooter,3");
    player.tapAndSettle("Button_Equip");
    // The bow takes slot 2, the box is evicted from deck and field, and slot 3 stays empty.
    EXPECT_EQ(player.deck(), "Gadget_ArrowShooter,2");
    EXPECT_EQ(player.countOf(kBow), 1);
    EXPECT_EQ(player.countOf("Gadget_CartonBox"), 0);
    EXPECT_FALSE(player.sees(player.cardOf("Gadget_CartonBox") + "/Text_Equipped"));
    EXPECT_EQ(player.text("Stat_Damage/Text_Damage"), damage);

    player.tap("CharacterDetailLayer/Button_TakeOff");
    EXPECT_FALSE(player.sees("CharacterDetailLayer"));
    EXPECT_EQ(player.deck(), "");
    EXPECT_EQ(player.countOf(kBow), 0);
}

TEST_F(HeroChooser, ALevelUpReachesTheFieldBeforeTheQuestsHearOfIt) {
    start(10);
    std::vector<std::string> heard;
    // Subscribed after the start, so the placing of the saved deck is not heard.
    Subscriptions subscriptions;
    subscriptions.add<RemoveCharacterEvent>([&](const RemoveCharacterEvent&) { heard.emplace_back("off"); });
    subscriptions.add<AddCharacterEvent>([&](const AddCharacterEvent&) { heard.emplace_back("on"); });
    subscriptions.add<UpgradeCharacterEvent>([&](const UpgradeCharacterEvent&) { heard.emplace_back("upgraded"); });
    open("Button_Gadget_3", kBow);
    player.tapAndSettle("Button_Upgrade");
    // A level-up takes the character off the field and puts it on again before it is announced.
    // Listeners to the upgrade event therefore find the new object already standing.
    EXPECT_THAT(heard, testing::ElementsAre("off", "on", "upgraded"));
}

TEST_F(HeroChooser, TheFirstTapOfAKindAfterTheChooserOpensListsItAgain) {
    start(20);
    // Looks for the list's animation first and waits for it to end afterwards. The taps checked
    // with it must not settle on their own, or the pulse would be over before it is looked for.
    const auto pulses = [&] {
        const bool isPulsing = player.find("Panel_ListCharacter")->actionCount() > 0;
        player.wait(ChooserPlayer::kSettleSeconds);
        return isPulsing;
    };
    player.tapAndSettle("Button_Hero_1");
    player.back();
    player.tap("Button_Gadget_3");
    // Called just to let the opening animation run out; its result says nothing about a repeated
    // listing.
    pulses();
    player.tap("Button_Gadget_2");
    EXPECT_TRUE(pulses());
    player.tap("Button_Gadget_3");
    // The second tap of the same kind moves the selection to the bow but leaves the list as it is.
    EXPECT_FALSE(pulses());
    EXPECT_EQ(player.selected(), kBow);
}

TEST_F(HeroChooser, FollowsTheDeckBarUntilACardIsChosenAndLeavesNoPreviewBehind) {
    start(40);
    player.tapAndSettle("Button_Gadget_3");
    EXPECT_EQ(player.selected(), kBow);
    player.tapAndSettle("Button_Gadget_2");
    EXPECT_EQ(player.selected(), "Gadget_CartonBox");
    EXPECT_TRUE(player.hasEmblem(kBow));
    player.tapAndSettle("Button_Pet_1");
    EXPECT_FALSE(player.hasEmblem("Pet_Owl"));
    player.choose("Pet_Owl");
    // Pets have neither damage nor level, and the panel must not go on showing those of the gadget
    // before.
    EXPECT_FALSE(player.sees("Stat_Damage") || player.sees("Panel_Portrait/Text_Level"));
    EXPECT_FALSE(player.tryTap("Button_Pet_2"));

    // The event switches the open chooser from pets to heroes and selects the character it names.
    publish(ShowNewCharacterEvent{.character = &player.character(kKnight)});
    player.wait(1);
    EXPECT_EQ(player.text("Panel_ListCharacter/Sprite_NameBoard/Text_Name"), "HERO");
    EXPECT_EQ(player.selected(), kKnight);
    player.choose(kKnight);
    EXPECT_TRUE(player.sees("Stat_Damage") && player.sees("Panel_Portrait/Text_Level"));
    player.tapAndSettle("Button_Buy");
    EXPECT_EQ(player.actions(), "Upgrade Promotion");

    // The knight was bought but not placed, so this one is a preview. It has to leave the field
    // with the chooser, as the check after closing shows.
    EXPECT_EQ(player.countOf(kKnight), 1);
    player.back();
    EXPECT_FALSE(player.screen<GLayerCharacter>());
    EXPECT_EQ(player.countOf(kKnight) + player.countOf("Pet_Owl"), 0);
}

TEST_F(HeroChooser, AGadgetIsPromotedAndResetInItsSlot) {
    player.save.owning(kBow, 39);
    start(39);
    open("Button_Gadget_3", kBow);
    EXPECT_EQ(player.actions(), "TakeOff Upgrade");
    // Wave 39 offers no promotion and wave 40 does. The panel looks at the wave when a card is
    // chosen, hence the second choose().
    account().setWave(40);
    player.choose(kBow);
    EXPECT_EQ(player.text("Button_Promotion/Text"), localizedCapitals("title_upgrade"));
    player.tapAndSettle("Button_Promotion");
    EXPECT_FALSE(player.sees("ListCharacter"));

    player.tapAndSettle("LayoutCharacterPromotion_1");
    EXPECT_EQ(player.actions(), "ConfirmPromotion");
    EXPECT_EQ(player.text("Button_ConfirmPromotion/Text"), localizedCapitals("title_upgrade"));
    EXPECT_EQ(player.text("Panel_UpgradeDescription/Text"), localized("des_promotion_twin"));
    // Taken from the button, so the gem checks hold whatever the promotion costs.
    const int price = std::stoi(player.text("Button_ConfirmPromotion/Text_Gem"));
    player.tapAndSettle("Button_ConfirmPromotion");
    EXPECT_EQ(account().getGem(), 1000 - price);
    EXPECT_EQ(player.actions(), "TakeOff Upgrade");
    // The twin replaces the bow in its slot and keeps its level.
    EXPECT_EQ(level(), "LV.39");
    EXPECT_EQ(player.countOf(kBow), 0);
    player.tapAndSettle("LayoutCharacterPromotion_2");
    // With the twin taken, the other branch can be looked at but offers no button.
    EXPECT_EQ(player.actions(), "");
    player.back();
    EXPECT_EQ(player.selected(), kTwin);

    player.restart();
    EXPECT_EQ(player.countOf(kTwin), 1);
    open("Button_Gadget_3", kTwin);
    player.tapAndSettle("Button_Promotion");
    // Entry 0 is the gadget before its promotion; going back to it is offered as a reset.
    player.tapAndSettle("LayoutCharacterPromotion_0");
    player.tapAndSettle("Button_ResetPromotion");
    EXPECT_EQ(level(), "LV.39");
    // The reset keeps the level but gives no gems back.
    EXPECT_EQ(account().getGem(), 1000 - price);
    EXPECT_EQ(player.countOf(kBow), 1);
    EXPECT_EQ(player.countOf(kTwin), 0);
}

TEST_F(HeroChooser, AFameBeastIsChosenAndLevelledWithGems) {
    player.save.withAccount("Fame", 4).withAccount("FameBeastLevel", 7);
    start(40);
    openDialog<GLayerCharacter>(CharacterType::FameBeast);
    EXPECT_EQ(player.selected(), "Fame_Peasant");
    player.choose("Fame_Ram");
    // Unlike a gadget fresh from the shop, the beast has to be equipped before its level-up is
    // offered.
    EXPECT_EQ(player.actions(), "Equip");
    player.tapAndSettle("Button_Equip");
    EXPECT_EQ(player.actions(), "UpgradeFame");
    // A fame beast's own level-up stays, whatever its record says of a top level.
    player.character("Fame_Ram").setMaxLevel(player.character("Fame_Ram").getCurrentLevel());
    player.choose("Fame_Ram");
    EXPECT_EQ(player.actions(), "UpgradeFame MaxLevel");
    // Takes the limit away again, or the level-ups below would start from a record that is at its
    // top.
    player.character("Fame_Ram").setMaxLevel(CharacterData::kNoMaxLevel);
    player.choose("Fame_Ram");

    // Three quick taps bring the factors here, one fewer than for a gadget.
    for (int tap = 0; tap < 3; ++tap)
        player.tap("Button_UpgradeFame");
    player.tap("Button_X100");
    // A hundred levels at 2 gems each. The three single ones cost 6, which leaves the 994 checked
    // at the end.
    EXPECT_EQ(player.text("Button_UpgradeFame/Text_Gem"), "200");
    // Choosing another card closes the factor pop-up without buying. The other beast shows level
    // 10 too, since the level is kept with the account and not with a beast.
    player.choose("Fame_Peasant");
    EXPECT_FALSE(player.screen<GLayerFactor>());
    EXPECT_EQ(level(), "LV.10");
    EXPECT_EQ(player.save.read("SELECT FameBeast, FameBeastLevel FROM Account"), "Fame_Ram,10");
    EXPECT_EQ(account().getGem(), 994);
}

TEST_F(HeroChooser, TheTraysOfAnOwnedHeroTakeEquipmentFromTheInventory) {
    player.save.owning(kKnight).with("INSERT INTO CraftedEquipment VALUES(1, 1, 1, 1, 0, '', -1, 1)");
    // Asks the save and not the panel, so an item counts as worn once that has been written. The
    // answer is "character,tray", with tray -1 for an item that nobody wears.
    const auto worn = [&] { return player.save.read("SELECT CharacterId, TrayIndex FROM CraftedEquipment"); };
    start(99);
    open("Button_Hero_1", kKnight);
    EXPECT_FALSE(player.sees("Panel_Equipment"));
    // The trays appear from wave 100 on, and again the card has to be chosen anew for the panel to
    // notice.
    account().setWave(100);
    player.choose(kKnight);

    player.tapAndSettle("Panel_Equipment/Button_4");
    player.tapAndSettle("InventoryLayer/TableViewCell_0");
    player.tapAndSettle("InventoryLayer/Button_Equip");
    EXPECT_EQ(worn(), "Hero_Knight,4");
    player.tapAndSettle("Panel_Equipment/Button_4");
    // A bare tray leaves the open inventory as it is; the item stays chosen, and comes off its own tray.
    player.tapAndSettle("Panel_Equipment/Button_1");
    player.tapAndSettle("InventoryLayer/Button_TakeOff");
    EXPECT_EQ(worn(), ",-1");

    // The inventory goes with the hero that it was opened for.
    player.list().choose(player.list().selectedIndex());
    EXPECT_FALSE(player.sees("InventoryLayer"));
    player.wait(1);
    player.tapAndSettle("Button_Promotion");
    player.tapAndSettle("LayoutCharacterPromotion_1");
    // The trays belong to the hero as owned: a promotion that is just being looked at hides them,
    // and entry 0 brings them back.
    EXPECT_FALSE(player.sees("Panel_Equipment"));
    player.tapAndSettle("LayoutCharacterPromotion_0");
    player.tap("Panel_Equipment/Button_1");
    // Closing the chooser takes the open inventory along.
    player.screen<GLayerCharacter>()->close();
    EXPECT_FALSE(player.sees("InventoryLayer"));
}

TEST_F(HeroChooser, ASkillShowsOnlyWhatItsKindHasAndNothingOfTheOneBefore) {
    using enum SkillComp::SkillType;
    start(5);
    std::vector<SkillData>& records = player.character(kBow).skills;
    records.resize(1);
    SkillComp& skill = *player.objectOf(kBow)->get<SkillComp>();
    skill.setEnergy(25);
    skill.setEnergyCostType(EnergyCostType::Percent);
    skill.setCoolDown(8);
    // Tells a hidden text, shown as "-", from a visible but empty one. In ";-;-;" the type is
    // visible and blank, and the other two are hidden.
    const auto head = [&] {
        std::string shown;
        for (const std::string name : {"Text_Type", "Text_EnergyCost", "Text_CoolDown"}) {
            const std::string path = "Panel_SkillDetail/" + name;
            shown += (player.sees(path) ? player.text(path) : "-") + ";";
        }
        return shown;
    };

    open("Button_Gadget_3", kBow);
    // Active comes twice, the second time after Toggle has hidden cost and cool-down, to show that
    // hidden texts return. Automatic hides the energy cost although 25 is set.
    for (const auto& [type, expected] : {std::pair{Automatic, "AUTOMATIC;-;8.0;"},
                                         {Active, "ACTIVE;25.0%;8.0;"},
                                         {Toggle, ";-;-;"},
                                         {Active, "ACTIVE;25.0%;8.0;"}}) {
        skill.setSkillType(type);
        player.tap("Button_Skill_1");
        EXPECT_EQ(head(), expected);
    }

    // More records than the prefab has skills, and then none at all.
    records.resize(3, SkillData(records.front()));
    player.choose(kBow);
    player.tap("Button_Skill_3");
    // The third record has no skill behind it on the prefab, so it is shown as passive, without
    // cost or cool-down.
    EXPECT_EQ(head(), "PASSIVE;-;-;");
    records.clear();
    player.choose(kBow);
    EXPECT_FALSE(player.sees("Button_Skill_1") || player.sees("Panel_SkillDetail"));
    EXPECT_EQ(player.text("RichTextDescriptionSkill"), "");
    player.choose("Gadget_CartonBox");
    // A character without skills hides the detail panel, and the next one with skills must bring
    // it back.
    EXPECT_TRUE(player.sees("Panel_SkillDetail/Text_Name"));
}

TEST_F(HeroChooser, TheKeyOneHidesAndShowsThePrices) {
    start(5);
    open("Button_Gadget_3", kBow);
    // The key toggles: the first press hides the price, the second shows it again.
    for (const bool isShown : {false, true}) {
        GameScene::getCurrentScene()->onKeyBoard(engine::Key::Digit1, false);
        EXPECT_EQ(player.sees("Button_Upgrade/Text_Coin"), isShown);
    }
}

TEST_F(HeroChooser, TheTutorialsLeadToAPurchaseAndToTheTree) {
    // Makes the two tutorials count as not yet done. This has to happen before the start, while
    // the save can still be changed ahead of its reading.
    player.save.with("DELETE FROM Tutorial WHERE Id IN (4, 7)");
    start(40);
    // Starts the pending tutorial and obeys it target by target, waiting a second so that each
    // step is up. A failed ASSERT leaves just this lambda, and the test goes on after the call.
    const auto follow = [&](std::initializer_list<std::string_view> targets) {
        player.screen<GLayerSlot>()->runTutorial();
        for (const std::string_view target : targets) {
            player.wait(1);
            ASSERT_TRUE(player.sees("TutorialLayer")) << target;
            player.tap(target);
        }
        EXPECT_FALSE(isTutorialRunning());
    };

    follow({"Button_Gadget_1", "TableViewCell_2", "Button_Buy"});
    EXPECT_THAT(player.deck(), HasSubstr("Gadget_FlameThrower,1"));
    // Closes the chooser, since the next tutorial begins at the deck bar again.
    player.back();
    follow({"Button_Gadget_3", "TableViewCell_0", "Button_Promotion"});
    EXPECT_TRUE(player.sees("Panel_Promotion"));
    // Both rows are back, so finishing a tutorial is saved and it will not run again.
    EXPECT_EQ(player.save.read("SELECT COUNT(*) FROM Tutorial WHERE Id IN (4, 7)"), "2");
}

} // namespace
} // namespace ferrowick
