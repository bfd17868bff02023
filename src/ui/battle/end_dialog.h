#pragma once

#include "core/battle_types.h"
#include "ui/framework/gui_layer.h"

#include <string_view>

namespace ferrowick {

class BlueprintData;
class InventoryData;
class TreasureData;

/// The banner of a victory or a defeat, and after it the prize of a battle on the world map. It closes by itself.
class GLayerEndGame : public GUILayer {
public:
    GLayerEndGame(BattleMode battleMode, BattleEnd typeEnd);

private:
    /// Where an award's lines rest above the middle of the screen, and when its steps come.
    struct AwardStaging {
        float titleHeight;
        float nameHeight;
        float pictureDelay;
        float seconds;
    };

    /// Hands out what a victory brings; true when there is a prize to show.
    bool awardPrize(BattleMode battleMode);
    void showBlueprint(const BlueprintData& blueprint);
    void showTreasure(const TreasureData& treasure);
    void showAward(const std::string& titleKey, std::string_view name, const InventoryData& prize,
                   const AwardStaging& staging);
};

} // namespace ferrowick
