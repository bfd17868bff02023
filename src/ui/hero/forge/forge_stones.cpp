/*
 * Runs the two benches that use strength stones: one strengthens equipment, the other upgrades the
 * stones themselves. They share their slots, one for each stone level, and stoneBench picks the
 * one that is open. Laying, taking back and confirming change laid_ or the item, and
 * drawStoneBench then rebuilds names, costs and chances from them. The bench must be opened
 * through openStrengthening or openUpgradeStone, as later steps rely on the item those have
 * checked.
 */
#include "ui/hero/forge/forge_screen.h"

#include <fmt/format.h>

#include "core/math/measures.h"
#include "core/text/number_text.h"
#include "game/brindor_game.h"
#include "game/descriptions.h"
#include "ui/hero/inventory/item_picture.h"

namespace ferrowick {
namespace {

// Levels run from 1 to this number, and the slots in the layout are numbered the same way.
constexpr int kStoneLevels = 5;

View stoneSlot(const View& bench, int level) {
    return bench[fmt::format("Panel_StrengthStone/Node_StrengthStone_{}", level)];
}

// Cuts the fraction off instead of rounding, so 99.9 reads "99%" and a chance just short of
// certain is not shown as 100%.
std::string percentCaption(float percent) { return fmt::format("{}%", truncateToInt(percent)); }

} // namespace

void GLayerForge::bindStoneBenches() {
    info_.onTap("Button_Strengthening", UiSound::Click, [this] { openStrengthening(); });
    info_.onTap("Button_UpgradeStone", UiSound::Click, [this] { openUpgradeStone(); });

    bindBench(strengthening_, "Text_Title_Item");
    strengthening_.onTap("Button_ConfirmStrengthening", UiSound::Click, [this] { confirmStrengthening(); });
    strengthening_.onTap("Button_InfoUpgrade", UiSound::Click, [this] { showComparison(); });
    comparison_.onTap("Panel_Border/Button_Close", UiSound::Click, [this] { comparison_->setVisible(false); });

    bindBench(upgradeStone_, "Text_Title_Stone");
    upgradeStone_.onTap("Button_ConfirmUpgradeStone", UiSound::Click, [this] { confirmUpgradeStone(); });

    // The handlers hold only the level. Which bench to redraw is settled at the tap, through
    // stoneBench.
    for (const View& bench : {strengthening_, upgradeStone_}) {
        for (int level = 1; level <= kStoneLevels; ++level)
            stoneSlot(bench, level).onTap("Button_Clear", UiSound::None, [this, level] {
                takeBackStrengthStones(level);
            });
    }
}

void GLayerForge::openStrengthening() {
    if (!currentAs<CraftedEquipmentData>())
        return;
    openBench(Panel::Strengthening, Tab::StrengthStones);
    drawStoneBench();
}

void GLayerForge::openUpgradeStone() {
    auto* stone = currentAs<CommonItemData>();
    if (!stone)
        return;
    openBench(Panel::UpgradeStone, Tab::StrengthStones);
    // Must follow openBench, which empties laid_. The grid was filled before this stone was laid,
    // so its cell needs a refresh.
    laid_.lay(*stone);
    grid_.refresh(*stone);
    drawStoneBench();
}

void GLayerForge::layStrengthStone(CommonItemData& stone, Vec2 from) {
    // The upgrade bench turns away stones that cannot be upgraded; the strengthening bench takes
    // any that reach it.
    if (panel_ == Panel::UpgradeStone && !canUpgrade(stone))
        return;
    laid_.lay(stone);
    // Stones of one level share a slot, so a second one flies to the same place and raises the
    // count there.
    flyStone(stone, from, stoneSlot(stoneBench(), stone.getLevel())["Sprite"], [this] { drawStoneBench(); });
}

// Takes back the whole pile of that level, not a single stone: with three laid, one tap returns
// all three.
void GLayerForge::takeBackStrengthStones(int level) {
    CommonItemData* stone = BrindorGame::instance().getStrengthStone(level);
    if (!stone || laid_.countOf(*stone) == 0)
        return;
    laid_.takeBackAll(*stone);
    grid_.addData(*stone);
    drawStoneBench();
}

void GLayerForge::drawStoneBench() {
    const View& bench = stoneBench();
    // The type of the chosen item decides what is drawn: equipment is chosen at the strengthening
    // bench, a stone at the other. There the target comes from the laid stones, and without one
    // nothing is redrawn.
    if (const auto* item = currentAs<CraftedEquipmentData>()) {
        bench.setText("Sprite_NameBoard/Text_Name", nameOf(*item));
        showItem(bench.sprite("Sprite_Equipment"), *item);
        bench.setText("Text_EquipmentLevel", levelCaption(item->getLevel()));
        bench.setText("Button_ConfirmStrengthening/Text_Gold", coinToShortString(strengtheningCost(*item)));
        drawStoneSlots([item](float power) { return strengtheningChance(*item, power); });
    } else if (const CommonItemData* target = upgradeTargetOf(laid_)) {
        bench.setText("Sprite_NameBoard/Text_Name", target->getName());
        showItem(bench.sprite("Sprite_StrengthStone"), *target);
        bench.setText("Text_Title_Upgrade",
                      laid_.count() > 0 ? fmt::format("Upgrade Stone Level {}", target->getLevel()) : "");
        drawStoneSlots([target](float power) { return upgradeChance(*target, power); });
    }
}

// `chanceOf` turns stone power into a percentage. It is asked once for each filled slot and once
// for all laid stones together, but not for an empty slot or bench, which shows 0%.
void GLayerForge::drawStoneSlots(const std::function<float(float)>& chanceOf) {
    constexpr std::uint8_t kEmptyOpacity = 90;
    for (int level = 1; level <= kStoneLevels; ++level) {
        const CommonItemData* stone = BrindorGame::instance().getStrengthStone(level);
        const int count = stone ? laid_.countOf(*stone) : 0;
        const View slot = stoneSlot(stoneBench(), level);
        if (stone)
            showItem(slot.sprite("Sprite"), *stone);
        // An empty slot keeps a faded picture, so the player sees which stone belongs there.
        slot["Sprite"]->setOpacity(count > 0 ? kOpaque : kEmptyOpacity);
        slot.setVisible("Button_Clear", count > 0);
        slot.setText("Text_Quantity", fmt::format("x{}", count));
        // Three laid stones of power 20 show the chance for 60, what this pile would give alone.
        // Captions are cut separately, so piles of 10.6 each read 10% even where the total reads
        // 21%.
        slot.setText("Text_Percent",
                     percentCaption(count > 0 ? chanceOf(static_cast<float>(count * stone->getPower())) : 0));
    }
    stoneBench().setText("Panel_StrengthStone/Text_TotalPercent",
                         percentCaption(laid_.count() > 0 ? chanceOf(laid_.totalPower()) : 0));
}

void GLayerForge::confirmStrengthening() {
    // Dereferenced without a check: the button is on the strengthening bench, which opens only for
    // equipment.
    const ForgeOutcome outcome = strengthen(*currentAs<CraftedEquipmentData>(), laid_);
    announce(outcome, "title_noti_strengthening_success", "title_noti_strengthening_fail");
    if (outcome == ForgeOutcome::Failed)
        closeBench();
    else
        drawStoneBench();
}

void GLayerForge::confirmUpgradeStone() {
    // Read before the work is done, because upgradeStones may change what is laid and with it the
    // answer.
    CommonItemData* target = upgradeTargetOf(laid_);
    const ForgeOutcome outcome = upgradeStones(laid_);
    announce(outcome, "title_noti_upgradestone_success", "title_noti_upgradestone_fail");
    if (outcome == ForgeOutcome::Failed)
        return closeBench();
    // The grid is given the target stone, as an upgrade can yield one that was not listed before.
    if (outcome == ForgeOutcome::Success)
        grid_.addData(*target);
    drawStoneBench();
}

void GLayerForge::showComparison() {
    const CraftedEquipmentData& item = *currentAs<CraftedEquipmentData>();
    const View window = comparison_["Panel_Border"];
    // Describes the same item twice without changing it: at level 4 the window sets level 4 beside
    // level 5.
    const int level = item.getLevel();
    window.setText("Text_Level", levelCaption(level));
    window.setText("Text_NextLevel", levelCaption(level + 1));
    window.setText("Node_Description_1/RichTextDescription", describeEquipment(item, level));
    window.setText("Node_Description_2/RichTextDescription", describeEquipment(item, level + 1));
    comparison_->setVisible(true);
}

} // namespace ferrowick
