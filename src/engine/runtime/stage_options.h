#pragma once

#include "engine/graphics/image.h"

namespace engine {

enum class DisplayMode {
    Window,
    /// Real GL with nothing on screen, for screenshots. Silent.
    Offscreen,
    /// No GL and no sound; pictures have sizes but no pixels.
    Headless,
};

inline constexpr PixelSize kDefaultFrame{1334, 750};

struct StageOptions {
    DisplayMode mode = DisplayMode::Headless;
    /// The size of the window, or of what stands for it.
    PixelSize frame = kDefaultFrame;
};

} // namespace engine
