/*
 * Decides whether a condition is met, builds the key under which its counter is shared, and draws
 * the character that it is about. One table of columns serves both to tell whether a type names a
 * character and to filter who qualifies, so a new character type needs an entry there.
 */
#include "game/quests/quest_condition.h"

#include <fmt/format.h>

#include "core/math/pick.h"
#include "game/database/sqlite_manager.h"

namespace ferrowick {
namespace {

/// The column of the character table that says who can meet a condition; empty for a type that names no character.
std::string_view qualifyingColumn(QuestParamNameType type) {
    switch (type) {
    case QuestParamNameType::CharacterDamage:
    case QuestParamNameType::CharacterKills:
    case QuestParamNameType::CharacterInTopThree: return "IsHaveDamage";
    case QuestParamNameType::CharacterSkillUses: return "IsHaveActiveSkill";
    case QuestParamNameType::CharacterUpgraded: return "IsCanUpgradeLevel";
    default: return {};
    }
}

} // namespace

// Kills by character "a" in quest 12 give "3|a|12", and total kills there give "4||12". The quest
// id keeps equal conditions of different quests on separate counters.
std::string QuestCondition::makeKey(QuestParamNameType type, std::string_view name, int questId) {
    return fmt::format("{}|{}|{}", static_cast<int>(type), name, questId);
}

std::string QuestCondition::getFinalKey() const {
    return makeKey(getParamNameType(), fmt::to_string(fmt::join(characters, "")), getQuestId());
}

bool QuestCondition::check() const {
    // An untracked condition is never met, which also keeps its quest from completing.
    if (!counter)
        return false;
    const QuestParam target(getParamType(), getParamValue());
    switch (getQuestConditionType()) {
    case QuestConditionType::Equal: return counter->isEqual(target);
    case QuestConditionType::GreaterOrEqual: return counter->isGreaterOrEqual(target);
    default: return false;
    }
}

bool QuestCondition::namesCharacter() const { return !qualifyingColumn(getParamNameType()).empty(); }

std::vector<std::string> QuestCondition::randomCharacter(int wave) const {
    if (!namesCharacter())
        return {};

    auto& database = SQLiteManager::instance();
    std::vector<std::string> candidates;
    for (const RecordData& row :
         database.query(Database::GameData, "SELECT * FROM Character WHERE WaveUnlock <= ? ORDER BY rowid", {wave})) {
        const std::string& id = row.getValueMember("Id");
        // The design row must carry the flag that the type asks for, and the save must have a row
        // for the same id, so a character that is merely unlocked by wave does not qualify.
        if (row.get<int>(qualifyingColumn(getParamNameType())) == 1 &&
            !database.query(Database::Save, "SELECT Id FROM Character WHERE Id = ?", {id}).empty())
            candidates.push_back(id);
    }
    if (candidates.empty())
        return {};
    return {pickOne(candidates)};
}

} // namespace ferrowick
