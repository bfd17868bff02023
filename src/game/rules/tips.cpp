/*
 * Draws a random tip in two stages: the kind first, by percentage, then one tip of that kind among
 * those whose unlock wave the account has reached.
 */
#include "game/rules/tips.h"

#include <vector>

#include "core/math/chance.h"
#include "core/math/pick.h"
#include "game/brindor_game.h"

namespace ferrowick {
namespace {

constexpr float kSmallTalkPercent = 20;

} // namespace

const TipData* drawTip() {
    const BrindorGame& game = BrindorGame::instance();
    const bool isSmallTalk = rollPercent() <= kSmallTalkPercent;
    std::vector<const TipData*> pool;
    for (const TipData& tip : game.tips) {
        // Small talk is the external kind. A tip that unlocks at wave 12 is in the pool from wave
        // 12 on.
        if (tip.getIsExternal() == isSmallTalk && tip.getWaveUnlock() <= game.account.getWave())
            pool.push_back(&tip);
    }
    return pool.empty() ? nullptr : pickOne(pool);
}

} // namespace ferrowick
