#include "ui/world/map/map_info.h"

#include "core/text/number_text.h"
#include "game/language_manager.h"
#include "ui/hero/inventory/item_picture.h"
#include "ui/world/map/map_looks.h"

namespace ferrowick {
namespace {

/// What the keys of a kind's title and description end in; empty for a kind that the game doesn't know.
std::string keyOf(MapType type) {
    switch (type) {
    case MapType::Castle: return "castle";
    case MapType::Forest: return "forest";
    case MapType::Dungeon: return "dungeon";
    default: return {};
    }
}

/// Shows or hides a row: its icon, its value, and as many dots as fit between the two.
void showRow(const View& panel, const std::string& row, std::string_view text, bool isShown) {
    engine::Label& value = panel.label("Text_" + row);
    engine::Label& filler = panel.label("Text_" + row + "_Dot");
    panel.setVisible("Sprite_" + row, isShown);
    value.setVisible(isShown);
    filler.setVisible(isShown);
    value.setText(text);

    constexpr std::string_view kDot = " .";
    filler.setText(kDot);
    const float dotWidth = filler.contentSize().width;
    const float gap = value.boundingBox().minX() - filler.position().x;
    std::string dots;
    for (float width = 2 * dotWidth; dotWidth > 0 && width <= gap; width += dotWidth)
        dots += kDot;
    filler.setText(dots);
}

} // namespace

void loadMapInfo(const View& panel, const MapData& map) {
    const std::string kind = keyOf(map.getType());
    const bool isKnown = !kind.empty();
    const bool hasPeriod = isKnown && map.getType() != MapType::Forest;
    showRow(panel, "Power", std::to_string(map.getCurrentPower()), true);
    showRow(panel, "TaxTime", periodText(map, map.getTaxTime(), ":"), hasPeriod);
    showRow(panel, "Coin", coinToShortString(map.getTax()), map.getType() == MapType::Castle);
    panel.setText("Text_Level", levelCaption(map.getCurrentLevel()));
    panel.setVisible("Text_Level", hasPeriod && map.isCaptured());
    panel.setText("Panel_Description/RichTextDescriptionSkill", isKnown ? localized("des_map_" + kind) : "");
    if (!isKnown) {
        // The title, the picture and the Battle button stay as the place shown before left them.
        panel.sprite("Sprite_Avatar").removeAllChildren();
        return;
    }
    panel.setText("Sprite_NameBoard/Text_Name", localizedCapitals("title_" + kind));
    showPlace(panel.sprite("Sprite_Avatar"), map);
    panel.setVisible("Button_Battle", !map.isAtMaxLevel());
}

} // namespace ferrowick
