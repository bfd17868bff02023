#pragma once

#include "core/geometry.h"
#include "engine/ui/table_view.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace ferrowick {

/// The engine's table view lays out any number of columns, so it is the game's grid as well.
using GridView = engine::TableView;

struct ListShape {
    Size viewSize;
    Size cellSize;
    int columns = 1;
    /// Off, a row that is partly in view is drawn whole.
    bool clips = true;
};

/// What every list does whatever it lists: the table, the selection and the scrolling. It is
/// anchored in its middle. Card `i` is at the path "TableView/Container/TableViewCell_<i>/ChooseItemCell".
class ListViewBase : public engine::Node {
public:
    static constexpr int kNoSelection = -1;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    int selectedIndex() const { return selectedIndex_; }
    /// Moves the highlight, and tells nobody.
    void select(int index);
    /// Does what a tap on that card does: sound, selection, callback.
    void choose(int index);
    /// Fills the card again, if it is in view.
    void updateData(int index);

    /// Gives the list another view size, and returns it to its top.
    void resizeList(Size viewSize);

    Vec2 getCurrentOffset() const { return table_->offset(); }
    void setCurrentOffset(Vec2 offset) { table_->setOffset(offset); }
    /// Glides until the selected row is at the bottom edge, or as near to it as the list allows.
    void scrollToSelected();

protected:
    explicit ListViewBase(const ListShape& shape);

    const GridView& table() const { return *table_; }
    /// With `keepOffset`, the rows in view stay there; otherwise the list returns to its top.
    void reload(int count, bool keepOffset);
    engine::Node* cardNodeAt(int index) const;

    virtual bool canChoose(int /*index*/) const { return true; }

private:
    virtual engine::Ref<engine::Node> makeCardNode() = 0;
    virtual void fillCardNode(engine::Node& card, int index) = 0;
    virtual void highlightCardNode(engine::Node& card, int index, bool selected) = 0;
    virtual void reportChoice(int index) = 0;

    void fillCell(engine::Node& cell, int index);

    engine::Ref<GridView> table_;
    int selectedIndex_ = kNoSelection;
};

/// A scrolling list or grid that shows each `Item` on a `Card`, centred in its cell.
///
/// A card is a node with a default constructor and a content size. It has `setData(item)`, which
/// must leave nothing of the item it showed before, and may have `setHighlighted(bool)`. A list that
/// needs more derives from this one and overrides the protected functions.
template <class Item, class Card>
class ListView : public ListViewBase {
public:
    explicit ListView(const ListShape& shape) : ListViewBase(shape) {}

    std::function<void(Item item, int index)> chooseCallback;

    const std::vector<Item>& items() const { return items_; }

    /// The selected index stays as it is.
    void updateList(std::vector<Item> items, bool keepOffset = false) {
        items_ = std::move(items);
        reload(static_cast<int>(items_.size()), keepOffset);
    }

    using ListViewBase::updateData;

    /// Puts `item` in the place of another. An index beyond the list is ignored.
    void updateData(Item item, int index) {
        if (index < 0 || index >= static_cast<int>(items_.size()))
            return;
        items_[index] = std::move(item);
        updateData(index);
    }

    /// The index of the first item that `matches`, or `kNoSelection`.
    template <class Predicate>
    int findIndex(Predicate matches) const {
        const auto found = std::ranges::find_if(items_, matches);
        return found == items_.end() ? kNoSelection : static_cast<int>(found - items_.begin());
    }

    /// Null while the item is out of view.
    Card* cardAt(int index) const { return static_cast<Card*>(cardNodeAt(index)); }

protected:
    /// A card has been made: the place to bind its buttons.
    virtual void onCardMade(Card&) {}
    virtual void fillCard(Card& card, int index) { card.setData(items_[index]); }

    virtual void highlightCard(Card& card, int /*index*/, bool selected) {
        if constexpr (requires { card.setHighlighted(selected); })
            card.setHighlighted(selected);
    }

    virtual void onChosen(int index) {
        if (const auto callback = chooseCallback)
            callback(items_[index], index);
    }

private:
    engine::Ref<engine::Node> makeCardNode() final {
        const auto card = engine::makeRef<Card>();
        onCardMade(*card);
        return card;
    }

    void fillCardNode(engine::Node& card, int index) final { fillCard(static_cast<Card&>(card), index); }

    void highlightCardNode(engine::Node& card, int index, bool selected) final {
        highlightCard(static_cast<Card&>(card), index, selected);
    }

    void reportChoice(int index) final { onChosen(index); }

    std::vector<Item> items_;
};

/// Appends empty slots until there are at least `minimum` and the last row is full.
template <class Record>
void padToFullRows(std::vector<Record*>& slots, size_t minimum, size_t columns) {
    const size_t count = std::max(slots.size(), minimum);
    slots.resize((count + columns - 1) / columns * columns);
}

} // namespace ferrowick
