/*
 * Runs the lab's dialog. Choosing a row remembers its blueprint and, if it has yet to be started,
 * fills the detail panel; starting, finishing early and collecting each go through conclude, which
 * reports what was lacking and rebuilds the list. Between those steps update moves the clocks once
 * per second. Collecting also plays a timed reveal that hides both panels and then puts them back.
 */
#include "ui/world/town/research_screen.h"

#include <utility>

#include "core/text/date_time.h"
#include "core/text/number_text.h"
#include "engine/actions/actions.h"
#include "engine/base/clock.h"
#include "game/brindor_game.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "ui/framework/portrait.h"
#include "ui/framework/routes.h"
#include "ui/hero/inventory/item_picture.h"
#include "ui/hero/sparkles.h"

namespace ferrowick {
namespace {

constexpr float kMaterialSpacing = 140;
constexpr float kRevealSeconds = 3.7f;

} // namespace

GLayerResearch::GLayerResearch() : GUIDialog("ResearchLayer") {
    closeOnTap("Panel_ListResearchCharacter/Button_Close");
    detail_.onTap("Button_Close", UiSound::Close, [this] { detail_->setVisible(false); });
    detail_.onTap("Button_Research", UiSound::Close, [this] { start(); });
    list_->chooseCallback = [this](const Research& research, int) { onChooseResearchCharacter(research); };
    list_->boostUpCallback = [this](const Research& research) { onBoostUpResearchCharacter(research); };
    list_->getCallback = [this](const Research& research) { onGetResearchCharacter(research); };
    reloadList();
}

void GLayerResearch::update(float) {
    const std::time_t now = engine::clock::now();
    // Stores the new second and compares the old one, so the rows are refreshed at most once per
    // second however often frames come. The initial 0 lets the first call through.
    if (std::exchange(shownTime_, now) == now)
        return;
    for (int row = 0; const Research& research : list_->items()) {
        // A research that has just finished needs its whole row redrawn, since its buttons change;
        // one still running needs its clock alone.
        if (research.finishIfDue())
            list_->updateData(row);
        else if (research.status() == BlueprintStatus::Researching)
            list_->updateProgress(row);
        ++row;
    }
}

void GLayerResearch::reloadList() {
    std::vector<Research> open = Research::listOpen();
    for (const Research& research : open)
        research.finishIfDue();
    // Must be asked before the list is moved from on the next line.
    listPanel_.setVisible("Text_Message", open.empty());
    list_->updateList(std::move(open), true);
    // The research objects are made anew on each reload, so the chosen one is found again by the
    // address of its blueprint.
    list_->select(list_->findIndex(
        [this](const Research& research) { return chosen_ && &research.blueprint() == &chosen_->blueprint(); }));
    list_->scrollToSelected();
}

void GLayerResearch::onChooseResearchCharacter(const Research& research) {
    // Remembered before the status is looked at, so a running or finished blueprint also stays
    // chosen across reloads.
    chosen_ = research;
    detail_->setVisible(research.status() == BlueprintStatus::Received);
    if (research.status() != BlueprintStatus::Received) {
        const bool isRunning = research.status() == BlueprintStatus::Researching;
        showNotice(localized(isRunning ? "title_noti_researching" : "title_noti_researchcomplete"));
        return;
    }
    const BlueprintData& blueprint = research.blueprint();
    detail_.setText("Sprite_NameBoard/Text_Name", blueprint.characterData ? blueprint.characterData->getName() : "");
    detail_.setText("Button_Research/Text_Gem", IntToString(blueprint.getRequireGem()));
    detail_.setText("Text_Time", durationToClock(blueprint.getRequireTime()));
    showItem(detail_.sprite("Sprite_Blueprint"), blueprint);
    showMaterials(blueprint);
}

void GLayerResearch::showMaterials(const BlueprintData& blueprint) const {
    engine::Node& row = detail_.node("Node_Materials");
    row.removeAllChildren();
    // Centres the row on x 0: three materials stand at -140, 0 and 140, two at -70 and 70. The
    // size becomes a float before 1 is taken off, so an empty list does not wrap around.
    float x = -kMaterialSpacing * (static_cast<float>(blueprint.materials.size()) - 1) / 2;
    for (const MaterialsData& needed : blueprint.materials) {
        if (const MaterialsData* stock = BrindorGame::instance().getMaterial(needed.getId())) {
            const View slot = addPiece(row, "research_material");
            slot->setName("SpriteBorder");
            slot->setPositionX(x);
            slot.setPicture("Sprite_Icon", stock->getAvatar());
            slot.setText("Text_Quantity", ownedOfNeeded(stock->getQuantity(), needed.getQuantity()));
        }
        // Advances even when the material is unknown, which leaves a gap and keeps the others in
        // place.
        x += kMaterialSpacing;
    }
}

void GLayerResearch::start() {
    if (chosen_ && conclude(chosen_->start()))
        detail_->setVisible(false);
}

void GLayerResearch::onBoostUpResearchCharacter(const Research& research) { conclude(research.finishNow()); }

void GLayerResearch::onGetResearchCharacter(const Research& research) {
    // Conclude stands first because it must reload the list even for a blueprint without a
    // character.
    if (conclude(research.collect()) && research.blueprint().characterData)
        reveal(*research.blueprint().characterData);
}

bool GLayerResearch::conclude(Research::Outcome outcome) {
    if (outcome == Research::Outcome::NoMaterials)
        showNotice(localized("title_noti_notenoughmaterial"));
    else if (outcome == Research::Outcome::NoGems)
        showNotice(localized("title_noti_notenoughgem"));
    // Reloads after a failure as well, so the rows match the rules' state whatever came of the
    // step.
    reloadList();
    return outcome == Research::Outcome::Done;
}

void GLayerResearch::reveal(const CharacterData& character) {
    // The capture reads whether the detail panel is shown, so this must come before the panel is
    // hidden below.
    run(engine::act::after(kRevealSeconds,
                           [this, wasDetailShown = detail_->isVisible()] { endReveal(wasDetailShown); }));
    listPanel_->setVisible(false);
    detail_->setVisible(false);
    reveal_->setVisible(true);

    const View stage = reveal_["Node_Stage"];
    stage.setText("Text_Character", character.getName());
    showPortrait(stage.sprite("Sprite/Sprite_Portrait"), character, PortraitMotion::Animated);
    addSparkles(stage.node("Node_Stars"), "particles/fame_star.plist", {0, 0});
    playTimeline();
}

void GLayerResearch::endReveal(bool wasDetailShown) const {
    reveal_->setVisible(false);
    listPanel_->setVisible(true);
    detail_->setVisible(wasDetailShown);
    Routes::instance().openRating();
}

} // namespace ferrowick
