#pragma once

#include <functional>
#include <optional>

#include "game/rules/research.h"
#include "ui/framework/list_view.h"
#include "ui/framework/view.h"

namespace ferrowick {

/// One blueprint in the lab's list, with what it waits for: its price, its clock, or being collected.
class ResearchCharacterItemCell : public engine::Node {
public:
    using Callback = std::function<void(Research)>;

    ResearchCharacterItemCell();

    Callback boostUpCallback;
    Callback getCallback;

    void setData(const Research& research);
    void updateProgress() const;
    /// Only a blueprint that has yet to be started shows that it is chosen.
    void setHighlighted(bool isOn) const;

private:
    View card_ = addPiece(*this, "research_card");
    std::optional<Research> research_;
};

/// The lab's list. It reports the buttons of its rows through two more callbacks.
class ListResearchCharacter : public ListView<Research, ResearchCharacterItemCell> {
public:
    ListResearchCharacter();

    ResearchCharacterItemCell::Callback boostUpCallback;
    ResearchCharacterItemCell::Callback getCallback;

    /// Shows the time left in that row, if it is in view.
    void updateProgress(int index) const;

private:
    void onCardMade(ResearchCharacterItemCell& card) override;
};

} // namespace ferrowick
