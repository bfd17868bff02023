/*
 * Holds the forge together: it switches between tabs, the item card and the benches, and routes
 * each choice in the grid. Away from a bench a choice becomes current_ and opens its card; at a
 * bench current_ stays the item being worked on and the choice lays a stone instead. Every switch
 * goes through showPanel, which empties laid_. The tab has to be selected before that call, and
 * the grid filled after it.
 */
#include "ui/hero/forge/forge_screen.h"

#include <utility>

#include "engine/actions/actions.h"
#include "engine/ui/scroll_view.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "ui/framework/notifications.h"
#include "ui/hero/inventory/item_card.h"
#include "ui/hero/inventory/item_lists.h"

namespace ferrowick {
namespace {

constexpr float kFlightSeconds = 0.3f;

} // namespace

GLayerForge::GLayerForge()
    : GUILayer("ForgeLayer"),
      tabs_(
          shelf_,
          {{"Button_Tab_Billet", Tab::Billets},
           {"Button_Tab_Equipment", Tab::Equipment},
           {"Button_Tab_StrengthStone", Tab::StrengthStones},
           {"Button_Tab_LuckyStone", Tab::LuckyStones}},
          [this](Tab tab) { changeTab(tab); }, sideTabLook, UiSound::None) {
    shelf_.onTap("Button_Close", UiSound::Close, [this] { close(); });
    info_.onTap("Button_Close", UiSound::Close, [this] { showPanel(Panel::None); });
    help_.onTap("Panel_Border/Button_Close", UiSound::Close, [this] { help_->setVisible(false); });
    bindCrafting();
    bindStoneBenches();

    // Lets the grid know how many of an item lie on the bench, so laid_ has to be up to date
    // before the grid is refreshed or refilled.
    grid_.reservedCount = [this](const InventoryData& item) { return laid_.countOf(item); };
    grid_.choosePositionCallback = [this](InventoryData* item, int /*index*/, Vec2 position) {
        onChooseInventory(*item, position);
    };
    // Comes last, since it fills the grid and needs the callbacks above in place.
    changeTab(Tab::Billets);
}

bool GLayerForge::backkey() {
    play(UiSound::Close);
    // Closes the uppermost thing first: help, then the comparison, then the bench. An open card
    // does not count as a step, so from there the whole screen closes.
    if (help_->isVisible())
        help_->setVisible(false);
    else if (comparison_->isVisible())
        comparison_->setVisible(false);
    else if (isAtBench())
        closeBench();
    else
        close();
    return true;
}

// Whatever is neither billet nor equipment counts as a strength stone, even a lucky stone. That
// suits closeBench, the caller, since lucky stones are laid at a bench but not worked on there.
GLayerForge::Tab GLayerForge::tabOf(const InventoryData& item) {
    if (item.as<BilletData>())
        return Tab::Billets;
    return item.as<CraftedEquipmentData>() ? Tab::Equipment : Tab::StrengthStones;
}

// The tap handler keeps `helpTopic` as a view, not a copy, so the text must outlive the screen.
// The callers pass string literals.
void GLayerForge::bindBench(const View& bench, std::string_view helpTopic) {
    bench.onTap("Button_Close", UiSound::Close, [this] { closeBench(); });
    bench.onTap("Button_Help", UiSound::Click, [this, helpTopic] { showHelp(helpTopic); });
}

void GLayerForge::showPanel(Panel panel) {
    // Set first, because isAtBench below reads it.
    panel_ = panel;
    laid_.clear();
    // Copies still in flight belong to the bench being left, so they go together with the laid
    // stones.
    flights_->removeAllChildren();
    view().setVisible("Panel_Room", panel == Panel::None);
    info_->setVisible(panel == Panel::Info);
    craft_->setVisible(panel == Panel::Craft);
    strengthening_->setVisible(panel == Panel::Strengthening);
    upgradeStone_->setVisible(panel == Panel::UpgradeStone);
    tabs_.forEach([this](engine::Button& button, Tab tab) {
        // At a bench only the tab of the stones on offer stays, as a label that cannot be tapped.
        // This reads the selected tab, hence the need to select it beforehand.
        button.setVisible(!isAtBench() || tab == tabs_.selected());
        button.setTouchEnabled(!isAtBench());
    });
}

void GLayerForge::changeTab(Tab tab, const InventoryData* chosen) {
    current_ = nullptr;
    tabs_.select(tab);
    // Goes before fillGrid, which may open the card of `chosen`; the other way round, this would
    // hide that card again.
    showPanel(Panel::None);
    fillGrid(tab, chosen);
}

void GLayerForge::fillGrid(Tab tab, const InventoryData* chosen) {
    // Indexed by the value of Tab, so the order must match that enum: Tab::StrengthStones is 2 and
    // picks the third group.
    constexpr ItemGroup kGroupOfTab[] = {ItemGroup::Billets, ItemGroup::Equipment, ItemGroup::StrengthStones,
                                         ItemGroup::LuckyStones};
    grid_.updateList(ownedItems({kGroupOfTab[static_cast<int>(tab)]}), chosen);
}

void GLayerForge::onChooseInventory(InventoryData& item, Vec2 position) {
    if (!isAtBench())
        return showInfo(item);

    // The choice is used up by laying the stone, so no cell stays marked.
    grid_.select(ListInventory::kNoSelection);
    auto* stone = item.as<CommonItemData>();
    if (!stone || laid_.spareOf(*stone) < 1)
        return;
    if (panel_ == Panel::Craft)
        layLuckyStone(*stone, position);
    else
        layStrengthStone(*stone, position);
    // The number to spare has changed if the stone was laid, so its cell is drawn again.
    grid_.refresh(*stone);
}

void GLayerForge::showInfo(InventoryData& item) {
    current_ = &item;
    // This also empties laid_. The buttons below are set afresh for each item, which takes back a
    // salvage preview left on the card.
    showPanel(Panel::Info);
    showItemCard(info_, item, grid_);

    const auto* stone = item.as<CommonItemData>();
    const bool isEquipment = item.as<CraftedEquipmentData>() != nullptr;
    info_.setVisible("Button_Craft", item.as<BilletData>() != nullptr);
    info_.setVisible("Button_UpgradeStone", stone && canUpgrade(*stone));
    info_.setVisible("Button_Strengthening", isEquipment);
    info_.setVisible("Button_Mat", isEquipment);
    info_.setVisible("Button_ConfirmMat", false);
    info_.setVisible("Panel_Mat", false);
    info_.setVisible("Panel_Description", true);
}

void GLayerForge::openBench(Panel bench, Tab stones) {
    // Has to be read before fillGrid puts the stones in place of the list it belongs to.
    savedOffset_ = grid_.getCurrentOffset();
    tabs_.select(stones);
    showPanel(bench);
    fillGrid(stones);
}

// Needs a chosen item, as it is dereferenced without a check. The bench openers make sure of one,
// and openBench leaves current_ alone.
void GLayerForge::closeBench() {
    InventoryData* worked = current_;
    const Tab tab = tabOf(*worked);
    tabs_.select(tab);
    showPanel(Panel::Info);
    fillGrid(tab);
    // The grid is back where it stood before it is chosen in, so that the item is in view again.
    grid_.setCurrentOffset(savedOffset_);
    grid_.updateDataAndChooseCell(worked);
    // The item is no longer in the refilled list, so it is forgotten and its card hidden.
    if (grid_.selectedIndex() == ListInventory::kNoSelection) {
        current_ = nullptr;
        showPanel(Panel::None);
    }
}

void GLayerForge::showHelp(std::string_view topic) {
    help_->setVisible(true);
    auto& page = help_.get<engine::ScrollView>("Panel_Border/ScrollView");
    const float topicTop = View(page.container())[topic]->boundingBox().maxY();
    // Scrolls the topic's top edge to the top of the page. Heights count from the bottom: with
    // content 1000 high and a topic whose top is at 700, the offset is 300.
    page.setOffset({0, page.contentSize().height - topicTop});
}

void GLayerForge::flyStone(const CommonItemData& stone, Vec2 from, const View& socket,
                           std::function<void()> onArrival) {
    using namespace engine::act;
    auto* copy = flights_->add<engine::Sprite>(stone.getAvatar());
    copy->setPosition(flights_->toLocal(from));
    const Vec2 to = flights_->toLocal(socket->toWorld(socket->contentRect().center()));
    // The slot is redrawn just before the copy goes, so the stone does not blink out between the
    // two.
    copy->run(sequence(moveTo(kFlightSeconds, to), call(std::move(onArrival)), removeSelf()));
}

void GLayerForge::announce(ForgeOutcome outcome, const char* successKey, const char* missKey) {
    switch (outcome) {
    case ForgeOutcome::Success: return showNotice(localized(successKey));
    case ForgeOutcome::Miss: return showNotice(localized(missKey));
    case ForgeOutcome::NoMaterials: return showNotice(localized("title_noti_notenoughmaterial"));
    case ForgeOutcome::NoStones: return showNotice(localized("title_noti_no_strengthstone"));
    case ForgeOutcome::NoGems: return GLayerNotificationCoinGem::instance().showMesseage(PackType::Gem);
    case ForgeOutcome::NoCoins: return GLayerNotificationCoinGem::instance().showMesseage(PackType::Coin);
    // Says nothing; the callers close the bench on this outcome.
    case ForgeOutcome::Failed: return;
    }
}

} // namespace ferrowick
