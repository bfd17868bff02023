/*
 * Lists the skill nodes of the chosen group and raises the one that the player picks. A tap in the
 * list stores the node and its index, and the info card's button then acts on that stored choice.
 * After a successful raise, the opener, the list, the card and the count of points are all
 * refreshed, since each shows something that has changed.
 */
#include "ui/world/skill_point_screen.h"

#include <fmt/format.h>

#include <utility>

#include "core/text/format_text.h"
#include "core/text/number_text.h"
#include "game/brindor_game.h"
#include "game/descriptions.h"
#include "game/language_manager.h"
#include "game/notices.h"
#include "game/rules/skill_points.h"

namespace ferrowick {
namespace {

// Three columns of 135 take 405 of the 430 in width; the height of 380 holds three rows of 120 and
// the edge of a fourth.
constexpr ListShape kGrid{.viewSize = {430, 380}, .cellSize = {135, 120}, .columns = 3, .clips = false};

} // namespace

// A bare node has no size of its own, so the cell takes the card's.
SkillPointItemCell::SkillPointItemCell() { setContentSize(card_->contentSize()); }

void SkillPointItemCell::setData(const SkillPointData* node) const {
    // Both parts are set each time, so the same card can be filled again after its node has
    // changed state.
    card_.setVisible("Sprite_Lock", !isUnlocked(*node));
    card_.setVisible("Node_Unlocked", isUnlocked(*node));
    card_.setPicture("Node_Unlocked/Sprite_Icon", node->getAvatar());
    card_.setText("Node_Unlocked/Text_Level", isAtMaximum(*node) ? "Max" : IntToString(node->getCurrentLevel()));
}

GLayerSkillPoint::GLayerSkillPoint()
    : GUIDialog("SkillPointLayer"), list_(main_["Panel_Grid/Node_List"]->add<ListSkillPoint>(kGrid)) {
    closeOnTap("Panel_ListSkillPoint/Button_Close");
    info_.onTap("Button_Upgrade", UiSound::Click, [this] { upgrade(); });
    list_->setName("ListSkillPoint");
    list_->chooseCallback = [this](SkillPointData* node, int index) { onChooseSkillPoint(*node, index); };
    reloadTextSKillPoint();
    // Fills the list for the tab selected at the start. It needs list_ to exist, which is built in
    // the initialiser above.
    changeTab(tabs_.selected());
}

void GLayerSkillPoint::onClose() { tellOpener(); }

void GLayerSkillPoint::changeTab(int group) {
    std::vector<SkillPointData*> nodes;
    for (SkillPointData& node : BrindorGame::instance().skillPoints) {
        if (node.getGroup() == group)
            nodes.push_back(&node);
    }
    list_->updateList(std::move(nodes));
}

void GLayerSkillPoint::onChooseSkillPoint(SkillPointData& node, int index) {
    // A locked node is stored too, but its card is hidden, so the Upgrade button is out of reach;
    // the player is told the wave that it needs.
    chosen_ = &node;
    chosenIndex_ = index;
    info_->setVisible(isUnlocked(node));
    if (isUnlocked(node))
        reloadSkillPointInfo(node);
    else
        showNotice(formatText(localized("title_noti_skillpointwaverequire"), node.getWave()));
}

void GLayerSkillPoint::upgrade() {
    if (!chosen_)
        return;
    // Only a lack of points is explained to the player. Any other failure ends quietly at the next
    // check, with nothing refreshed.
    const LearningOutcome outcome = learn(*chosen_);
    if (outcome == LearningOutcome::NoPoint)
        showNotice(localized("title_noti_noskillpoint"));
    if (outcome != LearningOutcome::Learned)
        return;
    tellOpener();
    list_->updateData(chosenIndex_);
    reloadSkillPointInfo(*chosen_);
    reloadTextSKillPoint();
}

void GLayerSkillPoint::reloadSkillPointInfo(const SkillPointData& node) const {
    info_.setPicture("Sprite_Icon", node.getAvatar());
    // A node at level 2 of 5 reads "2/5", and at the maximum the button below disappears.
    info_.setText("Text_Level", fmt::format("{}/{}", node.getCurrentLevel(), node.getMaxLevel()));
    info_.setText("RichTextDescriptionSkill", describeSkillPoint(node));
    info_.setPicture("Button_Upgrade/Sprite", node.getAvatar());
    info_.setVisible("Button_Upgrade", !isAtMaximum(node));
}

void GLayerSkillPoint::reloadTextSKillPoint() const {
    main_.setText("Text_Point", IntToString(BrindorGame::instance().account.getCurrentSkillPoint()));
}

void GLayerSkillPoint::tellOpener() const {
    // The callback is optional; calling an empty std::function would throw.
    if (reloadSkillPointCallback)
        reloadSkillPointCallback();
}

} // namespace ferrowick
