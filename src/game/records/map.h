#pragma once

#include <string>
#include <vector>

#include "core/property.h"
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
    PROPERTY(std::string, StartTime);
    /// 0 until it is captured.
    PROPERTY(int, CurrentLevel);
    /// Its timer has run out; never saved.
    PROPERTY(bool, IsCompleteTaxTime);

    /// What its monsters drop.
    std::vector<MaterialsData> materials;

    DESIGN_TABLE("Map", COLUMN(Id), COLUMN(Zone), COLUMN(Type), COLUMN(Avatar), COLUMN(MapIndex), COLUMN(MaxLevel),
                 COLUMN(RequireMap), COLUMN(PositionX), COLUMN(PositionY), COLUMN(Power), COLUMN(PowerIncrease),
                 COLUMN(Coin), COLUMN(CoinIncrease), COLUMN(TaxTime), COLUMN(BlueprintId), COLUMN(TreasureId));
    SAVE_TABLE("Map", COLUMN(Id), COLUMN_AS(CurrentLevel, "Level"), COLUMN(StartTime));
};

} // namespace ferrowick
