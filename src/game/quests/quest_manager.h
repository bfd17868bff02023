#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/singleton.h"
#include "game/database/transaction.h"
#include "game/quests/quest_data.h"

namespace ferrowick {

/// Keeps the player's three quests and the counters of their progress.
///
/// A slot's quest may be replaced by any call that changes quests and by any failed action, so ask for it anew each
/// time.
class QuestManager final : public Singleton<QuestManager>, private SaveMirror {
public:
    static constexpr int kSlotCount = 3;

    /// The quest in a slot, counted from 1; null when the slot is empty.
    QuestData* getQuest(int slot);

    /// Fills the slots with the first entry quests, unscaled, and saves them with the account.
    bool createEntryQuests();

    /// Replaces a slot's quest with the next entry quest, or else with a random one, scaled to the player's wave. False
    /// when the slot has no new quest; a complete quest leaves it even so.
    bool createNewQuest(int slot);

    /// Reads the saved quests and fills the slots that stay empty. After a failed read nothing is saved until one
    /// works.
    bool loadQuest();
    bool saveQuest();

    /// Adds to the counter of `type` about the base character `name`, or about nobody, in every quest that has one.
    void updateParam(QuestParamNameType type, std::string_view name, std::int64_t delta, bool save);

    /// Marks the quests that are newly complete and publishes a `QuestCompleteEvent` for each.
    void checkQuestComplete();

    /// A design's reward or target at the player's wave.
    static std::int64_t getRealQuestCoin(int coin);
    static std::int64_t getRealQuestFamePoint(int famePoint) { return famePoint; }
    static std::int64_t getRealQuestParam(QuestParamNameType type, int value);

private:
    std::optional<QuestData> chooseNextQuest();
    void place(int slot, QuestData quest);
    void emptySlot(int slot);
    void track(QuestCondition& condition, std::int64_t progress);
    void restoreFromSave() override;

    std::array<std::optional<QuestData>, kSlotCount> quests_;
    std::unordered_map<std::string, std::shared_ptr<QuestParam>> parameters_;
    bool isSaveUnread_ = false;
};

} // namespace ferrowick
