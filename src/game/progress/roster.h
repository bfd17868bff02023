#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/character.h"

namespace ferrowick {

class Profile;

/// The game root's characters: every form that the design knows, and which of them the player has unlocked and bought.
class Roster {
public:
    using List = std::vector<CharacterData*>;

    /// Every form, in the order of the design's `IndexList`.
    std::vector<CharacterData> characters;

    /// The unlocked characters of each type, each in its current form.
    List gadgets;
    List heroes;
    List pets;
    List fameBeasts;
    List monsters;

    /// One of the five lists; null for a type that has none.
    List* getCharacterList(CharacterType type);

    CharacterData* getCharacterData(std::string_view id);

    /// The current form of an unlocked character.
    CharacterData* getCharacterByBaseCharacter(std::string_view baseCharacter, CharacterType type);

    /// A form as designed, without the player's progress; nothing for an unknown id.
    static std::optional<CharacterData> queryCharacter(const std::string& id);
    /// The edges of a character's promotion tree.
    static std::vector<PromotionData> getPromotionDatas(const std::string& baseCharacter);

    /// Unlocks what the account's wave and fame have made available; a new fame beast becomes the chosen one. Gives the
    /// last gadget, hero or pet unlocked, or null.
    CharacterData* checkUnlockCharacter();

    /// Unlocks a character whose research is done.
    bool addResearchCharacter(CharacterData& character);

    /// Stores a character as owned, at level 1. The caller sets `IsBought`.
    bool insertCharacter(const CharacterData& character);
    /// Stores its level.
    bool updateCharacter(const CharacterData& character);
    /// Stores its "new" mark.
    bool updateCharacterUnlock(const CharacterData& character);
    /// Stores this form as the current one of its base character.
    bool updateCurrentPromotion(const CharacterData& character);

protected:
    explicit Roster(Profile& profile) : profile_(profile) {}

    void loadCharacter();

    /// Rebuilds the lists from the save, and gives the unlocked characters whose unlock it doesn't hold yet.
    List restoreRoster();

private:
    bool storeUnlock(CharacterData& character);
    void addFameBeast(CharacterData& beast);

    Profile& profile_;
};

} // namespace ferrowick
