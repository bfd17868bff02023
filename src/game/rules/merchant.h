#pragma once

#include <vector>

namespace ferrowick {

class MerchandiseData;

/// In place of a booster type: whatever the player's wave has unlocked.
inline constexpr int kAllGoods = 0;

/// The goods that the merchant shows, in the order of the shelf. Those of one booster type are for sale at any wave.
std::vector<MerchandiseData*> goodsOnOffer(int merchandiseType);

enum class MerchantOutcome {
    Bought,
    NoGems,
    /// The good takes effect at purchase, and the design lacks its type or the item that it is a pack of.
    Undeliverable,
    Failed,
};

/// Takes the gems and hands over the good in one transaction: into the inventory, as the items that it is a pack of, or
/// as time for its booster.
MerchantOutcome buyFromMerchant(MerchandiseData& good);

} // namespace ferrowick
