/*
 * Checks how the battle's pop-ups share one column at the side of the screen: where each stands,
 * how long it stays and what a tap on it sets off. A test shows pop-ups through their shared
 * instances, lets time pass on the simulated player and then reads panel positions and texts.
 * Waiting matters, because panels need a moment to slide into reach before they can be tapped.
 */
#include "ui/framework/notifications.h"

#include <gmock/gmock.h>

#include "core/events/progress_events.h"
#include "game/brindor_game.h"
#include "game/notices.h"
#include "support/player.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/routes.h"

namespace ferrowick::test {
namespace {

using testing::ElementsAre;

/// Below the HUD, the strip's foot; the column grows downwards from there.
constexpr float kFirstPlace = 750 - 60 - 116;

// A panel leaves over the left edge, so it counts as gone once its right side is no longer past x
// = 0.
bool isInSight(const PopUp& popUp) { return popUp.view("Panel_Main")->worldBoundingBox().maxX() > 0; }

// Rounded, so that fractions left by a movement do not upset exact comparisons.
float heightOf(const PopUp& popUp) { return std::round(popUp.view("Panel_Main")->position().y); }

class BattlePopUps : public testing::Test {
protected:
    BattlePopUps() { player_.startBare(); }

    Player player_;
};

TEST_F(BattlePopUps, AMessageKeepsItsTimeWhenItsTextIsReplaced) {
    showNotice("first");
    player_.wait(3);
    showNotice("second");
    EXPECT_EQ(player_.notice(), "second");
    EXPECT_EQ(heightOf(GLayerNotification::instance()), kFirstPlace);
    // Now 3.8 seconds after the first text but just 0.8 after the second: replacing the text did
    // not start the time again.
    player_.wait(0.8f);
    EXPECT_EQ(player_.notice(), "");
    EXPECT_FALSE(isInSight(GLayerNotification::instance()));
}

TEST_F(BattlePopUps, TheyStackAndMoveDownWithFreshTime) {
    auto& rankUp = GLayerNotificationRankUp::instance();
    auto& offer = GLayerNotificationWatchAds::instance();
    showNotice("first");
    rankUp.showMesseage("Tom", 12, 3);
    offer.showMesseage(2'500'000);
    player_.wait(3);
    // Places are 140 apart, so from 574 the second stands at 434 and the third at 294.
    EXPECT_EQ(heightOf(rankUp), kFirstPlace - 140);
    EXPECT_EQ(heightOf(offer), kFirstPlace - 280);
    EXPECT_EQ(player_.text("NotificationWatchAdsLayer/Text_Coin"), "2,500K");

    player_.tap("NotificationLayer/Button_Close");
    player_.wait(3);
    // Closing the first moves the others up a place, and the rank-up is still there six seconds
    // after it was shown.
    EXPECT_EQ(heightOf(rankUp), kFirstPlace);
    player_.wait(60);
    EXPECT_FALSE(rankUp.isUp());
    // The offer outlasts the rank-up by far and goes when the back key is pressed.
    EXPECT_EQ(heightOf(offer), kFirstPlace);
    player_.back();
    EXPECT_FALSE(offer.isUp());
}

TEST_F(BattlePopUps, ADoubleTapAnswersOnce) {
    std::vector<std::string> heard;
    Routes::instance().openShop.set([&](PackType kind) { heard.push_back(kind == PackType::Gem ? "gems" : "coins"); });
    Subscriptions subscriptions;
    subscriptions.add<WatchAdsEvent>([&](const WatchAdsEvent&) { heard.push_back("video"); });

    GLayerNotificationCoinGem::instance().showMesseage(PackType::Gem);
    GLayerNotificationWatchAds::instance().showMesseage(100);
    for (const char* button : {"Button_Get", "Button_WatchAds"}) {
        player_.wait(0.3f);
        player_.tap(button);
        // tryTap() tolerates finding nothing to tap, which is the expected outcome of the second
        // touch.
        player_.tryTap(button);
    }
    EXPECT_THAT(heard, ElementsAre("gems", "video"));
    EXPECT_EQ(player_.host.callsOf("showRewardVideo").size(), 1u);
}

TEST_F(BattlePopUps, ANewCharacterWithoutAPortraitIsStillAnnounced) {
    CharacterData hero;
    hero.setCharacterType(CharacterType::Hero);
    const CharacterData* asked = nullptr;
    Subscriptions subscriptions;
    subscriptions.add<ShowNewCharacterEvent>([&](const ShowNewCharacterEvent& event) { asked = event.character; });

    GLayerNotificationNewCharacter::instance().showMesseage(hero);
    player_.wait(0.3f);
    EXPECT_EQ(player_.text("NotificationNewCharacterLayer/Text_Message"), localized("title_noti_newhero"));
    player_.tap("NotificationNewCharacterLayer/Text_Message");
    // The event carries the address of the record passed in, so that record has to outlive the
    // pop-up's tap.
    EXPECT_EQ(asked, &hero);
}

TEST_F(BattlePopUps, APopUpFollowsThePlayerToANewScene) {
    showNotice("old scene");
    player_.step();
    // The same instance is shown again on the new scene and must take the first place, not one
    // below its former self.
    engine::makeRef<GUILayer>()->showOnNewScene();
    showNotice("new scene");
    player_.wait(0.3f);
    EXPECT_EQ(player_.text("NotificationLayer/Text_Message"), "new scene");
    EXPECT_EQ(heightOf(GLayerNotification::instance()), kFirstPlace);
}

} // namespace
} // namespace ferrowick::test
