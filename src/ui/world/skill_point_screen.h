#pragma once

#include <functional>

#include "ui/framework/gui_layer.h"
#include "ui/framework/list_view.h"
#include "ui/framework/tab_strip.h"

namespace ferrowick {

class SkillPointData;

/// One node in the grid: its icon and level, or a lock until its wave.
class SkillPointItemCell : public engine::Node {
public:
    SkillPointItemCell();

    void setData(const SkillPointData* node) const;

private:
    View card_ = addPiece(*this, "skill_point_card");
};

using ListSkillPoint = ListView<SkillPointData*, SkillPointItemCell>;

/// Where skill points are spent: the nodes of one of two groups, and a card that describes and raises the chosen one.
/// That card outlasts a change of group.
class GLayerSkillPoint : public GUIDialog {
public:
    GLayerSkillPoint();

    /// Called after each raise, and on closing.
    std::function<void()> reloadSkillPointCallback;

private:
    void onClose() override;

    void changeTab(int group);
    void onChooseSkillPoint(SkillPointData& node, int index);
    void upgrade();
    void reloadSkillPointInfo(const SkillPointData& node) const;
    void reloadTextSKillPoint() const;
    void tellOpener() const;

    View main_ = view("Panel_ListSkillPoint");
    View info_ = main_["Panel_Info"];
    engine::Ref<ListSkillPoint> list_;
    TabStrip<int> tabs_{main_, {{"Button_Group_1", 1}, {"Button_Group_2", 2}}, [this](int group) { changeTab(group); }};
    SkillPointData* chosen_ = nullptr;
    int chosenIndex_ = 0;
};

} // namespace ferrowick
