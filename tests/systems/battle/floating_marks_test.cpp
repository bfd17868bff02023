#include "systems/battle/floating_marks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/text/label.h"
#include "support/test_world.h"

namespace ferrowick::test {
namespace {

std::vector<Rect> numbersOn(const engine::Node& layer) {
    std::vector<Rect> boxes;
    for (const auto& child : layer.children())
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
            boxes.push_back(label->worldBoundingBox());
    return boxes;
}

// Auto-play and a quick player both pay for the skills of a whole row of gadgets in one frame.
TEST(BattleFloatingMarks, CostsPaidTogetherByNeighboursStackRatherThanOverlap) {
    const TestWorld world;
    constexpr float kRowOfGadgets[] = {285, 365, 440};
    for (const float x : kRowOfGadgets)
        showEnergySpent({x, 420}, 30.25f);
    showEnergySpent({365, 340}, 28.2f);

    const std::vector<Rect> boxes = numbersOn(world.layer());
    ASSERT_EQ(boxes.size(), 4u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GT(boxes[i].size.width, 0);
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
    }
}

} // namespace
} // namespace ferrowick::test
