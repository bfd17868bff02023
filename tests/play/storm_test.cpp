// A careless player on a flaky host: random taps, drags, back keys and trips to the background, while the host answers
// each request at random but always answers. Nothing may crash or leak, and afterwards the back key and a few taps
// always lead to the menu and into a battle.
//
// It plays ten thousand frames on each save. FERROWICK_STORM_FRAMES sets another count for a long run by hand.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "core/ecs/game_manager.h"
#include "engine/runtime/stage.h"
#include "engine/ui/controls.h"
#include "platform/platforms_helper.h"
#include "support/late_game.h"
#include "support/player.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace ferrowick::test {
namespace {

constexpr int kDefaultFrames = 10'000;
/// The longest that the way back to a battle may take, in back keys or taps.
constexpr int kStepsBack = 12;
constexpr float kLongestPause = 2;
constexpr float kHoldSeconds = 0.5f;
/// What a drag takes besides holding: a press, the moves, the rest and the lift.
constexpr int kDragFrames = 20;

int framesToPlay() {
    const char* count = std::getenv("FERROWICK_STORM_FRAMES");
    return count ? std::max(1, std::atoi(count)) : kDefaultFrames;
}

struct Save {
    const char* name;
    void (*prepare)(PreparedSave& save);
};

void PrintTo(const Save& save, std::ostream* out) { *out << save.name; }

const Save kSaves[] = {
    {"Early", [](PreparedSave& save) { save.atWave(4).withCoins(3000).withAccount("IsAlreadyInitital", 0); }},
    {"Late", prepareLateGame},
};

/// What the storm did, to report.
struct Tally {
    int taps = 0;
    int drags = 0;
    int backKeys = 0;
    int pauses = 0;
    int answers = 0;
    int restarts = 0;

    std::string describe() const {
        return fmt::format("{} taps, {} drags, {} back keys, {} pauses, {} answers, {} restarts", taps, drags, backKeys,
                           pauses, answers, restarts);
    }
};

bool isWithinScreen(Vec2 point) {
    const Size screen = engine::visibleSize();
    return point.x >= 0 && point.y >= 0 && point.x <= screen.width && point.y <= screen.height;
}

Vec2 middleOf(const engine::Node& node) { return node.toWorld(node.contentRect().center()); }

class FaultsStorm : public testing::TestWithParam<Save> {
protected:
    FaultsStorm() {
        GetParam().prepare(player.save);
        answerAtRandom();
    }

    bool chance(double probability) { return std::bernoulli_distribution(probability)(dice); }
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(dice); }
    Vec2 anywhere() {
        const Size screen = engine::visibleSize();
        return {std::uniform_real_distribution(0.f, screen.width)(dice),
                std::uniform_real_distribution(0.f, screen.height)(dice)};
    }

    /// Each request gets one answer, good or bad, posted as a host on another thread would.
    void answerAtRandom() {
        FakeHost& host = player.host;
        const auto answer = [this](auto&& reply) {
            ++tally.answers;
            reply();
        };
        host.on("buyProduct", [=, this](const HostCall& call) {
            const std::string product = textOf(call);
            answer([&] {
                chance(0.7) ? PlatformsHelper::didPurchaseSuccess(product) : PlatformsHelper::didPurchaseFail();
            });
        });
        host.on("hasRewardVideo",
                [=, this](const HostCall&) { answer([&] { PlatformsHelper::hasRewardVideo(chance(0.8)); }); });
        host.on("showRewardVideo", [=, this](const HostCall&) {
            answer([&] {
                if (chance(0.7))
                    PlatformsHelper::rewardedVideo(between(0, 50));
                PlatformsHelper::resetRewardVideo();
            });
        });
        host.on("checkSignInAuth",
                [=, this](const HostCall&) { answer([&] { PlatformsHelper::resultSigninAuth(chance(0.7)); }); });
        host.on("checkInternetConnection", [=, this](const HostCall&) {
            answer([&] { PlatformsHelper::completeCheckInternetConnection(chance(0.8)); });
        });
        host.on("upSaveDataCloud", [=, this](const HostCall& call) {
            cloud = textOf(call);
            answer([&] {
                chance(0.7) ? PlatformsHelper::completeUpSaveDataCloud() : PlatformsHelper::failUpSaveDataCloud();
            });
        });
        host.on("loadSaveFromCloud", [=, this](const HostCall&) {
            answer([&] {
                if (cloud.empty() || chance(0.3))
                    PlatformsHelper::failLoadSaveDataCloud();
                else
                    PlatformsHelper::completeLoadSaveData(chance(0.8) ? cloud : cloud.substr(0, cloud.size() / 2));
            });
        });
        host.on("getLeaderboard",
                [=, this](const HostCall&) { answer([&] { PlatformsHelper::finishGetLeaderboard(""); }); });
        host.on("postScore",
                [=, this](const HostCall&) { answer([&] { PlatformsHelper::postScoreComplete(chance(0.8)); }); });
        host.on("changeName",
                [=, this](const HostCall&) { answer([&] { PlatformsHelper::resultChangeName(chance(0.5)); }); });
        host.on("getInfo", [=, this](const HostCall&) { answer([&] { PlatformsHelper::resultInfoRank(""); }); });
        host.on("increaseReceiverLink",
                [=, this](const HostCall&) { answer([&] { PlatformsHelper::increaseReceiverLinkComplete(); }); });
        host.on("showInvite",
                [=, this](const HostCall&) { answer([&] { PlatformsHelper::giftForInviter(between(-2, 3)); }); });
        host.on("receiveGiftLink", [=, this](const HostCall&) {
            answer([&] { PlatformsHelper::giftForReceiver(fmt::format("gift{}", between(1, 3)), "friend"); });
        });
    }

