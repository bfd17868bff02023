#pragma once

#include <vector>

#include "core/geometry.h"
#include "game/rules/chests.h"
#include "ui/framework/view.h"

namespace ferrowick {

/// The inventory's reward panel: a chest drops in, shakes and bursts open, and its prizes jump out. They have been
/// credited before it begins.
class ChestShow {
public:
    explicit ChestShow(const View& panel);
    ChestShow(const ChestShow&) = delete;
    ChestShow& operator=(const ChestShow&) = delete;

    void play(const TreasureData& chest, std::vector<Prize> prizes);
    /// True until the prizes appear.
    bool isOpening() const { return isOpening_; }

private:
    void dropChest() const;
    void burstOpen(const std::vector<Prize>& prizes);
    void showPrize(const Prize& prize, float x) const;

    View panel_;
    View box_;
    Vec2 boxPlace_;
    bool isOpening_ = false;
};

} // namespace ferrowick
