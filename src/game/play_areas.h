#pragma once

#include "engine/base/geometry.h"

namespace ferrowick {

class GameObject;
class ITargetSeeking;

/// The rectangles of the battlefield, the measure of the screen and the service that finds targets.
///
/// They are a part of the game root and start anew with it, but need neither it nor a database: a battle can run
/// without.
class PlayAreas {
public:
    /// The size that screens are laid out for.
    static constexpr engine::Size kDesignSize{1334, 750};

    /// Whether a screen of this shape shows more than the design's width. One of exactly 9 : 5 does not.
    static bool isWide(engine::Size screen);

    static engine::Rect getLimitedArea();
    static void setLimitedArea(const engine::Rect& area);

    /// Where units can be seen and attacked.
    static engine::Rect getMapArea();
    static void setMapArea(const engine::Rect& area);

    static engine::Rect getBoundingArea();
    static void setBoundingArea(const engine::Rect& area);
    static void setBoundingAreaSize(float width);

    /// Whether the object has a transform whose ground position is in the map area or on its edge.
    static bool isInMapArea(const GameObject& object);

    /// Null until one is set. Its owner takes it back before destroying it.
    static ITargetSeeking* getTargetSeeking();
    static void setTargetSeeking(ITargetSeeking* service);

    /// Measured once, so that resizing the window changes no layout.
    static bool isWideScreen();
    /// How much wider than the design a wide screen is; 0 on any other.
    static float getExtraWidth();

protected:
    /// Measures the screen and gives the rectangles their first values.
    static void setUpPlayAreas();
};

} // namespace ferrowick
