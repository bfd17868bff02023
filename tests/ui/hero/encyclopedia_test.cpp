/*
 * Drives the character screens the way a player would and checks what the detail panels say and
 * what they leave behind. A test prepares the save, starts the game, opens a dialog and picks
 * characters by card through ChooserPlayer, or through openSheet when it walks over the whole
 * character table. The texts read back are compared with live components, so edits to objects in
 * play must come before the card is chosen. The closing checks look at the object list, the
 * account or the sounds, since a preview is itself a live object that has to go with its panel.
 */
#include "ui/hero/encyclopedia.h"

#include <gmock/gmock.h>

#include "chooser_player.h"
#include "components/combat/attack.h"
#include "components/combat/element.h"
#include "components/combat/level.h"
#include "components/combat/ranged_attack.h"
#include "components/combat/stats.h"
#include "core/prefab/spawn.h"
#include "ui/hero/character_chooser.h"
#include "ui/hero/element_chart.h"

namespace ferrowick {
namespace {

using test::ChooserPlayer;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kRat = "Monster_Rat";

TEST(HeroEncyclopedia, ShowsAMonsterAtThePlayersWaveAndLeavesNoneBehind) {
    ChooserPlayer player;
    player.save.atWave(6);
    player.start();
    const GameObjectPtr sample = createObject(kRat);
    // At wave 6 the panel must show two damage upgrades on top of the base. With a base of 10 and
    // an upgrade of 1.5 that would be 10 + 2 * 1.5, shown as "13.0".
    const float damage = sample->get<DamageComp>()->getDamage() + 2 * sample->get<LevelComp>()->getDamageUpgrade();
    // The sample has to go, because countOf counts live objects by prefab and the last check
    // expects no rat at all.
    sample->selfRemove();

    int closings = 0;
    openDialog<GLayerWikiCharacter>(CharacterType::Monster).closeCallback = [&] { ++closings; };
    EXPECT_EQ(player.list().items(), BrindorGame::instance().monsters);
    EXPECT_FALSE(player.hasEmblem(kRat));
    // Choosing the slime first makes the panel change from one preview to another; the slime count
    // below then shows that the first preview went while the panel was still open.
    player.choose("Monster_Slime");
    player.choose(kRat);
    EXPECT_EQ(player.text("WikiCharacterDetailLayer/Sprite_NameBoard/Text_Name"), player.character(kRat).getName());
    EXPECT_EQ(player.text("Stat_Damage/Text_Damage"), fmt::format("{:.1f}", damage));
    EXPECT_EQ(player.countOf("Monster_Slime"), 0);

    player.wait(ChooserPlayer::kPopUpSeconds);
    player.back();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(player.countOf(kRat), 0);
}

TEST(HeroEncyclopedia, ReadsACharacterOnTheFieldAsItIsAndLeavesItThere) {
    ChooserPlayer player;
    player.start();
    // objectOf dereferences its search result unchecked, so this prefab must already be on the
    // field after the start.
    const GameObjectPtr bow = player.objectOf("Gadget_ArrowShooter");
    openDialog<GLayerWikiCharacter>(CharacterType::Gadget);

    // The speeds sit on both sides of the limits: 120 is still slow and 121 already normal, 200 is
    // still fast and 201 very fast. Zero has a name of its own. Where normal turns into fast,
    // between 150 and 200, is not pinned down.
    const std::pair<float, const char*> classes[] = {{0, "None"},     {120, "Slow"}, {121, "Normal"},
                                                     {150, "Normal"}, {200, "Fast"}, {201, "Very fast"}};
    for (const auto& [speed, name] : classes) {
        bow->get<RangeAttackComp>()->setBaseAttackSpeed(speed);
        // The card is chosen again after each change, so that the panel reads the new speed from
        // the object on the field.
        player.choose("Gadget_ArrowShooter");
        EXPECT_EQ(player.text("Text_AttackSpeed"), name);
    }
    player.tap("WikiCharacterDetailLayer/Button_Close");
    EXPECT_FALSE(player.sees("WikiCharacterDetailLayer"));
    EXPECT_TRUE(isInPlay(bow));
}

// The expected figures are 15% from the fire buff, 40% from the general 30 plus the burner's own
// 10, and 20% from -20 without its sign.
TEST(HeroElementChart, AddsTheObjectsOwnBonusesAndDropsTheSigns) {
    ChooserPlayer player;
    player.start();
    // Sets the bonuses on whichever objects carry the component, so the test need not know which
    // one the chart reads.
    for (const GameObjectPtr& object : GameManager::instance().getAllGameObjects()) {
        if (auto* tuning = object->get<ElementStatComp>()) {
            tuning->setFireDamageBuff(15);
            tuning->setAdvantageDamage(30);
            tuning->setDisadvantageDamage(-20);
        }
    }
    const GameObjectPtr burner = GameManager::instance().createGameObject();
    burner->add<ExtraElementComp>([](ExtraElementComp& bonus) { bonus.setAdvantageDamage(10); });

    openDialog<GLayerElement>(ElementType::Fire, burner);
    EXPECT_EQ(player.text("Text_Element"), "FIRE");
    EXPECT_THAT(player.text("RichTextDescriptionElement"),
                testing::MatchesRegex(".*>15%<.*<br/>.*>40%<.*Thunder.*<br/>.*>20%<.*Ice.*"));
}

/// Opens the panel in which the player meets a character, whichever form that is; null if it has none.
GUILayer* openSheet(ChooserPlayer& player, CharacterData& character) {
    const CharacterType type = character.getCharacterType();
    if (!BrindorGame::instance().getCharacterList(type))
        return nullptr;
    GUILayer* screen = nullptr;
    if (type == CharacterType::Monster)
        screen = &openDialog<GLayerWikiCharacter>(type);
    else
        screen = &openDialog<GLayerCharacter>(type, 1);
    // Calling the callback directly, with index 0 for any character, also opens forms that have no
    // card in the list at the moment.
    player.list().chooseCallback(&character, 0);
    player.wait(ChooserPlayer::kSettleSeconds);
    return screen;
}

TEST(HeroSheets, NoPreviewLeavesATraceHoweverLongItIsLookedAt) {
    ChooserPlayer player;
    player.save.atWave(200);
    player.start();
    player.wait(ChooserPlayer::kPopUpSeconds);
    // A fingerprint of the account and of the live objects, each with its component count. A
    // leftover object changes it, and so does a component added to an object that was there
    // before.
    const auto world = [&] {
        std::string state = player.save.read("SELECT Coin, Gem, CurrentExp FROM Account");
        for (const GameObjectPtr& object : GameManager::instance().getAllGameObjects())
            state += fmt::format(" {}:{}", object->getPrefabName(), object->getComponents<GameComponent>().size());
        return state;
    };
    const std::string untouched = world();

    for (CharacterData& character : BrindorGame::instance().characters) {
        if (GUILayer* screen = openSheet(player, character)) {
            // Drops the sounds made while opening, so the check below covers only the 15 seconds
            // of looking, the closing and the second after it.
            player.takeSounds();
            player.wait(15);
            screen->close();
            player.wait(1);
            EXPECT_THAT(player.takeSounds(), testing::IsEmpty()) << character.getId();
            // Stops at the first difference, because later characters would be compared with a
            // world that is already changed.
            ASSERT_EQ(world(), untouched) << character.getId();
        }
    }
}

TEST(HeroSheets, EverySkillAndElementIsReadableInEveryLanguage) {
    ChooserPlayer player;
    player.save.atWave(9999);
    player.start();
    player.wait(ChooserPlayer::kPopUpSeconds);
    // False when the tab is not shown or cannot be tapped, which ends the loop over the skills.
    const auto turnToSkill = [&](int number) {
        const std::string tab = fmt::format("Button_Skill_{}", number);
        return player.sees(tab) && player.tryTap(tab);
    };

    player.inEveryLanguage([&] {
        for (CharacterData& character : BrindorGame::instance().characters) {
            SCOPED_TRACE(character.getId());
            const CharacterType type = character.getCharacterType();
            character.setIsBought(true);
            character.setCurrentLevel(type == CharacterType::Monster || type == CharacterType::Pet ? 1 : 999);
            GUILayer* screen = openSheet(player, character);
            if (!screen)
                continue;
            // The first skill shows on opening, so tabs are tapped from number 2 on. With three
            // skills the body runs three times, and the missing tab 4 ends it.
            int skill = 1;
            do {
                player.expectReadableTexts();
                // A "%g" still in the text is a placeholder that never got its value.
                EXPECT_THAT(player.text("RichTextDescriptionSkill"), Not(HasSubstr("%g")));
            } while (turnToSkill(++skill));
            screen->close();
        }
        for (const ElementType element :
             {ElementType::Thunder, ElementType::Poison, ElementType::Ice, ElementType::Fire, ElementType::Wind}) {
            GLayerElement& chart = openDialog<GLayerElement>(element, player.objectOf("Robot"));
            player.expectReadableTexts();
            chart.close();
        }
    });
}

} // namespace
} // namespace ferrowick
