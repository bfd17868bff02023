/*
 * Reports damage, kills and skills to a started game's BattleData, sorts it, and checks the
 * totals, the ranking and the split into gadget and hero lists.
 */
#include "game/battle_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/brindor_game.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;

std::vector<std::string> ids(const BattleData::DamageList& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows)
        names.push_back(row.getCharacterId());
    return names;
}

TEST(GameBattleData, TalliesKnownCharactersAndRanksThemStably) {
    test::PreparedSave save(test::kSmallDesign);
    BrindorGame& game = save.start();
    BattleData& battle = game.battleData;
    battle.updateDamage("Gadget_CartonBox", 5);
    battle.updateDamage("Gadget_Twin", 4.5f);
    battle.updateDamage("Archer_1", 9);
    battle.updateDamage("Hero_Knight", 2);
    // Brings Gadget_Twin to 4.5 + 4.5 = 9, level with Archer_1. Twin was reported first, so a
    // stable sort keeps it ahead.
    battle.updateDamage("Gadget_Twin", 4.5f);
    // With 99 this id would lead the list if it were counted; ids that the design lacks are
    // dropped from damage and skills alike.
    battle.updateDamage("Stranger", 99);
    battle.updateKill("Gadget_Twin", 1);
    battle.updateKill("Gadget_Twin", 2);
    battle.updateSkill("Stranger", 1);
    battle.sortAllList();

    EXPECT_THAT(ids(battle.getDamageList()), ElementsAre("Gadget_Twin", "Archer_1", "Gadget_CartonBox", "Hero_Knight"));
    EXPECT_THAT(ids(battle.getGadgetDamageList()), ElementsAre("Gadget_Twin", "Gadget_CartonBox"));
    EXPECT_THAT(ids(battle.getHeroDamageList()), ElementsAre("Hero_Knight"));
    // Kills add up over the calls, 1 + 2 = 3, rather than the last one replacing the others.
    EXPECT_EQ(battle.getKillTally().at("Gadget_Twin").getKill(), 3);
    EXPECT_EQ(battle.getKillTally().at("Gadget_Twin").getBaseCharacter(), "Gadget_ArrowShooter");
    EXPECT_TRUE(battle.getSkillTally().empty());

    game.resetBattleData();
    EXPECT_TRUE(game.battleData.getDamageList().empty());
}

} // namespace
} // namespace ferrowick
