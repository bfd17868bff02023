#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "core/property.h"
#include "core/text/date_time.h"
#include "game/database/columns.h"
#include "game/records/items.h"

namespace ferrowick {

enum class MapType { None = 0, Castle = 1, Forest = 2, Dungeon = 3 };

/// One place on the world map, with how far the player has taken it.
class MapData {
public:
    static constexpr int kNoRequiredMap = -1;

    PROPERTY(int, Id);
    PROPERTY(int, Zone);
    PROPERTY(MapType, Type, MapType::None);
    PROPERTY(std::string, Avatar);
    PROPERTY(int, MapIndex);
    PROPERTY(int, MaxLevel);
    PROPERTY(int, RequireMap);
    PROPERTY(float, PositionX);
    PROPERTY(float, PositionY);
    PROPERTY(int, Power);
    PROPERTY(int, PowerIncrease);
    PROPERTY(int, Coin);
    PROPERTY(int, CoinIncrease);
    /// The seconds that its timer runs from `StartTime`.
    PROPERTY(int, TaxTime);
    PROPERTY(std::string, BlueprintId);
    PROPERTY(int, TreasureId);
    /// 0 until it is captured.
    PROPERTY(int, CurrentLevel);

    READONLY_PROPERTY(std::string, StartTime);
    void setStartTime(std::string moment);

    /// Until its timer runs out, by the clock as it stands now. A start that cannot be read is long past.
    std::time_t getSecondsLeft() const;
    /// Whether the world map has seen the timer run out: the tax is due, or the dungeon open. Never saved.
    PROPERTY(bool, IsCompleteTaxTime, false);

    bool isCaptured() const { return getCurrentLevel() > 0; }
    /// There is nothing more to win here. A forest never gets that far.
    bool isAtMaxLevel() const { return getType() != MapType::Forest && getCurrentLevel() == getMaxLevel(); }
    /// At its present level.
    std::int64_t getCurrentPower() const { return getPower() + std::int64_t{getCurrentLevel()} * getPowerIncrease(); }
    std::int64_t getTax() const { return getCoin() + std::int64_t{getCurrentLevel()} * getCoinIncrease(); }

    /// What its monsters drop.
    std::vector<MaterialsData> materials;

    DESIGN_TABLE("Map", COLUMN(Id), COLUMN(Zone), COLUMN(Type), COLUMN(Avatar), COLUMN(MapIndex), COLUMN(MaxLevel),
                 COLUMN(RequireMap), COLUMN(PositionX), COLUMN(PositionY), COLUMN(Power), COLUMN(PowerIncrease),
                 COLUMN(Coin), COLUMN(CoinIncrease), COLUMN(TaxTime), COLUMN(BlueprintId), COLUMN(TreasureId));
    SAVE_TABLE("Map", COLUMN(Id), COLUMN_AS(CurrentLevel, "Level"), COLUMN(StartTime));

private:
    /// `StartTime`, parsed.
    std::time_t startedAt_ = kNoDateTime;
};

} // namespace ferrowick
