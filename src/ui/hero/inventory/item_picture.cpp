/*
 * Turns an item into a name and a picture, and formats the small captions that go with it. looksOf
 * picks both from the record that fits the item's type, and showItem and nameOf each use their
 * half. Blueprints and billets get child sprites on top of the base picture, so a sprite passed to
 * showItem must not carry children that the caller wants to keep.
 */
#include "ui/hero/inventory/item_picture.h"

#include <fmt/format.h>

#include <array>

#include "game/descriptions.h"
#include "game/records/character.h"
#include "game/records/equipment.h"
#include "game/records/merchandise.h"
#include "render/shaders/shader_ui_manager.h"
#include "ui/framework/portrait.h"

namespace ferrowick {
namespace {

// Subtracted from the character's own scale, not multiplied: a scale of 1 becomes 0.8.
constexpr float kSketchShrink = 0.2f;
constexpr float kSketchTilt = -15;

// A billet shows its designs of this quality alone, whatever its own quality is.
constexpr int kShapeQuality = 2;
constexpr Vec2 kShapeOffset{-1, 1};
constexpr float kShapeScale = 0.57f;
constexpr std::uint8_t kShapeOpacity = 200;
/// By the billet's quality, from 1.
constexpr std::array kShapeTints{ShaderType::ColorizeGrey, ShaderType::ColorizeOrange, ShaderType::ColorizeYellow};

struct Looks {
    std::string name;
    std::string picture;
};

// A null record gives an empty name and picture, as for a blueprint without a character.
template <class Record>
Looks looksOfRecord(const Record* record) {
    return record ? Looks{record->getName(), record->getAvatar()} : Looks{};
}

Looks looksOf(const InventoryData& item) {
    switch (item.getType()) {
    case InventoryType::Blueprint:
        return {looksOfRecord(item.as<BlueprintData>()->characterData).name, "res/icon/blueprint.png"};
    case InventoryType::Material: return looksOfRecord(item.as<MaterialsData>());
    case InventoryType::Merchandise: return looksOfRecord(item.as<MerchandiseData>());
    case InventoryType::Treasure: return looksOfRecord(item.as<TreasureData>());
    case InventoryType::CommonItem: return looksOfRecord(item.as<CommonItemData>());
    case InventoryType::Billet: return looksOfRecord(item.as<BilletData>());
    // The looks come from the design, not from the crafted piece itself.
    case InventoryType::CraftedEquipment: return looksOfRecord(item.as<CraftedEquipmentData>()->getEquipmentData());
    default: return {};
    }
}

void addSketch(engine::Sprite& paper, const CharacterData& character) {
    auto* sketch = paper.add<engine::Sprite>();
    showPortrait(*sketch, character, PortraitMotion::Still);
    sketch->setPosition(paper.contentRect().center());
    sketch->setScale(character.getScale() - kSketchShrink);
    sketch->setRotation(kSketchTilt);
    ShaderUIManager::instance().setCurrentShader(sketch, ShaderType::PaperBrown);
}

// Matching designs are all laid on the same spot, so several of them would overlap.
void addShapes(engine::Sprite& blank, const BilletData& billet) {
    for (const EquipmentData& design : billet.equipments) {
        if (design.getQuality() != kShapeQuality)
            continue;
        auto* shape = blank.add<engine::Sprite>(design.getAvatar());
        shape->setPosition(blank.contentRect().center() + kShapeOffset);
        shape->setScale(kShapeScale);
        shape->setOpacity(kShapeOpacity);
        // Quality 1 gives index 0, grey, and 3 gives index 2, yellow. Quality 0 becomes -1, which
        // wraps to a huge unsigned value, so it fails the test just as 4 does and the shape stays
        // untinted.
        if (const auto tint = static_cast<std::size_t>(billet.getQuality() - 1); tint < kShapeTints.size())
            ShaderUIManager::instance().setCurrentShader(shape, kShapeTints[tint]);
    }
}

} // namespace

void showItem(engine::Sprite& sprite, const InventoryData& item) {
    // Sketches and shapes are children, so those of the previous item would otherwise remain on
    // the new picture.
    sprite.removeAllChildren();
    sprite.setPicture(looksOf(item).picture);
    if (const auto* blueprint = item.as<BlueprintData>(); blueprint && blueprint->characterData)
        addSketch(sprite, *blueprint->characterData);
    else if (const auto* billet = item.as<BilletData>())
        addShapes(sprite, *billet);
}

std::string nameOf(const InventoryData& item) { return looksOf(item).name; }

std::string ownedOfNeeded(int owned, int needed) {
    // Just the owned number is coloured. Having exactly enough counts as enough: 3 of 3 gets
    // kValueColor, 2 of 3 kShortColor.
    return fmt::format("<font color = '{}'>{}</font>/{}", owned >= needed ? kValueColor : kShortColor, owned, needed);
}

std::string levelCaption(int level) { return fmt::format("LV.{}", level); }

} // namespace ferrowick
