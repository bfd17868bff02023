/*
 * Draws the rows of the lab's list and passes on their buttons. The list gives each cell a
 * research through setData, which keeps a copy and shows the part that fits its status;
 * updateProgress then refreshes the running numbers alone. Taps travel from the cell through the
 * list to the callbacks that the screen has set.
 */
#include "ui/world/town/research_list.h"

#include <fmt/format.h>

#include <chrono>

#include "core/text/number_text.h"
#include "game/records/character.h"
#include "ui/hero/inventory/item_picture.h"

namespace ferrowick {
namespace {

constexpr ListShape kShape{.viewSize = {431, 592}, .cellSize = {431, 135}};

// Hours are not folded into days: 3725 seconds give "01h 02m 05s", and 90000 give "25h 00m 00s".
std::string spellOut(std::time_t seconds) {
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    return fmt::format("{:02}h {:02}m {:02}s", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace

ResearchCharacterItemCell::ResearchCharacterItemCell() {
    setContentSize(card_->contentSize());
    // The research is read when the tap comes, so a cell that was given new data reports the new
    // one. The callback takes it by value, which keeps it intact if the handler reloads the list
    // and this cell is filled again.
    card_.onTap("Node_Researching/Button_FinishNow", UiSound::None, [this] { boostUpCallback(*research_); });
    card_.onTap("Button_Get", UiSound::None, [this] { getCallback(*research_); });
}

void ResearchCharacterItemCell::setData(const Research& research) {
    research_ = research;
    const BlueprintData& blueprint = research.blueprint();
    showItem(card_.sprite("Sprite_Blueprint"), blueprint);
    card_.setText("Text_Name", blueprint.characterData ? blueprint.characterData->getName() : "");
    card_.setText("Node_Received/Text_Gem", IntToString(blueprint.getRequireGem()));
    card_.setVisible("Node_Received", research.status() == BlueprintStatus::Received);
    card_.setVisible("Node_Researching", research.status() == BlueprintStatus::Researching);
    card_.setVisible("Button_Get", research.status() == BlueprintStatus::Finished);
    updateProgress();
}

void ResearchCharacterItemCell::updateProgress() const {
    const View progress = card_["Node_Researching"];
    progress.get<engine::LoadingBar>("LoadingBar").setPercent(research_->percentDone());
    progress.setText("TextProgress", spellOut(research_->secondsLeft()));
    progress.setText("TextGemBoostUp", IntToString(research_->finishPrice()));
}

void ResearchCharacterItemCell::setHighlighted(bool isOn) const {
    card_.setVisible("Sprite_Hover", isOn && research_->status() == BlueprintStatus::Received);
}

ListResearchCharacter::ListResearchCharacter() : ListView(kShape) { setName("ListResearchCharacter"); }

void ListResearchCharacter::updateProgress(int index) const {
    // A row out of view has no card to refresh.
    if (const ResearchCharacterItemCell* card = cardAt(index))
        card->updateProgress();
}

void ListResearchCharacter::onCardMade(ResearchCharacterItemCell& card) {
    // The list's own callback is looked up at each tap, so it may be set after the cards are made.
    card.boostUpCallback = [this](Research research) {
        if (boostUpCallback)
            boostUpCallback(research);
    };
    card.getCallback = [this](Research research) {
        if (getCallback)
            getCallback(research);
    };
}

} // namespace ferrowick
