/*
 * Checks buying, levelling, promoting, equipping and placing characters in the deck. A test
 * describes the save first, because items and ownership are read when start is called, and then
 * calls the rule on the running game. Results are compared in the save and, where lists or wearers
 * change, in memory too. The last test strings the purchases together and breaks each of their
 * writes in turn.
 */
#include "game/rules/characters.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/brindor_game.h"
#include "game/rules/deck_changes.h"
#include "support/prepared_save.h"
#include "support/small_design.h"

namespace ferrowick {
namespace {

using enum CharacterOutcome;

// A MaxLevel of -1 sets no limit, so only the carton box, with 3, can run into one.
const std::string kDesign = std::string(test::kSmallDesign) + R"sql(
UPDATE Character SET BuyCoin = 500, InitUpgradeCoin = 100, UpgradeCoin = 50, InitUpgradeLevel = 10, MaxLevel = -1;
UPDATE Character SET MaxLevel = 3 WHERE Id = 'Gadget_CartonBox';
INSERT INTO Character(IndexList, Id, BaseCharacter, CharacterType, OriginType, IsBase) VALUES
    (20, 'Hero_Paladin', 'Hero_Knight', 7, 0, 0), (21, 'Pet_Eagle', 'Pet_Owl', 12, 2, 0);
)sql";

PromotionData promotionTo(const std::string& form) {
    PromotionData promotion;
    promotion.setCharacter(form);
    promotion.setUpgradeGem(30);
    promotion.setRequireLevel(5);
    return promotion;
}

struct HeroRules : testing::Test {
    test::PreparedSave save{kDesign};

    static CharacterData& character(std::string_view id) { return *BrindorGame::instance().getCharacterData(id); }

    // Without a wearer and a tray the item is stored as a free one, which wornItems shows as
    // ',-1'.
    void addItem(int id, const std::string& wearer = {}, int tray = CraftedEquipmentData::kNoTray) {
        save.with("INSERT INTO CraftedEquipment VALUES(?, 1, 1, 1, 0, ?, ?, 1)", {id, wearer, tray});
    }

