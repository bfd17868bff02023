/*
 * Fills the merchant's shelf and sells from it. The constructor collects the goods on offer, pads
 * them with empty slots and hands them to a list whose cells draw either a good or a blank. A tap
 * on a good runs through onChooseMerchandise, which remembers it and fills the info panel. The buy
 * button then acts on that remembered good and answers with a callback, a notice or nothing.
 */
#include "ui/world/town/merchant_screen.h"

#include <utility>

#include "core/math/measures.h"
#include "core/text/date_time.h"
#include "core/text/number_text.h"
#include "game/brindor_game.h"
#include "game/descriptions.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "game/rules/merchant.h"
#include "ui/framework/list_view.h"
#include "ui/framework/notifications.h"

namespace ferrowick {
namespace {

// Five columns of 120 fill the width of 600, and the height of 360 holds three rows, which makes
// the 15 slots of kFewestSlots.
constexpr ListShape kShelf{.viewSize = {600, 360}, .cellSize = {120, 120}, .columns = 5, .clips = false};
constexpr int kFewestSlots = 15;
constexpr float kRoomForInfo = 180;

const MerchandiseTypeData* typeOf(const MerchandiseData& good) {
    return BrindorGame::instance().getMerchandiseType(good.getMerchandiseType());
}

/// A slot of the shelf: empty, or a good with its price.
class MerchandiseItemCell : public engine::Node {
public:
    MerchandiseItemCell() { setContentSize(card_->contentSize()); }

    void setData(const MerchandiseData* good) const {
        const View content = card_["Node_Good"];
        content->setVisible(good != nullptr);
        if (!good)
            return;
        const MerchandiseTypeData* type = typeOf(*good);
        content.setPicture("Sprite_Avatar", good->getAvatar());
        content.setText("Text_Price", IntToString(good->getPrice()));
        content.setVisible("Text_Pack", type && type->isItemPack());
    }

    void setHighlighted(bool isOn) const { card_.setVisible("Sprite_Hover", isOn); }

private:
    View card_ = addPiece(*this, "merchandise_card");
};

using ListMerchandise = ListView<MerchandiseData*, MerchandiseItemCell>;

} // namespace

GLayerMerchant::GLayerMerchant(int merchandiseTypeFilter) : GUIDialog("MerchantLayer") {
    closeOnTap("Panel_ListMerchandise/Button_Close");
    info_.onTap("Button_Buy", UiSound::Close, [this] { buy(); });

    auto* list = shelf_["Node_List"]->add<ListMerchandise>(kShelf);
    list->setName("ListMerchandise");
    list->chooseCallback = [this](MerchandiseData* good, int) { onChooseMerchandise(good); };
    std::vector<MerchandiseData*> goods = goodsOnOffer(merchandiseTypeFilter);
    padToFullRows(goods, kFewestSlots, kShelf.columns);
    list->updateList(std::move(goods));
}

void GLayerMerchant::onChooseMerchandise(MerchandiseData* good) {
    if (!good)
        return;
    // A null choice means that the shelf still stands in its first place. Without this test each
    // further choice would push it another 180 to the left.
    if (!chosenMerchandise_) {
        shelf_->setPositionX(shelf_->position().x - kRoomForInfo);
        info_->setVisible(true);
    }
    chosenMerchandise_ = good;
    reloadInfo(*good);
}

void GLayerMerchant::reloadInfo(const MerchandiseData& good) const {
    // Fractions are cut off, so an effect of 0.9 seconds counts as 0 and hides the time.
    const int seconds = truncateToInt(good.getEffectTime());
    const MerchandiseTypeData* type = typeOf(good);
    info_.setPicture("Sprite_Avatar", good.getAvatar());
    info_.setText("Text_Name", good.getName());
    info_.setVisible("Text_Time", seconds > 0);
    info_.setText("Text_Time", durationToClock(seconds));
    info_.setText("Panel_Description/RichTextDescriptionSkill", type ? describeBooster(*type) : "");
    info_.setVisible("Text_Stocked", !good.getIsUseAfterBuy());
    info_.setText("Button_Buy/Text_Gem", IntToString(good.getPrice()));
}

void GLayerMerchant::buy() {
    // Needs a chosen good, as the pointer is not tested here: the button must stay out of reach
    // until onChooseMerchandise has run.
    switch (buyFromMerchant(*chosenMerchandise_)) {
    case MerchantOutcome::Bought:
        // The callback is optional: the town opens this dialog without one, while the booster's
        // dialog uses it to refresh its clock.
        if (onBuyCallback)
            onBuyCallback();
        showNotice(localized("title_noti_buy_merchandise_success"));
        break;
    case MerchantOutcome::NoGems: GLayerNotificationCoinGem::instance().showMesseage(PackType::Gem); break;
    case MerchantOutcome::Undeliverable: showNotice(localized("title_noti_fail")); break;
    case MerchantOutcome::Failed: break;
    }
}

} // namespace ferrowick
