#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/records/account.h"

namespace ferrowick {

/// The game root's single-row records: the account, the settings, the auto-play switches and the general design values.
class Profile {
public:
    AccountData account;
    SettingData setting;
    AutoConfigData autoConfig;
    GeneralData general;

    /// Adds what the player has earned or paid for outside the game. Until the account is saved, the recovery from
    /// a failed action leaves it in place.
    void credit(std::int64_t coins, std::int64_t gems);
    /// Calls `confirm` once the credits so far are in the save, whichever save of the account takes them there.
    void whenCreditsSaved(std::function<void()> confirm);

    bool saveAccount();
    bool saveSetting();
    bool saveAutoConfig();

protected:
    /// Puts back a default row that the save lacks.
    void loadProfile();
    void restoreProfile();

private:
    std::int64_t unsavedCoins_ = 0;
    std::int64_t unsavedGems_ = 0;
    std::vector<std::function<void()>> creditConfirmations_;
};

} // namespace ferrowick
