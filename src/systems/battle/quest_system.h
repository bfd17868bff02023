#pragma once

#include "core/ecs/game_system.h"
#include "core/events/battle_events.h"
#include "core/events/progress_events.h"
#include "game/quests/quest_condition.h"

#include <cstdint>
#include <string_view>

namespace ferrowick {

class BattleData;

/// Knows which deeds of the player feed which of the quests' counters. Progress made in a battle waits for its end to
/// be saved; progress made on a screen is saved at once.
class QuestSystem final : public GameSystem {
public:
    void onStart() override;

private:
    /// Every such event counts one.
    template <class Event>
    void feed(QuestParamNameType type);
    /// Every such event counts what `amountOf` gives for it, a flag counting as one.
    template <class Event, class AmountOf>
    void feed(QuestParamNameType type, AmountOf amountOf);

    void onBeginBattle(const BeginBattleEvent& event);
    void onEndBattle(const EndBattleEvent& event);
    void onUpgradeCharacter(const UpgradeCharacterEvent& event) const;

    void countWaveVictory(const EndBattleEvent& event, const BattleData& statistics) const;
    void countStatistics(const BattleData& statistics) const;
    void count(QuestParamNameType type, std::int64_t amount, std::string_view baseCharacter = {}) const;

    BattleMode battleMode_ = BattleMode::Wave;
    bool isInBattle_ = false;
};

} // namespace ferrowick
