#pragma once

#include "core/geometry.h"
#include "ui/framework/view.h"

namespace ferrowick {

/// The mascot beside the lucky wheel. It nods and waves, and gives the wheel its push.
class LuckyCat {
public:
    explicit LuckyCat(const View& cat);
    LuckyCat(const LuckyCat&) = delete;
    LuckyCat& operator=(const LuckyCat&) = delete;

    /// Strikes once, and goes back to waving.
    void playCatSpin() const;

private:
    void playCatIdle() const;
    void takePose(float handDegrees) const;

    View head_;
    View hand_;
    Vec2 headRestPosition_;
};

} // namespace ferrowick
