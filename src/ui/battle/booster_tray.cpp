/*
 * Counts down the running boosters and keeps an icon on screen for each that has one. An update
 * first runs the clocks, which may end a booster, then matches the icons to the boosters still
 * active, and last lays the icons out from right to left. The booster records belong to
 * BrindorGame and the tray keeps pointers to them, so they must stay at their addresses while an
 * icon refers to them.
 */
#include "ui/battle/booster_tray.h"

#include "components/combat/amount.h"
#include "game/brindor_game.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick {
namespace {

constexpr float kSaveInterval = 5;
constexpr float kFirstIconX = 1270;
constexpr float kIconSpacing = 70;
constexpr float kPreBattleY = 665;
constexpr float kBattleY = 615;

bool hasIcon(const MerchandiseTypeData& booster) {
    return booster.getIsActive() && booster.getId() != MerchandiseTypeData::kAutoPlay;
}

} // namespace

void BoosterTray::update(float dt, bool isPreBattle, bool isShown) {
    runClocks(dt, isPreBattle);
    if (matchIconsToBoosters())
        changedCallback();

    const float stretch = parent_.contentSize().height / PlayAreas::kDesignSize.height;
    // The height follows the parent: 615 in a parent 1.2 times as high as the design becomes 738.
    Vec2 position{kFirstIconX + PlayAreas::getExtraWidth(), stretch * (isPreBattle ? kPreBattleY : kBattleY)};
    int index = 0;
    for (const Icon& icon : icons_) {
        icon.booster->setIndexTray(index++);
        icon.timer->setPercent(percentage(icon.booster->getRemainingTime(), icon.booster->getBaseTime()));
        icon.holder->setVisible(isShown);
        icon.holder->setPosition(position);
        position.x -= kIconSpacing;
    }
}

void BoosterTray::runClocks(float dt, bool isPreBattle) {
    BrindorGame& game = BrindorGame::instance();
    secondsSinceSave_ += dt;
    // The end of a battle saves the times itself.
    bool isSaveDue = isPreBattle && secondsSinceSave_ > kSaveInterval;
    for (MerchandiseTypeData& booster : game.merchandiseTypes) {
        if (!booster.getIsActive())
            continue;
        // Before a battle, boosters that spend their time in battle stand still; during one, the
        // clock of each active booster runs.
        if (!isPreBattle || !booster.getIsConsumeTimeInBattle())
            booster.setRemainingTime(std::max(0.f, booster.getRemainingTime() - dt));
        // An ended booster is saved at once, even in battle, where the regular save is off.
        if (booster.getRemainingTime() <= 0) {
            booster.setIsActive(false);
            isSaveDue = true;
        }
    }
    if (isSaveDue) {
        secondsSinceSave_ = 0;
        game.updateAllMerchandiseType();
    }
}

bool BoosterTray::matchIconsToBoosters() {
    const auto removeIfEnded = [](const Icon& icon) {
        if (hasIcon(*icon.booster))
            return false;
        // Erasing the entry alone would leave the holder under its parent.
        icon.holder->removeFromParent();
        return true;
    };
    bool hasChanged = std::erase_if(icons_, removeIfEnded) > 0;
    for (MerchandiseTypeData& booster : BrindorGame::instance().merchandiseTypes) {
        // Compares addresses, so a booster that is restarted before its icon went keeps that icon
        // and its place. New icons go to the end, which is the left of the row.
        if (hasIcon(booster) && std::ranges::find(icons_, &booster, &Icon::booster) == icons_.end()) {
            addIcon(booster);
            hasChanged = true;
        }
    }
    return hasChanged;
}

void BoosterTray::addIcon(MerchandiseTypeData& booster) {
    const View holder = addPiece(parent_, "booster_icon");
    holder->setName(fmt::format("BackgroundProgressMerchandise_{}", booster.getId()));
    holder.button("Button_Booster").setPictures(booster.getAvatar());
    holder.onTap("Button_Booster", UiSound::Click, [this, id = booster.getId()] { tapCallback(id); });

    auto* timer = holder->add<engine::ProgressIndicator>("res/hud/buff_time_icon_bar.png",
                                                         engine::ProgressIndicator::Fill::Anticlockwise);
    timer->setName("ProgressMerchandise");
    timer->setPosition(holder->contentRect().center());
    icons_.push_back({&booster, holder, timer});
}

} // namespace ferrowick
