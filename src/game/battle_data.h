#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/property.h"
#include "game/records/character.h"

namespace ferrowick {

class Roster;

/// Whom a row of the battle's statistics is about.
class CharacterBattleData {
public:
    explicit CharacterBattleData(const CharacterData& character);

    PROPERTY(std::string, CharacterId);
    PROPERTY(std::string, BaseCharacter);
    PROPERTY(std::string, Avatar);
    PROPERTY(CharacterType, CharacterType, CharacterType::None);
};

class CharacterDamageBattleData : public CharacterBattleData {
public:
    using CharacterBattleData::CharacterBattleData;

    PROPERTY(float, Damage);
    /// Its share among the rows that are shown with it; set by whoever shows them.
    PROPERTY(float, DamagePercent);
};

class CharacterKillBattleData : public CharacterBattleData {
public:
    using CharacterBattleData::CharacterBattleData;

    PROPERTY(int, Kill);
};

class CharacterSkillBattleData : public CharacterBattleData {
public:
    using CharacterBattleData::CharacterBattleData;

    PROPERTY(int, Skill);
};

/// The statistics of one battle. What is reported for an id that names no character is dropped.
class BattleData {
public:
    using DamageList = std::vector<CharacterDamageBattleData>;

    /// By character id.
    template <class Row>
    using Tally = std::map<std::string, Row, std::less<>>;

    explicit BattleData(Roster& roster) : roster_(&roster) {}

    /// The coins collected, and those that the wave could yield.
    PROPERTY(std::int64_t, CoinEarn);
    PROPERTY(std::int64_t, CoinTotal);
    PROPERTY(int, NumberBossDead);

    void updateDamage(std::string_view characterId, float damage);
    void updateKill(std::string_view characterId, int count);
    void updateSkill(std::string_view characterId, int count);
    void updateBossDead() { setNumberBossDead(getNumberBossDead() + 1); }

    /// Puts the highest damage first. Until then, and among equals, the rows are in the order of their first damage.
    void sortAllList();

    const DamageList& getDamageList() const { return damageList_; }
    DamageList getGadgetDamageList() const { return damageOf(CharacterType::Gadget); }
    DamageList getHeroDamageList() const { return damageOf(CharacterType::Hero); }
    const Tally<CharacterKillBattleData>& getKillTally() const { return kills_; }
    const Tally<CharacterSkillBattleData>& getSkillTally() const { return skillUses_; }

private:
    DamageList damageOf(CharacterType type) const;

    Roster* roster_;
    DamageList damageList_;
    Tally<CharacterKillBattleData> kills_;
    Tally<CharacterSkillBattleData> skillUses_;
};

} // namespace ferrowick
