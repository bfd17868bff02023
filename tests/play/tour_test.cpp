// A walk past every screen on one mid-game save. It checks that each is readable in every language and on the wide
// screen, and takes the pictures of `make screenshots`.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "components/combat/skill.h"
#include "core/ecs/game_manager.h"
#include "core/scene/transform_comp.h"
#include "desktop/desktop_host.h"
#include "game/brindor_game.h"
#include "game/quests/quest_manager.h"
#include "support/late_game.h"
#include "ui/battle/end_dialog.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/notifications.h"
#include "ui/hero/chooser_player.h"
#include "ui/settings/prompts.h"
#include "ui/world/map/map_screen.h"

namespace ferrowick::test {
namespace {

// One round of the tour. The name becomes both the suffix of the test's name and the folder of its
// pictures, and the window keeps its default size unless a row gives another.
struct Edition {
    const char* name;
    LanguageTypez language;
    engine::PixelSize window = engine::kDefaultFrame;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Edition. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Edition& edition, std::ostream* out) { *out << edition.name; }

// GoogleTest takes the names as test suffixes, so they must be unique and made of letters, digits
// and underscores.
const Edition kEditions[] = {
    {"english", LanguageTypez::English},
    {"german", LanguageTypez::German},
    {"french", LanguageTypez::French},
    {"spanish", LanguageTypez::Spanish},
    {"portuguese", LanguageTypez::Portuguese},
    {"polish", LanguageTypez::Polish},
    {"russian", LanguageTypez::Russian},
    {"vietnamese", LanguageTypez::Vietnamese},
    {"wide", LanguageTypez::English, kWideWindow},
};

BrindorGame& game() { return BrindorGame::instance(); }

std::string cell(std::string_view list, int index) { return fmt::format("{}/TableViewCell_{}", list, index); }

struct PlaythroughTour : testing::TestWithParam<Edition> {
    // The player is a member and so already exists when this body runs; the host is replaced and
    // the save filled in here, before a test launches the game. The language has to be in the save
    // by then, since no test chooses one on screen.
    PlaythroughTour() {
        setHost(std::make_unique<DesktopHost>(player.save.folder().path(), machine.path()));
        player.save.with("UPDATE Setting SET Language = ?", {static_cast<int>(GetParam().language)});
        prepareLateGame(player.save);
    }

    // Menu launches the game step by step instead, because this wait would pass over the loading
    // screen and the daily bonus that it photographs.
    void start() {
        player.start();
        waitOutPopUps();
    }

    void waitOutPopUps() { player.wait(ChooserPlayer::kPopUpSeconds); }

    // For the German edition, "menu" is saved as "german/menu", so the editions don't overwrite
    // one another's pictures.
    void photograph(std::string_view name) const { player.screenshot(fmt::format("{}/{}", GetParam().name, name)); }

    // The trace adds the picture's name to a failure, which would otherwise not tell at which stop
    // of the tour a text was unreadable. Stops whose texts should not be checked as they stand
    // call photograph alone.
    void look(std::string_view name) const {
        SCOPED_TRACE(name);
        player.expectReadableTexts();
        photograph(name);
    }

    // Leaves the screen open, so that the steps after it can go on from there; glance is the
    // variant that closes it.
    void open(std::string_view path, std::string_view name) {
        player.tapAndSettle(path);
        look(name);
    }

    /// For a screen that the back key closes again.
    void glance(std::string_view path, std::string_view name) {
        open(path, name);
        player.back();
    }

    // For screens that may have others on top of them: it presses the back key until the named one
    // is gone, so that the caller need not know how many lie above. It gives up after four presses
    // without failing, and then a later step meets the screen that is still there.
    void backOutOf(std::string_view screen) {
        constexpr int kMostSteps = 4;
        for (int step = 0; step < kMostSteps && player.sees(screen); ++step) {
            player.back();
            player.wait(ChooserPlayer::kSettleSeconds);
        }
    }

    // Taps cells 0 to count - 1 and leaves the last one chosen, which is what a picture taken
    // afterwards shows.
    void readEach(std::string_view list, int count) {
        for (int index = 0; index < count; ++index) {
            player.tap(cell(list, index));
            player.expectReadableTexts();
        }
    }

