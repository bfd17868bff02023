/*
 * Plays the settings screen, the rating prompt and the invitation from the player's taps through
 * to what is saved and what the host is asked to do. The test answers for the host through
 * PlatformsHelper, and such an answer shows on screen after the next step. Several tests restart
 * the game or read the save directly, so that a value held only in memory cannot pass for a stored
 * one.
 */
#include "ui/settings/settings_screen.h"

#include "game/brindor_game.h"
#include "platform/platforms_helper.h"
#include "render/sound/sound_manager.h"
#include "support/player.h"
#include "ui/settings/prompts.h"

#include <gmock/gmock.h>

namespace ferrowick::test {
namespace {

struct SettingsScreen : testing::Test {
    void openSettings() {
        player.tap("Button_Menu");
        player.tap("Button_Setting");
    }

    // A share of 0 is the left end of the track and 1 the right end. Shares outside that range
    // give points beyond it: on a track 200 wide that starts at 100, -0.3 gives x = 40.
    Vec2 pointOn(std::string_view slider, float share) const {
        const Rect track = player.find(slider)->worldBoundingBox();
        return {track.origin.x + track.size.width * share, track.center().y};
    }

    // The name must belong to a slider, since the cast is not checked.
    int percentOf(std::string_view slider) const {
        return static_cast<engine::Slider*>(player.find(slider))->percent();
    }

    /// The text of every label under `node`, hidden ones too.
    static void collectTexts(const engine::Node& node, std::vector<std::string>& texts) {
        // The label's name goes in front, so that two labels which swap their texts still count as
        // a difference.
        if (const auto* label = dynamic_cast<const engine::Label*>(&node))
            texts.push_back(label->name() + ": " + label->text());
        for (const auto& child : node.children())
            collectTexts(*child, texts);
    }

    static std::vector<std::string> allTexts() {
        std::vector<std::string> texts;
        collectTexts(*GameScene::getCurrentScene(), texts);
        // Sorted, so that the comparison does not depend on the order of nodes in the scene.
        std::ranges::sort(texts);
        return texts;
    }

    void confirm(std::string_view button) {
        player.tap(button);
        player.tap("Button_Yes");
        player.step(3);
    }

