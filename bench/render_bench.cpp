#include <vector>

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "engine/graphics/texture.h"
#include "engine/runtime/stage.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

constexpr int kSprites = 1000;
constexpr int kFramesInSheet = 16;
constexpr int kFrameSide = 64;

/// A crowd of sprites from one sheet that walk about and are ordered by their height on screen.
class Crowd {
public:
    Crowd() {
        const auto sheet = std::make_shared<Texture>(kFramesInSheet * kFrameSide, kFrameSide);
        const std::vector<std::uint8_t> grey(std::size_t{Image::kChannels} * sheet->width() * sheet->height(), 160);
        sheet->write(0, 0, sheet->width(), sheet->height(), grey);

        stage.replaceScene(makeRef<Scene>());
        stage.launch();
        for (int i = 0; i < kSprites; ++i) {
            const std::array<float, 4> place{static_cast<float>(i % kFramesInSheet * kFrameSide), 0, kFrameSide,
                                             kFrameSide};
            auto* sprite = stage.scene()->add<Sprite>(makeSpriteFrame({}, sheet, place));
            sprite->setPosition(i * 131 % kDefaultFrame.width, i * 71 % kDefaultFrame.height);
            walkers_.push_back({sprite, Vec2{i % 7 - 3, i % 2 * 2 - 1}});
        }
        walk();
    }

    void walk() {
        const Vec2 field = visibleSize().toVec2();
        for (const auto& [sprite, pace] : walkers_) {
            sprite->setPosition(glm::mod(sprite->position() + pace, field));
            sprite->setLocalZ(static_cast<int>(field.y - sprite->position().y));
        }
    }

    Stage stage{{DisplayMode::Offscreen}};

private:
    std::vector<std::pair<Sprite*, Vec2>> walkers_;
};

/// Whole frames: move, sort, visit, batch, upload and draw.
void renderScene(benchmark::State& state) {
    Crowd crowd;
    // The first frame uploads the sheet and builds the shader, as the first frame of a screen does.
    crowd.stage.render();
    glFinish();
    for (auto _ : state) {
        crowd.walk();
        crowd.stage.step();
        crowd.stage.render();
        glFinish();
    }
    state.counters["draw calls"] = crowd.stage.drawCalls();
}

/// The same quads with none of the engine's work: the call that one frame leaves prepared, again.
void renderSceneFloor(benchmark::State& state) {
    constexpr int kIndicesPerQuad = 6;
    Crowd crowd;
    crowd.stage.render();
    glFinish();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, kSprites * kIndicesPerQuad, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }
}

BENCHMARK(renderScene)->Name("render/scene")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(renderSceneFloor)->Name("render/scene_floor")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
