/*
 * An endless landscape made from a short queue of tiles per layer. The whole node moves left by
 * one tile width at a time, and each layer follows at its own fraction of that. After each step,
 * layers that have moved a full tile gain one on the right and lose one on the left.
 */
#include "ui/battle/backdrop.h"

#include "engine/actions/actions.h"

namespace ferrowick {
namespace {

using namespace engine::act;

struct LayerDesign {
    const char* meadow;
    const char* cave;
    int z;
    /// How many tiles of the nearest layer pass while one of this layer does.
    int slowness;
};

// The order is that of tiles_, and the number of entries must match kLayerCount.
constexpr LayerDesign kLayers[] = {
    {"res/bg/bg1.png", "res/bg/bg1_cave.png", -1, 5},
    {"res/bg/bg2.png", "res/bg/bg2_cave.png", 1, 2},
    {"res/bg/bg3.png", "res/bg/bg3_cave.png", 2, 1},
};

constexpr int kTilesPerLayer = 3;
constexpr float kTileWidth = 1334;
constexpr float kSecondsPerTile = 6;

} // namespace

Backdrop::Backdrop() {
    setName("Backdrop");
    for (std::size_t layer = 0; layer < kLayerCount; ++layer)
        for (int tile = 0; tile < kTilesPerLayer; ++tile)
            appendTile(layer, static_cast<float>(tile) * kTileWidth);
}

void Backdrop::setScenery(Scenery scenery) {
    for (std::size_t layer = 0; layer < kLayerCount; ++layer)
        for (const auto& tile : tiles_[layer])
            tile->setPicture(scenery == Scenery::Cave ? kLayers[layer].cave : kLayers[layer].meadow);
}

void Backdrop::setScrolling(bool isScrolling) {
    isScrolling_ = isScrolling;
    // Stopping only pauses the action, so a later start resumes in mid-tile. A second chain beside
    // it would double the speed.
    if (isScrolling && actionCount() == 0)
        scrollOneTile();
    setPaused(false);
}

void Backdrop::setPaused(bool isPaused) {
    if (isScrolling_ && !isPaused)
        resumeActions();
    else
        pauseActions();
}

void Backdrop::appendTile(std::size_t layer, float x) {
    const LayerDesign& design = kLayers[layer];
    const auto tile = engine::makeRef<engine::Sprite>(design.meadow);
    tile->setAnchor({0, 0});
    addLayer(tile, design.z, {1.f / static_cast<float>(design.slowness), 0}, {x, 0});
    tiles_[layer].push_back(tile);
}

void Backdrop::scrollOneTile() {
    run(sequence(moveBy(kSecondsPerTile, {-kTileWidth, 0}), call([this] {
                     renewTiles();
                     scrollOneTile();
                 })));
}

void Backdrop::renewTiles() {
    ++tilesScrolled_;
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        // After 5 steps the far layer has moved one tile and is renewed with the nearest one,
        // while the middle layer, at two and a half, waits for step 6.
        if (tilesScrolled_ % kLayers[layer].slowness != 0)
            continue;
        // The new tile is placed from the last one, so the row continues without a gap.
        appendTile(layer, tiles_[layer].back()->position().x + kTileWidth);
        tiles_[layer].front()->removeFromParent();
        tiles_[layer].pop_front();
    }
}

} // namespace ferrowick
