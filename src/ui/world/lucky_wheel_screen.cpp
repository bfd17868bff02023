/*
 * Runs the lucky wheel: it takes a payment, has the prize drawn, and then turns the wheel to the
 * sector already decided. While the wheel turns, a flag refuses further spins and the back key.
 * The end of the animation clears the flag, refreshes the tickets and shows the prize. The free
 * spin's button is kept up to date by the clock, apart from the spinning.
 */
#include "ui/world/lucky_wheel_screen.h"

#include "core/events/progress_events.h"
#include "core/text/date_time.h"
#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/notices.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr float kFullTurn = 360;
// Eight sectors make up the full turn, and their ids count from 1.
constexpr float kSectorDegrees = 45;
constexpr int kFewestTurns = 3;
constexpr int kMostTurns = 6;
/// The wheel waits for the cat's paw.
constexpr float kPushSeconds = 0.2f;
/// A turn takes a second, and coming to a stop this much more.
constexpr float kBrakingSeconds = 0.5f;
constexpr float kMostOvershoot = 10;
// An overshoot of 6 degrees rolls back in 6 / 12 + 0.1 = 0.6 seconds.
constexpr float kRollBackDegreesPerSecond = 12;
constexpr float kRollBackSeconds = 0.1f;
constexpr float kPulseSeconds = 0.1f;

constexpr Vec2 kPrizeRise{0, 80};
constexpr float kPrizeRiseSeconds = 1.5f;
constexpr float kPrizeFadeSeconds = 0.2f;
constexpr engine::Color kCoinPrizeColor{255, 250, 111};

constexpr float kFreeCaptionY = 55;
constexpr float kFreeCaptionYBelowTime = 40;
/// From Portuguese on, the words of the free spin's caption run long.
constexpr auto kFirstLongLanguage = static_cast<int>(LanguageTypez::Portuguese);
constexpr float kLongFreeCaptionSize = 29;
constexpr float kLongFreeCaptionLineSpacing = -12;

/// A sector's amount has room for three digits.
constexpr int kSectorAmountLimit = 999;

struct SectorLabel {
    const char* name;
    int sectorId;
    /// Coins are shortened; gems are few enough to be written out.
    bool isShortened;
};

constexpr SectorLabel kSectorLabels[] = {
    {"Text_Coin_1", 8, true}, {"Text_Coin_2", 6, true}, {"Text_Coin_3", 4, true},
    {"Text_Gem_1", 2, false}, {"Text_Gem_2", 7, false},
};

// Picks the form by the prize's type; a type not listed gives an empty text.
std::string prizeText(RewardType type, std::int64_t amount) {
    switch (type) {
    case RewardType::Coin: return "+" + coinToShortString(amount);
    case RewardType::Gem:
    case RewardType::Treasure:
    case RewardType::WheelItem:
    case RewardType::Ticket: return fmt::format("+{}", amount);
    case RewardType::AutoPlayTime: {
        // The amount is in seconds and is shown as hours and minutes: 5400 gives "01:30". Seconds
        // left over are dropped.
        const std::chrono::hh_mm_ss time{std::chrono::seconds(amount)};
        return fmt::format("{:02}:{:02}", time.hours().count(), time.minutes().count());
    }
    default: return {};
    }
}

} // namespace

GLayerLuckyWheel::GLayerLuckyWheel() : GUILayer("LuckyWheelLayer") {
    main_.onTap("Button_Free", UiSound::Click, [this] { spin(SpinPayment::Free); });
    main_.onTap("Button_Spin", UiSound::Click, [this] { spin(SpinPayment::Ticket); });
    main_.onTap("Button_Close", UiSound::Click, [this] { backkey(); });
    highlight_->run(
        forever(sequence(fadeIn(kPulseSeconds) | ease::cubicInOut, fadeOut(kPulseSeconds) | ease::cubicInOut)));
    reloadReward();
    showTickets(wheelTickets());
    showFreeSpin();
    const int language = BrindorGame::instance().setting.getLanguage();
    // The upper bound keeps a stored number beyond the known languages from changing the caption.
    if (language >= kFirstLongLanguage && language < static_cast<int>(kLanguageCount)) {
        engine::Label& caption = main_.label("Button_Free/Text");
        caption.setFontSize(kLongFreeCaptionSize);
        caption.setLineSpacing(kLongFreeCaptionLineSpacing);
    }
}

void GLayerLuckyWheel::update(float) {
    // The button is redrawn only when the clock's value has changed, not on each frame.
    if (engine::clock::now() != shownAt_)
        showFreeSpin();
}

bool GLayerLuckyWheel::backkey() {
    if (!refuseWhileSpinning())
        close();
    return true;
}

// Tells the caller whether to stop, and has already shown the player why.
bool GLayerLuckyWheel::refuseWhileSpinning() const {
    if (isSpinning_)
        showNotice(localized("title_noti_spinning"));
    return isSpinning_;
}

