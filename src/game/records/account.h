#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/math/amounts.h"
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
    PROPERTY(int, Wave, 1);
    /// The player's level stops here.
    static constexpr int kMaxLevel = 361;

    PROPERTY(int, Level, 1);
    PROPERTY(int, RobotLevel, 1);
    PROPERTY(int, ArcherLevel, 1);
    PROPERTY(std::int64_t, CurrentExp);
    PROPERTY(std::int64_t, CurrentFamePoint);
    PROPERTY(int, CurrentSkillPoint);
    PROPERTY(int, FameBeastLevel, 1);

    /// The most coins or gems that the save holds: their columns are REAL, and a double holds every whole number
    /// exactly up to here. A balance is kept at or below it, so that what is read back is what was written.
    static constexpr std::int64_t kMostBalance = std::int64_t{1} << 53;

    READONLY_PROPERTY(std::int64_t, Coin);
    READONLY_PROPERTY(std::int64_t, Gem);

    /// Both ignore a negative balance, and take a larger one as the most that there can be.
    void setCoin(std::int64_t coin) { setBalance(Coin_, coin); }
    void setGem(std::int64_t gem) { setBalance(Gem_, gem); }

    /// Both take a negative amount as a price, and ignore one that is more than the balance.
    void addCoin(std::int64_t amount) { addToBalance(Coin_, amount); }
    void addGem(std::int64_t amount) { addToBalance(Gem_, amount); }

    SAVE_TABLE("Account", COLUMN(Id), COLUMN(Coin), COLUMN(Gem), COLUMN(Level), COLUMN(Wave), COLUMN(CurrentExp),
               COLUMN(CurrentDeck), COLUMN(RobotLevel), COLUMN(ArcherLevel), COLUMN(IsUnlockedFame),
               COLUMN(CurrentFamePoint), COLUMN(Fame), COLUMN(IsAlreadyInitital), COLUMN(CurrentIndexEntryQuest),
               COLUMN(CurrentSkillPoint), COLUMN(FameBeast), COLUMN(FameBeastLevel), COLUMN(ClaimRewardTime),
               COLUMN(IsRatedGame), COLUMN(NumberDenyRateGame), COLUMN(BonusDailyRewardTime));

private:
    static void setBalance(std::int64_t& balance, std::int64_t value) {
        if (value >= 0)
            balance = std::min(value, kMostBalance);
    }

    static void addToBalance(std::int64_t& balance, std::int64_t amount) {
        if (amount >= 0 || balance + amount >= 0)
            balance = addBounded(balance, amount, kMostBalance);
    }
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
