#include "components/combat/auto_play.h"
#include "components/combat/hit_modifiers.h"
#include "core/ecs/game_manager.h"
#include "core/ecs/system_manager.h"
#include "core/events/battle_events.h"
#include "core/events/combat_events.h"
#include "engine/graphics/gpu.h"
#include "game/brindor_game.h"
#include "support/player.h"
#include "systems/battle/custom_spawners.h"
#include "systems/battle/spawn_wave_system.h"
#include "systems/battle/wave_library.h"
#include "ui/battle/game_speed.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::test {
namespace {

/// Among the last waves of the campaign, where every kind of monster comes.
constexpr int kLateWave = 120;
constexpr int kArmyLevel = 300;
/// Enough for every slot of the robot.
constexpr int kRobotLevel = 45;
/// Left free for the shots and effects that one frame makes, so that none is refused.
constexpr std::size_t kRoomForBursts = 100;
constexpr int kMonstersPerFrame = 8;
constexpr float kWarmUpSeconds = 20;
constexpr std::size_t kBusyField = 2000;

constexpr std::array kGadgets{"Gadget_ArrowShooter", "Gadget_CartonBox", "Gadget_FlameThrower",
                              "Gadget_Cannon",       "Gadget_IceBox",    "Gadget_StormCoil",
                              "Gadget_Cauldron",     "Gadget_Windmill",  "Gadget_SunLens"};
constexpr std::array kHeroes{"Hero_Knight", "Hero_Ranger", "Hero_Mage"};
constexpr std::array kPets{"Pet_Magpie", "Pet_Owl", "Pet_Firefly"};

/// Keeps the field full with the monsters of the wave, group after group, a few a frame, and never runs out.
class Horde final : public SpawnCustom {
public:
    explicit Horde(std::size_t population) : population_(population - kRoomForBursts) {}

    void onStart(int wave) override {
        setWave(wave);
        const WaveInfo info = WaveLibrary().findWave(BattleMode::Wave, wave, nullptr).value();
        for (const CreepInfo& group : info.creeps)
            monsters_.insert(monsters_.end(), group.number, group.name);
    }
    void onEnd() override {}
    bool update(float) override {
        for (int sent = 0; sent < kMonstersPerFrame && GameManager::instance().getObjectCount() < population_; ++sent) {
            const auto rank = static_cast<float>(sent_ % kRanks);
            createMonster(monsters_[sent_++ % monsters_.size()], {kMonsterEntryX + 10 * rank, 140 + 15 * rank, 0},
                          Height::Natural);
        }
        return false;
    }

private:
    static constexpr std::size_t kRanks = 16;

    std::size_t population_;
    std::vector<std::string> monsters_;
    std::size_t sent_ = 0;
};

/// A late battle on the shipped content that holds about `population` objects. A full army, which nothing can hurt,
/// uses its skills by itself against a horde that is made up again as it falls.
struct Siege {
    Siege(benchmark::State& measured, std::size_t population, bool draws = false)
        : state(measured), player({.draws = draws}) {
        player.save.atWave(kLateWave).withAccount("RobotLevel", kRobotLevel).withAccount("ArcherLevel", kArmyLevel);
        for (const auto& names : {std::span<const char* const>(kGadgets), std::span<const char* const>(kHeroes),
                                  std::span<const char* const>(kPets)})
            for (const char* name : names)
                player.save.owning(name, kArmyLevel);
        BrindorGame& game = player.save.start();
        const auto enlist = [&game](CharacterType type, const auto& names) {
            for (int slot = 1; const char* name : names) {
                game.removeDeckCharacter(name);
                game.insertDeckCharacter(type, name, slot++);
            }
        };
        enlist(CharacterType::Gadget, kGadgets);
        enlist(CharacterType::Hero, kHeroes);
        enlist(CharacterType::Pet, kPets);

        player.start();
        SystemManager::instance().getSystem<SpawnWaveSystem>()->setNextCustomSpawner(
            std::make_unique<Horde>(population));
        player.tap("Button_Battle");
        for (const GameObjectPtr& manager : GameManager::instance().getAllGameObjects())
            if (auto* autoPlay = manager->get<AutoPlayComp>())
                autoPlay->setIsAutoUseSkill(true);
        for (const Tag side : {Tag::Robot, Tag::Archer, Tag::PlayerUnit, Tag::Hero, Tag::Pet})
            for (const GameObjectPtr& ally : GameManager::instance().getAllGameObjectsByTag(side))
                ally->add<BlockDamageComp>([](BlockDamageComp& block) {
                    block.setBlockType(AmountType::Percent);
                    block.setBlockDamage(100);
                });
        player.wait(kWarmUpSeconds);
    }

    /// A full field refuses now and then a shot or an effect, with a warning; these are counted, not failed.
    ~Siege() { state.counters["refused"] = static_cast<double>(player.takeWarnings().size()); }

    static double objectCount() { return static_cast<double>(GameManager::instance().getObjectCount()); }

