#include "components/combat/health.h"
#include "core/ecs/game_manager.h"
#include "core/events/battle_events.h"
#include "core/events/combat_events.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/stage.h"
#include "support/player.h"
#include "ui/framework/loading_screen.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>

namespace ferrowick::test {
namespace {

constexpr int kBattles = 200;
constexpr double kKiBPerMiB = 1024;
constexpr float kLongestBattle = 30;
constexpr double kMillisecondsPerSecond = 1000;
/// The first wave that ends with a boss, and how long its monsters may take to send it.
constexpr int kFirstBossWave = 5;
constexpr float kLongestWaitForABoss = 60;
/// How long the frames are watched once the boss is made: it walks in within them.
constexpr float kBossEntrySeconds = 6;

/// What the process holds in memory now, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / kKiBPerMiB;
    }
    return 0;
}

/// The resident memory of an empty window, with which the figures of the game are compared.
double emptyWindowMiB() {
    engine::Stage stage({engine::DisplayMode::Offscreen});
    stage.replaceScene(engine::makeRef<engine::Scene>());
    stage.launch();
    stage.render();
    glFinish();
    return residentMiB();
}

/// A shown frame waits for its swap; without the wait the driver keeps a pool of frames in flight.
void show() {
    engine::stage().render();
    glFinish();
}

/// From nothing to the drawn menu: the window opens, the loading screen preloads and hands over. Frames are stepped
/// at once; "frames" says how many a real window would wait for.
void launchToMenu(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<Player>(PlayerOptions{.draws = true});
        state.ResumeTiming();
        player->launch();
        for (frames = 0; engine::stage().nextScene() || player->screen<GLayerLoading>(); ++frames)
            player->step();
        engine::stage().render();
        glFinish();
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}

/// Resident memory of the drawn game beside that of an empty window, in its first battle and back at the menu, and
/// its growth over many short battles, each lost at once. Run it alone, so that no earlier benchmark has grown the
/// heap.
void memoryOverBattles(benchmark::State& state) {
    const double emptyWindow = emptyWindowMiB();
    Player player({.draws = true});
    player.start();
    int ends = 0;
    double inBattle = 0;
    Subscriptions heard;
    heard.add<EndBattleEvent>([&ends](const EndBattleEvent&) { ++ends; });
    const auto loseABattle = [&] {
        const int endsBefore = ends;
        player.tap("Button_Battle");
        player.wait(1);
        if (ends == 0) {
            show();
            inBattle = residentMiB();
        }
        const GameObjectPtr robot = GameManager::instance().getAllGameObjectsByTag(Tag::Robot).front();
        publish(HitEvent{.damage = robot->get<HealComp>()->getMaxHP() * 2, .attacker = robot, .target = robot});
        if (!player.waitUntil([&] { return ends > endsBefore && player.sees("Button_Battle"); }, kLongestBattle))
            return false;
        show();
        return true;
    };
    loseABattle();
    const double afterOne = residentMiB();
    for (auto _ : state) {
        for (int battle = 1; battle < kBattles; ++battle) {
            if (!loseABattle())
                state.SkipWithError("a battle did not end");
        }
    }
    state.counters["MiB above empty window"] = afterOne - emptyWindow;
    state.counters["MiB above empty window in battle"] = inBattle - emptyWindow;
    state.counters["MiB grown over battles"] = residentMiB() - afterOne;
    state.counters["MiB empty window"] = emptyWindow;
    state.counters["battles"] = ends;
}

/// A battle with a boss, drawn frame by frame as a window would from the moment the boss is made until it has walked
/// in: the longest of those frames, the memory with the boss on the field, and at the menu once the boss's pictures
/// have gone undrawn for long enough to be let go.
void memoryOfABossBattle(benchmark::State& state) {
    const double emptyWindow = emptyWindowMiB();
    Player player({.draws = true});
    player.save.atWave(kFirstBossWave);
    player.start();
    double withBoss = 0;
    double afterBoss = 0;
    double longestFrame = 0;
    for (auto _ : state) {
        player.tap("Button_Battle");
        // The field's own pictures go up before the boss comes, so that only the boss's are left to the frames watched.
        player.wait(1);
        show();
        engine::uploadDecodedTexture();
        if (!player.waitUntil([] { return !GameManager::instance().getAllGameObjectsByTag(Tag::Boss).empty(); },
                              kLongestWaitForABoss)) {
            state.SkipWithError("no boss came");
            return;
        }
        using Clock = std::chrono::steady_clock;
        for (int frame = 0; frame < static_cast<int>(kBossEntrySeconds / engine::Stage::kFixedStep); ++frame) {
            const auto start = Clock::now();
            player.step();
            show();
            engine::uploadDecodedTexture();
            longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
        }
        withBoss = residentMiB();
        const GameObjectPtr robot = GameManager::instance().getAllGameObjectsByTag(Tag::Robot).front();
        publish(HitEvent{.damage = robot->get<HealComp>()->getMaxHP() * 2, .attacker = robot, .target = robot});
        if (!player.waitUntil([&] { return player.sees("Button_Battle"); }, kLongestBattle)) {
            state.SkipWithError("the battle did not end");
            return;
        }
        for (int frame = 0; frame <= engine::Texture::kFramesKeptUndrawn; ++frame)
            show();
        afterBoss = residentMiB();
    }
    state.counters["MiB above empty window with a boss"] = withBoss - emptyWindow;
    state.counters["MiB above empty window after a boss"] = afterBoss - emptyWindow;
    state.counters["ms longest frame as the boss comes"] = longestFrame * kMillisecondsPerSecond;
}

BENCHMARK(launchToMenu)->Name("app/launch_to_menu")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(memoryOverBattles)->Name("app/memory_over_battles")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(memoryOfABossBattle)->Name("app/memory_of_a_boss_battle")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace ferrowick::test
