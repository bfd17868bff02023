#pragma once

#include "engine/scene/parallax_node.h"
#include "engine/scene/sprite.h"

#include <array>
#include <deque>

namespace ferrowick {

/// The landscape behind the battle: three layers of tiles that pass at different speeds while the robot marches.
class Backdrop : public engine::ParallaxNode {
public:
    enum class Scenery { Meadow, Cave };

    Backdrop();

    void setScenery(Scenery scenery);
    void setScrolling(bool isScrolling);
    /// Holds a scroll for as long as the game is paused.
    void setPaused(bool isPaused);

private:
    static constexpr std::size_t kLayerCount = 3;

    void appendTile(std::size_t layer, float x);
    void scrollOneTile();
    void renewTiles();

    /// From far to near, each from left to right.
    std::array<std::deque<engine::Ref<engine::Sprite>>, kLayerCount> tiles_;
    int tilesScrolled_ = 0;
    bool isScrolling_ = false;
};

} // namespace ferrowick