    /// Starts the game again if the player has quit it.
    void reviveIfQuit() {
        if (engine::Stage::current()->isQuitting()) {
            player.restart();
            ++tally.restarts;
        }
    }

    /// The middles of the buttons that are shown on the screen, so that taps find the controls more often than chance
    /// would.
    std::vector<Vec2> buttons() const {
        std::vector<Vec2> middles;
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& parent) {
            for (const auto& child : parent.children()) {
                if (!child->isVisible())
                    continue;
                if (dynamic_cast<const engine::Button*>(child.get()) && isWithinScreen(middleOf(*child)))
                    middles.push_back(middleOf(*child));
                visit(*child);
            }
        };
        visit(*engine::Stage::current()->scene());
        return middles;
    }

    Vec2 aButtonOrAnywhere() {
        const std::vector<Vec2> middles = buttons();
        return middles.empty() || chance(0.3) ? anywhere() : middles[between(0, static_cast<int>(middles.size()) - 1)];
    }

    /// Waits up to `kLongestPause`, and gives the frames.
    int pause() {
        const int frames = between(0, static_cast<int>(kLongestPause / engine::Stage::kFixedStep));
        player.step(frames);
        return frames;
    }

    void storm(int frames) {
        for (int played = 0; played < frames; reviveIfQuit()) {
            const int choice = between(0, 99);
            if (choice < 55) {
                player.tapAt(aButtonOrAnywhere());
                played += 2;
                ++tally.taps;
            } else if (choice < 75) {
                const bool isHeld = chance(0.3);
                player.drag(aButtonOrAnywhere(), anywhere(), isHeld ? kHoldSeconds : 0);
                played += kDragFrames + (isHeld ? static_cast<int>(kHoldSeconds / engine::Stage::kFixedStep) : 0);
                ++tally.drags;
            } else if (choice < 85) {
                player.back();
                ++played;
                ++tally.backKeys;
            } else if (choice < 90) {
                engine::Stage::current()->setInBackground(true);
                played += pause();
                engine::Stage::current()->setInBackground(false);
                ++tally.pauses;
            } else {
                played += pause() + 1;
            }
        }
    }

    /// Whether a node is shown within the screen: a pop-up that is down waits beside it.
    bool isOnScreen(std::string_view path) const {
        const engine::Node* node = player.find(path);
        return node && isWithinScreen(middleOf(*node));
    }

    /// Leaves whatever is open with the back key, leaving a battle by its pause screen, until the menu shows.
    bool returnToTheMenu() {
        for (int step = 0; step < kStepsBack; ++step) {
            reviveIfQuit();
            player.wait(1);
            // A dialog such as the shop may stand over the menu.
            if (isOnScreen("Button_Battle") && !player.sees("ExitLayer") && player.reaches("Button_Battle"))
                return true;
            if (!isOnScreen("PauseLayer/Button_Exit") || !player.tryTap("PauseLayer/Button_Exit"))
                player.back();
        }
        return false;
    }

    Player player;
    std::mt19937 dice{20'210'615};
    std::string cloud;
    Tally tally;
};

TEST_P(FaultsStorm, LeavesAGameThatStillPlays) {
    player.start();
    const int frames = framesToPlay();
    storm(frames);
    SCOPED_TRACE(tally.describe());
    std::cout << fmt::format("The storm on the {} save: {} frames, {}\n", GetParam().name, frames, tally.describe());

    ASSERT_TRUE(returnToTheMenu());
    ASSERT_TRUE(player.tryTap("Button_Battle"));
    EXPECT_TRUE(
        player.waitUntil([] { return !GameManager::instance().getAllGameObjectsByTag(Tag::Monster).empty(); }, 20));
    player.takeWarnings();
#ifdef __SANITIZE_ADDRESS__
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

INSTANTIATE_TEST_SUITE_P(, FaultsStorm, testing::ValuesIn(kSaves),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace ferrowick::test
