/*
 * Sells levels for the archers and the robot. A press buys at once with the offer's current
 * factor, while saving waits for a short delay and the captions wait for the next update. Quick
 * presses in a row open a pop-up for choosing a larger factor. update drives all of this, so it
 * must be called every frame; flushSave can be called earlier to write what is pending.
 */
#include "ui/battle/upgrade_buttons.h"

#include "components/combat/stats.h"
#include "core/ecs/game_manager.h"
#include "core/text/number_text.h"
#include "game/brindor_game.h"
#include "game/database/transaction.h"
#include "game/tutorial/tutorial_manager.h"
#include "ui/framework/notifications.h"

#include <fmt/format.h>

namespace ferrowick {
namespace {

// Starts anew with each press, so presses at 0, 0.2 and 0.4 seconds end in a single save at about
// 0.7.
constexpr float kSaveDelay = 0.3f;
constexpr float kSeriesSeconds = 1;
constexpr int kPressesForFactors = 4;
constexpr float kPopUpOverhang = 30;
constexpr Vec2 kTopRight{1, 1};
constexpr float kCoinGap = 20.5f;

} // namespace

UpgradeButtons::UpgradeButtons(engine::Node& menu, const View& parent)
    : menu_(menu),
      archer_{Upgrade::Archer, parent["Button_UpgradeArcher"]},
      robot_{Upgrade::Robot, parent["Button_UpgradeRobot"]} {
    archer_.button.onTap({}, UiSound::Click, [this] { onPress(archer_, robot_); });
    robot_.button.onTap({}, UiSound::Click, [this] { onPress(robot_, archer_); });
}

void UpgradeButtons::update(float dt) {
    for (Offer* offer : {&archer_, &robot_}) {
        offer->secondsSinceFirstPress += dt;
        // The series is timed from its first press, not its last. Presses at 0, 0.4, 0.8 and 1.2
        // seconds don't open the pop-up, because the count is cleared after one second and the
        // last press starts a new series.
        if (offer->secondsSinceFirstPress > kSeriesSeconds && !offer->factorPopUp)
            offer->presses = 0;
    }
    // The time is subtracted only while a save is pending, as the left side is tested first.
    if (secondsToSave_ && (*secondsToSave_ -= dt) <= 0)
        flushSave();
    if (std::exchange(isDirty_, false))
        refresh();
}

void UpgradeButtons::closeFactorPopUps() {
    archer_.factorPopUp.close();
    robot_.factorPopUp.close();
}

void UpgradeButtons::flushSave() {
    // Clears the pending mark before saving, so another call without a new press does nothing.
    if (!std::exchange(secondsToSave_, std::nullopt))
        return;
    // The levels bought since the last save share one row with the coins that paid for them. When it cannot be
    // written, both go back, the player is told, and the army takes the saved levels again.
    Transaction purchases;
    BrindorGame::instance().saveAccount();
    if (!purchases.commit()) {
        reloadRobot(false);
        reloadArcher(false);
        markDirty();
    }
}

// The tutorial hears of the press even if the coins don't suffice. Closing the other offer's
// pop-up keeps at most one open.
void UpgradeButtons::onPress(Offer& offer, Offer& other) {
    const bool isRobot = offer.upgrade == Upgrade::Robot;
    TutorialManager::instance().notifyEvent(
        &menu_, isRobot ? tutorial_event::kTouchUpgradeRobot : tutorial_event::kTouchUpgradeArcher);
    secondsToSave_ = kSaveDelay;
    if (!buyUpgrade(offer.upgrade, offer.factor)) {
        GLayerNotificationCoinGem::instance().showMesseage(PackType::Coin);
        return;
    }
    if (isRobot && robotUpgradedCallback)
        robotUpgradedCallback();
    markDirty();

    if (offer.presses++ == 0)
        offer.secondsSinceFirstPress = 0;
    other.factorPopUp.close();
    // Pressing on while the pop-up is open restarts its hiding instead of opening a second one.
    if (offer.factorPopUp)
        offer.factorPopUp->resetHideAction();
    else if (offer.presses >= kPressesForFactors)
        openFactorPopUp(offer);
}

void UpgradeButtons::openFactorPopUp(Offer& offer) {
    const Vec2 half = offer.button->contentSize().toVec2() / 2.f;
    const Vec2 centre = offer.button->parent()->toWorld(offer.button->position());
    // A button of 200 by 100 centred at (300, 400) puts the pop-up at (430, 350), 30 beyond the
    // button's right edge and level with its bottom.
    offer.factorPopUp = &GLayerFactor::open(centre + Vec2(half.x + kPopUpOverhang, -half.y), kTopRight);
    offer.factorPopUp->factorCallback = [this, &offer](int factor) {
        offer.factor = factor;
        markDirty();
    };
    // Closing returns the offer to single levels, and the price shown follows with the next
    // refresh.
    offer.factorPopUp->closeCallback = [this, &offer] {
        offer.presses = 0;
        offer.factor = 1;
        markDirty();
    };
}

void UpgradeButtons::refresh() const {
    for (const Offer* offer : {&archer_, &robot_}) {
        engine::Label& price = offer->button.label("Text_Coin");
        price.setText(coinToShortString(upgradePrice(offer->upgrade, offer->factor)));
        // Needs the new price text set first, since its width places the coin: a centre at 100 and
        // a width of 60 give 150.5.
        offer->button["Sprite_Coin"]->setPositionX(price.position().x + price.textSize().width / 2 + kCoinGap);
        offer->button.setText("Text_Level", std::to_string(upgradeLevel(offer->upgrade)));
    }
    const std::vector<GameObjectPtr> archers = GameManager::instance().getAllGameObjectsByTag(Tag::Archer);
    if (archers.empty())
        return;
    // The first archer stands for all of them. With no archers the old figure stays; an archer
    // without the component shows 0.0.
    const auto* damage = archers.front()->get<DamageComp>();
    archer_.button.setText("Text_Damage", fmt::format("{:.1f}", damage ? damage->getCalculatedDamage() : 0));
}

} // namespace ferrowick
