/*
 * Shows the host's leaderboards and lets the player look up and change their own name. Each
 * request raises or keeps up the waiting overlay, binds its answer slot where that is not yet
 * done, and then calls the host; the answer comes back through the slot. Opening the dialog posts
 * the scores first, and only a successful post leads to the first board. Boards asked for later
 * come from the tabs or from a successful change of name.
 */
#include "ui/settings/leaderboard_screen.h"

#include "core/data/json.h"
#include "core/text/number_text.h"
#include "engine/base/log.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "platform/platforms_helper.h"

namespace ferrowick {
namespace {

/// How far the boards move left to make room for the player's own panel.
constexpr float kRoomForInfo = 225;

// The type is matched exactly, capitals included, and whatever is neither "Gold" nor "Fame" is
// scored by wave.
std::int64_t scoreOf(const PlayerData& player) {
    const std::string& type = player.getLeaderboardType();
    return type == "Gold" ? player.getGold() : type == "Fame" ? player.getFame() : player.getWave();
}

} // namespace

void PlayerItemCell::setData(const PlayerData& player) {
    face().setText("Text_Rank", IntToString(player.getRank()));
    face().setText("Text_Score", coinToShortString(scoreOf(player)));
    face().setText("Text_Type", player.getLeaderboardType());
    face().setText("Text_Name", player.getName());
    // Both name labels get the text, and the two lines below show exactly one of them, so a card
    // that is filled again for another player switches correctly.
    face().setText("Text_MyName", player.getName());
    face().setVisible("Text_Name", !player.getIsMe());
    face().setVisible("Text_MyName", player.getIsMe());
    face().setVisible("Sprite_Crown", player.getRank() == 1);
}

GLayerRanking::GLayerRanking()
    : GUIDialog("RankingLayer"),
      tabs_(boards_, {{"Button_Tab_Wave", "wave"}, {"Button_Tab_Gold", "gold"}, {"Button_Tab_Fame", "fame"}},
            [this](const std::string& boardType) { askForBoard(boardType); }) {
    closeOnTap("Panel_ListPlayer/Button_Close");
    for (const char* mine : {"Button_My", "Button_Top"})
        boards_.onTap(mine, UiSound::Click, [this] { askForInfo(); });
    info_.onTap("Button_Close", UiSound::Close, [this] { setInfoOpen(false); });
    info_.onTap("Button_ChangeName", UiSound::Click, [this] { askForNewName(); });
    bindNameBox();
    // Bound once for the dialog's whole life, because the tabs, the first board and a change of
    // name all get their list through this slot.
    bindSlot(PlatformsHelper::instance().topPlayerCallback,
             [this](const std::string& answer) { finishGetLeaderboard(answer); });
}

void GLayerRanking::bindNameBox() {
    // The address only tells one box from another in the trace lines; it is not used to reach the
    // box.
    const void* box = &nameBox_;
    nameBox_.setPlaceholder("Name:", engine::kWhite);
    nameBox_.onEditingBegan = [box] { engine::trace("editBox {} DidBegin !", box); };
    nameBox_.onTextChanged = [box](const std::string& text) {
        engine::trace("editBox {} TextChanged, text: {} ", box, text);
    };
    nameBox_.onEditingEnded = [box] { engine::trace("editBox {} DidEnd !", box); };
    // The button is judged only on return, not while typing. It is enabled when the text differs
    // from the name in the host's last answer.
    nameBox_.onReturn = [this] { info_.button("Button_ChangeName").setEnabled(nameBox_.text() != myName_); };
}

bool GLayerRanking::backkey() {
    // With the player's panel open, the key closes just that panel; a second press reaches the
    // dialog itself.
    if (!info_->isVisible())
        return GUIDialog::backkey();
    play(UiSound::Close);
    setInfoOpen(false);
    return true;
}

void GLayerRanking::onLayerEnter() {
    // This comes first because each request and each answer uses the overlay through this
    // reference.
    waiting_ = &GLayerWaiting::open();
    waiting_->show(true);

    PlatformsHelper& host = PlatformsHelper::instance();
    const AccountData& account = BrindorGame::instance().account;
    // Bound before the post, so that an answer given at once still finds its handler.
    bindSlotOnce(host.postScoreCallback, [this](bool isPosted) { showFirstLeaderboard(isPosted); });
    host.postScore(account.getCoin(), account.getGem(), account.getWave(), account.getFame(),
                   account.getCurrentFamePoint(), /*afterBattle=*/false);
}

void GLayerRanking::onClose() { waiting_.close(); }

// The overlay is still up from entering. After a good post it stays until the board arrives; after
// a failed one the dialog closes and takes the overlay with it.
void GLayerRanking::showFirstLeaderboard(bool isPosted) {
    if (isPosted)
        askForBoard(tabs_.selected());
    else
        close();
}

void GLayerRanking::askForBoard(const std::string& boardType) {
    waiting_->show(true);
    PlatformsHelper::instance().getLeaderboard(boardType);
}

void GLayerRanking::finishGetLeaderboard(const std::string& answer) {
    waiting_->hide();
    // An empty answer leaves the list as it was, while one that cannot be parsed empties it.
    if (!answer.empty())
        list_.updateList(parseLeaderboard(answer).value_or(std::vector<PlayerData>()));
}

void GLayerRanking::askForInfo() {
    PlatformsHelper& host = PlatformsHelper::instance();
    waiting_->show(true);
    bindSlot(host.infoRankCallback, [this](const std::string& answer) { onCompleteGetInfoRank(answer); });
    host.getInfo();
}

void GLayerRanking::onCompleteGetInfoRank(const std::string& answer) {
    waiting_->hide();
    if (answer.empty())
        return;
    const JsonDocument entry = JsonDocument::parse(answer, "the player's ranks");
    // Without a name the fields keep their former contents, but the panel opens all the same.
    if (entry["Name"].exists()) {
        myName_ = entry["Name"].asString();
        nameBox_.setText(myName_);
        for (const std::string board : {"Wave", "Gold", "Fame"})
            info_.setText("Text_Rank_" + board, IntToString(entry["Rank" + board].asInt()));
    }
    setInfoOpen(true);
}

void GLayerRanking::setInfoOpen(bool isOpen) {
    info_->setVisible(isOpen);
    // The position is worked out from the centre each time, so opening twice does not shift the
    // boards twice. With the centre at 640 they stand at 415 when open and at 640 when closed.
    boards_->setPositionX(contentRect().center().x - (isOpen ? kRoomForInfo : 0));
}

void GLayerRanking::askForNewName() {
    PlatformsHelper& host = PlatformsHelper::instance();
    waiting_->show(true);
    bindSlot(host.changeNameCallback, [this](bool isChanged) { onResultChangeName(isChanged); });
    host.changeName(nameBox_.text());
}

void GLayerRanking::onResultChangeName(bool isChanged) {
    waiting_->hide();
    // The list is fetched again for the selected tab, this time without raising the overlay. A
    // refusal is always reported as a duplicate name.
    if (isChanged)
        PlatformsHelper::instance().getLeaderboard(tabs_.selected());
    else
        showNotice(localized("title_noti_name_duplicate"));
}

} // namespace ferrowick
