#pragma once

#include <cstdint>
#include <string>

#include "core/property.h"
#include "game/database/columns.h"
#include "game/records/items.h"
#include "platform/store_products.h"

namespace ferrowick {

/// A good that the merchant sells for gems: time for a booster, or a pack of common items.
class MerchandiseData : public InventoryItem<InventoryType::Merchandise> {
public:
    PROPERTY(int, Id);
    /// The id of the `MerchandiseTypeData` that it feeds.
    PROPERTY(int, MerchandiseType);
    /// It is used as it is bought, not put into the inventory.
    PROPERTY(bool, IsUseAfterBuy);
    /// Using it also switches its booster on.
    PROPERTY(bool, IsActiveInstant);
    PROPERTY(std::string, Name);
    PROPERTY(int, Price);
    /// The seconds that it adds to its booster.
    PROPERTY(float, EffectTime);
    PROPERTY(std::string, Avatar);
    PROPERTY(int, WaveUnlock);
    PROPERTY(int, ItemId);
    PROPERTY(int, ItemQuantity);
    PROPERTY(int, Quantity);

    DESIGN_TABLE("Merchandise", COLUMN(Id), COLUMN_AS(MerchandiseType, "Type"), COLUMN(IsUseAfterBuy),
                 COLUMN(IsActiveInstant), COLUMN(Name), COLUMN(Price), COLUMN(EffectTime), COLUMN(Avatar),
                 COLUMN(WaveUnlock), COLUMN(ItemId), COLUMN(ItemQuantity));
    SAVE_TABLE("Merchandise", COLUMN(Id), COLUMN(Quantity));
};

/// A kind of booster, with the time that it has left.
class MerchandiseTypeData {
public:
    // The ids that have a rule of their own
    static constexpr int kDoubleFame = 6;
    static constexpr int kDoubleVideoCoins = 7;
    static constexpr int kAutoPlay = 8;
    static constexpr int kKeyPack = 9;
    static constexpr int kTicketPack = 10;

    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    /// Its time runs only during battles.
    PROPERTY(bool, IsConsumeTimeInBattle);
    /// It is described by its own text, not by the skill in its file.
    PROPERTY(bool, IsExternal);
    PROPERTY(std::string, SkillUrl);
    PROPERTY(std::string, Avatar);
    /// The full length of its current run, in seconds.
    PROPERTY(float, BaseTime);
    PROPERTY(bool, IsActive);
    /// The place of its icon in the menu's tray; never saved.
    PROPERTY(int, IndexTray);
    PROPERTY(float, RemainingTime);

    bool isItemPack() const { return getId() == kKeyPack || getId() == kTicketPack; }

    DESIGN_TABLE("MerchandiseType", COLUMN(Id), COLUMN(Name), COLUMN(Description), COLUMN(IsConsumeTimeInBattle),
                 COLUMN(IsExternal), COLUMN(SkillUrl), COLUMN(Avatar));
    SAVE_TABLE("MerchandiseType", COLUMN(Id), COLUMN(RemainingTime), COLUMN(BaseTime), COLUMN(IsActive));
};

/// One pack of the store.
class ShopData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(PackType, Type, PackType::None);
    /// Only that of the first pack of a type counts; the others are scaled from it by their prices.
    PROPERTY(std::int64_t, Value);
    PROPERTY(float, Price);
    PROPERTY(int, Index);
    PROPERTY(int, SavePercent);
    PROPERTY(int, BonusPercent);
    /// The store's own price text; empty until the store has told it.
    PROPERTY(std::string, PriceFormat);

    DESIGN_TABLE("Shop", COLUMN(Id), COLUMN(Name), COLUMN(Type), COLUMN(Value), COLUMN(Price), COLUMN(Index),
                 COLUMN(SavePercent), COLUMN(BonusPercent));
};

} // namespace ferrowick
