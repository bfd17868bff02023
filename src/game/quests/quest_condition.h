#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/property.h"
#include "game/database/columns.h"

namespace ferrowick {

/// What a condition counts. A victory counts only in a wave battle.
enum class QuestParamNameType {
    None = 0,
    CharacterDamage = 1,
    TotalDamage = 2,
    CharacterKills = 3,
    TotalKills = 4,
    CoinsEarned = 6,
    VictoryWithSecondDeck = 7,
    SkillPointUpgraded = 8,
    BestGadgetUpgraded = 9,
    CharacterSkillUses = 10,
    TotalSkillUses = 11,
    CharacterUpgraded = 12,
    Victory = 13,
    LevelGained = 14,
    CharacterInTopThree = 15,
    VictoryWithFewSkills = 16,
    VictoryWithoutPets = 17,
    VictoryWithFullHealth = 18,
    RobotUpgraded = 19,
    ArcherUpgraded = 20,
    Defeat = 21,
    TaxCollected = 22,
    QuestCompleted = 23,
    BossesKilled = 24,
    MaterialPickedUp = 25,
    HealthRestored = 26,
    EnergyRestored = 27,
    VideoWatched = 28,
    UnitSummoned = 29,
    StoneUpgraded = 30,
    TreasureCollected = 31,
    VictoryWithAllHeroes = 32,
};

enum class QuestConditionType { None = -1, Equal = 0, GreaterOrEqual = 1 };

/// Values of any other type never compare true.
enum class QuestParamType { Integer = 0 };

/// A counter of progress, or a target for one.
class QuestParam {
public:
    QuestParam(QuestParamType type, std::int64_t value) : type_(type) {
        setIntParam(type == QuestParamType::Integer ? value : 0);
    }

    PROPERTY(std::int64_t, IntParam);

    bool isEqual(const QuestParam& other) const {
        return type_ == QuestParamType::Integer && getIntParam() == other.getIntParam();
    }
    bool isTrue() const { return getIntParam() != 0; }
    bool isGreaterOrEqual(const QuestParam& other) const {
        return type_ == QuestParamType::Integer && getIntParam() >= other.getIntParam();
    }

private:
    QuestParamType type_;
};

/// One thing that a quest asks for: a counter and its target.
class QuestCondition {
public:
    PROPERTY(int, Id);
    PROPERTY(int, QuestId);
    PROPERTY(QuestConditionType, QuestConditionType, QuestConditionType::None);
    PROPERTY(QuestParamType, ParamType, QuestParamType::Integer);
    /// The target.
    PROPERTY(std::int64_t, ParamValue);
    PROPERTY(QuestParamNameType, ParamNameType, QuestParamNameType::None);

    /// Whom it is about, for the types that name a character.
    std::vector<std::string> characters;
    /// Shared by the conditions with the same key; null until the quest manager tracks the condition.
    std::shared_ptr<QuestParam> counter;

    /// The key of the counter for what is counted, about whom, in which quest.
    static std::string makeKey(QuestParamNameType type, std::string_view name, int questId);
    std::string getFinalKey() const;

    std::int64_t getCurrentValue() const { return counter ? counter->getIntParam() : 0; }
    bool check() const;

    bool namesCharacter() const;

    /// One of the player's characters that can meet this condition at `wave`, by chance; none when nobody can, or when
    /// the condition names no character.
    std::vector<std::string> randomCharacter(int wave) const;

    DESIGN_TABLE("QuestCondition", COLUMN(Id), COLUMN(QuestId), COLUMN_AS(QuestConditionType, "Condition"),
                 COLUMN(ParamType), COLUMN(ParamValue), COLUMN(ParamNameType));
};

} // namespace ferrowick
