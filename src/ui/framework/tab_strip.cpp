/*
 * Each look sets the same properties for both states, so a tab that loses the choice keeps nothing
 * of its former look.
 */
#include "ui/framework/tab_strip.h"

#include "ui/framework/text_styles.h"

namespace ferrowick {
namespace {

constexpr float kSideTabX = -25;
// 20 further left than an unselected tab.
constexpr float kSelectedSideTabX = -45;

} // namespace

void sideTabLook(engine::Button& tab, bool selected) {
    tab.setPictures(selected ? "res/ui/tab_side_selected.png" : "res/ui/tab_side.png");
    tab.setColor(selected ? engine::kWhite : kGrey);
    tab.setPositionX(selected ? kSelectedSideTabX : kSideTabX);
}

void topTabLook(engine::Button& tab, bool selected) {
    tab.setPictures(selected ? "res/ui/tab_top_selected.png" : "res/ui/tab_top.png");
}

} // namespace ferrowick
