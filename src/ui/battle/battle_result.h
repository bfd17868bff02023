#pragma once

#include "game/battle_data.h"
#include "ui/framework/gui_layer.h"
#include "ui/framework/ranked_list.h"
#include "ui/framework/tab_strip.h"

#include <string>

namespace ferrowick {

/// A copy of one character's statistics, which outlives the battle's own, and its place among those shown.
struct RankedDamage {
    int rank;
    CharacterDamageBattleData character;
};

/// One character's damage, and its share of all that the list shows.
class CharacterDamageBattleItemCell : public RankedCard {
public:
    CharacterDamageBattleItemCell() : RankedCard("damage_card") {}

    void setData(const RankedDamage& row);
};

using ListCharacterDamageBattle = RankedList<RankedDamage, CharacterDamageBattleItemCell>;

/// Who dealt how much damage in the last battle, and what it earned. A tab shows the figures of the moment at which
/// it was chosen.
class GLayerBattleResult : public GUIDialog {
public:
    GLayerBattleResult();

private:
    enum class Tab { All, Gadget, Hero, Coin };

    void changeTab(Tab tab);
    void showDamage(BattleData::DamageList characters, const std::string& keyWhenEmpty);

    View panel_ = view("Panel_ListCharacterDamageBattle");
    ListCharacterDamageBattle& list_ = ListCharacterDamageBattle::addTo(panel_, "ListCharacterDamageBattle");
    TabStrip<Tab> tabs_;
};

} // namespace ferrowick
