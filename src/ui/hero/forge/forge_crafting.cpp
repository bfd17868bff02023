/*
 * Turns a billet into equipment at the craft bench, and breaks equipment up from its card after a
 * preview and a question. Both start from the chosen item, read through currentAs, which gives
 * null when nothing of the right type is chosen. Lucky stones are kept in laid_, and the slots are
 * drawn from it again once a stone has landed or been taken back. Work that succeeds ends in
 * changeTab, which lets go of the item worked on.
 */
#include "ui/hero/forge/forge_screen.h"

#include <fmt/format.h>

#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "ui/framework/dialogs.h"
#include "ui/hero/inventory/item_picture.h"

namespace ferrowick {
namespace {

constexpr float kMaterialSpacing = 140;
constexpr float kSalvageSpacing = 100;

struct Shown {
    const InventoryData* item;
    std::string amount;
};

/// Fills `row` with one piece for each item, centred on it.
void showRow(const View& row, std::string_view piece, float spacing, const std::vector<Shown>& items) {
    row->removeAllChildren();
    // Starts half the row's width to the left: three items 140 apart stand at -140, 0 and 140, and
    // a single one at 0. std::ssize is signed, so an empty list does not wrap round.
    float x = -spacing * static_cast<float>(std::ssize(items) - 1) / 2;
    for (const Shown& shown : items) {
        const View slot = addPiece(row.node(), piece);
        slot->setPosition(x, 0);
        showItem(slot.sprite("Sprite"), *shown.item);
        slot.setText("Text", shown.amount);
        x += spacing;
    }
}

// Places count from 0 in laid_ but from 1 in the layout, so place 0 is Sprite_LuckyStone_1.
View luckySlot(const View& bench, std::size_t place) { return bench[fmt::format("Sprite_LuckyStone_{}", place + 1)]; }

} // namespace

void GLayerForge::bindCrafting() {
    info_.onTap("Button_Craft", UiSound::Click, [this] { openCraft(); });
    info_.onTap("Button_Mat", UiSound::Click, [this] { previewSalvage(); });
    info_.onTap("Button_ConfirmMat", UiSound::Click, [this] { confirmDismantle(); });

    bindBench(craft_, "Text_Title_Craft");
    craft_.onTap("Button_ConfirmCraft", UiSound::Close, [this] { confirmCraft(); });
    for (std::size_t place = 0; place < kLuckyStoneSlots; ++place)
        luckySlot(craft_, place).onTap("Button_Clear", UiSound::None, [this, place] { takeBackLuckyStone(place); });
}

void GLayerForge::openCraft() {
    const auto* billet = currentAs<BilletData>();
    if (!billet)
        return;
    openBench(Panel::Craft, Tab::LuckyStones);
    craft_.setText("Sprite_NameBoard/Text_Name", billet->getName());
    craft_.setText("Button_ConfirmCraft/Text_Gem", std::to_string(billet->getRequireGem()));
    showItem(craft_.sprite("Sprite_Billet"), *billet);
    // openBench has just emptied laid_, so this clears whatever the slots showed on an earlier
    // visit.
    drawLuckyStones();

    std::vector<Shown> materials;
    // A material for which the game returns no record gets no piece, so the row can be shorter
    // than the billet's list.
    for (const MaterialsData& needed : billet->materials) {
        if (const MaterialsData* owned = BrindorGame::instance().getMaterial(needed.getId()))
            materials.push_back({owned, ownedOfNeeded(owned->getQuantity(), needed.getQuantity())});
    }
    showRow(craft_["Node_Materials"], "counted_item", kMaterialSpacing, materials);
}

void GLayerForge::layLuckyStone(CommonItemData& stone, Vec2 from) {
    // The stone counts as laid at once, but its slot is drawn only when the flying copy lands.
    // When the slots are full, the choice does nothing.
    if (std::cmp_less(laid_.count(), kLuckyStoneSlots))
        flyStone(stone, from, luckySlot(craft_, laid_.lay(stone)), [this] { drawLuckyStones(); });
}

void GLayerForge::takeBackLuckyStone(std::size_t place) {
    CommonItemData* stone = laid_.at(place);
    if (!stone)
        return;
    // This comes before the grid is told, because the grid's reservedCount callback reads laid_.
    laid_.takeBackAt(place);
    grid_.addData(*stone);
    drawLuckyStones();
}

void GLayerForge::drawLuckyStones() {
    for (std::size_t place = 0; place < kLuckyStoneSlots; ++place) {
        const View slot = luckySlot(craft_, place);
        const CommonItemData* stone = laid_.at(place);
        slot.setVisible("Sprite", stone != nullptr);
        slot.setVisible("Button_Clear", stone != nullptr);
        if (stone)
            showItem(slot.sprite("Sprite"), *stone);
    }
}

void GLayerForge::confirmCraft() {
    auto* billet = currentAs<BilletData>();
    if (!billet)
        return;
    const CraftResult result = craft(*billet, laid_);
    // A new item is shown on the equipment tab, while Failed leads back to the billet's card. Any
    // other outcome without an item leaves the bench open.
    if (result.item)
        changeTab(Tab::Equipment, result.item);
    else if (result.outcome == ForgeOutcome::Failed)
        closeBench();
    announce(result.outcome, "title_noti_crafting_equipment_success");
}

void GLayerForge::previewSalvage() {
    const auto* item = currentAs<CraftedEquipmentData>();
    if (!item)
        return;
    // The first tap swaps the description for the yield and its button for the confirming one.
    // showInfo undoes both swaps when a card is next shown.
    info_.setVisible("Panel_Description", false);
    info_.setVisible("Panel_Mat", true);
    info_.setVisible("Button_Mat", false);
    info_.setVisible("Button_ConfirmMat", true);

    std::vector<Shown> parts;
    for (const Salvage& part : salvageOf(*item))
        parts.push_back({part.item, fmt::format("x{}", part.count)});
    showRow(info_["Panel_Mat/Node_Salvage"], "salvaged_item", kSalvageSpacing, parts);
}

void GLayerForge::confirmDismantle() {
    // The answer comes later, when the screen may be gone or another item chosen, so both are
    // looked up again.
    GLayerConfirm::ask(localized("title_noti_mat_confirm"), [forge = ScreenRef<GLayerForge>(this)] {
        const auto* item = forge ? forge->currentAs<CraftedEquipmentData>() : nullptr;
        if (item && dismantle(*item))
            forge->changeTab(Tab::Equipment);
    });
}

} // namespace ferrowick
