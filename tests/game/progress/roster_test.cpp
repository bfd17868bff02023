/*
 * Checks which characters a player has, how promoted forms stand in for their base, and how the
 * deck, fame and robot follow the save. Starting a game builds the lists from the account,
 * blueprints and saved rows; later progress is picked up by checkUnlockCharacter. The builder
 * calls on the save add up, so a second start in one test sees the rows left by the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/brindor_game.h"
#include "support/fake_host.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameRoster : public testing::Test {
protected:
    static std::vector<std::string> ids(const Roster::List& list) {
        std::vector<std::string> names;
        for (const CharacterData* character : list)
            names.push_back(character->getId());
        return names;
    }

    test::PreparedSave save{test::kSmallDesign};
};

TEST_F(GameRoster, EachOriginUnlocksByItsOwnRule) {
    // Status 2 does not unlock the gadget. The same row is raised to 3 for the second start, and
    // then it does.
    BrindorGame& fresh = save.with("INSERT INTO Blueprint VALUES('Gadget_Coil', 2, '')").start();
    EXPECT_THAT(ids(fresh.gadgets), ElementsAre("Gadget_ArrowShooter", "Gadget_CartonBox"));
    EXPECT_THAT(ids(fresh.fameBeasts), ElementsAre("Fame_Peasant"));
    EXPECT_THAT(fresh.heroes, IsEmpty());
    EXPECT_THAT(fresh.pets, IsEmpty());
    EXPECT_EQ(save.read("SELECT * FROM CharacterUnlock"), "");

    BrindorGame& later = save.atWave(10).with("UPDATE Blueprint SET Status = 3").owning("Pet_Owl", 4).start();
    EXPECT_EQ(later.gadgets.back()->getId(), "Gadget_Coil");
    EXPECT_THAT(ids(later.heroes), ElementsAre("Hero_Knight"));
    EXPECT_EQ(later.pets.at(0)->getCurrentLevel(), 4);
    // The owl already had a saved row, so it is not new. The characters that this start unlocked
    // are written with IsNew set.
    EXPECT_FALSE(later.pets[0]->getIsNew());
    EXPECT_EQ(save.read("SELECT Id FROM CharacterUnlock WHERE IsNew"), "Gadget_Coil;Hero_Knight;Monster_Rat");

    const CharacterData& knight = *later.heroes[0];
    EXPECT_TRUE(knight.getIsNew());
    EXPECT_FALSE(knight.getIsBought());
    EXPECT_EQ(knight.getAnchorX(), 0.5f);
    EXPECT_EQ(knight.getScale(), 0.7f);
    EXPECT_EQ(knight.skills.at(0).getName(), "Block");
}

TEST_F(GameRoster, APromotedFormStandsInForItsBaseAndWritesToItsRow) {
    BrindorGame& game = save.start();
    // The base character's promotion gives the id of the form, whose level is then changed and
    // saved.
    CharacterData& twin = *game.getCharacterData(game.getPromotionDatas("Gadget_ArrowShooter").at(0).getCharacter());
    twin.setCurrentLevel(12);
    game.updateCurrentPromotion(twin);
    game.updateCharacter(twin);

    BrindorGame& again = save.start();
    // Asking for the base now returns the form with level 12, and the form also answers for the
    // base's place in the deck. The base object itself still shows level 1.
    const CharacterData* form = again.getCharacterByBaseCharacter("Gadget_ArrowShooter", CharacterType::Gadget);
    EXPECT_EQ(form->getId(), "Gadget_Twin");
    EXPECT_EQ(form->getCurrentLevel(), 12);
    EXPECT_TRUE(again.isEquipAtIndex(*form, 3));
    EXPECT_EQ(again.getCharacterData("Gadget_ArrowShooter")->getCurrentLevel(), 1);
    EXPECT_EQ(again.checkUnlockCharacter(), nullptr);
}

TEST_F(GameRoster, PlayUnlocksEachCharacterOnce) {
    BrindorGame& game = save.withAccount("FameBeastLevel", 6).start();
    game.account.setWave(10);
    game.account.setFame(2);

    // One call unlocks all that is due but returns the hero alone; the second finds nothing new.
    // The rat joins the list in memory without getting a row.
    EXPECT_EQ(game.checkUnlockCharacter(), game.getCharacterData("Hero_Knight"));
    EXPECT_EQ(game.checkUnlockCharacter(), nullptr);
    EXPECT_THAT(ids(game.monsters), ElementsAre("Monster_Rat"));
    EXPECT_THAT(ids(game.fameBeasts), ElementsAre("Fame_Peasant", "Fame_Ram"));
    // The new beast takes its level from the account's FameBeastLevel and becomes the account's
    // current beast.
    EXPECT_EQ(game.fameBeasts[1]->getCurrentLevel(), 6);
    EXPECT_TRUE(game.fameBeasts[1]->getIsBought());
    EXPECT_EQ(save.read("SELECT * FROM CharacterUnlock"), "Hero_Knight,1");
    EXPECT_EQ(save.read("SELECT FameBeast FROM Account"), "Fame_Ram");
}

TEST_F(GameRoster, DeckChangesGoToTheCurrentDeckOnly) {
    const test::FakeHost host;
    // The same gadget is put into deck 2 as well, to show that removing it from deck 1 leaves that
    // row alone.
    BrindorGame& game = save.with("INSERT INTO DeckCharacter VALUES(2, 'Gadget_CartonBox', 2, 1)").start();
    game.insertDeckCharacter(CharacterType::Hero, "Hero_Knight", 1);
    game.updateDeckCharacter("Gadget_ArrowShooter", 1);
    game.removeDeckCharacter("Gadget_CartonBox");

    EXPECT_EQ(game.currentDeck->getCharacterPrefabAtIndex(CharacterType::Hero, 1), "Hero_Knight");
    EXPECT_EQ(game.currentDeck->getIndexCharacter("Gadget_CartonBox"), -1);
    EXPECT_EQ(save.read("SELECT Deck, Character, StayIndex FROM DeckCharacter ORDER BY 1, 2"),
              "1,Gadget_ArrowShooter,1;1,Hero_Knight,1;2,Gadget_CartonBox,1");

    // Setting the pointer does not fill the deck; reloadDeck has to run before the deck is
    // tracked.
    game.currentDeck = game.getDeck(2);
    game.reloadDeck();
    game.currentDeck->trackDeck();
    EXPECT_THAT(host.callsOf("logEvent"), ElementsAre(std::vector<HostValue>{"equip", "name", "Gadget_CartonBox"}));

    // There is no deck 9, so there is no current deck. Inserting is refused and nothing counts as
    // equipped.
    BrindorGame& deckless = save.withAccount("CurrentDeck", 9).start();
    EXPECT_FALSE(deckless.insertDeckCharacter(CharacterType::Pet, "Pet_Owl", 1));
    EXPECT_FALSE(deckless.isEquip(*deckless.gadgets[0]));
}

TEST_F(GameRoster, FameAndTheRobotFollowTheAccount) {
    BrindorGame& game = save.withAccount("Fame", 2).withAccount("RobotLevel", 9).start();
    // Five thousand million does not fit into 32 bits, so points need the wider type.
    EXPECT_EQ(game.currentFame->getPoint(), 5'000'000'000);
    EXPECT_EQ(game.currentFame->effects.at(0).getId(), 4);
    EXPECT_EQ(game.currentFame->rewards.at(0).getMaxValue(), 250);

    // Each case is robot level, gadget slots, height. Both numbers change at 10 and 30, and level
    // 29 still has those of level 10.
    const int cases[][3] = {{9, 3, 1}, {10, 4, 2}, {29, 4, 2}, {30, 7, 3}};
    for (const auto& [level, slots, height] : cases) {
        game.account.setRobotLevel(level);
        game.updateRobotHeightLevel();
        EXPECT_EQ(game.getCurrentRobotUpgrade()->getGadgetSlot(), slots);
        EXPECT_EQ(game.robotHeightLevel, height);
    }
}

} // namespace
} // namespace ferrowick
