/*
 * Decides which characters the player has, and in which form. Every form lives once in
 * `characters`, and the type lists point into that vector, so it must not grow after loading. A
 * restore clears the lists, refills them from wave, fame, blueprints and owned rows, then swaps
 * base forms for the current ones. During play, checkUnlockCharacter and addResearchCharacter
 * append to the same lists and record unlocks in the save. The profile must be restored first,
 * because wave and fame come from its account.
 */
#include "game/progress/roster.h"

#include <algorithm>
#include <utility>

#include "game/database/tables.h"
#include "game/database/transaction.h"
#include "game/progress/profile.h"
#include "game/records/items.h"

namespace ferrowick {
namespace {

constexpr Link kCharacterSkills{"CharacterSkill", "Character", "Skill"};
constexpr float kDefaultAnchor = 0.5f;
constexpr float kDefaultScale = 0.7f;

/// The save's row of a character that the player owns.
class OwnedRow {
public:
    // The base form's id; CurrentCharacter names the form that it has been promoted to.
    PROPERTY(std::string, Id);
    PROPERTY(std::string, CurrentCharacter);
    PROPERTY(int, Level, 1);

    SAVE_TABLE("Character", COLUMN(Id), COLUMN(CurrentCharacter), COLUMN(Level));
};

/// The save's row of an unlocked character.
class UnlockRow {
public:
    PROPERTY(std::string, Id);
    // True by default, so a row written by storeUnlock marks the character as new without setting
    // this.
    PROPERTY(bool, IsNew, true);

