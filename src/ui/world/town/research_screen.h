#pragma once

#include <ctime>
#include <optional>

#include "game/rules/research.h"
#include "ui/framework/gui_layer.h"
#include "ui/world/town/research_list.h"

namespace ferrowick {

/// The lab, where found blueprints become characters: a list of them, a panel that shows what the chosen one takes and
/// starts it, and a short reveal when a character is collected.
class GLayerResearch : public GUIDialog {
public:
    GLayerResearch();

    /// Moves the clocks on and finishes what is due. The town calls it.
    void update(float dt) override;

private:
    /// Shows the blueprints as they now are, and glides until the chosen one stands at the bottom edge.
    void reloadList();
    void onChooseResearchCharacter(const Research& research);
    void showMaterials(const BlueprintData& blueprint) const;

    void start();
    void onBoostUpResearchCharacter(const Research& research);
    void onGetResearchCharacter(const Research& research);
    /// Tells the player what was lacking and shows the blueprints as they now are; true when the step was taken.
    bool conclude(Research::Outcome outcome);

    void reveal(const CharacterData& character);
    void endReveal(bool wasDetailShown) const;

    View listPanel_ = view("Panel_ListResearchCharacter");
    View detail_ = view("Panel_Research");
    View reveal_ = view("Panel_TakeCharacter");
    engine::Ref<ListResearchCharacter> list_ = listPanel_["Node_List"]->add<ListResearchCharacter>();
    std::optional<Research> chosen_;
    /// The second that the clocks show.
    std::time_t shownTime_ = 0;
};

} // namespace ferrowick
