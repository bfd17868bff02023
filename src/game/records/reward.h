#pragma once

#include <optional>
#include <string>

#include "core/property.h"
#include "game/database/columns.h"

namespace ferrowick {

/// What a reward gives. The wheel, the chests and the daily fame bonus each know only some of these.
enum class RewardType {
    None = 0,
    Coin = 1,
    Gem = 2,
    Treasure = 3,
    WheelItem = 4,
    Ticket = 5,
    Merchandise = 6,
    AutoPlayTime = 7,
    BilletQuality1 = 8,
    BilletQuality2 = 9,
    BilletQuality3 = 10,
    ChestItem = 11,
    FamePoint = 12,
};

/// Something that a wheel sector, a chest or a fame rank hands out. Each has its own copy, with its own amounts and
/// odds.
class RewardData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(RewardType, RewardType, RewardType::None);
    PROPERTY(int, MinValue);
    PROPERTY(int, MaxValue);
    PROPERTY(std::string, Avatar);
    PROPERTY(int, IdMerchandise);
    PROPERTY(int, IdCommonItem);
    PROPERTY(int, IdTreasure);
    /// In a chest: the group from which it is drawn, and its weight there.
    PROPERTY(int, RewardIndex);
    PROPERTY(int, Weight);

    void setFixedValue(int value) {
        setMinValue(value);
        setMaxValue(value);
    }

    DESIGN_TABLE("Reward", COLUMN(Id), COLUMN_AS(RewardType, "Type"), COLUMN(Name), COLUMN(Avatar),
                 COLUMN(IdMerchandise), COLUMN(IdCommonItem), COLUMN(IdTreasure));
};

/// One sector of the lucky wheel.
class LuckyWheelRewardData {
public:
    PROPERTY(int, Id);
    PROPERTY(int, RewardId);
    PROPERTY(int, Value);

    /// Null when the sector names no reward that exists.
    const RewardData* getReward() const { return reward_ ? &*reward_ : nullptr; }
    void setReward(const RewardData& reward) { reward_ = reward; }

    DESIGN_TABLE("LuckyWheelReward", COLUMN(Id), COLUMN(RewardId), COLUMN(Value));

private:
    std::optional<RewardData> reward_;
};

} // namespace ferrowick
