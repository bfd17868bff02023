/*
 * Checks how a queue of resources is filled from JSON lists and loaded within a budget per call.
 * The callback records each item and spins for a moment, so a tiny budget is used up by one item.
 */
#include "game/preload.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace ferrowick {
namespace {

using testing::ElementsAre;

class GamePreload : public testing::Test {
protected:
    static constexpr float kLessThanAnItem = 0.00001f;

    void load(const PreloadRes& item) {
        loaded.push_back(std::to_string(static_cast<int>(item.type)) + item.resource);
        const std::clock_t start = std::clock();
        while (std::clock() - start < CLOCKS_PER_SEC / 1000) {
        }
    }

    test::TemporaryFolder folder;
    test::CapturedLog log;
    std::vector<std::string> loaded;
    Preload preload{[this](const PreloadRes& item) { load(item); }};
    // Three of the five elements count: the text type and the bare number are dropped, while type
    // 9 and the repeated "a" stay.
    std::string list = folder.write("list.json", R"([{"type": 1, "resource": "a"}, {"type": "1", "resource": "bad"}, 3,
        {"type": 9, "resource": "b"}, {"type": 1, "resource": "a"}])");
};

TEST_F(GamePreload, ASmallBudgetLoadsOneItemPerCallAndFinishesOneCallLater) {
    preload.addPreloadFile(list);

    EXPECT_FALSE(preload.loadRes(kLessThanAnItem));
    EXPECT_FLOAT_EQ(preload.getPercentage(), 33.333332f);
    // Both calls run because the first returns false. They empty the queue, but a further call is
    // needed to report the finish.
    EXPECT_FALSE(preload.loadRes(kLessThanAnItem) || preload.loadRes(kLessThanAnItem));
    EXPECT_THAT(loaded, ElementsAre("1a", "9b", "1a"));
    EXPECT_FALSE(preload.getIsFinished());
    EXPECT_TRUE(preload.loadRes(kLessThanAnItem));
    EXPECT_TRUE(preload.getIsFinished());
}

TEST_F(GamePreload, AnEmptyQueueNeverFinishesAndANewListReopensAFinishedOne) {
    preload.addPreloadFile(folder.write("object.json", "{}"));
    EXPECT_FALSE(preload.loadRes(0.f));

    preload.addPreloadFile(list);
    // A budget of zero sets no limit: the whole queue loads in one call.
    EXPECT_TRUE(preload.loadRes(0.f));

    preload.addPreloadFile(list);
    EXPECT_FALSE(preload.getIsFinished());
    // Three of six items are loaded once the second list is added.
    EXPECT_EQ(preload.getPercentage(), 50);
    EXPECT_EQ(preload.loadNextRes(), "a");
}

} // namespace
} // namespace ferrowick
