/*
 * Reads goods and boosters from the design, then lays the player's saved progress over those same
 * rows. Restoring repeats just the second step, so it needs both vectors to be loaded already.
 */
#include "game/progress/boosters.h"

#include "game/database/tables.h"
#include "game/database/transaction.h"

namespace ferrowick {

MerchandiseData* Boosters::getMerchandise(int id) { return findById(merchandises, id); }

MerchandiseTypeData* Boosters::getMerchandiseType(int id) { return findById(merchandiseTypes, id); }

bool Boosters::updateMerchandise(const MerchandiseData& good) { return storeRow(good); }

bool Boosters::updateMerchandiseType(const MerchandiseTypeData& booster) { return storeRow(booster); }

bool Boosters::updateAllMerchandiseType() {
    Transaction write(Transaction::OnFailure::KeepMemory);
    // Rows are updated, not inserted, so a booster that was never stored gains no row here.
    for (const MerchandiseTypeData& booster : merchandiseTypes)
        updateRow(booster);
    return write.commit();
}

void Boosters::loadBoosters() {
    merchandises = loadDesign<MerchandiseData>("ORDER BY StayIndex, rowid");
    merchandiseTypes = loadDesign<MerchandiseTypeData>();
    restoreBoosters();
}

void Boosters::restoreBoosters() {
    layOverProgress(merchandises);
    layOverProgress(merchandiseTypes);
}

} // namespace ferrowick
