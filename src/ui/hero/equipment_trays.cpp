/*
 * Shows what a hero wears on four trays and links a tapped tray to an inventory screen. The
 * selected tray joins the two: openTray selects it first, and the inventory's equip callback later
 * fits the item to whichever tray is selected then. After a change the trays are redrawn, the
 * owner is told and the inventory gets the wearer's object again.
 */
#include "ui/hero/equipment_trays.h"

#include "game/records/equipment.h"
#include "game/rules/characters.h"
#include "render/shaders/shader_ui_manager.h"
#include "ui/framework/blink.h"
#include "ui/hero/inventory/inventory_screen.h"

#include <fmt/format.h>

#include <utility>

namespace ferrowick {
namespace {

constexpr int kTrays = 4;
// Trays count from 1, so this is the last one.
constexpr int kWeaponTray = 4;
constexpr int kNoTray = CraftedEquipmentData::kNoTray;
constexpr int kBlinkAction = 1;
constexpr std::uint8_t kPlaceholderOpacity = 110;

void showOnTray(engine::Sprite& picture, int tray, const CraftedEquipmentData* item) {
    // An empty tray and an item without a design both get the placeholder, dimmed and grey.
    const EquipmentData* design = item ? item->getEquipmentData() : nullptr;
    if (design)
        picture.setPicture(design->getAvatar());
    else if (tray == kWeaponTray)
        picture.setPicture("res/icon/equipment/hero_item_sword_1.png");
    else
        picture.setPicture("res/icon/equipment/hero_item_ring_1.png");
    picture.setOpacity(design ? engine::Node::kOpaque : kPlaceholderOpacity);
    ShaderUIManager::instance().setCurrentShader(&picture, design ? ShaderType::Default : ShaderType::GrayScale);
}

} // namespace

EquipmentTrays::EquipmentTrays(View panel, std::function<GameObjectPtr()> wearerObject, std::function<void()> onChanged)
    : panel_(std::move(panel)),
      wearerObject_(std::move(wearerObject)),
      onChanged_(std::move(onChanged)),
      selectedTray_(kNoTray) {
    // The handlers hold this object's address, so it must not go away while the panel can still be
    // tapped.
    for (int index = 1; index <= kTrays; ++index)
        tray(index).onTap({}, UiSound::Click, [this, index] { openTray(index); });
}

EquipmentTrays::~EquipmentTrays() = default;

void EquipmentTrays::show(CharacterData* hero) {
    hero_ = hero;
    panel_->setVisible(hero != nullptr);
    for (int index = 1; hero && index <= kTrays; ++index)
        showOnTray(tray(index).sprite("Sprite"), index, equipmentOnTray(*hero, index));
}

void EquipmentTrays::closeInventory() { inventory_.close(); }

View EquipmentTrays::tray(int index) const { return panel_[fmt::format("Button_{}", index)]; }

void EquipmentTrays::openTray(int index) {
    selectTray(index);
    CraftedEquipmentData* worn = equipmentOnTray(*hero_, index);
    if (!inventory_) {
        // Not modal, so the other trays can still be tapped while it is open; the branch below
        // serves those taps.
        inventory_ = &openScreen<GLayerInventory>({.modal = false}, *hero_);
        inventory_->closeCallback = [this] { selectTray(kNoTray); };
        inventory_->equipCallback = [this](CraftedEquipmentData& item) { onEquipEquipment(item); };
        inventory_->takeOffCallback = [this](CraftedEquipmentData& item) { onTakeOffEquipment(item); };
        inventory_->setGameObject(wearerObject_());
        inventory_->showTray(worn);
    } else if (worn) {
        // The grid stays as it is; only the tray's own item is shown.
        inventory_->resetCurrentInventory();
        inventory_->onChooseInventory(*worn);
    }
    inventory_->setIsChoosingSlotWeapon(index == kWeaponTray);
}

void EquipmentTrays::selectTray(int index) {
    // Going from tray 2 to 4 stops the blink on 2 and restores its opacity, which the blink may
    // have left half faded, before 4 starts.
    if (const int before = std::exchange(selectedTray_, index); before != kNoTray) {
        tray(before)->stopActions(kBlinkAction);
        tray(before)->setOpacity(engine::Node::kOpaque);
    }
    if (index != kNoTray)
        tray(index)->run(blinkForever(), kBlinkAction);
}

void EquipmentTrays::onEquipEquipment(CraftedEquipmentData& item) {
    // Read before the fitting, after which the tray holds the new item.
    CraftedEquipmentData* displaced = equipmentOnTray(*hero_, selectedTray_);
    if (!fitEquipment(*hero_, item, selectedTray_))
        return;
    if (displaced)
        inventory_->addInventoryItem(*displaced);
    afterChange();
}

void EquipmentTrays::onTakeOffEquipment(CraftedEquipmentData& item) {
    if (removeEquipment(item))
        afterChange();
}

void EquipmentTrays::afterChange() {
    show(hero_);
    onChanged_();
    // Asked for after onChanged_, which may have replaced the object.
    inventory_->setGameObject(wearerObject_());
}

} // namespace ferrowick