void GLayerLuckyWheel::spin(SpinPayment payment) {
    if (refuseWhileSpinning())
        return;
    // Counted before the spin, which may change the stock. With no tickets a paid spin gives -1
    // and is refused, while a free one gives 0 and goes on.
    const int ticketsLeft = wheelTickets() - (payment == SpinPayment::Ticket ? 1 : 0);
    if (ticketsLeft < 0) {
        showNotice(localized("title_noti_noticket"));
        return;
    }
    // If no prize is drawn, the screen stays as it is and the wheel does not move.
    if (const auto prize = spinWheel(payment)) {
        // The stock may already hold a ticket that this spin has won.
        showTickets(ticketsLeft);
        showFreeSpin();
        spinTo(*prize);
    }
}

void GLayerLuckyWheel::spinTo(const WheelPrize& prize) {
    isSpinning_ = true;
    highlight_->setVisible(false);
    cat_.playCatSpin();

    // Drops whole turns, which cannot be seen, so that earlier spins do not eat into the next
    // sweep. A rotation of 1530 becomes 90.
    wheel_->setRotation(std::fmod(wheel_->rotation(), kFullTurn));
    const float overshoot = engine::random::real(0, kMostOvershoot);
    const auto turns = static_cast<float>(engine::random::between(kFewestTurns, kMostTurns));
    // Sector 1 rests at 0 degrees and each one after it 45 further. Sector 3 after 4 turns gives
    // 1440 + 90 = 1530.
    const float rest = turns * kFullTurn + static_cast<float>(prize.sectorId - 1) * kSectorDegrees;
    // The sweep is relative, so the present angle is taken off. From 90 with an overshoot of 6, a
    // rest at 1530 needs 1446 degrees, which takes about 4.5 seconds. The roll back then removes
    // the 6 and leaves the wheel exactly at rest.
    const float sweep = rest + overshoot - wheel_->rotation();
    wheel_->run(
        sequence(delay(kPushSeconds), rotateBy(sweep / kFullTurn + kBrakingSeconds, sweep) | ease::sineOut,
                 rotateBy(overshoot / kRollBackDegreesPerSecond + kRollBackSeconds, -overshoot) | ease::sineInOut,
                 call([this, prize] { onSpinEnd(prize); })));
}

// Called by the last step of the wheel's actions. The flag, highlight and tickets are restored
// before the reward is looked at, so a prize without one still leaves the wheel ready.
void GLayerLuckyWheel::onSpinEnd(const WheelPrize& prize) {
    isSpinning_ = false;
    highlight_->setVisible(true);
    // Read afresh from the stock, so tickets won appear only now. With 3 tickets, a paid spin that
    // wins 2 shows 2 while turning and 4 here.
    showTickets(wheelTickets());
    if (!prize.reward)
        return;

    const RewardType type = prize.reward->getRewardType();
    const View shown = addPiece(main_.node("Node_Prize"), "wheel_prize");
    shown.setPicture("Sprite_Prize", prize.reward->getAvatar());
    shown.setText("Text_Prize", prizeText(type, prize.amount));
    // The piece removes itself after 1.7 seconds, so nobody has to keep track of it.
    shown->run(sequence(moveBy(kPrizeRiseSeconds, kPrizeRise), fadeOut(kPrizeFadeSeconds), removeSelf()));
    // The events wait until the wheel has stopped, so they do not give the prize away early. Types
    // other than these three publish nothing here.
    if (type == RewardType::Coin) {
        shown.label("Text_Prize").setTextColor(kCoinPrizeColor);
        publish(ChangeCoinGemEvent{.isShowGain = true, .coin = prize.amount});
    } else if (type == RewardType::Gem) {
        publish(ChangeCoinGemEvent{.isShowGain = true, .gem = prize.amount});
    } else if (type == RewardType::Treasure) {
        publish(CollectTreasureEvent{});
    }
}

// A sector without a record keeps the text that its label already has.
void GLayerLuckyWheel::reloadReward() const {
    for (const SectorLabel& label : kSectorLabels)
        if (const LuckyWheelRewardData* sector = BrindorGame::instance().getLuckyWheelReward(label.sectorId))
            wheel_.setText(label.name, label.isShortened ? coinToShortString(amountOf(*sector), kSectorAmountLimit)
                                                         : std::to_string(sector->getValue()));
}

void GLayerLuckyWheel::showTickets(int count) const { main_.setText("Button_Spin/Text_Ticket", std::to_string(count)); }

void GLayerLuckyWheel::showFreeSpin() {
    // One reading of the clock serves both the countdown below and the comparison in `update`, so
    // the two agree on the moment shown.
    shownAt_ = engine::clock::now();
    const bool isReady = isFreeSpinReady();
    const View button = main_["Button_Free"];
    button.button().setEnabled(isReady);
    // The caption changes height together with the time's visibility, as both depend on the same
    // flag.
    button["Text"]->setPositionY(isReady ? kFreeCaptionY : kFreeCaptionYBelowTime);
    button.setVisible("Text_Time", !isReady);
    if (!isReady)
        button.setText("Text_Time", durationToClock(stringToDateTime(currentDateLastTime()) - shownAt_));
}

} // namespace ferrowick
