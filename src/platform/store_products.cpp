/*
 * Translates between a pack and its store identifier. `fromId` tries each pack against `id`, so
 * the spelling is defined in one place and the two directions cannot drift apart.
 */
#include "platform/store_products.h"

namespace ferrowick {

std::optional<StoreProduct> StoreProduct::fromId(std::string_view productId) {
    // `None` is left out, so a found product is either coin or gem. The whole text must match:
    // "quellow.brindor.gem6" and "quellow.brindor.gem02" both find nothing.
    for (const PackType packType : {PackType::Coin, PackType::Gem}) {
        for (int packIndex = 1; packIndex <= kPacksPerType; ++packIndex) {
            const StoreProduct product{packType, packIndex};
            if (product.id() == productId)
                return product;
        }
    }
    return std::nullopt;
}

std::string StoreProduct::id() const {
    return (type == PackType::Gem ? "quellow.brindor.gem" : "quellow.brindor.coin") + std::to_string(index);
}

} // namespace ferrowick
