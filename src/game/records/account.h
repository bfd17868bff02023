#pragma once

#include <cstdint>
#include <string>

#include "core/property.h"
#include "game/database/columns.h"

namespace ferrowick {

/// The player's currencies, levels and markers of progress.
class AccountData {
public:
    PROPERTY(int, Id, 1);
    PROPERTY(int, CurrentDeck, 1);
    PROPERTY(bool, IsUnlockedFame);
    PROPERTY(int, Fame, 1);
    /// The first-run gift has been given.
    PROPERTY(bool, IsAlreadyInitital);
    PROPERTY(int, CurrentIndexEntryQuest);
    PROPERTY(std::string, FameBeast, "Fame_Peasant");
    /// Kept for one run only.
    PROPERTY(std::int64_t, CurrentHighestDamage);
    PROPERTY(bool, IsRatedGame);
    PROPERTY(int, NumberDenyRateGame);
    PROPERTY(std::string, ClaimRewardTime);
    PROPERTY(std::string, BonusDailyRewardTime);
    PROPERTY(std::int64_t, Gem);
    PROPERTY(int, Wave, 1);
    PROPERTY(int, Level, 1);
    PROPERTY(int, RobotLevel, 1);
    PROPERTY(int, ArcherLevel, 1);
    PROPERTY(std::int64_t, CurrentExp);
    PROPERTY(std::int64_t, CurrentFamePoint);
    PROPERTY(int, CurrentSkillPoint);
    PROPERTY(int, FameBeastLevel, 1);

    READONLY_PROPERTY(std::int64_t, Coin);

    /// Ignores a negative balance.
    void setCoin(std::int64_t coin) {
        if (coin >= 0)
            Coin_ = coin;
    }

    /// Both take a negative amount as a price.
    void addCoin(std::int64_t amount) { setCoin(getCoin() + amount); }
    void addGem(std::int64_t amount) { setGem(getGem() + amount); }

    SAVE_TABLE("Account", COLUMN(Id), COLUMN(Coin), COLUMN(Gem), COLUMN(Level), COLUMN(Wave), COLUMN(CurrentExp),
               COLUMN(CurrentDeck), COLUMN(RobotLevel), COLUMN(ArcherLevel), COLUMN(IsUnlockedFame),
               COLUMN(CurrentFamePoint), COLUMN(Fame), COLUMN(IsAlreadyInitital), COLUMN(CurrentIndexEntryQuest),
               COLUMN(CurrentSkillPoint), COLUMN(FameBeast), COLUMN(FameBeastLevel), COLUMN(ClaimRewardTime),
               COLUMN(IsRatedGame), COLUMN(NumberDenyRateGame), COLUMN(BonusDailyRewardTime));
};

/// What the player has chosen on the settings screen.
class SettingData {
public:
    static constexpr int kLanguageNotChosen = -1;

    PROPERTY(int, SoundVolume);
    PROPERTY(int, MusicVolume);
    PROPERTY(bool, IsX2Speed);
    /// A `LanguageTypez`, or `kLanguageNotChosen`.
    PROPERTY(int, Language);

    SAVE_TABLE("Setting", COLUMN(SoundVolume), COLUMN(MusicVolume), COLUMN(IsX2Speed), COLUMN(Language));
};

/// What the player lets auto-play do.
class AutoConfigData {
public:
    PROPERTY(bool, IsSkipWave, true);
    PROPERTY(bool, IsUseSkill, true);
    PROPERTY(bool, IsUseSkillBetter, true);
    PROPERTY(bool, IsCollectMaterial, true);

    SAVE_TABLE("AutoConfig", COLUMN(IsSkipWave), COLUMN(IsUseSkill), COLUMN(IsUseSkillBetter),
               COLUMN(IsCollectMaterial));
};

/// Design values that belong to no other table.
class GeneralData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::int64_t, RobotUpgradeCoin);
    PROPERTY(std::int64_t, ArcherUpgradeCoin);
    PROPERTY(std::int64_t, BaseExp);

    DESIGN_TABLE("General", COLUMN(Id), COLUMN(RobotUpgradeCoin), COLUMN(ArcherUpgradeCoin), COLUMN(BaseExp));
};

} // namespace ferrowick
