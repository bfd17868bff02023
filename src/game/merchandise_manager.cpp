/*
 * Answers each question afresh from the game root and keeps no state of its own, so a change there
 * shows at the next call. A booster is looked up by its id and counts while it is marked active;
 * an auto-play option needs both its switch and a sufficient fame rank.
 */
#include "game/merchandise_manager.h"

#include "game/brindor_game.h"

namespace ferrowick {
namespace {

bool isBoosterActive(int id) {
    // An id without a record counts as inactive.
    const MerchandiseTypeData* booster = BrindorGame::instance().getMerchandiseType(id);
    return booster && booster->getIsActive();
}

const AutoConfigData& options() { return BrindorGame::instance().autoConfig; }

// The bound is inclusive: for a threshold of 3, rank 3 passes and rank 2 does not.
bool hasFame(int rank) { return BrindorGame::instance().account.getFame() >= rank; }

} // namespace

bool MerchandiseManager::isAutoPlayOn() const { return isBoosterActive(MerchandiseTypeData::kAutoPlay); }

bool MerchandiseManager::isX2FamePoint() const { return isBoosterActive(MerchandiseTypeData::kDoubleFame); }

bool MerchandiseManager::isX2CoinAds() const { return isBoosterActive(MerchandiseTypeData::kDoubleVideoCoins); }

bool MerchandiseManager::isAutoPlaySkipWave() const { return options().getIsSkipWave() && hasFame(kSkipWaveFame); }

bool MerchandiseManager::isAutoPlayUseSkill() const { return options().getIsUseSkill() && hasFame(kUseSkillFame); }

bool MerchandiseManager::isAutoPlayUseSkillBetter() const {
    return options().getIsUseSkillBetter() && hasFame(kUseSkillBetterFame);
}

bool MerchandiseManager::isAutoPlayCollectMaterial() const {
    return options().getIsCollectMaterial() && hasFame(kCollectMaterialFame);
}

} // namespace ferrowick
