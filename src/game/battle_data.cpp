/*
 * Gathers damage, kills and skill uses per character during a battle. A row is made at the first
 * report about a character, with its details taken from the roster, and later reports add to it.
 * Damage is kept in a list, which can be sorted by amount, and the two tallies in maps keyed by
 * id.
 */
#include "game/battle_data.h"

#include <algorithm>
#include <iterator>

#include "game/progress/roster.h"

namespace ferrowick {
namespace {

/// The character's row, which is made at its first use; null for an unknown character.
template <class Row>
Row* rowOf(BattleData::Tally<Row>& tally, std::string_view characterId, Roster& roster) {
    // The `std::less<>` of `Tally` lets a `string_view` search the map without building a string.
    if (const auto row = tally.find(characterId); row != tally.end())
        return &row->second;
    const CharacterData* character = roster.getCharacterData(characterId);
    return character ? &tally.emplace(characterId, Row(*character)).first->second : nullptr;
}

} // namespace

CharacterBattleData::CharacterBattleData(const CharacterData& character) {
    setCharacterId(character.getId());
    setBaseCharacter(character.getBaseCharacter());
    setAvatar(character.getAvatar());
    setCharacterType(character.getCharacterType());
}

void BattleData::updateDamage(std::string_view characterId, float damage) {
    // Searches the whole list by id, so it finds the row wherever a sort has put it.
    const auto row = std::ranges::find(damageList_, characterId, &CharacterBattleData::getCharacterId);
    if (row != damageList_.end())
        row->setDamage(row->getDamage() + damage);
    else if (const CharacterData* character = roster_->getCharacterData(characterId))
        damageList_.emplace_back(*character).setDamage(damage);
}

void BattleData::updateKill(std::string_view characterId, int count) {
    if (auto* row = rowOf(kills_, characterId, *roster_))
        row->setKill(row->getKill() + count);
}

void BattleData::updateSkill(std::string_view characterId, int count) {
    if (auto* row = rowOf(skillUses_, characterId, *roster_))
        row->setSkill(row->getSkill() + count);
}

void BattleData::sortAllList() {
    std::ranges::stable_sort(damageList_, std::greater<>(), &CharacterDamageBattleData::getDamage);
}

// Returns copies in the list's present order, so a caller can set `DamagePercent` on them without
// touching the stored rows.
BattleData::DamageList BattleData::damageOf(CharacterType type) const {
    DamageList rows;
    std::ranges::copy_if(damageList_, std::back_inserter(rows),
                         [type](const auto& row) { return row.getCharacterType() == type; });
    return rows;
}

} // namespace ferrowick
