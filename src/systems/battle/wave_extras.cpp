/*
 * Decides what a wave gets on top of its file. The two planning functions only choose a time,
 * which the caller keeps until it is due. Planning a balloon can also write to the key-value
 * store, so it should be done once for each wave.
 */
#include "systems/battle/wave_extras.h"

#include "core/math/pick.h"
#include "core/prefab/spawn.h"
#include "engine/base/key_value_store.h"
#include "render/drawables/sub_visuals.h"
#include "systems/battle/granted_skills.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ferrowick {
namespace {

using Names = std::array<std::string_view, 3>;

constexpr Names kSpecialMonsters{"Monster_Catapult", "Monster_Infinity", "Monster_Mage"};
constexpr int kFirstSpecialWave = 300;
constexpr int kSpecialCycle = 23;
/// The waves of each cycle that have a special monster; the kinds take turns.
constexpr std::array kSpecialSlots{0, 3, 8, 10, 15, 18};
constexpr float kEarliestSpecial = 10;
constexpr float kLatestSpecial = 20;

constexpr Names kStandInBosses{"Boss_Anubis", "Boss_Jaw", "Boss_Spider_Queen"};

constexpr std::string_view kBalloonPrefab = "Reward_Balloon";
constexpr std::string_view kFirstBalloonKey = "IsGiveBalloonAtStart";
constexpr int kFirstBalloonWave = 4;
/// For a player who has skipped that wave.
constexpr int kLateFirstBalloonWave = 7;
constexpr float kFirstBalloonTime = 5;
constexpr int kBalloonOdds = 4;
constexpr float kEarliestBalloon = 15;
constexpr float kLatestBalloon = 25;
constexpr int kBalloonRewards = 2;

} // namespace

std::optional<SpecialMonster> planSpecialMonster(int wave) {
    if (wave < kFirstSpecialWave)
        return std::nullopt;
    // Wave 333 is 33 past the first special wave, and 33 % 23 = 10 is found at index 3. The kind
    // is then 3 % 3 = 0, the catapult, so each kind comes twice in a cycle.
    const auto slot = std::ranges::find(kSpecialSlots, (wave - kFirstSpecialWave) % kSpecialCycle);
    if (slot == kSpecialSlots.end())
        return std::nullopt;
    const auto turn = static_cast<std::size_t>(slot - kSpecialSlots.begin());
    return SpecialMonster{.name = kSpecialMonsters[turn % kSpecialMonsters.size()],
                          .time = engine::random::real(kEarliestSpecial, kLatestSpecial)};
}

std::optional<float> planRewardBalloon(int wave) {
    if ((wave == kFirstBalloonWave || wave == kLateFirstBalloonWave) && !engine::store::getBool(kFirstBalloonKey)) {
        // Stored at planning time, so a battle left before the balloon appears has used up the
        // certain one.
        engine::store::setBool(kFirstBalloonKey, true);
        return kFirstBalloonTime;
    }
    // Waves 4 and 7 also take this draw once the flag is set.
    if (engine::random::between(1, kBalloonOdds) == 1)
        return engine::random::real(kEarliestBalloon, kLatestBalloon);
    return std::nullopt;
}

void launchRewardBalloon(int wave, int level) {
    spawn(kBalloonPrefab, [wave, level](const GameObjectPtr& balloon) {
        // Its sub-sprites are the hint to touch it, which only a beginner needs.
        if (wave > kFirstBalloonWave)
            balloon->removeAllComponents<SubSpriteComp>();
        const int drawn = engine::random::between(1, kBalloonRewards);
        // Wave 4 discards the draw and takes reward 1; other waves use the drawn 1 or 2, which
        // selects the skill file.
        const int reward = wave == kFirstBalloonWave ? 1 : drawn;
        grantSkills(*balloon, fmt::format("skills/rewardballoon/skillcomp/reward_{}_skillcomp.skill", reward), level);
    });
}

std::string_view pickStandInBoss() { return pickOne(kStandInBosses); }

} // namespace ferrowick
