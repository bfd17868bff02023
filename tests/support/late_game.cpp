/*
 * Writes a fixed set of rows into a prepared save, in three steps: the account and its progress,
 * the army with its deck, and the belongings. The steps share nothing but the save and write
 * through its `with` and the shortcuts built on it, so a statement that fails throws and ends the
 * preparation there. Times are computed from the engine's clock while the rows are written, so set
 * the clock first.
 */
#include "support/late_game.h"

#include <string>

#include "core/text/date_time.h"
#include "engine/base/clock.h"
#include "game/records/character.h"

namespace ferrowick::test {
namespace {

// Counts back from the engine's clock, so the time that has passed is the same on whatever date a
// test runs: 9000 gives a moment two and a half hours ago.
std::string secondsAgo(int seconds) { return dateTimeToString(engine::clock::now() - seconds); }

void prepareArmy(PreparedSave& save) {
    using enum CharacterType;
    // Slots count from 1 again for each type. A member without a form keeps the empty default,
    // which `owning` stores as the base character itself.
    const struct {
        CharacterType type;
        int slot;
        const char* base;
        int level;
        const char* form = "";
    } army[] = {
        {Gadget, 1, "Gadget_CartonBox", 31, "Gadget_CartonBox_Fort"},
        {Gadget, 2, "Gadget_IceBox", 24},
        {Gadget, 3, "Gadget_FlameThrower", 35, "Gadget_FlameThrower_Drake"},
        {Gadget, 4, "Gadget_Cauldron", 22},
        {Gadget, 5, "Gadget_Cannon", 28},
        {Gadget, 6, "Gadget_ArrowShooter", 42, "Gadget_ArrowShooter_Twin"},
        {Gadget, 7, "Gadget_StormCoil", 26},
        {Hero, 1, "Hero_Ranger", 27},
        {Hero, 2, "Hero_Knight", 38, "Hero_Knight_Paladin"},
        {Hero, 3, "Hero_Mage", 30},
        {Pet, 1, "Pet_Owl", 1},
        {Pet, 2, "Pet_Magpie", 1},
    };
    for (const auto& member : army) {
        save.owning(member.base, member.level, member.form);
        // The deck row names the base character even for a promoted one; the form is stored only
        // by `owning`.
        save.with("INSERT INTO DeckCharacter VALUES(1, ?, ?, ?)",
                  {std::string(member.base), static_cast<int>(member.type), member.slot});
    }
    // Unlocked and no longer new, but without the row in Character that `owning` adds for the
    // army.
    save.with("INSERT INTO CharacterUnlock VALUES('Hero_Brawler', 0)");
}

void prepareProgress(PreparedSave& save) {
    save.atWave(105).withCoins(184'250).withGems(136);
    save.with(
        "UPDATE Account SET IsAlreadyInitital = 1, Level = 41, CurrentExp = 900, RobotLevel = 64, ArcherLevel = 58, "
        "CurrentSkillPoint = 3, IsUnlockedFame = 1, Fame = 5, CurrentFamePoint = 120, CurrentIndexEntryQuest = 3, "
        "FameBeast = 'Fame_Ram', FameBeastLevel = 20");
    save.with("INSERT INTO SkillPoint VALUES(1, 20), (2, 7), (4, 10)");
    save.with("INSERT INTO MerchandiseType VALUES(2, 400, 600, 1), (8, 3725, 7200, 0)");
    // The placeholders are filled in order: the first row gets the time 9000 seconds ago, the
    // second 1000, and the third has an empty time.
    save.with("INSERT INTO Map VALUES(1, 4, ?), (2, 2, ?), (21, 3, '')", {secondsAgo(9000), secondsAgo(1000)});
    // One row for each of the values 2, 1 and 0; only the row with 1 carries a time.
    save.with(
        "INSERT INTO Blueprint VALUES('Gadget_Kettle', 2, ''), ('Hero_Builder', 1, ?), ('Gadget_Windmill', 0, '')",
        {secondsAgo(700)});
}

void prepareBelongings(PreparedSave& save) {
    save.withItem("Treasure", 3, 1).withItem("Merchandise", 3, 2);
    for (const int id : {1, 3, 4, 5, 8, 10})
        save.withItem("CommonItem", id, 4);
    for (const int id : {3, 4, 8})
        save.withItem("Billet", id, 1);
    // The quantities fall as the id rises, and 120 divides evenly by each: 120, 60, 40, 30, 24,
    // 20.
    for (int id = 1; id <= 6; ++id)
        save.withItem("Material", id, 120 / id);
    // Only the second piece names a wearer, who must be in the army above; the other two are
    // spare.
    save.with(
        "INSERT INTO CraftedEquipment(Id, EquipmentId, BilletId, Level, IsNew, CharacterId, TrayIndex, ElementType) "
        "VALUES(1, 4, 3, 4, 1, '', 0, 4), (2, 11, 3, 2, 0, 'Hero_Knight', 1, 3), (3, 26, 4, 1, 0, '', 0, 1)");
    // The first column refers to the ids given just above: four lines for piece 1, and one each
    // for pieces 2 and 3.
    save.with(
        "INSERT INTO CraftedEquipmentAbility(CraftedEquipmentId, EquipmentAbilityId, LineIndex, RequireTypeUnlock, "
        "RequireElementUnlock, Value, ValuePerLevel, ValueAcceleration) VALUES(1, 1, 1, 1, 4, 10, 2, 0.5), "
        "(1, 9, 2, 1, 4, 12, 0, 0), (1, 3, 3, 1, 1, 5, 1, 0), (1, 11, 4, 2, 3, 20, 3, 0), (2, 1, 1, 1, 3, 8, 1, 0), "
        "(3, 3, 1, 1, 1, 4, 1, 0)");
}

} // namespace

void prepareLateGame(PreparedSave& save) {
    prepareProgress(save);
    prepareArmy(save);
    prepareBelongings(save);
}

} // namespace ferrowick::test
