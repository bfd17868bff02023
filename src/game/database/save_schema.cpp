/*
 * Brings the save's tables up to the version that the game expects and writes the rows a fresh
 * save starts with. `loadSaveDataVersion` reads the version stored in the file and runs one step
 * for each version still lacking, each in its own transaction together with the new number. A new
 * file goes through the same steps as an old one, so a step must not rely on what a later one
 * adds.
 */
#include "game/database/save_schema.h"

#include <fmt/format.h>

#include <array>

#include "game/database/sqlite_manager.h"
#include "game/database/tables.h"
#include "game/database/transaction.h"

namespace ferrowick {
namespace {

// Decks get the ids 1 to 4 and the names "1" to "4"; the default account's `CurrentDeck` of 1 is
// the first of them.
constexpr int kDeckCount = 4;

void createDataSaveStructure() {
    writeSave(
        "CREATE TABLE IF NOT EXISTS Account(Id INTEGER PRIMARY KEY, Coin REAL,Gem REAL,Level INTEGER,Wave INTEGER,"
        "CurrentExp INTEGER,CurrentDeck INTEGER,RobotLevel INTEGER,ArcherLevel INTEGER,IsUnlockedFame BOOLEAN,"
        "CurrentFamePoint INTEGER,Fame INTEGER,IsAlreadyInitital BOOLEAN,CurrentIndexEntryQuest INTEGER,"
        "CurrentSkillPoint INTEGER,FameBeast TEXT,FameBeastLevel INTEGER,ClaimRewardTime DATETIME,"
        "StartRecruitmentTime DATETIME)");
    writeSave(
        "CREATE TABLE IF NOT EXISTS Setting(Id INTEGER PRIMARY KEY, SoundVolume INTEGER,MusicVolume INTEGER,"
        "IsX2Speed INTEGER,Language INTEGER,IsShowSkipWave BOOLEAN)");
    writeSave("CREATE TABLE IF NOT EXISTS Deck(Id INTEGER PRIMARY KEY, Name TEXT)");
    // The key covers deck and character together, so a character may be in several decks but only
    // once in each.
    writeSave(
        "CREATE TABLE IF NOT EXISTS DeckCharacter(Deck INTEGER, Character TEXT,CharacterType INTEGER ,"
        "StayIndex INTEGER , PRIMARY KEY( Deck,Character))");
    writeSave("CREATE TABLE IF NOT EXISTS Character(Id TEXT PRIMARY KEY,CurrentCharacter TEXT,Level INTEGER)");
    writeSave("CREATE TABLE IF NOT EXISTS CharacterUnlock(Id TEXT PRIMARY KEY,IsNew BOOLEAN)");
    // `Quest` and `QuestCondition` have no key, so SQLite accepts two rows with the same `Id`;
    // whoever writes them must keep ids unique.
    writeSave(
        "CREATE TABLE IF NOT EXISTS Quest(Id INTEGER,QuestIndex INTEGER,IsComplete BOOLEAN,FamePoint INTEGER,"
        "Coin INTEGER)");
    writeSave(
        "CREATE TABLE IF NOT EXISTS QuestCondition(Id INTEGER,QuestId INTEGER,ConditionObject Text,"
        "ParamValue INTEGER,CurrentValue INTEGER)");
    writeSave("CREATE TABLE IF NOT EXISTS SkillPoint(Id INTEGER PRIMARY KEY,Level INTEGER)");
    writeSave("CREATE TABLE IF NOT EXISTS Tutorial(Id INTEGER PRIMARY KEY)");
    writeSave("CREATE TABLE IF NOT EXISTS Map(Id INTEGER PRIMARY KEY,Level INTEGER,StartTime DATETIME)");
    writeSave("CREATE TABLE IF NOT EXISTS Item(Id INTEGER PRIMARY KEY,Quantity INTEGER)");
    writeSave("CREATE TABLE IF NOT EXISTS Material(Id INTEGER PRIMARY KEY,Quantity INTEGER)");
    // The default rows need the tables above. They come from plain inserts, which fail if a row
    // with the same id is there already.
    insertDefaultAccount();
    insertDefaultSetting();
    for (int deck = 1; deck <= kDeckCount; ++deck)
        writeSave("INSERT INTO Deck(Id, Name) VALUES(?, ?)", {deck, std::to_string(deck)});
}

void addResearch() {
    writeSave("CREATE TABLE IF NOT EXISTS Blueprint(Id TEXT PRIMARY KEY,Status INTEGER,StartTime DATETIME)");
}

// Existing saves reach this step with an account row already in place. The new columns are NULL in
// it, so the update at the end sets both to 0.
void addBoostersAndRating() {
    writeSave("CREATE TABLE IF NOT EXISTS Merchandise(Id INTEGER PRIMARY KEY,Quantity INTEGER)");
    writeSave(
        "CREATE TABLE IF NOT EXISTS MerchandiseType(Id INTEGER PRIMARY KEY,RemainingTime REAL,BaseTime REAL,"
        "IsActive BOOLEAN)");
    writeSave(
        "CREATE TABLE IF NOT EXISTS AutoConfig(Id INTEGER PRIMARY KEY,IsSkipWave BOOLEAN,IsUseSkill BOOLEAN,"
        "IsUseSkillBetter BOOLEAN,IsCollectMaterial BOOLEAN)");
    writeSave("ALTER TABLE Account ADD COLUMN IsRatedGame BOOLEAN");
    writeSave("ALTER TABLE Account ADD COLUMN NumberDenyRateGame INTEGER");
    insertDefaultAutoConfig();
    writeSave("UPDATE Account SET IsRatedGame = 0, NumberDenyRateGame = 0 WHERE Id = 1");
}

void addTreasures() {
    writeSave("CREATE TABLE IF NOT EXISTS Treasure(Id INTEGER PRIMARY KEY,Quantity INTEGER)");
    writeSave("CREATE TABLE IF NOT EXISTS CommonItem(Id INTEGER PRIMARY KEY,Quantity INTEGER)");
}

// `BonusDailyRewardTime` stays NULL in an existing account and reads as empty text. The abilities
// refer to their equipment by id without a foreign key, so deleting equipment does not delete
// them.
void addForgeAndDailyBonus() {
    writeSave("ALTER TABLE Account ADD COLUMN BonusDailyRewardTime DATETIME");
    writeSave("CREATE TABLE IF NOT EXISTS Billet(Id INTEGER PRIMARY KEY,Quantity INTEGER)");
    writeSave(
        "CREATE TABLE IF NOT EXISTS CraftedEquipment(Id INTEGER PRIMARY KEY,EquipmentId INTEGER,BilletId INTEGER,"
        "Level INTEGER,IsNew BOOLEAN,CharacterId TEXT,TrayIndex INTEGER,ElementType INTEGER)");
    writeSave(
        "CREATE TABLE IF NOT EXISTS CraftedEquipmentAbility(CraftedEquipmentId INTEGER,EquipmentAbilityId INTEGER,"
        "RequireTypeUnlock INTEGER,RequireElementUnlock INTEGER,LineIndex INTEGER,Value REAL,ValuePerLevel REAL,"
        "ValueAcceleration REAL)");
}

/// The step at position n leads from version n to n + 1.
constexpr std::array<void (*)(), kSaveVersion> kSteps{createDataSaveStructure, addResearch, addBoostersAndRating,
                                                      addTreasures, addForgeAndDailyBonus};

} // namespace

// A save at version 2 with target 5 runs the steps at positions 2, 3 and 4 and returns 5. A save
// already at or above the target is left alone, and its own version is returned. The target may
// not exceed `kSaveVersion`, because `at` throws beyond the last step.
int loadSaveDataVersion(int targetVersion) {
    int version =
        SQLiteManager::instance().require(Database::Save, "pragma user_version").at(0).get<int>("user_version");
    // The version serves as an index into the steps, so a negative one has to be stopped here.
    if (version < 0)
        throw SQLiteManager::errorIn(Database::Save, "it was not written by this game");

    // Steps committed before a failure remain, and a later call goes on from the version they
    // reached.
    for (; version < targetVersion; ++version) {
        Transaction step(Transaction::OnFailure::KeepMemory);
        kSteps.at(version)();
        writeSave(fmt::format("pragma user_version = {}", version + 1));
        if (!step.commit())
            throw SQLiteManager::errorIn(Database::Save, fmt::format("the upgrade to version {} failed", version + 1));
    }
    return version;
}

// Runs in the first step, before later steps add their columns, so it may name only columns that
// the first step creates. The times it leaves out stay NULL. 'Fame_Peasant' is also the fallback
// in `cloudTables`; the two should change together.
bool insertDefaultAccount() {
    return writeSave(
        "INSERT INTO Account(Id, Coin, Gem, Level, Wave, CurrentExp, CurrentDeck, RobotLevel, ArcherLevel, "
        "IsUnlockedFame, "
        "CurrentFamePoint, Fame, IsAlreadyInitital, CurrentIndexEntryQuest, CurrentSkillPoint, FameBeast, "
        "FameBeastLevel) "
        "VALUES(1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 0, 0, 'Fame_Peasant', 1)");
}

// Bound to the first step's columns in the same way. `IsShowSkipWave` is set only here in this
// code, as it does not travel in the cloud document.
bool insertDefaultSetting() {
    return writeSave(
        "INSERT INTO Setting(Id, SoundVolume, MusicVolume, IsX2Speed, Language, IsShowSkipWave) VALUES(1, 100, 100, 0, "
        "-1, 1)");
}

// All four flags start on, just as `cloudTables` fills them in when a document's row lacks them.
bool insertDefaultAutoConfig() {
    return writeSave(
        "INSERT INTO AutoConfig(Id, IsSkipWave, IsUseSkill, IsUseSkillBetter, IsCollectMaterial) VALUES(1, 1, 1, 1, "
        "1)");
}

} // namespace ferrowick
