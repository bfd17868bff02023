/*
 * Keeps the numbers and bars at the top of the screen in step with the game through three events.
 * The totals of coins and gems are read from the account when their event comes, which itself
 * carries the gains to float up, so the account must be changed before the event is sent. Level,
 * health and energy are taken from the events themselves.
 */
#include "ui/battle/hud.h"

#include "components/combat/amount.h"
#include "core/math/measures.h"
#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "game/brindor_game.h"
#include "game/tutorial/tutorial_manager.h"

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr Vec2 kCoinGainOffset{-10, -5};
constexpr Vec2 kGemGainOffset{-10, -20};
constexpr Vec2 kGainRise{0, 20};
constexpr float kGainRiseSeconds = 0.5f;
constexpr Vec2 kGainFade{0, 15};
constexpr float kGainFadeSeconds = 0.4f;

std::string levelText(int level) { return std::to_string(level) + (level == AccountData::kMaxLevel ? "(Max)" : ""); }

} // namespace

// The name picks the widgets: "HP" finds Sprite_BoardHP, the LoadingBar inside it, and Text_HP.
// The board must stay declared before the bar, which is looked up in it.
GLayerHUD::Gauge::Gauge(const View& root, const std::string& name)
    : board(root["Sprite_Board" + name]),
      bar(&board.get<engine::LoadingBar>("LoadingBar")),
      number(&root.label("Text_" + name)) {}

void GLayerHUD::Gauge::show(std::string_view text, float current, float max) const {
    number->setText(text);
    bar->setPercent(percentage(current, max));
}

GLayerHUD::GLayerHUD()
    : GUILayer("HudLayer"), level_(view(), "Level"), health_(view(), "HP"), energy_(view(), "Energy") {
    view().onTap("Sprite_BoardCoin/Button_GetMore", UiSound::Click, [this] { onGetMoreTouch(PackType::Coin); });
    view().onTap("Sprite_BoardGem/Button_GetMore", UiSound::Click, [this] { onGetMoreTouch(PackType::Gem); });
    // Called by hand, so that coins, gems and level are filled in without waiting for an event.
    // Health and energy keep the layout's look until their first event.
    onChangeCoinGem({});
    onUpdateLevelHud({.level = BrindorGame::instance().account.getLevel()});

    subscribe(&GLayerHUD::onChangeCoinGem);
    subscribe(&GLayerHUD::onUpdateRobotHud);
    subscribe(&GLayerHUD::onUpdateLevelHud);
}

void GLayerHUD::onChangeCoinGem(const ChangeCoinGemEvent& change) {
    const AccountData& account = BrindorGame::instance().account;
    view().setText("Text_Coin", coinToShortString(account.getCoin()));
    view().setText("Text_Gem", coinToShortString(account.getGem()));
    if (!change.isShowGain)
        return;
    floatGain(change.coin, "coin_gain", view("Text_Coin")->position() + kCoinGainOffset);
    floatGain(change.gem, "gem_gain", view("Text_Gem")->position() + kGemGainOffset);
}

// One gauge changes per event. The text drops the fraction while the bar uses the full value, so
// 99.6 of 100 reads 99.
void GLayerHUD::onUpdateRobotHud(const UpdateRobotHudEvent& update) {
    if (update.type == RobotGauge::Health)
        health_.show(std::to_string(truncateToInt64(update.currentHp)), update.currentHp, update.maxHp);
    else if (update.type == RobotGauge::Energy)
        energy_.show(std::to_string(truncateToInt64(update.currentEnergy)), update.currentEnergy, update.maxEnergy);
}

void GLayerHUD::callBackLevelUp(int level, float /*progress*/) { level_.number->setText(std::to_string(level)); }

void GLayerHUD::onUpdateLevelHud(const UpdateLevelHudEvent& update) {
    level_.show(levelText(update.level), static_cast<float>(update.currentExp), static_cast<float>(update.maxExp));
}

void GLayerHUD::floatGain(std::int64_t amount, std::string_view piece, Vec2 position) const {
    // Spending, or a gain of zero, floats nothing.
    if (amount <= 0)
        return;
    // Each gain gets its own label, which rises 20 in 0.5 seconds, then 15 more while it fades for
    // 0.4, and is gone after 0.9.
    const View gain = addPiece(view().node(), piece);
    gain.label().setText("+" + coinToShortString(amount));
    gain->setPosition(position);
    gain->run(sequence(moveBy(kGainRiseSeconds, kGainRise),
                       parallel(moveBy(kGainFadeSeconds, kGainFade), fadeOut(kGainFadeSeconds)), removeSelf()));
}

void GLayerHUD::showRobotGauges(bool isShown) const {
    // The number isn't part of the board, so hiding the board alone would leave it on screen.
    for (const Gauge* gauge : {&health_, &energy_}) {
        gauge->board->setVisible(isShown);
        gauge->number->setVisible(isShown);
    }
}

void GLayerHUD::onGetMoreTouch(PackType tab) {
    if (!isTutorialRunning())
        openShop(tab);
}

} // namespace ferrowick