    benchmark::State& state;
    Player player;
};

/// Whole headless frames: every system, the actions and the screens, short of drawing.
void battleFrame(benchmark::State& state) {
    Siege siege(state, static_cast<std::size_t>(state.range(0)));
    double objects = 0;
    for (auto _ : state) {
        siege.player.step();
        objects += Siege::objectCount();
    }
    state.counters["objects"] = objects / static_cast<double>(state.iterations());
}

/// Drawing the battle and its HUD as it goes on. The frames in between are not timed.
void renderBattle(benchmark::State& state) {
    Siege siege(state, kBusyField, /*draws=*/true);
    // The first drawing sends every picture to GL, as the first frames of the battle screen do. It is finished
    // here, or its pixels would still be drawn in the first measured frame.
    engine::stage().render();
    glFinish();
    for (auto _ : state) {
        state.PauseTiming();
        siege.player.step();
        state.ResumeTiming();
        engine::stage().render();
        glFinish();
    }
    state.counters["draw calls"] = engine::stage().drawCalls();
    state.counters["objects"] = Siege::objectCount();
}

/// The same quads with none of the engine's work: each frame's lists, prepared while the clock stands, sent as they
/// are. The battle goes on as in `render/battle`, so both draw the same frames.
void renderBattleFloor(benchmark::State& state) {
    Siege siege(state, kBusyField, /*draws=*/true);
    engine::stage().render();
    glFinish();
    std::array<GLint, 4> box{};
    glGetIntegerv(GL_VIEWPORT, box.data());
    const engine::Viewport viewport{box[0], box[1], box[2], box[3]};
    engine::Gpu gpu;
    int calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        siege.player.step();
        // Drawing it once sends any picture that is new in this frame to GL, as the measured drawing does.
        engine::stage().render();
        const std::vector<engine::DrawList> lists = engine::stage().drawLists();
        glFinish();
        state.ResumeTiming();
        gpu.begin(engine::Gpu::kWindowFramebuffer, viewport, 1);
        calls = 0;
        for (const engine::DrawList& list : lists) {
            gpu.draw(list);
            calls += static_cast<int>(list.calls.size());
        }
        glFinish();
    }
    state.counters["draw calls"] = calls;
}

bool isArrow(const GameObjectPtr& object) {
    const std::string_view prefab = object ? std::string_view(object->getPrefabName()) : std::string_view();
    return prefab.starts_with("Shot_Arrow") || prefab.starts_with("Shot_Bolt");
}

bool isShot(const GameObjectPtr& object) { return object && object->containTag(Tag::Projectile); }

/// The shots of one kind that were seen in play, and those of them that hit anything.
struct Aim {
    void see(const GameObjectPtr& shot) { fired.insert(shot); }
    void land(const GameObjectPtr& shot) {
        fired.insert(shot);
        landed.insert(shot);
    }
    void report(benchmark::State& state, const std::string& kind) const {
        state.counters[kind + " fired"] = static_cast<double>(fired.size());
        state.counters[kind + " hit"] = static_cast<double>(landed.size());
        state.counters[kind + " hit share"] =
            fired.empty() ? 0 : static_cast<double>(landed.size()) / static_cast<double>(fired.size());
    }

    std::set<GameObjectPtr> fired;
    std::set<GameObjectPtr> landed;
};

/// Folds what happened into one number, so that two runs can be told apart by it.
class Digest {
public:
    void add(std::string_view text) {
        for (const char letter : text)
            add(static_cast<std::uint8_t>(letter));
    }
    void add(std::uint64_t number) { value_ = (value_ ^ number) * kPrime; }
    /// The low 32 bits, which a counter holds exactly.
    double value() const { return static_cast<double>(value_ & 0xffff'ffffu); }

private:
    static constexpr std::uint64_t kPrime = 0x100'0000'01b3;
    std::uint64_t value_ = 0xcbf2'9ce4'8422'2325;
};

/// How many of the arrows and bolts that the army shoots into the crowd hit anything, at normal speed (1) and at
/// double speed (2), where each frame covers nearly twice the time and the boxes are tested along their way. The
/// digest stands for every hit and death of the frames.
void arrowsThatHit(benchmark::State& state) {
    Siege siege(state, kBusyField);
    if (state.range(0) == 2) {
        BrindorGame::instance().setting.setIsX2Speed(true);
        applyGameSpeed();
    }
    Aim arrows;
    Aim shots;
    Digest digest;
    int hits = 0;
    int deaths = 0;
    Subscriptions heard;
    heard.add<HitEvent>([&](const HitEvent& hit) {
        ++hits;
        digest.add(hit.attacker ? hit.attacker->getPrefabName() : "");
        digest.add(hit.target ? hit.target->getPrefabName() : "");
        digest.add(std::bit_cast<std::uint32_t>(hit.damage));
        if (isArrow(hit.attacker))
            arrows.land(hit.attacker);
        if (isShot(hit.attacker))
            shots.land(hit.attacker);
    });
    heard.add<DeadEvent>([&](const DeadEvent& death) {
        ++deaths;
        digest.add(death.object ? death.object->getPrefabName() : "");
    });
    for (auto _ : state) {
        siege.player.step();
        for (const GameObjectPtr& object : GameManager::instance().getAllGameObjects()) {
            if (isArrow(object))
                arrows.see(object);
            if (isShot(object))
                shots.see(object);
        }
    }
    arrows.report(state, "arrows");
    shots.report(state, "shots");
    state.counters["hits"] = hits;
    state.counters["deaths"] = deaths;
    state.counters["digest"] = digest.value();
}

BENCHMARK(battleFrame)->Name("battle/frame")->Arg(2000)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK(renderBattle)->Name("render/battle")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(renderBattleFloor)->Name("render/battle_floor")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(arrowsThatHit)->Name("battle/arrows")->Arg(1)->Arg(2)->Iterations(3600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ferrowick::test
