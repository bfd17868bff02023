#pragma once

#include "ui/framework/list_view.h"
#include "ui/framework/view.h"

#include <string>
#include <string_view>

/// What the leaderboard and the battle result share: a tall window with a column of cards that are only read.
namespace ferrowick {

/// A card of a `RankedList`, drawn by a layout piece.
class RankedCard : public engine::Node {
protected:
    explicit RankedCard(std::string_view piece) : face_(addPiece(*this, piece)) {
        setContentSize(face_->contentSize());
    }

    const View& face() const { return face_; }

private:
    View face_;
};

template <class Item, class Card>
class RankedList : public ListView<Item, Card> {
public:
    RankedList() : ListView<Item, Card>({.viewSize = {431, 590}, .cellSize = {431, 102}}) {}

    /// Adds a list to a window made of the piece "ranked_window".
    static RankedList& addTo(const View& window, std::string name) {
        constexpr Vec2 kOffCentre{0, -10};
        auto* list = window->add<RankedList>();
        list->setName(std::move(name));
        list->setPosition(window->contentRect().center() + kOffCentre);
        return *list;
    }

private:
    bool canChoose(int) const override { return false; }
};

} // namespace ferrowick
