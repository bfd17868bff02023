/*
 * Draws a place and words its timer for both the map marker and the info panel, so that the two
 * agree. showPlace clears the sprite, then goes by kind: a castle by its level, a forest with its
 * blueprint, anything else by its own avatar. Nothing is kept between calls, and a caller that
 * adds pieces of its own must do so after showPlace.
 */
#include "ui/world/map/map_looks.h"

#include "game/brindor_game.h"
#include "render/animation/frame_animation_library.h"
#include "ui/framework/view.h"
#include "ui/hero/inventory/item_picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ferrowick {
namespace {

constexpr std::time_t kMinute = 60;
constexpr std::time_t kHour = 60 * kMinute;

/// From the top centre of a castle's picture to the foot of its flag, by level from 1.
constexpr std::array<Vec2, 10> kFlagMargins{
    {{6, -6}, {6, -6}, {8, -6}, {8, -6}, {8, -6}, {7, -6}, {10, -6}, {3, -21}, {8, -24}, {7, -6}}};

Vec2 getFlagMargin(int level) {
    // Level 0 gives -1, which wraps to a huge unsigned index, so the one comparison turns away
    // levels below 1 as well as those above 10.
    const auto index = static_cast<std::size_t>(level - 1);
    return index < kFlagMargins.size() ? kFlagMargins[index] : Vec2{0, 0};
}

void showCastle(engine::Sprite& sprite, int level) {
    // A castle of level 0 borrows the picture of level 1 but gets no flag.
    sprite.setPicture(fmt::format("res/icon/castle_{:02}.png", std::max(level, 1)));
    if (level < 1)
        return;
    const View flag = addPiece(sprite, "castle_flag");
    flag->setPosition(Vec2{sprite.contentSize().width / 2, sprite.contentSize().height} + getFlagMargin(level));
    FrameAnimationLibrary::loop(flag.node(), "yellow_flag");
}

void showForest(engine::Sprite& sprite, const BlueprintData* blueprint) {
    sprite.setPicture("res/icon/icon_forest.png");
    if (blueprint && !blueprint->getIsCollected() && blueprint->characterData)
        showItem(addPiece(sprite, "forest_blueprint").sprite(), *blueprint);
}

} // namespace

void showPlace(engine::Sprite& sprite, const MapData& map) {
    sprite.removeAllChildren();
    switch (map.getType()) {
    case MapType::Castle: showCastle(sprite, map.getCurrentLevel()); break;
    case MapType::Forest: showForest(sprite, BrindorGame::instance().getBlueprint(map.getBlueprintId())); break;
    default: sprite.setPicture(map.getAvatar());
    }
}

std::string periodText(const MapData& map, std::time_t seconds, std::string_view separator) {
    // The whole period picks the units, not `seconds`, so a countdown keeps its form to the end:
    // with a period of 5400 and 125 seconds left, it reads "00:02m".
    if (map.getTaxTime() < kHour)
        return fmt::format("{:02}{}{:02}s", seconds / kMinute, separator, seconds % kMinute);
    return fmt::format("{:02}{}{:02}m", seconds / kHour, separator, seconds % kHour / kMinute);
}

} // namespace ferrowick
