/*
 * Sends presses, drags and wheel turns to scroll and table views and checks the offset, the taps
 * that get through and the cells in use. An offset runs from the view's height minus the inner
 * height, which shows the top, up to 0, which shows the bottom. Table views add the mapping from
 * index to cell and the reuse of cells.
 */
#include <gmock/gmock.h>

#include "engine/ui/controls.h"
#include "engine/ui/table_view.h"
#include "engine/ui/widget_stage.h"

namespace engine {
namespace {

using EngineScrolling = WidgetStage;

TEST_F(EngineScrolling, ADragIsTakenFromAButtonButAWobbleIsNot) {
    auto& view = *scene().add<ScrollView>(Size{200, 200});
    view.setInnerSize({200, 1000});
    EXPECT_EQ(view.offset(), Vec2(0, -800));
    int taps = 0;
    // Fills the top 200 of the inner 1000, which is just what the view shows at offset -800.
    place<Button>(view.container(), {0, 800, 200, 200}).onTap = [&] { ++taps; };

    drag({100, 50}, {104, 55});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view.offset().y, -800);
    drag({100, 50}, {100, 100});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view.offset().y, -750);

    // From -750 either turn would go past an end, so the offset stops at -800 and then at 0.
    stage_.wheel({100, 100}, {0, 5});
    EXPECT_EQ(view.offset().y, -800);
    stage_.wheel({100, 100}, {0, -50});
    EXPECT_EQ(view.offset().y, 0);
}

TEST_F(EngineScrolling, AFlingRunsOnAndAGlideArrivesOnTime) {
    auto& view = *scene().add<ScrollView>(Size{200, 200});
    view.setInnerSize({200, 5000});
    press({100, 20});
    moveTo({100, 60});
    stage_.step();
    lift({100, 60});
    stage_.step();
    // The finger moved the view by 40, from -4800 to -4760; anything beyond that comes from the
    // fling after the lift.
    EXPECT_GT(view.offset().y, -4760);

    view.scrollTo({0, -100}, 0.2f);
    stage_.step(0.1f);
    EXPECT_LT(view.offset().y, -1000);
    stage_.step(0.1f);
    // A step past the arrival: the offset must stay at -100, with nothing left of the fling.
    stage_.step(0.1f);
    EXPECT_EQ(view.offset().y, -100);
}

TEST_F(EngineScrolling, AGridFillsFromTheTopLeftAndChoosesOnlyItsCells) {
    auto& grid = *scene().add<TableView>(Size{430, 380}, Size{135, 120}, 3);
    std::vector<int> chosen;
    grid.onCellTapped = [&](int index) { chosen.push_back(index); };
    grid.reload(7);
    // The first row hangs from the top, 380 - 120 = 260. Cell 6 is two rows lower, 260 - 2 * 120 =
    // 20.
    EXPECT_EQ(grid.cellAt(0)->position(), Vec2(0, 260));
    EXPECT_EQ(grid.cellAt(6)->position(), Vec2(0, 20));

    // Column 1 and row 1 give 1 * 3 + 1 = 4. The next taps miss: one is right of the columns,
    // which end at 405, the other falls on index 7 of 0 to 6. The first drag is too long for a
    // tap, and the second lifts at 382, outside the view.
    tap({140, 200});
    tap({420, 300});
    tap({140, 50});
    drag({50, 300}, {50, 340});
    drag({5, 378}, {5, 382});
    EXPECT_THAT(chosen, testing::ElementsAre(4));

    // No columns means no cells, and no division by zero.
    TableView noColumns({100, 100}, {10, 10}, 0);
    noColumns.reload(5);
    EXPECT_EQ(noColumns.cellAt(0), nullptr);
}

TEST_F(EngineScrolling, ALongListCostsOneScreenfulOfCellsAndAReloadReturnsToTheTop) {
    auto& list = *scene().add<TableView>(Size{100, 250}, Size{100, 100});
    std::set<Node*> cells;
    list.fillCell = [&](Node& cell, int index) {
        cells.insert(&cell);
        cell.setTag(index);
    };
    list.reload(1000);
    // Steps of 70 do not match the rows of 100, so the view stops at many alignments. A height of
    // 250 touches at most four rows, hence four distinct cells for 1000 entries.
    while (list.offset().y < 0)
        list.setOffset(list.offset() + Vec2{0, 70});
    EXPECT_EQ(cells.size(), 4u);
    EXPECT_EQ(list.cellAt(999)->tag(), 999);
    EXPECT_EQ(list.cellAt(0), nullptr);

    list.reload(10);
    // Back at the top, 250 - 10 * 100 = -750, where three rows are in sight.
    EXPECT_EQ(list.offset().y, -750);
    EXPECT_EQ(list.container().children().size(), 3u);
}

} // namespace
} // namespace engine
