#pragma once

#include <vector>

#include "game/records/merchandise.h"

namespace ferrowick {

/// The game root's merchandise: the merchant's goods and the boosters that they feed.
class Boosters {
public:
    /// In the order of the merchant's shelf.
    std::vector<MerchandiseData> merchandises;
    std::vector<MerchandiseTypeData> merchandiseTypes;

    MerchandiseData* getMerchandise(int id);
    MerchandiseTypeData* getMerchandiseType(int id);

    bool updateMerchandise(const MerchandiseData& good);
    bool updateMerchandiseType(const MerchandiseTypeData& booster);

    /// Stores the time of every booster that has been stored before.
    bool updateAllMerchandiseType();

protected:
    void loadBoosters();
    void restoreBoosters();
};

} // namespace ferrowick
