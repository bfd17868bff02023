/*
 * Shows the banner for the end of a battle and then, after a victory, a prize if there is one,
 * before it closes itself. The constructor starts a timer; when it runs out, awardPrize hands out
 * the rewards and either starts the award display, which sets its own closing timer, or returns
 * false so that the layer closes at once.
 */
#include "ui/battle/end_dialog.h"

#include "engine/actions/actions.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/rules/battle_rewards.h"
#include "game/rules/world_map.h"
#include "ui/framework/notifications.h"
#include "ui/hero/inventory/item_picture.h"

namespace ferrowick {
namespace {

using namespace engine::act;

constexpr float kVictorySeconds = 1.3f;
constexpr float kDefeatSeconds = 1.1f;

constexpr float kEntrySeconds = 0.4f;
constexpr float kNameDelay = 0.5f;
constexpr float kPictureScale = 1.4f;

} // namespace

GLayerEndGame::GLayerEndGame(BattleMode battleMode, BattleEnd typeEnd) : GUILayer("EndGameLayer") {
    const bool isVictory = typeEnd == BattleEnd::Victory;
    view().setVisible("Panel_Victory", isVictory);
    view().setVisible("Panel_Defeat", !isVictory);
    playTimeline();
    run(after(isVictory ? kVictorySeconds : kDefeatSeconds, [this, isVictory, battleMode] {
        // The order of this test matters: after a defeat awardPrize isn't called, so nothing is
        // claimed.
        if (!isVictory || !awardPrize(battleMode))
            close();
    }));
}

bool GLayerEndGame::awardPrize(BattleMode battleMode) {
    if (battleMode == BattleMode::Wave) {
        // A new character is announced by its own notification and doesn't count as a prize, so
        // the layer may still close at once.
        if (CharacterData* unlocked = BrindorGame::instance().checkUnlockCharacter())
            GLayerNotificationNewCharacter::instance().showMesseage(*unlocked);
    }
    const MapPrize prize = isOnWorldMap(battleMode) ? claimMapVictory() : MapPrize{};
    // One prize is shown at most, and a blueprint goes before a treasure.
    if (prize.blueprint)
        showBlueprint(*prize.blueprint);
    else if (prize.treasure)
        showTreasure(*prize.treasure);
    return prize.blueprint || prize.treasure;
}

void GLayerEndGame::showBlueprint(const BlueprintData& blueprint) {
    // The picture grows from 0.9 to 1.3 seconds and the layer closes at 3.7, which leaves 2.4
    // seconds to look at it. With the 1.3 of the banner before it, the whole takes 5 seconds.
    constexpr AwardStaging kStaging{.titleHeight = 220, .nameHeight = 170, .pictureDelay = 0.9f, .seconds = 3.7f};
    showAward("title_noti_receiveblueprint", nameOf(blueprint), blueprint, kStaging);
}

void GLayerEndGame::showTreasure(const TreasureData& treasure) {
    constexpr AwardStaging kStaging{.titleHeight = 190, .nameHeight = 110, .pictureDelay = 0.5f, .seconds = 3.2f};
    const std::string name = treasure.getName() + " " + localized("title_snowflake");
    showAward("title_noti_receive", name, treasure, kStaging);
}

void GLayerEndGame::showAward(const std::string& titleKey, std::string_view name, const InventoryData& prize,
                              const AwardStaging& staging) {
    view().setVisible("Panel_Victory", false);
    const View award = view("Node_Award");
    award->setVisible(true);

    award.setText("Text_Title", localizedCapitals(titleKey));
    award["Text_Title"]->run(parallel(moveTo(kEntrySeconds, {0, staging.titleHeight}), scaleTo(kEntrySeconds, 1)));

    award.setText("Text_Name", name);
    award["Text_Name"]->setPositionY(staging.nameHeight);
    award["Text_Name"]->run(sequence(delay(kNameDelay), scaleTo(kEntrySeconds, 1)));

    showItem(award.sprite("Node_Prize/Sprite_Prize"), prize);
    award["Node_Prize"]->run(sequence(delay(staging.pictureDelay), scaleTo(kEntrySeconds, kPictureScale)));

    run(after(staging.seconds, [this] { close(); }));
}

} // namespace ferrowick
