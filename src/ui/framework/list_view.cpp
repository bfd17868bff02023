/*
 * Joins a table, which has cells only for rows in view, to the cards that a derived list makes and
 * fills. The selection is kept as an index and not on a card, because a cell and its card can be
 * filled again for another row. Taps and choose share one path: check, sound, highlight, report.
 */
#include "ui/framework/list_view.h"

#include "ui/framework/ui_sound.h"

#include <fmt/format.h>

#include <utility>

namespace ferrowick {
namespace {

constexpr int kCardTag = 123;
constexpr float kScrollSeconds = 0.2f;

} // namespace

ListViewBase::ListViewBase(const ListShape& shape)
    : table_(add<GridView>(shape.viewSize, shape.cellSize, shape.columns)) {
    setContentSize(shape.viewSize);
    setAnchor(engine::kAnchorMiddle);
    table_->setName("TableView");
    table_->setClipsChildren(shape.clips);
    table_->fillCell = [this](engine::Node& cell, int index) { fillCell(cell, index); };
    table_->onCellTapped = [this](int index) { choose(index); };
}

void ListViewBase::select(int index) {
    // Neither index is checked: a row out of view has no card to change, and fillCell highlights
    // it when it appears. So a selection may be made before the list has items.
    const int before = std::exchange(selectedIndex_, index);
    for (const int changed : {before, index})
        if (engine::Node* card = cardNodeAt(changed))
            highlightCardNode(*card, changed, changed == index);
}

void ListViewBase::choose(int index) {
    // Needed for calls from code, where a search that found nothing passes kNoSelection.
    if (index < 0 || index >= table_->count() || !canChoose(index))
        return;
    play(UiSound::Click);
    // Precedes the report, so the callback already reads the new selectedIndex.
    select(index);
    reportChoice(index);
}

void ListViewBase::updateData(int index) {
    if (engine::Node* cell = table_->cellAt(index))
        fillCell(*cell, index);
}

void ListViewBase::resizeList(Size viewSize) {
    setContentSize(viewSize);
    table_->setContentSize(viewSize);
    reload(table_->count(), false);
}

void ListViewBase::scrollToSelected() {
    // The selection can outlast its row when a shorter list is loaded.
    const bool hasSelection = selectedIndex_ >= 0 && selectedIndex_ < table_->count();
    // A row whose bottom edge is 300 up the container needs an offset of -300 to sit at the bottom
    // of the view.
    const Vec2 target = hasSelection ? Vec2{0, -table_->cellRect(selectedIndex_).minY()} : table_->topOffset();
    table_->scrollTo(target, kScrollSeconds);
}

void ListViewBase::reload(int count, bool keepOffset) {
    // Measured from the top, and before the reload, because the top offset depends on the rows. If
    // it goes from -600 to -800, an offset of -500, which is 100 from the top, becomes -700.
    const Vec2 scrolled = table_->offset() - table_->topOffset();
    table_->reload(count);
    if (keepOffset)
        table_->setOffset(table_->topOffset() + scrolled);
}

engine::Node* ListViewBase::cardNodeAt(int index) const {
    const engine::Node* cell = table_->cellAt(index);
    return cell ? cell->childByTag(kCardTag) : nullptr;
}

void ListViewBase::fillCell(engine::Node& cell, int index) {
    engine::Ref<engine::Node> card = cell.childByTag(kCardTag);
    // A cell that is used again keeps its card, so making and placing one happens once per cell.
    if (!card) {
        card = makeCardNode();
        card->setTag(kCardTag);
        card->setName("ChooseItemCell");
        card->setIgnoresAnchor(false);
        card->setAnchor(engine::kAnchorMiddle);
        card->setPosition(cell.contentRect().center());
        cell.addChild(card);
    }
    // Written at each filling, so the path to a card follows its current index.
    cell.setName(fmt::format("TableViewCell_{}", index));
    fillCardNode(*card, index);
    // Also called for unselected rows, to clear a highlight left from the row the card showed
    // before.
    highlightCardNode(*card, index, index == selectedIndex_);
}

} // namespace ferrowick
