#pragma once

#include "core/events/battle_events.h"
#include "core/events/progress_events.h"
#include "platform/store_products.h"
#include "ui/framework/gui_layer.h"

namespace ferrowick {

/// The strip along the top of the screen: the robot's health and energy, and the player's level, coins and gems.
class GLayerHUD : public GUILayer {
public:
    GLayerHUD();

    /// Without the robot's gauges, as in town, and with them.
    void showSimple() { showRobotGauges(false); }
    void showFull() { showRobotGauges(true); }

    /// A shop that is opened during a battle pauses it.
    void setIsPreBattle(bool isPreBattle) { isPreBattle_ = isPreBattle; }

    /// Shows the level alone, and leaves its bar.
    void callBackLevelUp(int level, float progress);

private:
    /// A bar with a number on it.
    struct Gauge {
        Gauge(const View& root, const std::string& name);
        void show(std::string_view text, float current, float max) const;

        View board;
        engine::Ref<engine::LoadingBar> bar;
        engine::Ref<engine::Label> number;
    };

    void onChangeCoinGem(const ChangeCoinGemEvent& change);
    void onUpdateRobotHud(const UpdateRobotHudEvent& update);
    void onUpdateLevelHud(const UpdateLevelHudEvent& update);
    void floatGain(std::int64_t amount, std::string_view piece, Vec2 position) const;
    void showRobotGauges(bool isShown) const;
    void onGetMoreTouch(PackType tab);
    void openShop(PackType tab);

    Gauge level_;
    Gauge health_;
    Gauge energy_;
    bool isPreBattle_ = true;
};

} // namespace ferrowick
