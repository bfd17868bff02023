#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class ShaderState;
class Sprite;
} // namespace engine

namespace ferrowick {

class GameObject;
class ShaderComp;

/// The looks that a sprite can be given. Data files hold these numbers.
enum class ShaderType {
    None = -1,
    Default = 0,
    Outline = 1,
    OutlineDynamic = 2,
    GrayScale = 3,
    LinearGrayScale = 4,
    Focus = 5,
    Ice = 6,
    Poison = 7,
    PoisonLow = 8,
    Slow = 9,
    TargetSkill = 10,
    FlickeringOnceTime = 11,
    Destroy = 12,
    PaperBrown = 13,
    ColorizeGrey = 14,
    ColorizeOrange = 15,
    ColorizeYellow = 16,
};

using ShaderStatePtr = std::shared_ptr<engine::ShaderState>;

/// The fixed list of shader programs. Each is compiled once and shared; every user has uniform values of its own.
struct ShaderManager {
    /// The type that data files call by that name.
    static std::optional<ShaderType> findType(std::string_view name);

    /// A new set of uniforms for the type's program; null for a type outside the list or a program that does not build.
    static ShaderStatePtr makeState(ShaderType type);

    /// Has the sprite drawn with the state, which is of that type.
    static void dress(engine::Sprite& sprite, ShaderType type, const ShaderStatePtr& state);

    /// Takes every shader of that type off the object.
    static void removeShader(const GameObject& object, ShaderType type);

    /// Takes one shader off its object, whose sprite goes back to the last that remains. An object's only shader
    /// component stays, as an endless default one.
    static void removeShader(ShaderComp& shader);
};

} // namespace ferrowick
