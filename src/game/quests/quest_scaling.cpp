/*
 * Scales a quest's designed coins and targets to the account's current wave. Coins follow the
 * shared wave curve, with steps taken as shares of the designed amount, while targets grow by a
 * rule looked up per condition type. The integer divisions cut fractions, so small designed
 * numbers grow more slowly or not at all.
 */
#include <algorithm>
#include <optional>

#include "game/brindor_game.h"
#include "game/progression.h"
#include "game/quests/quest_manager.h"

namespace ferrowick {
namespace {

constexpr float kEarlyCoinShare = 0.15f;
constexpr float kLateCoinShare = 0.8f;
/// Lets the step grow from the early share to the late one over the curve's hundred rising stages.
constexpr int kAccelerationDivisor = 200;

/// How a target grows: by one `share`th of itself, divided by `damping`, every `waves` waves, up to `cap` times itself.
struct TargetGrowth {
    int waves;
    int share;
    int damping;
    std::optional<int> cap = std::nullopt;
};

// Types without a rule, such as victories, keep their designed target at any wave.
std::optional<TargetGrowth> growthOf(QuestParamNameType type) {
    switch (type) {
    case QuestParamNameType::CharacterDamage:
    case QuestParamNameType::TotalDamage:
    case QuestParamNameType::HealthRestored:
    case QuestParamNameType::EnergyRestored: return TargetGrowth{.waves = 5, .share = 5, .damping = 2};
    case QuestParamNameType::CharacterKills:
    case QuestParamNameType::TotalKills: return TargetGrowth{.waves = 5, .share = 15, .damping = 2, .cap = 3};
    case QuestParamNameType::CoinsEarned:
    case QuestParamNameType::TaxCollected: return TargetGrowth{.waves = 4, .share = 5, .damping = 2};
    case QuestParamNameType::CharacterSkillUses:
    case QuestParamNameType::TotalSkillUses: return TargetGrowth{.waves = 20, .share = 3, .damping = 2, .cap = 5};
    case QuestParamNameType::MaterialPickedUp: return TargetGrowth{.waves = 50, .share = 6, .damping = 1, .cap = 3};
    case QuestParamNameType::UnitSummoned: return TargetGrowth{.waves = 50, .share = 8, .damping = 1, .cap = 5};
    default: return std::nullopt;
    }
}

} // namespace

// For 1000 coins the steps are 150 and 800 and the acceleration is 650 / 200 = 3. Wave 50 is stage
// 9 and pays 1000 + 9 * (150 + 27) = 2593; below wave 5 the curve is negative and pays 853.
std::int64_t QuestManager::getRealQuestCoin(int coin) {
    const auto early = static_cast<std::int64_t>(static_cast<float>(coin) * kEarlyCoinShare);
    const auto late = static_cast<std::int64_t>(static_cast<float>(coin) * kLateCoinShare);
    const WaveCurve curve{.step = early, .acceleration = (late - early) / kAccelerationDivisor, .lateStep = late};
    return coin + curve.at(BrindorGame::instance().account.getWave());
}

std::int64_t QuestManager::getRealQuestParam(QuestParamNameType type, int value) {
    const auto growth = growthOf(type);
    if (!growth)
        return value;

    const std::int64_t steps = BrindorGame::instance().account.getWave() / growth->waves;
    // The share is taken first and cut to a whole number, so a target smaller than `share` does
    // not grow. A kill target of 30 at wave 50 becomes 30 + 2 * 10 / 2 = 40; at wave 500 it would
    // be 130, and the cap holds it at 90.
    const std::int64_t grown = value + value / growth->share * steps / growth->damping;
    return growth->cap ? std::min(grown, std::int64_t{value} * *growth->cap) : grown;
}

} // namespace ferrowick
