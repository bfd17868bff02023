#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/property.h"
#include "game/database/columns.h"
#include "game/quests/quest_condition.h"

namespace ferrowick {

/// One quest: what it asks for and what it pays.
class QuestData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Description);
    PROPERTY(int, Difficult);
    /// The first wave at which it can be drawn.
    PROPERTY(int, Wave);
    PROPERTY(int, FamePoint);
    PROPERTY(std::int64_t, Coin);
    PROPERTY(bool, IsComplete);
    /// Its place among the entry quests, which come first and in a fixed order.
    PROPERTY(int, IndexEntryQuest);
    /// Its slot.
    PROPERTY(int, QuestIndex);

    std::vector<QuestCondition> conditions;

    /// Whether every condition holds.
    bool check() const;

    /// The progress and the target of the first condition; -1 when there is none.
    std::int64_t getCurrentValue() const { return conditions.empty() ? -1 : conditions.front().getCurrentValue(); }
    std::int64_t getConditionValue() const { return conditions.empty() ? -1 : conditions.front().getParamValue(); }

    std::string getCoinEncrypt() const { return std::to_string(getCoin()); }
    std::string getFamePointEncrypt() const { return std::to_string(getFamePoint()); }

    /// The description as rich text. A quest that found no character to be about has none, and is complete from then
    /// on: it could never be done.
    std::string getDescriptionXML();

    DESIGN_TABLE("Quest", COLUMN(Id), COLUMN(Description), COLUMN(Difficult), COLUMN(Wave), COLUMN(FamePoint),
                 COLUMN(Coin), COLUMN(IndexEntryQuest));
    SAVE_TABLE("Quest", COLUMN(Id), COLUMN(QuestIndex), COLUMN(IsComplete), COLUMN(FamePoint), COLUMN(Coin));
};

} // namespace ferrowick
