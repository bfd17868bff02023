#include "ui/world/town/booster_detail.h"

#include "core/math/measures.h"
#include "core/text/date_time.h"
#include "game/brindor_game.h"
#include "game/descriptions.h"
#include "ui/world/town/merchant_screen.h"

namespace ferrowick {

GLayerMerchandiseDetail::GLayerMerchandiseDetail(int merchandiseTypeId, bool isPreBattle)
    : GUIDialog("MerchandiseDetailLayer"), booster_(BrindorGame::instance().getMerchandiseType(merchandiseTypeId)) {
    closeOnTap("Panel_Main/Button_Close");
    main_.onTap("Panel_Time/Button_GetMore", UiSound::Close, [merchandiseTypeId, self = ScreenRef(this)] {
        // A paused game sends no updates.
        openDialog<GLayerMerchant>(merchandiseTypeId).onBuyCallback = [self] {
            if (self)
                self->showTime();
        };
    });

    if (booster_) {
        // The shipped names are text keys, which would show as such in capitals: each is put in the player's
        // language first.
        main_.setText("Sprite_NameBoard/Text_Name", localizedCapitals(booster_->getName()));
        main_.setPicture("Sprite_Avatar", booster_->getAvatar());
        main_.setText("Panel_Description/RichTextDescriptionSkill", describeBooster(*booster_));
    }
    showTime();
    if (!isPreBattle)
        pauseGameWhileOpen();
}

void GLayerMerchandiseDetail::update(float) { showTime(); }

void GLayerMerchandiseDetail::showTime() const {
    if (booster_)
        main_.setText("Panel_Time/Text_Time", durationToClock(truncateToInt(booster_->getRemainingTime())));
}

} // namespace ferrowick
