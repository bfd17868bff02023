#pragma once

#include "core/singleton.h"

namespace ferrowick {

/// Answers whether a booster or an auto-play option is in force.
class MerchandiseManager : public Singleton<MerchandiseManager> {
public:
    bool isAutoPlayOn() const;
    bool isX2FamePoint() const;
    bool isX2CoinAds() const;

    /// An option is in force when it is switched on and the fame rank allows it, whether or not auto-play is on.
    bool isAutoPlaySkipWave() const;
    bool isAutoPlayUseSkill() const;
    bool isAutoPlayUseSkillBetter() const;
    bool isAutoPlayCollectMaterial() const;

    // The fame ranks from which the options are allowed
    static constexpr int kSkipWaveFame = 1;
    static constexpr int kUseSkillFame = 3;
    static constexpr int kUseSkillBetterFame = 5;
    static constexpr int kCollectMaterialFame = 6;
};

} // namespace ferrowick
