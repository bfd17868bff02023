#include "components/combat/health.h"
#include "core/ecs/game_manager.h"
#include "core/events/battle_events.h"
#include "core/events/combat_events.h"
#include "engine/runtime/stage.h"
#include "support/player.h"
#include "ui/framework/loading_screen.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace ferrowick::test {
namespace {

constexpr int kBattles = 200;
constexpr double kKiBPerMiB = 1024;
constexpr float kLongestBattle = 30;

/// What the process holds in memory now, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / kKiBPerMiB;
    }
    return 0;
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
    double emptyWindow = 0;
    {
        engine::Stage stage({engine::DisplayMode::Offscreen});
        stage.replaceScene(engine::makeRef<engine::Scene>());
        stage.launch();
        stage.render();
        glFinish();
        emptyWindow = residentMiB();
    }
    Player player({.draws = true});
    player.start();
    int ends = 0;
    double inBattle = 0;
    Subscriptions heard;
    heard.add<EndBattleEvent>([&ends](const EndBattleEvent&) { ++ends; });
    // A shown frame waits for its swap; without the wait the driver keeps a pool of frames in flight.
    const auto show = [] {
        engine::stage().render();
        glFinish();
    };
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

BENCHMARK(launchToMenu)->Name("app/launch_to_menu")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(memoryOverBattles)->Name("app/memory_over_battles")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace ferrowick::test
