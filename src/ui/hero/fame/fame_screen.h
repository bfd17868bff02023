#pragma once

#include <functional>

#include "ui/framework/gui_layer.h"

namespace ferrowick {

/// The player's fame rank with its effects, the fame beast, and the three quests that earn fame.
class GLayerFame : public GUIDialog {
public:
    GLayerFame();

    std::function<void()> rankUpCallback;
    /// Called after every tap on a quest's claim button, whether or not it paid.
    std::function<void()> rewardCallback;

private:
    View questCard(int slot) const;

    void reloadFameBeast();
    void reloadRank();
    void reloadFamePoint();
    void showQuestInfo(int slot);

    void takeReward(int slot);
    void skip(int slot);
    void showBonusFame(int points);
    /// Plays the rank-up; `hasRisen` is false when the top rank has only started its points again.
    void celebrateRank(bool hasRisen);
    void endCelebration();
    void changeBeast();
    void showPanels(bool shown);

    View quests_ = view("Panel_QuestInfo");
    View fame_ = view("Panel_Fame");
    View beast_ = view("Panel_FameCharacter");
    View backdrop_ = view("Panel_BlackBackGround");
};

} // namespace ferrowick
