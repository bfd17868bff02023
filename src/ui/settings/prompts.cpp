/*
 * Runs two prompts whose buttons record the player's choice or call the host, and then close the
 * prompt without waiting for a result.
 */
#include "ui/settings/prompts.h"

#include "core/text/format_text.h"
#include "game/invitation_gifts.h"
#include "game/language_manager.h"
#include "game/rules/rating.h"
#include "platform/platforms_helper.h"

namespace ferrowick {

// Later and Close share one handler with the back key, so each of them records a refusal.
GLayerRating::GLayerRating() : GUILayer("RatingLayer") {
    const View panel = view("Panel_Main");
    panel.onTap("Panel_Info/Button_Rate", UiSound::None, [this] { rate(); });
    panel.onTap("Panel_Info/Button_Later", UiSound::None, [this] { decline(); });
    panel.onTap("Button_Close", UiSound::None, [this] { decline(); });
}

void GLayerRating::offer() {
    if (isRatingWanted())
        openScreen<GLayerRating>({.transition = GUITransition::Pop, .z = kOverlayZ});
}

bool GLayerRating::backkey() {
    decline();
    return true;
}

void GLayerRating::rate() {
    // The acceptance is recorded before the host is called, and nothing is reported back here, so
    // it counts even if the player then leaves without rating.
    acceptRating();
    PlatformsHelper::instance().ratingGame();
    close();
}

void GLayerRating::decline() {
    declineRating();
    close();
}

GLayerInvite::GLayerInvite() : GUILayer("InviteLayer") {
    const View info = view("Panel_Main/Panel_Info");
    // The amounts come from the gift constants, so changing a constant changes the text too.
    info.setText("Text_1", formatText(localized("des_invite_1"), kGemsPerInvitation));
    info.setText("Text_2", formatText(localized("des_invite_2"), kReceiverGiftCoins));
    info.onTap("Button_Invite", UiSound::None, [this] {
        PlatformsHelper::instance().showInvite();
        close();
    });
    view().onTap("Panel_Main/Button_Close", UiSound::None, [this] { close(); });
}

bool GLayerInvite::backkey() {
    close();
    return true;
}

} // namespace ferrowick