    SAVE_TABLE("CharacterUnlock", COLUMN(Id), COLUMN(IsNew));
};

/// All that the save says about characters.
struct SavedCharacters {
    // The three tables are read once per restore, so the loop over the characters searches memory
    // and sends no query for each one.
    std::vector<OwnedRow> owned = loadSaved<OwnedRow>();
    std::vector<UnlockRow> unlocks = loadSaved<UnlockRow>();
    std::vector<BlueprintData> blueprints = loadSaved<BlueprintData>();
};

// The types that get an unlock row when the wave frees them, and that checkUnlockCharacter may
// report. Each of them has a list, which addResearchCharacter relies on.
bool isFielded(CharacterType type) {
    return type == CharacterType::Gadget || type == CharacterType::Hero || type == CharacterType::Pet;
}

bool isUnlockedByWave(const CharacterData& character, int wave) {
    // Promoted forms are left out, as they are reached through their base. A base form with
    // WaveUnlock 30 is locked at wave 29 and free from wave 30 on.
    return character.getOriginType() == OriginType::Wave && character.getIsBase() && wave >= character.getWaveUnlock();
}

bool isUnlocked(const CharacterData& character, int wave, SavedCharacters& saved) {
    if (character.getOriginType() == OriginType::Research) {
        const BlueprintData* blueprint = findById(saved.blueprints, character.getId());
        // Having the blueprint isn't enough: its result must have been taken.
        return blueprint && blueprint->getStatus() == BlueprintStatus::Taken;
    }
    if (character.getOriginType() == OriginType::Gift)
        return findById(saved.owned, character.getId()) != nullptr;
    return isUnlockedByWave(character, wave);
}

// Wave 1 characters are there from the beginning, so they are never marked as new on a restore and
// need no unlock row.
bool isKnownFromStart(const CharacterData& character) {
    return character.getOriginType() == OriginType::Wave && character.getWaveUnlock() == 1;
}

void applyPictureDefaults(CharacterData& character) {
    // Zero stands for a value that the design leaves out, so a design can't ask for an anchor or a
    // scale of exactly 0.
    if (character.getAnchorX() == 0)
        character.setAnchorX(kDefaultAnchor);
    if (character.getAnchorY() == 0)
        character.setAnchorY(kDefaultAnchor);
    if (character.getScale() == 0)
        character.setScale(kDefaultScale);
}

std::vector<CharacterData> loadForms(std::string_view clause, const SqlValues& values = {}) {
    auto forms = loadDesign<CharacterData>(clause, values);
    for (CharacterData& form : forms) {
        applyPictureDefaults(form);
        form.skills = loadLinked<SkillData>(kCharacterSkills, form.getId());
    }
    return forms;
}

/// Puts the current form of each owned character in its base form's place, with its level.
void loadSaveDataCharacter(Roster::List& list, std::vector<CharacterData>& characters, SavedCharacters& saved) {
    // A reference to the list's pointer, so that assigning a form below replaces the entry itself.
    for (CharacterData*& entry : list) {
        // Rows are keyed by base id, so this works only while the entry is still the base form, as
        // it is right after the lists are refilled.
        const OwnedRow* row = findById(saved.owned, entry->getId());
        if (!row)
            continue;
        // When the design has no such form, the base form stays in place and takes the level.
        if (CharacterData* form = findById(characters, row->getCurrentCharacter()))
            entry = form;
        // Set after the swap, so that level and ownership land on the form that the list now
        // shows.
        entry->setCurrentLevel(row->getLevel());
        entry->setIsBought(true);
    }
}

} // namespace

Roster::List* Roster::getCharacterList(CharacterType type) {
    switch (type) {
    case CharacterType::Gadget: return &gadgets;
    case CharacterType::Monster: return &monsters;
    case CharacterType::Hero: return &heroes;
    case CharacterType::Pet: return &pets;
    case CharacterType::FameBeast: return &fameBeasts;
    default: return nullptr;
    }
}

CharacterData* Roster::getCharacterData(std::string_view id) { return findById(characters, id); }

CharacterData* Roster::getCharacterByBaseCharacter(std::string_view baseCharacter, CharacterType type) {
    const List* list = getCharacterList(type);
    if (!list)
        return nullptr;
    // Lists hold current forms, so the search goes by base id: a character is found under it
    // before and after a promotion.
    const auto found = std::ranges::find(*list, baseCharacter, &CharacterData::getBaseCharacter);
    return found == list->end() ? nullptr : *found;
}

std::optional<CharacterData> Roster::queryCharacter(const std::string& id) {
    auto forms = loadForms("WHERE Id = ?", {id});
    return forms.empty() ? std::nullopt : std::optional(std::move(forms.front()));
}

std::vector<PromotionData> Roster::getPromotionDatas(const std::string& baseCharacter) {
    return recordsFrom<PromotionData>(SQLiteManager::instance().query(
        Database::GameData, "SELECT * FROM Promotion WHERE BaseCharacter = ? ORDER BY rowid", {baseCharacter}));
}

CharacterData* Roster::checkUnlockCharacter() {
    AccountData& account = profile_.account;
    CharacterData* newest = nullptr;
    // What isn't stored now is unlocked again at the next start.
    Transaction unlocks(Transaction::OnFailure::KeepMemory);
    for (CharacterData& character : characters) {
        const CharacterType type = character.getCharacterType();
        List* list = getCharacterList(type);
        // A listed form with the same base means that the character is unlocked already. This
        // keeps repeated calls from adding it twice.
        if (!list || getCharacterByBaseCharacter(character.getBaseCharacter(), type))
            continue;

        if (type == CharacterType::FameBeast) {
            if (account.getFame() < character.getFameUnlock())
                continue;
            addFameBeast(character);
            // When fame reaches several beasts in one call, the last of them in the order of
            // `characters` stays chosen.
            account.setFameBeast(character.getId());
            profile_.saveAccount();
        } else if (isUnlockedByWave(character, account.getWave())) {
            list->push_back(&character);
            // Monsters end here: they are listed, but neither stored nor reported.
            if (!isFielded(type))
                continue;
            storeUnlock(character);
            newest = &character;
        }
    }
    unlocks.commit();
    return newest;
}

// Call it once for each character, as nothing here looks for an earlier entry in the list.
bool Roster::addResearchCharacter(CharacterData& character) {
    if (isFielded(character.getCharacterType()))
        getCharacterList(character.getCharacterType())->push_back(&character);
    return storeUnlock(character);
}

// Expects the base form, since its id fills both the key and the current form.
bool Roster::insertCharacter(const CharacterData& character) {
    // A row that is there already holds progress, and must neither be lost nor fail the action around this write.
    return writeSave("INSERT OR IGNORE INTO Character(Id, CurrentCharacter, Level) VALUES(?1, ?1, 1)",
                     {character.getId()});
}

// The level is kept under the base id, so it carries over when the character changes form.
bool Roster::updateCharacter(const CharacterData& character) {
    return writeSave("UPDATE Character SET Level = ? WHERE Id = ?",
                     {character.getCurrentLevel(), character.getBaseCharacter()});
}

bool Roster::updateCharacterUnlock(const CharacterData& character) {
    return writeSave("UPDATE CharacterUnlock SET IsNew = ? WHERE Id = ?",
                     {character.getIsNew(), character.getBaseCharacter()});
}

bool Roster::updateCurrentPromotion(const CharacterData& character) {
    return writeSave("UPDATE Character SET CurrentCharacter = ? WHERE Id = ?",
                     {character.getId(), character.getBaseCharacter()});
}

void Roster::loadCharacter() {
    for (CharacterData& character : loadForms("ORDER BY IndexList, rowid")) {
        // For a repeated id the first form in list order wins.
        if (!getCharacterData(character.getId()))
            characters.push_back(std::move(character));
    }

    // The lists are built only now, when `characters` has its final size and pointers into it will
    // hold.
    const List unrecorded = restoreRoster();
    Transaction unlocks(Transaction::OnFailure::KeepMemory);
    for (CharacterData* character : unrecorded)
        storeUnlock(*character);
    unlocks.commit();
}

Roster::List Roster::restoreRoster() {
    SavedCharacters saved;
    const AccountData& account = profile_.account;
    List unrecorded;
    for (List* list : {&gadgets, &heroes, &pets, &fameBeasts, &monsters})
        list->clear();

    for (CharacterData& character : characters) {
        // Progress in memory may be ahead of the save after a failed action, so each character
        // goes back to its designed state first.
        character.setIsNew(false);
        character.setIsBought(false);
        character.setCurrentLevel(1);
        if (!isUnlocked(character, account.getWave(), saved))
            continue;

        if (!isKnownFromStart(character)) {
            const UnlockRow* row = findById(saved.unlocks, character.getId());
            // Without a row the character is new and is handed back to be recorded; with one, the
            // stored mark decides.
            character.setIsNew(!row || row->getIsNew());
            if (!row)
                unrecorded.push_back(&character);
        }
        if (character.getCharacterType() == CharacterType::FameBeast) {
            if (account.getFame() >= character.getFameUnlock())
                addFameBeast(character);
        } else if (List* list = getCharacterList(character.getCharacterType())) {
            list->push_back(&character);
        }
    }

    // Fame beasts take level and ownership from the account instead, and monsters have no owned
    // form to put in place.
    for (List* list : {&gadgets, &heroes, &pets})
        loadSaveDataCharacter(*list, characters, saved);
    return unrecorded;
}

bool Roster::storeUnlock(CharacterData& character) {
    // Set in memory as well, because the row below is a separate object.
    character.setIsNew(true);
    UnlockRow row;
    row.setId(character.getId());
    return storeRow(row);
}

// Beasts share one level, kept in the account, and count as bought as soon as they are unlocked.
void Roster::addFameBeast(CharacterData& beast) {
    beast.setIsBought(true);
    beast.setCurrentLevel(profile_.account.getFameBeastLevel());
    fameBeasts.push_back(&beast);
}

} // namespace ferrowick