    Player player;
};

TEST_F(SettingsScreen, AVolumeIsAppliedOnReleaseAndKept) {
    player.start();
    openSettings();
    player.drag(pointOn("Slider_Sound", 1), pointOn("Slider_Sound", 0.25f));
    EXPECT_FLOAT_EQ(SoundManager::instance().getEffectVolume(), 0.25f);

    // A press without a release leaves the volume at 1, and the cancelled pointer sends the handle
    // back to 100.
    player.press(pointOn("Slider_Music", 0.5f));
    EXPECT_FLOAT_EQ(SoundManager::instance().getMusicVolume(), 1);
    engine::stage().pointer(engine::PointerPhase::Cancelled, {0, 0});
    player.step();
    EXPECT_EQ(percentOf("Slider_Music"), 100);

    // The pointer ends left of the track, and the value stops at 0.
    player.drag(pointOn("Slider_Music", 1), pointOn("Slider_Music", -0.3f));
    EXPECT_EQ(percentOf("Slider_Music"), 0);

    player.restart();
    openSettings();
    EXPECT_EQ(percentOf("Slider_Sound"), 25);
    EXPECT_EQ(percentOf("Slider_Music"), 0);
    EXPECT_FLOAT_EQ(SoundManager::instance().getMusicVolume(), 0);
}

TEST_F(SettingsScreen, ALanguageIsKeptAndEveryOpenScreenReadsAsIfStartedInIt) {
    const std::pair<const char*, const char*> languages[] = {
        {"Button_Vietnamese", "Ngôn ngữ"}, {"Button_Portugal", "Idioma"},  {"Button_Russian", "Язык"},
        {"Button_Spain", "Idioma"},        {"Button_French", "Langue"},    {"Button_Germany", "Sprache"},
        {"Button_Polish", "Język"},        {"Button_English", "Language"},
    };
    player.save.atWave(120);
    player.start();
    player.restart(); // Past the day's first gifts.
    openSettings();
    // Portuguese and Spanish share the title Idioma, so the tick is what tells these two apart.
    for (const auto& [button, title] : languages) {
        SCOPED_TRACE(button);
        player.tap("Button_Language");
        player.tap(button);
        EXPECT_EQ(player.text("Panel_Language/Text_Name"), title);
        EXPECT_TRUE(player.sees(std::string(button) + "/Sprite_Tick"));
        // Taken right after the switch, with the screens still open. A label that is not refreshed
        // in place would differ from the same label after the restart.
        const std::vector<std::string> switched = allTexts();

        player.restart();
        openSettings();
        EXPECT_EQ(allTexts(), switched);
    }
}

TEST_F(SettingsScreen, EveryFailedTransferSaysSoAndLeavesTheGameRunning) {
    using Bridge = PlatformsHelper;
    // One failed transfer: the button that starts it, the host's answer to the sign-in, what the
    // host reports afterwards, and the notice the player must then see.
    struct Case {
        const char* button;
        bool isSignedIn;
        std::function<void()> answer;
        std::string message;
    };
    player.start();
    openSettings();
    // The last case is readable JSON with a negative Gem, and must be refused just like the empty
    // object.
    const Case cases[] = {
        {"Button_Save", false, [] {}, localized("title_noti_nointernet")},
        {"Button_Load", false, [] {}, localized("title_noti_nointernet")},
        {"Button_Save", true, Bridge::failUpSaveDataCloud, "Save data cloud fail"},
        {"Button_Load", true, Bridge::failLoadSaveDataCloud, localized("title_noti_fail")},
        {"Button_Load", true, [] { Bridge::completeLoadSaveData("{}"); }, localized("title_noti_fail")},
        {"Button_Load", true,
         [] { Bridge::completeLoadSaveData(R"({"Account":[{"Gem":-100,"Wave":2147483647}],"Deck":[{"Id":1}]})"); },
         localized("title_noti_fail")},
    };
    const std::string before = player.save.dump();
    for (const Case& failure : cases) {
        confirm(failure.button);
        // Neither a long wait nor the back key may remove the overlay while the host has not
        // answered.
        player.wait(6);
        player.back();
        EXPECT_TRUE(player.sees("WaitingLayer"));

        Bridge::resultSigninAuth(failure.isSignedIn);
        Bridge::resultSigninAuth(true); // A second answer is ignored.
        failure.answer();
        player.step();
        EXPECT_EQ(player.notice(), failure.message);
        EXPECT_FALSE(player.sees("WaitingLayer"));
        player.wait(4);
    }
    // Of the cases only the signed-in save gets as far as the host. Had the second sign-in answer
    // counted, there would be more calls than one.
    EXPECT_EQ(player.host.callsOf("upSaveDataCloud").size(), 1u);
    EXPECT_EQ(player.save.dump(), before);

    // Now the save itself cannot be read. Nothing may be sent, so the count of uploads stays at 1,
    // and the failure leaves one warning.
    player.save.failStatements("SELECT * FROM Map");
    confirm("Button_Save");
    Bridge::resultSigninAuth(true);
    player.step();
    EXPECT_EQ(player.notice(), "Save data cloud fail");
    EXPECT_EQ(player.host.callsOf("upSaveDataCloud").size(), 1u);
    EXPECT_EQ(player.takeWarnings().size(), 1u);

    // Closing the screen must also drop the callback, or a late answer would still find one to
    // call.
    player.tap("SettingLayer/Button_Close");
    EXPECT_FALSE(player.screen<GLayerWaiting>());
    EXPECT_FALSE(Bridge::instance().upSaveDataCloudCallback);
}

TEST_F(SettingsScreen, TheRatingIsOfferedUntilGivenOrDeclinedTwice) {
    // Asks for the prompt and tells whether it has appeared after the wait.
    const auto offer = [&] {
        GLayerRating::offer();
        player.wait(1.1f);
        return player.screen<GLayerRating>() != nullptr;
    };
    player.startBare();
    ASSERT_TRUE(offer());
    player.tap("Button_Later");
    player.back(); // It is on its way out, and must not count this too.
    ASSERT_TRUE(offer());
    player.back();
    EXPECT_FALSE(offer());
    // The second refusal sets IsRatedGame as well, although the host was never asked for a rating;
    // the prompt then stays away.
    EXPECT_EQ(player.save.read("SELECT IsRatedGame, NumberDenyRateGame FROM Account"), "1,2");
    EXPECT_TRUE(player.host.callsOf("ratingGame").empty());

    // Fresh account data forgets both refusals, so the prompt can be offered again. Rating at once
    // gives 1 and no refusals.
    BrindorGame::instance().account = AccountData();
    ASSERT_TRUE(offer());
    player.tap("Button_Rate");
    EXPECT_FALSE(offer());
    EXPECT_EQ(player.save.read("SELECT IsRatedGame, NumberDenyRateGame FROM Account"), "1,0");
    EXPECT_EQ(player.host.callsOf("ratingGame").size(), 1u);
}

TEST_F(SettingsScreen, AnInvitationIsHandedToTheHost) {
    player.start();
    player.tap("Button_Menu");
    player.tap("Button_InviteFriend");
    EXPECT_EQ(player.text("InviteLayer/Text_1"), "You get 5 gems for every friend who joins.");
    player.tap("Button_Invite");
    EXPECT_EQ(player.host.callsOf("showInvite").size(), 1u);
    EXPECT_FALSE(player.sees("InviteLayer"));
}

} // namespace
} // namespace ferrowick::test
