#pragma once

#include "game/records/account.h"

namespace ferrowick {

/// The game root's single-row records: the account, the settings, the auto-play switches and the general design values.
class Profile {
public:
    AccountData account;
    SettingData setting;
    AutoConfigData autoConfig;
    GeneralData general;

    bool saveAccount();
    bool saveSetting();
    bool saveAutoConfig();

protected:
    /// Puts back a default row that the save lacks.
    void loadProfile();
    void restoreProfile();
};

} // namespace ferrowick
