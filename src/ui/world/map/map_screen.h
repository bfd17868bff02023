#pragma once

#include "engine/graphics/sprite_frame.h"
#include "game/records/map.h"
#include "ui/framework/gui_layer.h"
#include "ui/framework/tab_strip.h"

#include <ctime>
#include <functional>
#include <vector>

namespace ferrowick {

class MapMarker;

/// The world map: a picture of one zone to drag about, with a marker for each place that the player has reached. Taxes
/// are collected here, and the battles for the places start here. During such a battle it stays open, but hidden.
class GLayerMap : public GUIDialog {
public:
    GLayerMap();

    /// Called when a battle has been started.
    std::function<void()> onFightCallback;

    /// During a battle the back key is left to the screens beneath.
    void setIsPreBattle(bool isPreBattle) { isPreBattle_ = isPreBattle; }
    /// Shows what a victory has made of the current map, and the places that it has opened the way to.
    void checkUnlockMap();

    void update(float dt) override;
    bool backkey() override;

private:
    enum class Zone { Castles = 1, Dungeons = 2 };

    void onTabChosen(Zone zone);
    void changeZone(Zone zone);
    MapMarker& addMapUI(const MapData& map) const;
    /// Null for a place that is not on the picture.
    MapMarker* markerOf(const MapData& map) const;

    void onPanelMapTouch(engine::TouchPhase phase, const engine::Touch& touch);
    void pan(Vec2 offset) const;
    void tapAt(Vec2 point);

    void openInfo(MapData& map) const;
    void showInfo(bool isShown) const;
    void startBattle();

    void collect(const std::vector<MapData*>& castles);
    void showCollection(const MapData& castle) const;
    void showTimers();

    View picture_ = view("Panel_Map");
    View board_ = view("ImageView_BoardCoin");
    View info_ = view("Panel_Info");
    TabStrip<Zone> tabs_;
    /// The zones' pictures shown so far. They are large and stay only while the screen is open, so that
    /// going back to a tab does not decode its picture again.
    std::vector<engine::SpriteFramePtr> shownZones_;
    Zone zone_ = Zone::Castles;
    bool isPreBattle_ = true;
    Vec2 lastTouchPosition_{0, 0};
    /// The time for which the timers and the board are right.
    std::time_t shownAt_ = 0;
};

} // namespace ferrowick
