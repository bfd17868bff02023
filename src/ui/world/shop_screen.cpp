/*
 * Fills the store's cards from the game's shop data and passes a tapped pack to the platform to
 * buy. The answer comes back later through the platform's coin callback with just a product id,
 * from which the pack, its card and its amount are found again. This screen then only shows the
 * gain floating up; it changes no balance.
 */
#include "ui/world/shop_screen.h"

#include "core/text/number_text.h"
#include "engine/base/key_value_store.h"
#include "game/brindor_game.h"
#include "platform/platforms_helper.h"
#include "ui/framework/text_styles.h"
#include "ui/world/coin_gain.h"

#include <fmt/format.h>

namespace ferrowick {
namespace {

constexpr float kTabY = 510;
constexpr float kSelectedTabY = 530;

constexpr Vec2 kGainOffset{0, 40};
constexpr float kBonusFontSize = 40;
constexpr float kBonusWait = 0.1f;

void raisedTabLook(engine::Button& tab, bool selected) {
    // The common look goes first, so that the colour and height set below have the last word.
    topTabLook(tab, selected);
    tab.setColor(selected ? engine::kWhite : kGrey);
    tab.setPositionY(selected ? kSelectedTabY : kTabY);
}

void buy(StoreProduct product) {
    engine::store::setBool("isBuyIAP", true);
    PlatformsHelper::instance().purchaseProductId(product.id());
}

} // namespace

GLayerShop::GLayerShop(PackType tab, bool isPreBattle)
    : GUIDialog("ShopLayer"),
      tabs_(
          main_, {{"Button_Tab_Coin", PackType::Coin}, {"Button_Tab_Gem", PackType::Gem}},
          [this](PackType chosen) { changeTab(chosen); }, raisedTabLook) {
    closeOnTap("Panel_Main/Button_Close");
    bindSlot(PlatformsHelper::instance().coinPackCallback,
             [this](const std::string& productId) { onPurchaseCoinSuccess(productId); });

    // Comes before the cards are filled, since showPack reads the price formats.
    BrindorGame::instance().setupPriceFormat();
    // Packs count from 1, as the names of their panels do.
    for (const PackType type : {PackType::Coin, PackType::Gem})
        for (int index = 1; index <= kPacksPerType; ++index)
            showPack({type, index});
    tabs_.choose(tab);
    if (!isPreBattle)
        pauseGameWhileOpen();
}

View GLayerShop::cardOf(StoreProduct product) const {
    const char* kind = product.type == PackType::Coin ? "Coin" : "Gem";
    // The kind is used twice: the third pack of coins is "Panel_Coin/Panel_Coin_Pack_3".
    return main_[fmt::format("Panel_{0}/Panel_{0}_Pack_{1}", kind, product.index)];
}

void GLayerShop::showPack(StoreProduct product) const {
    BrindorGame& game = BrindorGame::instance();
    // A pack without an amount keeps its card as the layout has it, with no tap handler. Returning
    // here also keeps the dereference below to packs that the game knows an amount for.
    const auto amount = game.getPackAmount(product);
    if (!amount)
        return;

    const ShopData& pack = *game.getShopData(product.type, product.index);
    const View card = cardOf(product);
    const bool isCoins = product.type == PackType::Coin;
    // The product is captured by value because the handler outlives this call.
    card.onTap({}, isCoins ? UiSound::Click : UiSound::None, [product] { buy(product); });
    if (isCoins)
        card.setText("Text_Coin", coinToShortString(*amount));
    else
        card.setText("Text_Gem", std::to_string(*amount));
    // Without a price format, the bare number is shown.
    card.setText("Image_Price/Text",
                 pack.getPriceFormat().empty() ? FloatToString(pack.getPrice()) : pack.getPriceFormat());
    card.setVisible("Sprite_SavePercent", pack.getSavePercent() != 0);
    card.setText("Sprite_SavePercent/Text", fmt::format("{}%", pack.getSavePercent()));
}

void GLayerShop::changeTab(PackType tab) const {
    main_.setVisible("Panel_Coin", tab == PackType::Coin);
    main_.setVisible("Panel_Gem", tab == PackType::Gem);
}

void GLayerShop::onPurchaseCoinSuccess(const std::string& productId) const {
    BrindorGame& game = BrindorGame::instance();
    const auto product = StoreProduct::fromId(productId);
    const auto coins = product ? game.getPackAmount(*product) : std::nullopt;
    // An id that names no pack, or a pack without an amount, shows nothing.
    if (!coins)
        return;

    // On the page rather than the card, since the next card would cover a long number.
    const View card = cardOf(*product);
    engine::Node& page = *card->parent();
    // The card's position is already in the page's coordinates, so it needs no conversion.
    floatCoinGain(page, *coins, card->position() + kGainOffset);
    // The bonus starts 0.1 later and 40 lower than the main gain, so the two can be told apart.
    // Without a bonus there is no second number.
    if (const std::int64_t bonus = game.getFameBonusCoinInapp(*coins); bonus > 0)
        floatCoinGain(page, bonus, card->position(), kBonusWait).setFontSize(kBonusFontSize);
}

} // namespace ferrowick
