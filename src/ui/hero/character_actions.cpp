/*
 * Carries out what the player does in the detail panel. A tap goes to a rule function that changes
 * the records and reports whether it did; after a refusal the deck callbacks and the redraw are
 * skipped. On success the field follows through the take-off and equip callbacks, and the panel is
 * redrawn by refresh or by the reload that the chooser starts in reply to a changed form. Slots
 * and the old form have to be read before the step that changes them.
 */
#include "engine/actions/actions.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "game/tutorial/tutorial_manager.h"
#include "render/shaders/shader_ui_manager.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/notifications.h"
#include "ui/hero/character_detail.h"
#include "ui/hero/sparkles.h"

#include <utility>

namespace ferrowick {
namespace {

using namespace engine::act;

/// So many level-ups within the time of the first bring the factor pop-up.
constexpr int kQuickTapsForFactor = 4;
constexpr int kQuickFameTapsForFactor = 3;
constexpr float kQuickTapSeconds = 1;
// Tag of the timer that ends the quick-tap window, so that it can be stopped without touching the
// panel's other actions.
constexpr int kQuickTapAction = 2;
/// From the level-up button's lower right corner to the pop-up's upper right one, for characters and for fame beasts.
constexpr Vec2 kFactorOffset{30, -20};
constexpr Vec2 kFameFactorOffset{20, -10};

constexpr Vec2 kSparksBelowAvatar{0, -30};
constexpr float kFlashSeconds = 0.5f;

template <class Callback, class... Arguments>
void callIfSet(const Callback& callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace

void LayerCharacterDetail::bindActions() {
    bar_.onTap("Button_Buy", UiSound::Click, [this] { buy(); });
    bar_.onTap("Button_Upgrade", UiSound::Click, [this] { levelUp(); });
    bar_.onTap("Button_UpgradeFame", UiSound::Click, [this] { levelUpFameBeast(); });
    // The button stands for a level that cannot rise, so the tap borrows succeeded for its notice
    // and ignores the result.
    bar_.onTap("Button_MaxLevel", UiSound::Click, [] { succeeded(CharacterOutcome::AtMaxLevel); });
    bar_.onTap("Button_Equip", UiSound::Click, [this] { equip(); });
    bar_.onTap("Button_TakeOff", UiSound::Click, [this] { takeOff(); });
    extension_.onTap("Button_Promotion", UiSound::Click, [this] { openTree(); });
    main().onTap("Button_ConfirmPromotion", UiSound::Click, [this] { confirmPromotion(); });
    main().onTap("Button_ResetPromotion", UiSound::Click, [this] {
        if (succeeded(resetPromotion(*context_.ownedForm, character())))
            switchToShownForm();
    });
}

bool LayerCharacterDetail::succeeded(CharacterOutcome outcome) {
    switch (outcome) {
    case CharacterOutcome::NoCoins: GLayerNotificationCoinGem::instance().showMesseage(PackType::Coin); break;
    case CharacterOutcome::NoGems: GLayerNotificationCoinGem::instance().showMesseage(PackType::Gem); break;
    case CharacterOutcome::WaveTooLow: showNotice(localized("title_noti_wavetoolow")); break;
    case CharacterOutcome::AtMaxLevel: showNotice(localized("title_noti_maxlevel")); break;
    case CharacterOutcome::LevelTooLow: showNotice(localized("title_noti_notenoughlv")); break;
    case CharacterOutcome::Done:
    // A plain failure brings no notice; the caller just gets false.
    case CharacterOutcome::Failed: break;
    }
    return outcome == CharacterOutcome::Done;
}

// Buying and levelling

void LayerCharacterDetail::buy() {
    const bool isPlaced = placeBy([this] {
        const CharacterOutcome outcome = buyCharacter(character(), context_.deckSlot);
        // The tutorial hears of the tap for every outcome but NoCoins, other refusals included.
        if (outcome != CharacterOutcome::NoCoins)
            TutorialManager::instance().notifyEvent(this, tutorial_event::kTouchBuyCharacter);
        return succeeded(outcome);
    });
    // Buying for a slot is also placing in it, which the panel shows as the equip button does.
    if (isPlaced && context_.deckSlot != kNoDeckSlot)
        bounce();
}

void LayerCharacterDetail::levelUp() {
    if (!succeeded(levelUpCharacter(character(), levelUpFactor_)))
        return;
    // Id and slot stay the same here; taking the character off and equipping it again is how the
    // field learns of the new level.
    refield(character());
    createObject();
    announceLevelUp(character());
    celebrateLevelUp();
    countQuickTap(bar_.node("Button_Upgrade"), kQuickTapsForFactor, kFactorOffset);
}

void LayerCharacterDetail::levelUpFameBeast() {
    if (!succeeded(levelUpFameBeasts(levelUpFactor_)))
        return;
    createObject();
    celebrateLevelUp();
    countQuickTap(bar_.node("Button_UpgradeFame"), kQuickFameTapsForFactor, kFameFactorOffset);
}

void LayerCharacterDetail::celebrateLevelUp() {
    refresh();

    const View portrait = main()["Panel_Portrait"];
    addSparkles(portrait.node(), "particles/upgrade_gadget.plist",
                portrait.node("Sprite_Avatar").position() + kSparksBelowAvatar);
}

void LayerCharacterDetail::countQuickTap(const engine::Node& button, int tapsForFactor, Vec2 offset) {
    if (factorLayer_) {
        factorLayer_->resetHideAction();
        return;
    }
    // The window runs from its first tap and later taps do not extend it. For a character, taps at
    // 0, 0.3, 0.6 and 0.9 s count to 4 and open the pop-up, while a tap at 1.1 s counts as 1
    // again. A timer left from a count that was reset early is stopped first, or it would cut the
    // new window short.
    if (++levelUpTapCount_ == 1) {
        stopActions(kQuickTapAction);
        run(after(kQuickTapSeconds, [this] { levelUpTapCount_ = 0; }), kQuickTapAction);
    }
    // A character with a maximum level does not get the pop-up, however fast the taps.
    if (levelUpTapCount_ < tapsForFactor || character().getMaxLevel() != CharacterData::kNoMaxLevel)
        return;

    const auto setFactor = [this](int factor) {
        levelUpFactor_ = factor;
        showLevelUpPrices();
    };
    const Rect area = button.worldBoundingBox();
    levelUpTapCount_ = 0;
    // With the button's corner at (500, 100) and an offset of (30, -20), the pop-up's corner lands
    // at (530, 80).
    factorLayer_ = &GLayerFactor::open(Vec2{area.maxX(), area.minY()} + offset, {1, 1});
    factorLayer_->factorCallback = setFactor;
    // Buying several levels at once ends with the pop-up: the factor drops to 1 and the prices
    // follow. Both callbacks hold a copy of setFactor, as the local is gone when they run.
    factorLayer_->closeCallback = [setFactor] { setFactor(1); };
}

// The deck

void LayerCharacterDetail::equip() {
    bounce();
    if (!is(CharacterType::FameBeast)) {
        placeBy([this] { return placeInDeck(character(), context_.deckSlot); });
        return;
    }
    // A fame beast is not placed in a deck slot, so no slot callback is made for it.
    chooseFameBeast(character());
    refresh();
}

bool LayerCharacterDetail::placeBy(const std::function<bool()>& action) {
    // All three are read before the action, which changes the deck. Moving a character from slot 2
    // to slot 0, held by another, then reports its take-off from 2, the occupant's take-off from 0
    // and its equipping at 0.
    const int slot = context_.deckSlot;
    const int oldSlot = deckSlotOf(character());
    const CharacterData* occupant = deckCharacterAt(character().getCharacterType(), slot);
    if (!action())
        return false;

    // A purchase made without a slot leaves the field as it is and just refreshes the panel.
    if (slot != kNoDeckSlot) {
        if (oldSlot != kNoDeckSlot)
            callIfSet(onTakeOffCharacterCallback, character().getId(), oldSlot);
        if (occupant)
            callIfSet(onTakeOffCharacterCallback, occupant->getId(), slot);
        callIfSet(onEquipCharacterCallback, character().getId(), slot);
        createObject();
    }
    refresh();
    return true;
}

void LayerCharacterDetail::takeOff() {
    if (!takeOffDeckCharacter(character()))
        return;
    callIfSet(onTakeOffCharacterCallback, character().getId(), context_.deckSlot);
    // The sheet is about to close, so the cards are told directly instead of through refresh.
    callIfSet(onUpdateCharacterCallback);
    closeSheet();
}

void LayerCharacterDetail::refield(const CharacterData& old) {
    // After a level-up or a change of equipment `old` is the shown character itself. After a
    // promotion the ids differ, and the shown form takes over the slot.
    if (const int slot = deckSlotOf(old); slot != kNoDeckSlot) {
        callIfSet(onTakeOffCharacterCallback, old.getId(), slot);
        callIfSet(onEquipCharacterCallback, character().getId(), slot);
    }
}

void LayerCharacterDetail::onEquipmentChanged() {
    refield(character());
    createObject();
}

// Promotion

void LayerCharacterDetail::openTree() {
    TutorialManager::instance().notifyEvent(this, tutorial_event::kTouchPromotion);
    // Set before refresh, because canOpenTree reads it to hide the extension while the tree is
    // open.
    context_.isTreeOpen = true;
    refresh();
    callIfSet(onShowPromotionLayerCallback);
}

void LayerCharacterDetail::confirmPromotion() {
    if (!succeeded(promoteCharacter(*context_.ownedForm, context_.promotion)))
        return;
    switchToShownForm();

    engine::Sprite& flash = main().sprite("popup_template");
    flash.setVisible(true);
    ShaderUIManager::instance().setCurrentShader(&flash, ShaderType::FlickeringOnceTime);
    // The last flash ended fully faded, so a second promotion has to make the sprite opaque again.
    flash.setOpacity(kOpaque);
    flash.run(sequence(fadeOut(kFlashSeconds), call([&flash] { flash.setVisible(false); })));
}

void LayerCharacterDetail::switchToShownForm() {
    // The field goes first: in reply to the callback the chooser reloads this panel with a new
    // context, in which ownedForm is null.
    refield(*context_.ownedForm);
    callIfSet(onChangeCurrentCharacterCallback, character());
}

} // namespace ferrowick
