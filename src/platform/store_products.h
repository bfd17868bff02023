#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ferrowick {

enum class PackType { None = 0, Coin = 1, Gem = 2 };

inline constexpr int kPacksPerType = 5;

/// One of the ten packs that the store sells.
struct StoreProduct {
    PackType type = PackType::Coin;
    int index = 1; ///< From 1 to `kPacksPerType`.

    /// The pack with exactly this identifier.
    static std::optional<StoreProduct> fromId(std::string_view productId);

    /// The store's identifier, such as "quellow.brindor.gem2".
    std::string id() const;

    /// The key of its price, which is also the id of its shop row: coin packs 1 to 5, gem packs 6 to 10.
    int key() const { return type == PackType::Gem ? kPacksPerType + index : index; }
};

} // namespace ferrowick
