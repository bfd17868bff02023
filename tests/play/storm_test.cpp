// A careless player on a flaky host: random taps, drags, back keys and trips to the background, while the host answers
// each request at random but always answers. Nothing may crash or leak, and afterwards the back key and a few taps
// always lead to the menu and into a battle.
//
// It plays ten thousand frames on each save with one seed. FERROWICK_STORM_FRAMES and FERROWICK_STORM_SEED set another
// count and seed for a long run by hand; a failure names the seed that it came from. It prints the memory that the
// process holds each time the game has started again, and a run of a million frames or more fails if the heap still
// grows by more than 1 MiB over its second half.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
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
#include "ui/framework/game_scene.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace ferrowick::test {
namespace {

constexpr int kDefaultFrames = 10'000;
constexpr std::uint32_t kDefaultSeed = 20'210'615;
/// The longest that the way back to a battle may take, in back keys or taps.
constexpr int kStepsBack = 12;
constexpr float kLongestPause = 2;
constexpr float kHoldSeconds = 0.5f;
/// What a drag takes besides holding: a press, the moves, the rest and the lift.
constexpr int kDragFrames = 20;
/// How many of the looks at its memory a storm prints.
constexpr int kMemoryPointsShown = 20;
/// A storm this long has long visited all that it visits, so that over its second half the heap may grow by no more
/// than this.
constexpr int kLongStorm = 1'000'000;
constexpr long kMostGrowthKiB = 1024;

int framesToPlay() {
    const char* count = std::getenv("FERROWICK_STORM_FRAMES");
    return count ? std::max(1, std::atoi(count)) : kDefaultFrames;
}

std::uint32_t seedToPlay() {
    const char* seed = std::getenv("FERROWICK_STORM_SEED");
    return seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : kDefaultSeed;
}

/// What the process holds, and of that what the general heap has taken from the system, in KiB. The heap leaves out the
/// arena of nodes and objects, whose reserve is touched a large page of 2 MiB at a time as its highest mark rises.
struct MemorySample {
    int frame = 0;
    long residentKiB = 0;
    long heapKiB = 0;
};

MemorySample sampleMemory(int frame) {
    MemorySample sample{frame};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            sample.residentKiB = std::atol(line.c_str() + line.find(':') + 1);
#ifdef __GLIBC__
    const struct mallinfo2 heap = mallinfo2();
    sample.heapKiB = static_cast<long>((heap.arena + heap.hblkhd) / 1024);
#endif
    return sample;
}

std::string describe(const std::vector<MemorySample>& memory) {
    std::vector<std::string> points;
    const std::size_t every = std::max<std::size_t>(1, memory.size() / kMemoryPointsShown);
    for (std::size_t i = 0; i < memory.size(); i += every)
        points.push_back(fmt::format("{:.1f}/{:.1f} at {}", memory[i].residentKiB / 1024.0, memory[i].heapKiB / 1024.0,
                                     memory[i].frame));
    return fmt::format("resident/heap MiB {}", fmt::join(points, ", "));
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

    /// Starts the game again if the player has quit it; true if it did.
    bool reviveIfQuit() {
        if (!engine::Stage::current()->isQuitting())
            return false;
        player.restart();
        ++tally.restarts;
        return true;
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
        for (int played = 0; played < frames;) {
            // A game that has just started is at its menu, the same place each time.
            if (reviveIfQuit())
                memory.push_back(sampleMemory(played));
            // Nothing reads them, and over millions of frames they would be most of what grows.
            player.host.forgetCalls();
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

    /// The names of the open screens, topmost first.
    static std::string describeOpenScreens() {
        std::vector<std::string> names;
        for (const auto& screen : GameScene::getCurrentScene()->openScreens())
            names.push_back(screen->name());
        return fmt::format("{}", fmt::join(names, ", "));
    }

    /// Leaves whatever is open with the back key, leaving a battle by its pause screen, until the menu shows with
    /// nothing over it.
    bool returnToTheMenu() {
        for (int step = 0; step < kStepsBack; ++step) {
            reviveIfQuit();
            player.wait(1);
            // A screen that is open over the menu, such as the inventory or the battle's result, may leave the
            // button in sight and still take the tap.
            if (isOnScreen("Button_Battle") && !player.sees("ExitLayer") && !player.obstacleTo("Button_Battle"))
                return true;
            if (!isOnScreen("PauseLayer/Button_Exit") || !player.tryTap("PauseLayer/Button_Exit"))
                player.back();
        }
        return false;
    }

    Player player;
    const std::uint32_t seed = seedToPlay();
    std::mt19937 dice{seed};
    std::string cloud;
    Tally tally;
    std::vector<MemorySample> memory;
};

TEST_P(FaultsStorm, LeavesAGameThatStillPlays) {
    player.start();
    const int frames = framesToPlay();
    memory.push_back(sampleMemory(0));
    storm(frames);
    SCOPED_TRACE(fmt::format("seed {}: {}", seed, tally.describe()));
    std::cout << fmt::format("The storm on the {} save, seed {}: {} frames, {}\n", GetParam().name, seed, frames,
                             tally.describe());
    std::cout << "Its memory after each start: " << describe(memory) << "\n";
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    const auto secondHalf =
        std::ranges::find_if(memory, [&](const MemorySample& sample) { return sample.frame >= frames / 2; });
    if (frames >= kLongStorm && secondHalf != memory.end()) {
        EXPECT_LE(memory.back().heapKiB - secondHalf->heapKiB, kMostGrowthKiB) << describe(memory);
    }
#endif

    ASSERT_TRUE(returnToTheMenu()) << "The open screens, topmost first: " << describeOpenScreens() << "; a tap on "
                                   << "the battle button goes to " << player.obstacleTo("Button_Battle").value_or("it");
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
