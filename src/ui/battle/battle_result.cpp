/*
 * Shows the damage statistics of a battle as ranked rows, or the coins it earned. Choosing a tab
 * clears the panel, fetches that tab's figures from the battle data and either fills the list or
 * explains why it is empty. Ranks and shares are worked out here on a copy, so the battle's own
 * statistics stay unchanged.
 */
#include "ui/battle/battle_result.h"

#include "core/text/number_text.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "ui/framework/portrait.h"

#include <fmt/format.h>

namespace ferrowick {
namespace {

// Ranks follow the order of the incoming list, which is not sorted here. Shares are of this list's
// total: 30 beside 10 fills three quarters of the bar, yet the same 30 alone on another tab fills
// it all.
std::vector<RankedDamage> withRanksAndShares(BattleData::DamageList characters) {
    float total = 0;
    for (const CharacterDamageBattleData& character : characters)
        total += character.getDamage();

    std::vector<RankedDamage> rows;
    for (CharacterDamageBattleData& character : characters) {
        // A total of zero gives everyone a share of zero instead of dividing by it.
        character.setDamagePercent(total > 0 ? character.getDamage() / total * engine::LoadingBar::kFull : 0);
        rows.push_back({static_cast<int>(rows.size()) + 1, std::move(character)});
    }
    return rows;
}

} // namespace

void CharacterDamageBattleItemCell::setData(const RankedDamage& row) {
    const float share = row.character.getDamagePercent();
    face().setText("Text_Rank", IntToString(row.rank));
    face().setText("Text_Damage", fmt::format("{:.2f}", row.character.getDamage()));
    face().setText("Text_Percent", fmt::format("{:.2f}%", share));
    face().get<engine::LoadingBar>("LoadingBar").setPercent(share);

    // The row's own form is drawn, framed as its base form is.
    const CharacterData* base = BrindorGame::instance().getCharacterData(row.character.getBaseCharacter());
    engine::Sprite& avatar = face().sprite("Node_Avatar/Sprite_Avatar");
    // Set both ways, so that a cell given a new row shows its avatar again after one without a
    // base form.
    avatar.setVisible(base != nullptr);
    if (base)
        showPortrait(avatar, row.character.getAvatar(), *base, PortraitMotion::Animated);
}

GLayerBattleResult::GLayerBattleResult()
    : GUIDialog("BattleResultLayer"),
      tabs_(panel_,
            {{"Button_Tab_All", Tab::All},
             {"Button_Tab_Gadget", Tab::Gadget},
             {"Button_Tab_Hero", Tab::Hero},
             {"Button_Tab_Coin", Tab::Coin}},
            [this](Tab tab) { changeTab(tab); }) {
    closeOnTap("Panel_ListCharacterDamageBattle/Button_Close");
    changeTab(Tab::All);
}

void GLayerBattleResult::changeTab(Tab tab) {
    const BattleData& battle = BrindorGame::instance().battleData;
    // Before the first damage, every tab says what the first one says.
    const Tab shown = battle.getDamageList().empty() ? Tab::All : tab;
    // Everything is hidden first, so each case below only has to show what it needs.
    list_.hide();
    panel_.setVisible("Text_Message", false);
    panel_.setVisible("Node_Coin", shown == Tab::Coin);
    switch (shown) {
    case Tab::All: showDamage(battle.getDamageList(), "title_noti_playbattlefirst"); break;
    case Tab::Gadget: showDamage(battle.getGadgetDamageList(), "title_noti_nogadgetdamage"); break;
    case Tab::Hero: showDamage(battle.getHeroDamageList(), "title_noti_noherodamage"); break;
    case Tab::Coin: panel_.setText("Node_Coin/Text_Coin", coinToString(battle.getCoinEarn())); break;
    }
}

void GLayerBattleResult::showDamage(BattleData::DamageList characters, const std::string& keyWhenEmpty) {
    if (characters.empty()) {
        panel_.setText("Text_Message", localized(keyWhenEmpty));
        panel_.setVisible("Text_Message", true);
        return;
    }
    // The list was taken by value, so its entries can be moved into the rows.
    list_.updateList(withRanksAndShares(std::move(characters)));
    list_.show();
}

} // namespace ferrowick