    // Looks up the cell's position at the time of the tap, so the same index can reach another
    // item once the list has changed.
    void tapItem(int index) {
        player.tapAt(player.centreOf(cell("ListInventory", index)));
        player.wait(ChooserPlayer::kSettleSeconds);
    }

    /// Uses every gadget as soon as it is ready and can be paid for, and aims at the middle of the road.
    void fight(int seconds) {
        // Plays in rounds of one second, plus whatever time the taps and drags take themselves.
        for (int second = 0; second < seconds; ++second) {
            player.wait(1);
            // The units are fetched anew in each round, as they can come and go during a battle.
            for (const GameObjectPtr& unit : GameManager::instance().getAllGameObjectsByTag(Tag::PlayerUnit)) {
                const auto* skill = isInPlay(unit) ? unit->get<SkillComp>() : nullptr;
                if (!skill || unit->containTag(Tag::Hero) || !skill->isReady() || skill->isInUse())
                    continue;
                // The energy is read again for each unit because a gadget used earlier in the
                // round has already spent some. With 30 shown, a skill that costs 30 still waits,
                // and one for 29 is used. The break ends this round, not the fight, and also
                // passes over cheaper gadgets further on.
                if (std::stof(player.text("Text_Energy")) <= skill->getEnergy())
                    break;
                const Vec2 place = unit->get<TransformComp>()->getRenderedPosition();
                if (skill->needsAiming())
                    player.drag(place, {900, 250});
                else
                    player.tapAt(place);
            }
        }
    }

