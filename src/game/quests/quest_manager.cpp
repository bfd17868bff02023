/*
 * Holds the quests in their slots, with a map of counters that the conditions share by key. A
 * quest is chosen, scaled, placed and saved; placing draws its characters and ties its conditions
 * to counters, which later updates find by rebuilding the key. Reading the save rebuilds slots and
 * counters from the designs plus the saved progress. While that read is unfinished, a flag blocks
 * saving, so that half-read quests cannot overwrite the stored ones.
 */
#include "game/quests/quest_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/events/event_bus.h"
#include "core/events/progress_events.h"
#include "core/math/amounts.h"
#include "core/math/pick.h"
#include "core/text/strings.h"
#include "game/brindor_game.h"
#include "game/database/tables.h"

namespace ferrowick {
namespace {

/// The quest that asks for a level is not drawn once the player has no level left to gain.
constexpr int kGainLevelQuestId = 14;
constexpr int kLastLevelWithQuest = 359;

/// The save's row of a condition.
class ConditionRow {
public:
    PROPERTY(int, Id);
    PROPERTY(int, QuestId);
    /// Character ids, with commas between them.
    PROPERTY(std::string, ConditionObject);
    PROPERTY(std::int64_t, ParamValue);
    PROPERTY(std::int64_t, CurrentValue);

