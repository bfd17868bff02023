#include "systems/battle/floating_marks.h"

#include <gtest/gtest.h>

#include <string>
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

// A small share of a loot, taken by a hit or paid for a fallen ally, still shows where it came from.
TEST(BattleFloatingMarks, EveryCoinDropShowsTheIconAndTheWholeCoins) {
    const TestWorld world;
    for (const float amount : {0.4f, 12.9f})
        showCoinDrop({400, 300}, amount);

    std::vector<std::string> numbers;
    int icons = 0;
    for (const auto& child : world.layer().children()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
            numbers.push_back(label->text());
        else
            ++icons;
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"0", "12"}));
    EXPECT_EQ(icons, 2);
}

} // namespace
} // namespace ferrowick::test
