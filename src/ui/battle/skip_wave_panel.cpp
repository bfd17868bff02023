/*
 * Runs a short offer to skip waves before a battle. show opens the panel and starts the countdown,
 * which update carries on; a purchase or the end of the time publishes BeginBattleEvent and hides
 * the panel. Whether the offer is open is read from the panel's visibility, and setOpen reports
 * changes through toggleCallback.
 */
#include "ui/battle/skip_wave_panel.h"

#include "components/combat/amount.h"
#include "core/events/object_events.h"
#include "core/events/progress_events.h"
#include "core/text/format_text.h"
#include "engine/actions/actions.h"
#include "game/language_manager.h"
#include "ui/battle/wave_board.h"
#include "ui/framework/notifications.h"

#include <fmt/format.h>

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr float kOfferSeconds = 3;
constexpr float kMessageSeconds = 4;
constexpr float kPulseSeconds = 0.5f;
// The buttons swing between 1.1 and 0.9 of their size.
constexpr float kPulse = 0.1f;

std::string announcementOf(const WaveSkip& skip) {
    const auto line = [](const char* key) {
        return fmt::format("<outline size ='2' color ='#1A1A1A'>{}</outline>", localized(key));
    };
    const std::string lines =
        fmt::format("{}<br/>{}<br/>{}", line("des_skipwave_1"), line("des_skipwave_2"), line("des_skipwave_3"));
    // The bonus is the part above the plain value: a multiplier of 1 gives 0, and 1.5 gives half
    // of kFullPercent.
    return formatText(formatPropertiesXml(lines, "#3FDE93"), skip.waves, skip.multiplier * kFullPercent - kFullPercent);
}

} // namespace

// Keeps a reference to the board, which must outlive the panel. The handlers capture this, so the
// panel must stay where it was built.
SkipWavePanel::SkipWavePanel(const View& panel, const WaveBoard& board) : panel_(panel), board_(board) {
    for (const WaveSkip& skip : kWaveSkips) {
        // The number is worked out before the button is added, so the first is Button_Skip_1 and
        // belongs to kWaveSkips[0].
        const View& button = buttons_.emplace_back(panel[fmt::format("Button_Skip_{}", buttons_.size() + 1)]);
        button.setText("Text_Gem", std::to_string(skip.gems));
        button.onTap({}, UiSound::None, [this, &skip] { buy(skip); });
    }
    refreshTexts();
    subscriptions_.add<SystemStatusEvent>([this](const SystemStatusEvent& status) {
        for (const View& button : buttons_)
            status.isPause ? button->pauseActions() : button->resumeActions();
    });
}

void SkipWavePanel::show() {
    secondsLeft_ = kOfferSeconds;
    setOpen(true);
    for (const View& button : buttons_) {
        // Removes the pulse of an earlier offer, which would otherwise run alongside the new one.
        button->stopAllActions();
        button->run(forever(sequence(scaleTo(kPulseSeconds, 1 + kPulse), scaleTo(kPulseSeconds, 1 - kPulse))));
    }
    board_.startCountdown(localized("title_skipwave"));
}

void SkipWavePanel::update(float dt) {
    if (!isOpen())
        return;
    secondsLeft_ -= dt;
    // Comes before the check for the end, so the last call may pass a value slightly below zero.
    board_.showRemaining(secondsLeft_, kOfferSeconds);
    if (secondsLeft_ <= 0) {
        publish(BeginBattleEvent{});
        hide();
    }
}

void SkipWavePanel::refreshTexts() const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i].setText("Text", fmt::format("{} {}", kWaveSkips[i].waves, localized("title_waves")));
}

void SkipWavePanel::buy(const WaveSkip& skip) {
    // A finger may come down before the time is up and lift after it.
    if (!isOpen())
        return;
    // The gems are taken before anything is announced: a save that fails would otherwise show the skip and begin the
    // battle for a payment that was put back.
    const SkipPayment payment = payForWaveSkip(skip);
    if (payment == SkipPayment::NoGems)
        GLayerNotificationCoinGem::instance().showMesseage(PackType::Gem);
    // A failed payment leaves the offers open and the countdown running, so the player can still
    // choose another.
    if (payment != SkipPayment::Paid)
        return;

    publish(ShowTextInfoEvent{.duration = kMessageSeconds, .text = announcementOf(skip)});
    // The beginning of a battle resets the wave step, so the skip comes after it.
    publish(BeginBattleEvent{});
    publish(ChangeCoinGemEvent{});
    publish(UpgradeWaveEvent{.waveOffset = skip.waves, .multiplier = skip.multiplier, .waveStep = skip.waves});
    // Closing comes last; a second tap then stops at the isOpen check and can't pay again.
    hide();
}

// The callback is optional and is called even if the state stays the same.
void SkipWavePanel::setOpen(bool isOpen) {
    panel_->setVisible(isOpen);
    if (toggleCallback)
        toggleCallback(isOpen);
}

} // namespace ferrowick