    SAVE_TABLE("QuestCondition", COLUMN(Id), COLUMN(QuestId), COLUMN(ConditionObject), COLUMN(ParamValue),
               COLUMN(CurrentValue));
};

// Flattens a condition for the save. Type and comparison are left out, because loading takes them
// from the design again.
ConditionRow rowOf(const QuestCondition& condition) {
    ConditionRow row;
    row.setId(condition.getId());
    row.setQuestId(condition.getQuestId());
    row.setConditionObject(fmt::to_string(fmt::join(condition.characters, ",")));
    row.setParamValue(condition.getParamValue());
    row.setCurrentValue(condition.getCurrentValue());
    return row;
}

AccountData& account() { return BrindorGame::instance().account; }

/// The quests that `clause` selects, as designed, with their conditions.
std::vector<QuestData> loadDesignedQuests(std::string_view clause, const SqlValues& values) {
    auto quests = loadDesign<QuestData>(clause, values);
    // The order by rowid is needed: a quest shows the progress and target of its first condition.
    for (QuestData& quest : quests)
        quest.conditions = loadDesign<QuestCondition>("WHERE QuestId = ? ORDER BY rowid", {quest.getId()});
    return quests;
}

// Meant for a freshly designed quest only. A restored one already carries scaled targets, and a
// second pass would scale them again.
void scaleToWave(QuestData& quest) {
    quest.setCoin(QuestManager::getRealQuestCoin(static_cast<int>(quest.getCoin())));
    quest.setFamePoint(static_cast<int>(QuestManager::getRealQuestFamePoint(quest.getFamePoint())));
    for (QuestCondition& condition : quest.conditions)
        condition.setParamValue(
            QuestManager::getRealQuestParam(condition.getParamNameType(), static_cast<int>(condition.getParamValue())));
}

bool isSlot(int slot) { return slot >= 1 && slot <= QuestManager::kSlotCount; }

} // namespace

QuestData* QuestManager::getQuest(int slot) {
    return isSlot(slot) && quests_[slot - 1] ? &*quests_[slot - 1] : nullptr;
}

bool QuestManager::createEntryQuests() {
    BrindorGame& game = BrindorGame::instance();
    Transaction action;
    int slot = 0;
    for (QuestData& quest : loadDesignedQuests(
             "WHERE IsEntryQuest = 1 AND IndexEntryQuest BETWEEN 1 AND ? ORDER BY rowid", {kSlotCount})) {
        // The number advances even when a slot is taken, so the later quests keep their places:
        // with slot 2 occupied, the second quest is dropped and the third still goes to slot 3.
        if (isSlot(++slot) && !getQuest(slot))
            place(slot, std::move(quest));
    }
    // The next choice looks for the entry quest after this index, so the ones just placed are not
    // handed out again.
    game.account.setCurrentIndexEntryQuest(kSlotCount);
    game.saveAccount();
    saveQuest();
    return action.commit();
}

bool QuestManager::createNewQuest(int slot) {
    if (!isSlot(slot) || isSaveUnread_)
        return false;

    Transaction action;
    // Chosen while the old quest still sits in its slot, so that the same quest cannot be drawn
    // again at once.
    std::optional<QuestData> next = chooseNextQuest();
    const QuestData* old = getQuest(slot);
    // An unfinished quest stays when there is no successor. Nothing has been written by then, as a
    // choice that comes back empty leaves the account alone.
    if (!next && !(old && old->getIsComplete()))
        return false;

    // Must come before placing, which overwrites the slot without releasing the old quest's
    // counters.
    emptySlot(slot);
    if (next) {
        scaleToWave(*next);
        place(slot, std::move(*next));
    }
    saveQuest();
    return action.commit() && next.has_value();
}

std::optional<QuestData> QuestManager::chooseNextQuest() {
    const int entryIndex = account().getCurrentIndexEntryQuest() + 1;
    if (const auto entry = loadDesignedQuests("WHERE IsEntryQuest = 1 AND IndexEntryQuest = ?", {entryIndex});
        !entry.empty()) {
        // The index is saved as soon as the entry quest is chosen, inside the caller's
        // transaction.
        account().setCurrentIndexEntryQuest(entryIndex);
        BrindorGame::instance().saveAccount();
        return entry.front();
    }

    auto candidates = loadDesignedQuests("WHERE IsEntryQuest <> 1 AND Wave <= ? ORDER BY rowid", {account().getWave()});
    // Leaves out the quests held in any slot, and the level quest from level 360 on.
    std::erase_if(candidates, [this](const QuestData& candidate) {
        const auto isCandidate = [&](const auto& held) { return held && held->getId() == candidate.getId(); };
        return std::ranges::any_of(quests_, isCandidate) ||
               (candidate.getId() == kGainLevelQuestId && account().getLevel() > kLastLevelWithQuest);
    });
    if (candidates.empty())
        return std::nullopt;
    return pickOne(candidates);
}

bool QuestManager::loadQuest() {
    try {
        restoreFromSave();
    } catch (const DatabaseError&) {
        // The flag set at the start of the restore is still up here, so saving and drawing new
        // quests are refused until a read succeeds.
        return false;
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (!getQuest(slot))
            createNewQuest(slot);
    }
    return true;
}

void QuestManager::restoreFromSave() {
    isSaveUnread_ = true;
    // Read before the slots are emptied, so a failure at this point leaves the quests in memory as
    // they were.
    const auto savedQuests = loadSaved<QuestData>();
    for (int slot = 1; slot <= kSlotCount; ++slot)
        emptySlot(slot);

    for (const QuestData& saved : savedQuests) {
        const int slot = saved.getQuestIndex();
        auto designs = loadDesignedQuests("WHERE Id = ?", {saved.getId()});
        // Skips a quest whose design is gone, a slot out of range and a second row for the same
        // slot. Such rows disappear with the next save, which rewrites both tables.
        if (designs.empty() || !isSlot(slot) || getQuest(slot))
            continue;

        QuestData& quest = designs.front();
        copyProgress(saved, quest);
        auto rows = loadSaved<ConditionRow>("WHERE QuestId = ?", {quest.getId()});
        for (QuestCondition& condition : quest.conditions) {
            if (const ConditionRow* row = findById(rows, condition.getId())) {
                // The characters must be set before tracking, because they are part of the
                // counter's key. A condition without a saved row stays untracked here, and placing
                // then gives it a new character and a count of 0.
                condition.characters = split(row->getConditionObject(), ",", false);
                condition.setParamValue(row->getParamValue());
                track(condition, row->getCurrentValue());
            }
        }
        place(slot, std::move(quest));
    }
    isSaveUnread_ = false;
}

bool QuestManager::saveQuest() {
    if (isSaveUnread_)
        return false;

    Transaction write(Transaction::OnFailure::KeepMemory);
    // Both tables are cleared and written anew, so rows of quests that have left their slots do
    // not linger. The transaction keeps the clearing and the inserts together.
    writeSave("DELETE FROM Quest");
    writeSave("DELETE FROM QuestCondition");
    for (const auto& quest : quests_) {
        if (!quest)
            continue;
        insertRow(*quest);
        for (const QuestCondition& condition : quest->conditions)
            insertRow(rowOf(condition));
    }
    return write.commit();
}

void QuestManager::updateParam(QuestParamNameType type, std::string_view name, std::int64_t delta, bool save) {
    bool hasCounted = false;
    for (const auto& quest : quests_) {
        if (!quest)
            continue;
        // Conditions of one quest with the same key share a counter, so the amount is added once
        // for them all.
        const auto parameter = parameters_.find(QuestCondition::makeKey(type, name, quest->getId()));
        if (parameter == parameters_.end())
            continue;
        parameter->second->setIntParam(addBounded(parameter->second->getIntParam(), delta));
        checkQuestComplete();
        hasCounted = true;
    }
    // One save after the loop covers all the changed counters and completion flags.
    if (hasCounted && save)
        saveQuest();
}

void QuestManager::checkQuestComplete() {
    for (auto& quest : quests_) {
        if (!quest || quest->getIsComplete() || !quest->check())
            continue;
        // Set before publishing, so that a listener that leads back here does not announce the
        // same quest twice.
        quest->setIsComplete(true);
        publish(QuestCompleteEvent{});
    }
}

void QuestManager::place(int slot, QuestData quest) {
    quest.setQuestIndex(slot);
    for (QuestCondition& condition : quest.conditions) {
        // A counter means that the condition was restored from the save, and its character and
        // progress must stay.
        if (condition.counter)
            continue;
        condition.characters = condition.randomCharacter(account().getWave());
        track(condition, 0);
    }
    quests_[slot - 1] = std::move(quest);
}

// The slot must be in range, as it is not checked here. Without the erasing, the same quest drawn
// again later would pick up its old progress, because tracking reuses a counter that exists.
void QuestManager::emptySlot(int slot) {
    if (const QuestData* quest = getQuest(slot)) {
        for (const QuestCondition& condition : quest->conditions)
            parameters_.erase(condition.getFinalKey());
    }
    quests_[slot - 1].reset();
}

void QuestManager::track(QuestCondition& condition, std::int64_t progress) {
    auto& counter = parameters_[condition.getFinalKey()];
    // Only the first condition with a key sets the type and the starting progress; later ones join
    // the counter as it stands.
    if (!counter)
        counter = std::make_shared<QuestParam>(condition.getParamType(), progress);
    condition.counter = counter;
}

} // namespace ferrowick
