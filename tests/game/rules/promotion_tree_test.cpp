/*
 * Builds small promotion trees from records of form, parent and floor, and checks how each form is
 * classed relative to the current one.
 */
#include "game/rules/promotion_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ferrowick {
namespace {

using enum PromotionTree::Standing;
using Standings = std::vector<PromotionTree::Standing>;

PromotionData form(const std::string& id, const std::string& parent, int floor) {
    PromotionData record;
    record.setCharacter(id);
    record.setOldCharacter(parent);
    record.setFloorIndex(floor);
    return record;
}

Standings standingsIn(const std::vector<PromotionData>& records, const std::string& current) {
    const PromotionTree tree(records, current);
    Standings standings;
    for (const PromotionData& record : tree.records())
        standings.push_back(tree.standingOf(record));
    return standings;
}

TEST(HeroPromotionTree, TellsHowEachFormStandsToTheCurrentOne) {
    // The root names itself as its parent, which ends the walk up the tree.
    const std::vector fork{form("root", "root", 1), form("left", "root", 2), form("right", "root", 2),
                           form("leaf", "left", 3)};
    EXPECT_EQ(standingsIn(fork, "root"), (Standings{Current, Next, Next, Distant}));
    EXPECT_EQ(standingsIn(fork, "left"), (Standings{Earlier, Current, Distant, Next}));
    // The right branch is Distant while the current form shares its floor 2, but Passed once the
    // current form stands on floor 3.
    EXPECT_EQ(standingsIn(fork, "leaf"), (Standings{Earlier, Earlier, Passed, Current}));
    // A current form that is not among the records yields an empty tree.
    EXPECT_EQ(standingsIn(fork, "stranger"), Standings{});
}

TEST(HeroPromotionTree, SurvivesParentsThatFormARingOrAreMissing) {
    // Each of the two is the other's parent, so the walk up has to stop at a form it has already
    // met.
    EXPECT_EQ(standingsIn({form("a", "b", 2), form("b", "a", 3)}, "b"), (Standings{Earlier, Current}));
    // The orphan's parent has no record, so the root is not its ancestor and counts as Passed for
    // its lower floor.
    EXPECT_EQ(standingsIn({form("root", "root", 1), form("orphan", "gone", 2)}, "orphan"),
              (Standings{Passed, Current}));
}

} // namespace
} // namespace ferrowick
