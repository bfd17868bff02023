/*
 * Plays the opening of a chest: the box drops in and dances, the lid bursts open, and the prizes
 * leap out into a row. play resets what an earlier show left behind and starts two timelines side
 * by side, the dance on the box and a timer on the open lid. When the timer ends, burstOpen brings
 * out the prizes and the close button. Since the two are tied only by kSecondsToBurst, a change to
 * the dance's timing calls for a change there too.
 */
#include "ui/hero/inventory/chest_show.h"

#include <fmt/format.h>

#include <utility>

#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "game/language_manager.h"
#include "ui/hero/inventory/item_picture.h"
#include "ui/hero/sparkles.h"

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr Vec2 kDrop{0, 100};
constexpr float kDropTilt = -5;
// Falls within the dance's last stretch: the steps up to the final crouch take 1.25 seconds, and
// the stretch lasts until 1.35.
constexpr float kSecondsToBurst = 1.27f;
constexpr float kLidTilt = -15;
constexpr float kLidSeconds = 0.03f;
constexpr float kGlowSeconds = 0.5f;
constexpr std::uint8_t kFaintGlow = 100;

constexpr Vec2 kPrizeStart{0, 150};
constexpr float kPrizeRowY = 350;
constexpr float kPrizeSpacing = 260;

/// It lands, squashes, rattles, crouches and leaps.
engine::Action chestDance() {
    constexpr Vec2 kSquashed{1.1f, 0.9f};
    constexpr Vec2 kStretched{0.9f, 1.1f};
    constexpr float kFinalScale = 0.75f;
    // The turns cancel the starting tilt: -5 + 10 - 10 + 5 = 0. The first move likewise undoes
    // kDrop, so the box lands on boxPlace_.
    return sequence(moveBy(0.1f, -kDrop) | ease::in(1.3f), scaleTo(0.1f, kSquashed), scaleTo(0.1f, 1),
                    rotateBy(0.1f, 10), rotateBy(0.1f, -10), rotateBy(0.05f, -kDropTilt),
                    scaleTo(0.1f, kSquashed) | ease::sineOut, scaleTo(0.1f, kStretched) | ease::sineOut,
                    parallel(jumpBy(0.3f, {0, 130}, 100), scaleTo(0.3f, kFinalScale)),
                    scaleTo(0.2f, Vec2{0.9f, 0.6f}) | ease::sineOut, scaleTo(0.1f, Vec2{0.675f, 0.9f}) | ease::sineOut,
                    scaleTo(0.1f, kFinalScale));
}

engine::Action prizeLeap(float x) { return jumpTo(0.5f, {x, kPrizeRowY}, 100); }

// Two small hops on the spot after a second's rest, repeated every 1.6 seconds.
engine::Action prizeBounce() { return forever(sequence(delay(1), jumpBy(0.6f, {0, 0}, 15, 2))); }

std::string captionOf(const Prize& prize) {
    switch (prize.reward->getRewardType()) {
    case RewardType::Coin: return coinToShortString(prize.amount) + " " + localized("title_gold");
    case RewardType::Gem: return coinToString(prize.amount) + " " + localized("title_gem");
    // Uses the item's own name where the prize has one, and otherwise the name of the reward.
    default: return coinToString(prize.amount) + " " + (prize.item ? nameOf(*prize.item) : prize.reward->getName());
    }
}

} // namespace

// boxPlace_ is noted before any show, because the dance leaves the box 130 higher than it began.
ChestShow::ChestShow(const View& panel) : panel_(panel), box_(panel["chest_box"]), boxPlace_(box_->position()) {
    panel_.onTap("Button_CloseReward", UiSound::Close, [this] { panel_->setVisible(false); });
}

void ChestShow::play(const TreasureData& chest, std::vector<Prize> prizes) {
    isOpening_ = true;
    panel_->setVisible(true);
    panel_["Node_Prizes"]->removeAllChildren();
    // Hidden until the burst, so the player cannot close the panel halfway with it.
    panel_.setVisible("Button_CloseReward", false);

    box_.setPicture({}, fmt::format("res/hud/chest_box_{}.png", chest.getId()));
    for (const char* lid : {"chest_lid_close", "chest_lid_open"})
        box_.setPicture(lid, fmt::format("res/hud/{}_{}.png", lid, chest.getId()));
    dropChest();

    // The glow repeats forever, so one left from an earlier show has to be stopped here.
    box_["chest_fx"]->stopAllActions();
    box_["chest_fx"]->setOpacity(0);
    box_.setVisible("chest_lid_close", true);
    const View lid = box_["chest_lid_open"];
    lid->setVisible(false);
    lid->setRotation(kLidTilt);
    // The lid carries the timer while still hidden. burstOpen makes it visible first, so its quick
    // swing from -15 to 0 is seen. The prizes are moved into the callback, which keeps them until
    // then.
    lid->run(sequence(after(kSecondsToBurst, [this, won = std::move(prizes)] { burstOpen(won); }),
                      rotateBy(kLidSeconds, -kLidTilt)));
}

void ChestShow::dropChest() const {
    box_->stopAllActions();
    // Position, tilt and scale are all reset, as the dance moves relative to where it starts and
    // ends at a smaller scale.
    box_->setPosition(boxPlace_ + kDrop);
    box_->setRotation(kDropTilt);
    box_->setScale(1);
    box_->run(chestDance());
}

void ChestShow::burstOpen(const std::vector<Prize>& prizes) {
    isOpening_ = false;
    box_.setVisible("chest_lid_open", true);
    box_.setVisible("chest_lid_close", false);
    box_["chest_fx"]->run(
        forever(sequence(fadeIn(kGlowSeconds) | ease::sineInOut, fadeTo(kGlowSeconds, kFaintGlow) | ease::sineInOut)));
    panel_.setVisible("Button_CloseReward", true);

    const Vec2 centre = panel_->contentRect().center();
    addSparkles(panel_.node(), "particles/fame_star.plist", centre);
    // Centres the row: three prizes stand at -260, 0 and 260 from the middle, and a single one
    // right in it.
    float x = centre.x - kPrizeSpacing * static_cast<float>(std::ssize(prizes) - 1) / 2;
    for (const Prize& prize : prizes)
        showPrize(prize, std::exchange(x, x + kPrizeSpacing));
}

void ChestShow::showPrize(const Prize& prize, float x) const {
    const View shown = addPiece(panel_.node("Node_Prizes"), "chest_prize");
    shown->setPosition(boxPlace_ + kPrizeStart);
    // The leap moves the whole piece, caption included, while the bounce below runs on the icon
    // alone, so the two do not disturb each other.
    shown->run(prizeLeap(x));
    shown.setText("Text", captionOf(prize));

    engine::Sprite& icon = shown.sprite("Sprite");
    if (prize.item)
        showItem(icon, *prize.item);
    else
        icon.setPicture(prize.reward->getAvatar());
    icon.run(prizeBounce());
}

} // namespace ferrowick
