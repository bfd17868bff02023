#pragma once

#include "core/ecs/game_component.h"
#include "core/geometry.h"

// The two ways in which a status shows on its victim. Each status has a sign of its own, so they come and go
// independently.

namespace ferrowick {

class ShaderComp;
class SubSpriteComp;
enum class ShaderType;

/// The point at the top of the unit's head, in the space of its node.
Vec2 headOf(const GameObject& unit);

/// How an icon above a unit looks.
struct MarkStyle {
    static constexpr Vec2 kUsualOffset{0, 20};

    const char* picture = "";
    const char* animation = "";
    /// From the top of the unit's head.
    Vec2 offset = kUsualOffset;
    float scale = 1;
};

/// For a status that shows as an icon above its victim.
class Marked {
public:
    void showSign(GameObject& victim, const MarkStyle& style);
    /// Does nothing when no icon was shown.
    void hideSign();

private:
    ComponentRef<SubSpriteComp> icon_;
};

/// For a status that shows as a shader on its victim.
class Tinted {
public:
    void showSign(GameObject& victim, ShaderType tint, float seconds);
    /// Lets the tint run for that long from now.
    void renewSign(float seconds);
    /// The shader system takes the tint off in its next step, and puts back the one that it covered.
    void hideSign() { renewSign(0); }

private:
    ComponentRef<ShaderComp> shader_;
};

} // namespace ferrowick
