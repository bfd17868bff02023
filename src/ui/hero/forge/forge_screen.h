#pragma once

#include <string_view>

#include "game/rules/forge.h"
#include "ui/framework/gui_layer.h"
#include "ui/framework/tab_strip.h"
#include "ui/hero/inventory/item_grid.h"

namespace ferrowick {

/// The forge: the player's billets, equipment and stones on one side, and on the other the chosen item's card or the
/// bench at which it is worked on. While a bench is open the grid offers its stones, and a choice lays one.
///
/// The frame is in forge_screen.cpp, the work in forge_crafting.cpp and forge_stones.cpp.
class GLayerForge : public GUILayer {
public:
    GLayerForge();

    bool backkey() override;

private:
    enum class Tab { Billets, Equipment, StrengthStones, LuckyStones };
    enum class Panel { None, Info, Craft, Strengthening, UpgradeStone };

    static Tab tabOf(const InventoryData& item);

    template <class Record>
    Record* currentAs() const {
        return current_ ? current_->as<Record>() : nullptr;
    }

    // The frame
    void bindBench(const View& bench, std::string_view helpTopic);
    bool isAtBench() const { return panel_ != Panel::None && panel_ != Panel::Info; }
    /// Takes the laid stones back and shows only that panel.
    void showPanel(Panel panel);
    /// Leaves any panel for a tab's items, and shows the card of `chosen` if it is among them.
    void changeTab(Tab tab, const InventoryData* chosen = nullptr);
    void fillGrid(Tab tab, const InventoryData* chosen = nullptr);
    void onChooseInventory(InventoryData& item, Vec2 position);
    void showInfo(InventoryData& item);
    void openBench(Panel bench, Tab stones);
    void closeBench();
    void showHelp(std::string_view topic);
    /// Sends a copy of a stone from its place in the world to the middle of `socket`.
    void flyStone(const CommonItemData& stone, Vec2 from, const View& socket, std::function<void()> onArrival);
    /// Tells the player how a piece of work has ended.
    static void announce(ForgeOutcome outcome, const char* successKey, const char* missKey = "");

    // Crafting and dismantling
    void bindCrafting();
    void openCraft();
    void layLuckyStone(CommonItemData& stone, Vec2 from);
    void takeBackLuckyStone(std::size_t place);
    void drawLuckyStones();
    void confirmCraft();
    void previewSalvage();
    void confirmDismantle();

    // Strengthening and upgrading stones
    void bindStoneBenches();
    const View& stoneBench() const { return panel_ == Panel::Strengthening ? strengthening_ : upgradeStone_; }
    void openStrengthening();
    void openUpgradeStone();
    void layStrengthStone(CommonItemData& stone, Vec2 from);
    void takeBackStrengthStones(int level);
    void drawStoneBench();
    void drawStoneSlots(const std::function<float(float power)>& chanceOf);
    void confirmStrengthening();
    void confirmUpgradeStone();
    void showComparison();

    View info_ = view("Panel_Info");
    View craft_ = view("Panel_Craft");
    View strengthening_ = view("Panel_Strengthening");
    View upgradeStone_ = view("Panel_UpgradeStone");
    View comparison_ = view("Panel_InfoUpgradeEquipment");
    View help_ = view("Panel_Help");
    View flights_ = view("Node_Flights");
    View shelf_ = view("Panel_ListInventory");
    ListInventory& grid_ = ListInventory::addTo(shelf_);
    TabStrip<Tab> tabs_;

    InventoryData* current_ = nullptr;
    Panel panel_ = Panel::None;
    /// Where the grid stood when the bench opened.
    Vec2 savedOffset_{0, 0};
    LaidStones laid_;
};

} // namespace ferrowick