    // Declared before the player, so that the folder outlives the game whose host was given its
    // path.
    TemporaryFolder machine;
    ChooserPlayer player{{.window = GetParam().window}};
};

TEST_P(PlaythroughTour, Menu) {
    player.launch();
    player.step();
    photograph("loading");
    player.finishLoading();
    player.wait(1);
    look("menu_daily_bonus");
    waitOutPopUps();
    look("menu");

    open("Button_Deck", "menu_decks");
    // The decks are put away first, so that the back key brings up the exit screen; the next press
    // closes that again.
    player.tap("Button_Deck");
    player.back();
    look("exit");
    player.back();
    glance("BackgroundProgressMerchandise_2", "booster");
    glance("Sprite_BoardCoin/Button_GetMore", "shop_coins");
    glance("Sprite_BoardGem/Button_GetMore", "shop_gems");

    open("Button_SkillPoint", "skill_points");
    // The second group comes first, so that the tour ends on group 1 with its ninth cell chosen,
    // which is the picture taken next.
    for (const char* tab : {"Button_Group_2", "Button_Group_1"}) {
        player.tap(tab);
        readEach("ListSkillPoint", 9);
    }
    look("skill_point");
    player.back();

    open("Button_LuckyWheel", "wheel");
    player.tap("Button_Free");
    player.wait(1);
    look("wheel_turning");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Text_Prize"); }));
    player.wait(0.4f);
    look("wheel_prize");
}

TEST_P(PlaythroughTour, PopUps) {
    start();
    for (int press = 0; press < 3; ++press)
        player.tap("Button_UpgradeArcher");
    // The notices are raised directly, two at a time, so that one picture holds both without
    // having to earn them in play.
    GLayerNotificationCoinGem::instance().showMesseage(PackType::Coin);
    GLayerNotificationNewCharacter::instance().showMesseage(player.character("Hero_Brawler"));
    player.wait(0.5f);
    look("pop_ups_1");
    waitOutPopUps();

    GLayerNotificationRankUp::instance().showMesseage("Sir Whiskers", 128, 17);
    GLayerNotificationWatchAds::instance().showMesseage(12'500);
    player.wait(0.5f);
    look("pop_ups_2");
    // The offer to watch an advertisement is sent away with the back key, as in the Battle test.
    player.back();
    waitOutPopUps();

    openDialog<GLayerRating>();
    look("rating");
    // Closed through its own method, before the waiting screen goes up in its place.
    player.screen<GLayerRating>()->close();
    GLayerWaiting::open().show(true);
    player.wait(0.5f);
    look("waiting");
}

TEST_P(PlaythroughTour, Battle) {
    start();
    player.tap("Button_Battle");
    player.wait(1);
    look("battle_start");
    glance("Button_AutoPlay", "auto_play");
    glance("Button_Restart", "pause");
    player.tap("Button_Skip_3");
    player.wait(0.5f);
    look("battle_skip");
    player.wait(6);
    // Two seconds of fighting lie between the pictures, so that they show different moments with
    // gadgets in use.
    for (int picture = 1; picture <= 4; ++picture) {
        fight(2);
        look(fmt::format("battle_{}", picture));
    }
    ASSERT_TRUE(player.waitUntil([&] { return player.screen<GLayerEndGame>(); }, 300));
    player.wait(1);
    look("battle_end");
    // Nothing is tapped here: the end dialog has to give way to the menu by itself.
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Button_Battle"); }));
    waitOutPopUps();
    // The offer does not have to follow a battle. Pressing the back key without it would bring up
    // the exit screen over the menu.
    if (GLayerNotificationWatchAds::instance().isUp())
        player.back();
    player.wait(1);
    open("Button_BattleResult", "result_damage");
    glance("Button_Tab_Coin", "result_coins");
}

TEST_P(PlaythroughTour, Characters) {
    start();
    open("Button_Gadget_5", "gadgets");
    player.choose("Gadget_ArrowShooter_Twin");
    look("gadget");
    open("Button_Promotion", "promotion");
    open("LayoutCharacterPromotion_2", "promotion_chosen");
    // The promotion was opened from within the character screen, so one back key may not be
    // enough.
    backOutOf("CharacterLayer");

    player.tapAndSettle("Button_Hero_2");
    player.choose("Hero_Knight_Paladin");
    look("hero");
    glance("CharacterDetailLayer/Button_Element", "element");
    player.tap("Panel_Equipment/Button_2");
    tapItem(0);
    look("hero_equipment");
    player.back();
    player.choose("Hero_Brawler");
    // Relies on the late save not owning this hero.
    look("hero_for_sale");
    backOutOf("CharacterLayer");
    player.tapAndSettle("Button_Pet_1");
    player.choose("Pet_Owl");
    look("pet");
}

TEST_P(PlaythroughTour, FameAndBelongings) {
    start();
    // Has to come before the fame screen opens, as that is photographed at once.
    QuestManager::instance().getQuest(2)->setIsComplete(true);
    open("Button_Fame", "fame");
    player.tap("Button_Change");
    player.wait(1);
    look("fame_beasts");
    backOutOf("FameLayer");

    open("Button_Inventory", "inventory");
    player.tap("Button_Tab_Equipment");
    tapItem(0);
    look("inventory_equipment");
    player.tap("Button_Tab_All");
    // Cell 1 of this tab must be a chest, because the next tap needs its open button; that depends
    // on the items that the late save holds.
    tapItem(1);
    look("inventory_chest");
    player.tap("Button_Open");
    player.wait(2.2f);
    look("inventory_prizes");
}

TEST_P(PlaythroughTour, Town) {
    start();
    player.tap("Button_ToTown");
    ASSERT_TRUE(player.waitUntil([&] { return player.sees("Panel_Tip"); }));
    look("town");
    // The cast to a reference throws if the node is no longer a label, instead of giving a null
    // pointer.
    auto& balloon = dynamic_cast<engine::Label&>(*player.find("Panel_Tip/Text_Message"));
    // Puts the tips into the one balloon in turn, rather than waiting for the mayor to come round
    // to them.
    for (const TipData& tip : game().tips) {
        balloon.setText(localized(tip.getDescription()));
        player.expectReadableTexts();
    }

    open("Button_Merchant", "merchant");
    // The count comes from the game's data, so goods added there are read too.
    readEach("ListMerchandise", static_cast<int>(game().merchandises.size()));
    // The back key within this also leaves the merchant, whose window would otherwise cover the
    // encyclopedia's button.
    glance(cell("ListMerchandise", 10), "merchant_good");

    player.tap("Button_Encyclopedia");
    player.choose("Monster_Boar");
    look("encyclopedia");
    backOutOf("WikiCharacterLayer");

    open("Button_ResearchCenter", "research");
    open(cell("ListResearchCharacter", 2), "research_blueprint");
    // The clock is not moved here, so the late save must already hold a research that is finished.
    player.tap("ListResearchCharacter/Button_Get");
    player.wait(1.8f);
    look("research_reveal");
}

TEST_P(PlaythroughTour, Forge) {
    start();
    player.tap("Button_ToTown");
    open("Button_Forge", "forge");
    tapItem(0);
    player.tap("Button_Craft");
    tapItem(1);
    look("forge_craft");
    glance("Button_Help", "forge_help");
    player.back();

    player.tap("Button_Tab_Equipment");
    tapItem(0);
    look("forge_equipment");
    open("Button_Mat", "forge_dismantle");
    player.tap("Button_Strengthening");
    // Each tap looks up its cell again, so the second tap on cell 0 goes to whatever stands there
    // by then.
    for (const int index : {0, 0, 1})
        tapItem(index);
    look("forge_strengthen");
    glance("Button_InfoUpgrade", "forge_compare");
    player.back();

    player.tap("Button_Tab_StrengthStone");
    tapItem(0);
    open("Button_UpgradeStone", "forge_stones");
}

TEST_P(PlaythroughTour, Map) {
    // The picture comes first, while the map is still in view; the panel is then hidden for the
    // check of the texts and shown again, since the next marker is tapped on it.
    const auto lookAtPlace = [&](int id, std::string_view name) {
        player.tapAt(player.centreOf(fmt::format("Marker_{}", id)));
        photograph(name);
        // Markers beyond the screen's edge are no fault.
        player.find("Panel_Map")->setVisible(false);
        player.expectReadableTexts();
        player.screen<GLayerMap>()->view().setVisible("Panel_Map", true);
    };
    start();
    player.tapAndSettle("Button_Map");
    photograph("map");
    lookAtPlace(1, "map_castle");
    player.back();
    lookAtPlace(12, "map_forest");
    player.back();
    player.tapAndSettle("Button_Map_Dungeon");
    photograph("map_dungeons");
    lookAtPlace(21, "map_dungeon");
    player.tap("Panel_Info/Button_Battle");
    fight(5);
    look("battle_cave");
}

TEST_P(PlaythroughTour, Settings) {
    int wave = 4000;
    // The names try long text, Cyrillic letters and stacked Vietnamese accents in the
    // leaderboard's rows.
    for (const char* name : {"Mittens", "Барсик", "Sir Reginald of Whiskerby", "Mèo Mướp"}) {
        // Writes into the folder that the desktop host was given, before the game starts, so that
        // the leaderboard has rivals to show.
        const Leaderboard rival(machine.path() / "leaderboard.plist", name);
        // The initializers run from left to right, so the gold already uses the reduced wave. The
        // waves are 1333, 444, 148 and 49, and the first rival has 1333 * 987,654,321 =
        // 1,316,543,209,893 gold. The LL suffix keeps that product in 64 bits.
        rival.post({.wave = wave /= 3, .gold = wave * 987'654'321LL, .fameLevel = 3});
        rival.rename(name);
    }
    start();
    open("Button_Menu", "menu_unfolded");
    open("Button_Setting", "settings");
    open("Button_Credit", "settings_credits");
    player.tap("Button_Back");
    open("Button_Language", "settings_language");
    player.tap("Button_Back");
    glance("Button_Load", "settings_confirm");
    // The confirmation went with the first back key; this one leaves the settings for the menu.
    player.back();
    glance("Button_InviteFriend", "invite");

    open("Button_Ranking", "leaderboard");
    open("Button_Tab_Gold", "leaderboard_coins");
    open("Button_My", "leaderboard_me");
}

// Nine tests in nine editions make 81 runs. The prefix is empty, so they are named like
// PlaythroughTour.Menu/german.
INSTANTIATE_TEST_SUITE_P(, PlaythroughTour, testing::ValuesIn(kEditions),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace ferrowick::test