    std::string wornItems() const { return save.read("SELECT CharacterId, TrayIndex FROM CraftedEquipment"); }
};

TEST_F(HeroRules, ALevelUpIsHeldAgainstTheWaveTheCoinsAndTheTopLevel) {
    // The level reached is held against the wave: 5 + 10 = 15 passes at wave 15, but 91 + 10 = 101
    // is refused whole at wave 100. The second row has no coins either, so the wave is checked
    // before the price. Ten levels from 5 cost 3400 and leave 600 of 4000.
    const struct {
        const char* id;
        int level, wave, coins, step;
        CharacterOutcome outcome;
        const char* saved;
    } cases[] = {
        {"Hero_Knight", 9, 10, 300, 1, Done, "10,0"},
        {"Hero_Knight", 10, 10, 0, 1, WaveTooLow, "10,0"},
        {"Hero_Knight", 9, 10, 299, 1, NoCoins, "9,299"},
        {"Hero_Knight", 5, 15, 4000, 10, Done, "15,600"},
        {"Hero_Knight", 20, 100, 9000, 10, Done, "30,500"},
        {"Hero_Knight", 91, 100, 99999, 10, WaveTooLow, "91,99999"},
        {"Gadget_CartonBox", 3, 10, 999, 1, AtMaxLevel, "3,999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Starting anew for each row keeps the result of one case out of the next.
        save.atWave(c.wave).withCoins(c.coins).owning(c.id, c.level).start();
        EXPECT_EQ(levelUpCharacter(character(c.id), c.step), c.outcome);
        EXPECT_EQ(save.read(fmt::format("SELECT c.Level, CAST(Coin AS INT) FROM Character c, Account WHERE c.Id = '{}'",
                                        c.id)),
                  c.saved);
    }
}

TEST_F(HeroRules, FameBeastsShareALevelThatABulkStepCanTakePastTheWave) {
    save.atWave(40).withGems(21).withAccount("Fame", 2).withAccount("FameBeastLevel", 39).start();
    EXPECT_EQ(levelUpFameBeasts(100), NoGems);
    // Here the level before the step counts: 39 is below wave 40, so ten levels are allowed and
    // end at 49. They cost 2 gems each, which leaves 1 of 21. The single step after that starts
    // above the wave and is refused.
    EXPECT_EQ(levelUpFameBeasts(10), Done);
    EXPECT_EQ(levelUpFameBeasts(1), WaveTooLow);
    EXPECT_EQ(save.read("SELECT FameBeastLevel, CAST(Gem AS INT) FROM Account"), "49,1");
    EXPECT_EQ(character("Fame_Ram").getCurrentLevel(), 49);
}

TEST_F(HeroRules, PlacingMovesACharacterAndEvictsTheOccupant) {
    save.start();
    save.with("DELETE FROM DeckCharacter");
    // The rows were deleted behind the running game, so its deck has to be read again.
    BrindorGame::instance().reloadDeck();
    const CharacterData& bow = character("Gadget_ArrowShooter");
    const CharacterData& box = character("Gadget_CartonBox");
    const auto deck = [&] { return save.read("SELECT Character, StayIndex FROM DeckCharacter ORDER BY StayIndex"); };

    // The bow moves from slot 1 to slot 3 and must not stay in both.
    ASSERT_TRUE(placeInDeck(bow, 1) && placeInDeck(box, 2) && placeInDeck(bow, 3));
    EXPECT_EQ(deck(), "Gadget_CartonBox,2;Gadget_ArrowShooter,3");
    // The box loses slot 2 and is not moved to the slot that the bow leaves, so it ends up with
    // none.
    ASSERT_TRUE(placeInDeck(bow, 2));
    EXPECT_EQ(deck(), "Gadget_ArrowShooter,2");
    EXPECT_EQ(deckSlotOf(box), kNoDeckSlot);
}

TEST_F(HeroRules, APromotionCarriesLevelAndEquipmentOverAndAResetCarriesThemBack) {
    addItem(1, "Hero_Knight", 4);
    BrindorGame& game = save.atWave(10).withGems(29).owning("Hero_Knight", 4).start();
    CharacterData& knight = character("Hero_Knight");
    CharacterData& paladin = character("Hero_Paladin");

    // Level 4 and 29 gems are both too low; the level is reported, so it is checked before the
    // gems.
    EXPECT_EQ(promoteCharacter(knight, promotionTo("Hero_Paladin")), LevelTooLow);
    knight.setCurrentLevel(5);
    EXPECT_EQ(promoteCharacter(knight, promotionTo("Hero_Paladin")), NoGems);
    game.account.setGem(30);
    // An unknown form must cost nothing, because the next call needs all of the 30 gems.
    EXPECT_EQ(promoteCharacter(knight, promotionTo("Nobody")), Failed);
    EXPECT_EQ(promoteCharacter(knight, promotionTo("Hero_Paladin")), Done);

    // The new form replaces the old one in the list of heroes; they are never listed together.
    EXPECT_EQ(game.heroes, Roster::List{&paladin});
    EXPECT_EQ(paladin.getCurrentLevel(), 5);
    EXPECT_TRUE(equipmentOnTray(paladin, 4) && knight.craftedEquipments.empty());
    EXPECT_EQ(wornItems(), "Hero_Paladin,4");

    // Levels gained in the promoted form go back to the base form, but the 30 gems are not
    // refunded.
    paladin.setCurrentLevel(8);
    EXPECT_EQ(resetPromotion(paladin, knight), Done);
    EXPECT_EQ(knight.getCurrentLevel(), 8);
    EXPECT_EQ(wornItems(), "Hero_Knight,4");
    EXPECT_EQ(save.read("SELECT CAST(Gem AS INT) FROM Account"), "0");
}

TEST_F(HeroRules, APromotedPetTakesItsPlaceInTheList) {
    BrindorGame& game = save.withGems(30).owning("Pet_Owl", 5).start();
    EXPECT_EQ(promoteCharacter(character("Pet_Owl"), promotionTo("Pet_Eagle")), Done);
    // Pets are kept in a list of their own, which has to be updated just like that of the heroes.
    EXPECT_EQ(game.pets, Roster::List{&character("Pet_Eagle")});
}

TEST_F(HeroRules, FittingAnItemFreesTheOneOnTheTray) {
    addItem(1, "Hero_Knight", 2);
    addItem(2);
    BrindorGame& game = save.atWave(10).owning("Hero_Knight").start();
    CharacterData& knight = character("Hero_Knight");

    // Item 2 takes tray 2, and item 1 stays in the player's possession with no wearer and no tray.
    EXPECT_TRUE(fitEquipment(knight, *game.craftedEquipments[1], 2));
    EXPECT_EQ(wornItems(), ",-1;Hero_Knight,2");
    EXPECT_TRUE(removeEquipment(*game.craftedEquipments[1]));
    EXPECT_EQ(wornItems(), ",-1;,-1");
    EXPECT_TRUE(knight.craftedEquipments.empty());
}

TEST_F(HeroRules, NothingIsPaidForUnlessAllOfItIsSaved) {
    addItem(1, "Hero_Knight", 4);
    BrindorGame& game = save.atWave(10).withCoins(9000).withGems(90).start();
    CharacterData& knight = character("Hero_Knight");
    const auto memory = [&] {
        // The hero is looked up each time, as the promotion puts another character at the front of
        // the list.
        const CharacterData& hero = *game.heroes.front();
        return fmt::format("{} {} {} {} {} {} {} {}", game.account.getCoin(), game.account.getGem(), hero.getId(),
                           hero.getIsBought(), hero.getCurrentLevel(), deckSlotOf(hero), hero.craftedEquipments.size(),
                           game.account.getFameBeastLevel());
    };

    // Each purchase builds on the one before: levelling by 4 brings the knight from 1 to 5, the
    // level that the promotion requires.
    const std::function<CharacterOutcome()> purchases[] = {
        [&] { return buyCharacter(knight, 1); },
        [&] { return levelUpCharacter(knight, 4); },
        [&] { return promoteCharacter(knight, promotionTo("Hero_Paladin")); },
        [&] { return levelUpFameBeasts(1); },
    };
    for (const auto& purchase : purchases) {
        const std::string savedBefore = save.dump();
        const std::string memoryBefore = memory();
        int ordinal = 1;
        // The failure is set again before every attempt, one write later each time. The loop ends
        // once the purchase needs fewer writes than the ordinal and so succeeds.
        for (save.failWrite(ordinal); purchase() != Done; save.failWrite(++ordinal)) {
            ASSERT_TRUE(save.hasWriteFailed());
            ASSERT_EQ(save.dump(), savedBefore);
            ASSERT_EQ(memory(), memoryBefore);
        }
        save.stopFailing();
    }
    // 9000 - 500 for the knight - 450 for four levels = 8050 coins, and 90 - 30 - 2 = 58 gems.
    EXPECT_EQ(memory(), "8050 58 Hero_Paladin true 5 1 1 2");
}

} // namespace
} // namespace ferrowick
