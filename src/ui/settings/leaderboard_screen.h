#pragma once

#include "engine/ui/edit_box.h"
#include "game/records/player_data.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/gui_layer.h"
#include "ui/framework/ranked_list.h"
#include "ui/framework/tab_strip.h"

#include <string>

namespace ferrowick {

/// One player's place, name and score.
class PlayerItemCell : public RankedCard {
public:
    PlayerItemCell() : RankedCard("player_card") {}

    void setData(const PlayerData& player);
};

using ListPlayer = RankedList<PlayerData, PlayerItemCell>;

/// The host's three leaderboards, and beside them the player's own places and name. It posts the player's scores
/// before it asks for a board, and waits for every answer without a time limit.
class GLayerRanking : public GUIDialog {
public:
    GLayerRanking();

    bool backkey() override;

private:
    void onLayerEnter() override;
    void onClose() override;

    void showFirstLeaderboard(bool isPosted);
    void askForBoard(const std::string& boardType);
    void finishGetLeaderboard(const std::string& answer);

    void askForInfo();
    void onCompleteGetInfoRank(const std::string& answer);
    void setInfoOpen(bool isOpen);
    void bindNameBox();
    void askForNewName();
    void onResultChangeName(bool isChanged);

    View boards_ = view("Panel_ListPlayer");
    View info_ = view("Panel_Info");
    ListPlayer& list_ = ListPlayer::addTo(boards_, "ListPlayer");
    engine::EditBox& nameBox_ = info_.get<engine::EditBox>("EditBox_Name");
    /// A tab stands for the host's name of its board.
    TabStrip<std::string> tabs_;
    ScreenRef<GLayerWaiting> waiting_;
    /// The name in the host's last answer about the player.
    std::string myName_;
};

} // namespace ferrowick
