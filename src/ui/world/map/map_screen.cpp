/*
 * Runs the world map: it fills a picture with the markers of one zone, turns touches into drags or
 * taps, and leads from a tapped place through the info panel to its battle. Opening the panel sets
 * the game's current map, which startBattle and later checkUnlockMap rely on. Markers are children
 * of the picture, found by the map's id, so a place without one is simply passed over. Changes to
 * zone, markers or taxes end in showTimers, which brings the timers and the coin board up to date
 * together.
 */
#include "ui/world/map/map_screen.h"

#include "core/events/battle_events.h"
#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "engine/base/clock.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "game/rules/wave_gates.h"
#include "game/rules/world_map.h"
#include "ui/world/coin_gain.h"
#include "ui/world/map/map_info.h"
#include "ui/world/map/map_marker.h"

#include <algorithm>

#include <fmt/format.h>

namespace ferrowick {
namespace {

constexpr int kDungeonWave = 100;
/// A touch that moves further than this drags the picture; one that ends nearer is a tap.
constexpr float kDragDistance = 10;
/// How far the tab of the other zone is drawn up out of the screen.
constexpr float kTabRetreat = 30;

constexpr float kCoinFlightSeconds = 0.4f;
constexpr float kLandedCoinScale = 0.5f;

// The chosen tab sits level with its parent's top edge, and the other one 30 above it.
void hangingTabLook(engine::Button& tab, bool selected) {
    tab.setPositionY(tab.parent()->contentSize().height + (selected ? 0 : kTabRetreat));
}

} // namespace

GLayerMap::GLayerMap()
    : GUIDialog("MapLayer"),
      tabs_(
          view(), {{"Button_Map_Castle", Zone::Castles}, {"Button_Map_Dungeon", Zone::Dungeons}},
          [this](Zone zone) { onTabChosen(zone); }, hangingTabLook, UiSound::Close) {
    closeOnTap("Button_Close");
    picture_.widget().onTouch = [this](auto phase, const auto& touch) { onPanelMapTouch(phase, touch); };
    board_.onTap("Button_CollectAll", UiSound::Click, [this] { collect(readyCastles()); });
    info_.onTap("Button_Battle", UiSound::Click, [this] { startBattle(); });
    info_.onTap("Button_Close", UiSound::Close, [this] {
        BrindorGame::instance().currentMap = nullptr;
        showInfo(false);
    });
    view().setVisible("Button_Map_Dungeon/Sprite_Lock", !hasReachedWave(kDungeonWave));
    changeZone(Zone::Castles);
}

void GLayerMap::update(float) {
    // Timers are redrawn only when the clock's value has changed, not on each frame.
    if (engine::clock::now() != shownAt_)
        showTimers();
}

bool GLayerMap::backkey() {
    play(UiSound::Close);
    if (!isPreBattle_)
        return false;
    // The first press closes the info panel if it is open; the next one closes the screen.
    if (info_->isVisible())
        showInfo(false);
    else
        close();
    return true;
}

// Zones and markers

void GLayerMap::onTabChosen(Zone zone) {
    // If the wave for the dungeons has not been reached, the zone stays as it is and the tab strip
    // is put back to match it.
    if (zone == Zone::Castles || requireWave(kDungeonWave))
        changeZone(zone);
    else
        tabs_.select(Zone::Castles);
}

void GLayerMap::changeZone(Zone zone) {
    zone_ = zone;
    const auto number = static_cast<int>(zone);
    // The old zone's markers go with the other children, so from here markerOf finds nothing for
    // those places.
    picture_->removeAllChildren();
    picture_.sprite().setPicture(fmt::format("res/map_{:02}.png", number));
    // The same picture is kept only once, however often the player goes back to its tab.
    if (const engine::SpriteFramePtr& shown = picture_.sprite().frame();
        shown && std::ranges::find(shownZones_, shown) == shownZones_.end())
        shownZones_.push_back(shown);
    picture_->setPosition(contentRect().center());
    board_->setVisible(zone == Zone::Castles);
    for (const MapData& map : BrindorGame::instance().maps)
        if (map.getZone() == number && isRevealed(map))
            addMapUI(map);
    showTimers();
}

MapMarker& GLayerMap::addMapUI(const MapData& map) const { return *picture_->add<MapMarker>(map); }

// Works because each marker tags itself with its map's id.
MapMarker* GLayerMap::markerOf(const MapData& map) const { return picture_->childByTag<MapMarker>(map.getId()); }

void GLayerMap::checkUnlockMap() {
    const BrindorGame& game = BrindorGame::instance();
    const MapData* won = game.currentMap;
    MapMarker* old = won ? markerOf(*won) : nullptr;
    // The old marker still holds the level from before the battle, so equal levels mean that
    // nothing was won and the map stays as it is.
    if (!old || old->level() == won->getCurrentLevel())
        return;

    // Read before the old marker is removed, which may destroy it. Only a first victory, from
    // level 0, opens ways: going from 3 to 4 just replaces the marker.
    const bool opensWays = old->level() == 0 && won->getType() != MapType::Forest;
    old->removeFromParent();
    MapMarker& marker = addMapUI(*won);
    if (won->getType() == MapType::Castle)
        marker.growIn();
    for (const MapData& map : game.maps)
        if (opensWays && map.getRequireMap() == won->getId())
            addMapUI(map).growIn();
    showTimers();
}

// Touches

void GLayerMap::onPanelMapTouch(engine::TouchPhase phase, const engine::Touch& touch) {
    // Measured from where the touch began, not from the last move. A finger that has gone 6 does
    // nothing yet; at 12 the picture moves by the whole 12, because the last position is not
    // updated below the limit. At exactly 10 the touch is neither a drag nor a tap.
    const float dragDistance = glm::distance(touch.start, touch.location);
    if (phase == engine::TouchPhase::Began) {
        lastTouchPosition_ = touch.location;
    } else if (phase == engine::TouchPhase::Moved && dragDistance > kDragDistance) {
        pan(touch.location - lastTouchPosition_);
        lastTouchPosition_ = touch.location;
    } else if (phase == engine::TouchPhase::Ended && dragDistance < kDragDistance) {
        tapAt(touch.location);
    }
}

void GLayerMap::pan(Vec2 offset) const {
    // The centre may be wherever the picture still fills the screen.
    const Vec2 margin = picture_->contentSize().toVec2() / 2.f;
    // For a picture 2000 wide on a screen 1200 wide, the margin is 1000 and the centre may lie
    // between 200 and 1000. This needs a picture at least as large as the screen, or the two
    // limits would cross.
    picture_->setPosition(glm::max(contentSize().toVec2() - margin, glm::min(picture_->position() + offset, margin)));
}

void GLayerMap::tapAt(Vec2 point) {
    for (MapData& map : BrindorGame::instance().maps) {
        const MapMarker* marker = markerOf(map);
        if (!marker)
            continue;
        if (marker->worldBoundingBox().contains(point)) {
            play(UiSound::Click);
            openInfo(map);
        }
        // Tested apart from the marker's own box, since the sign hangs at the top of the picture
        // and may reach beyond it. Readiness is checked too, because the marker reports the area
        // even while the sign is hidden.
        if (const auto coin = marker->readySignArea(); coin && coin->contains(point) && isTaxReady(map)) {
            play(UiSound::Click);
            collect({&map});
        }
    }
}

// The info panel

void GLayerMap::openInfo(MapData& map) const {
    // A dungeon can be entered only once its period has run out, so until then the current map is
    // left alone.
    if (map.getType() == MapType::Dungeon && !map.getIsCompleteTaxTime()) {
        showNotice(localized("title_noti_dungeon_time"));
        return;
    }
    BrindorGame::instance().currentMap = &map;
    loadMapInfo(info_, map);
    showInfo(true);
}

void GLayerMap::showInfo(bool isShown) const {
    view().setVisible("Panel_Black", isShown);
    info_->setVisible(isShown);
}

void GLayerMap::startBattle() {
    showInfo(false);
    setVisible(false);
    // The current map must not be null here. openInfo sets it before it shows the panel that holds
    // the Battle button.
    MapData& map = *BrindorGame::instance().currentMap;
    publish(BeginBattleEvent{.battleMode = battleModeOf(map), .map = &map});
    if (onFightCallback)
        onFightCallback();
}

// Taxes

void GLayerMap::collect(const std::vector<MapData*>& castles) {
    // Coins fly only if something was collected, but the timers are refreshed either way.
    if (collectTaxes(castles))
        for (const MapData* castle : castles)
            showCollection(*castle);
    showTimers();
}

void GLayerMap::showCollection(const MapData& castle) const {
    using namespace engine::act;
    const MapMarker* marker = markerOf(castle);
    const auto area = marker ? marker->readySignArea() : std::nullopt;
    if (!area)
        return;

    // The number belongs to the picture and moves with it when dragged, while the coin belongs to
    // the screen's root, where the button is. The same point in the world is therefore converted
    // separately for each.
    floatCoinGain(picture_.node(), castle.getTax(), picture_->toLocal(area->center()));
    const View root = view();
    const Vec2 button = root->toLocal(board_["Button_CollectAll"]->worldBoundingBox().center());
    const View coin = addPiece(root.node(), "flying_coin");
    coin->setPosition(root->toLocal(area->center()));
    coin->run(sequence(parallel(moveTo(kCoinFlightSeconds, button), scaleTo(kCoinFlightSeconds, kLandedCoinScale)),
                       removeSelf()));
}

void GLayerMap::showTimers() {
    // Noted here as well as for update, so that a refresh after a collection or a change of zone
    // is not repeated within the same second.
    shownAt_ = engine::clock::now();
    // Comes first, so that the markers and the total below are read after the zone's periods have
    // been followed.
    followPeriods(static_cast<int>(zone_));
    for (const MapData& map : BrindorGame::instance().maps)
        if (const MapMarker* marker = markerOf(map))
            marker->showTimer();
    board_.setText("Text_Coin", coinToShortString(totalTax(readyCastles())));
}

} // namespace ferrowick
