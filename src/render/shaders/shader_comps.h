#pragma once

#include <string_view>

#include "core/ecs/component.h"
#include "render/shaders/shader_manager.h"

namespace ferrowick {

/// A shader program on an object's sprite, with the uniforms of that one object. The program stays on the sprite when
/// the component goes.
class SpriteShader {
public:
    /// An outline's width or pulse, or how far the destroy effect has come.
    READONLY_PROPERTY(float, FloatFirst, 0.25f);
    /// Seconds for one turn of a pulse, or the destroy effect's progress in a second.
    PROPERTY(float, Velocity, 1);
    /// Null while no program is applied.
    READONLY_PROPERTY(ShaderStatePtr, ProgramState);

protected:
    /// False, and nothing changes, when the program cannot be built. `object` may be null.
    bool refreshShader(ShaderType type, const GameObject* object);
    void startDestroying(float progress);
    void stepDestroying(const GameObject& object, float dt);
};

/// Gives an object's sprite one of the looks of `ShaderType`, for a while or for good.
///
/// Selecting a shader resets its uniforms to the type's starting values, and so does attaching. The setters of uniforms
/// do nothing at all while no program is applied.
class ShaderComp final : public Component<ShaderComp, ComponentType::Shader>, public SpriteShader {
public:
    static constexpr float kEndless = -1;

    READONLY_PROPERTY(ShaderType, CurrentShader, ShaderType::None);
    /// An outline's colour: red and green, then blue and alpha.
    READONLY_PROPERTY(Vec2, VecTwoFirst, 1.0f);
    READONLY_PROPERTY(Vec2, VecTwoSecond, 1.0f);
    /// The phase of a pulse, in degrees.
    PROPERTY(float, Angle);
    /// Seconds left.
    PROPERTY(float, Duration, kEndless);
    DATA_FIELDS(AS_ENUM(CurrentShader, "ShaderType"), FloatFirst, VecTwoFirst, VecTwoSecond, Velocity, Angle, Duration);

    void setCurrentShader(ShaderType type);
    /// An unknown name changes nothing.
    void setCurrentShader(std::string_view name);
    void setFloatFirst(float value);
    void setVecTwoFirst(Vec2 value) { setColor({value, VecTwoSecond_}); }
    void setVecTwoSecond(Vec2 value) { setColor({VecTwoFirst_, value}); }

    /// Moves the uniforms of the shaders that change with time.
    void animate(float dt);

private:
    bool onAttach(const GameObjectPtr& object) override;

    void startOutline(float strength, Vec4 color);
    void setColor(Vec4 color);
};

/// Burns its object's sprite away, from the head down.
class ShaderDestroyComp final : public Component<ShaderDestroyComp, ComponentType::ShaderDestroy>, public SpriteShader {
public:
    DATA_FIELDS(FloatFirst, Velocity);

    /// Does nothing before the component is attached.
    void setFloatFirst(float progress);
    void animate(float dt);

private:
    bool onAttach(const GameObjectPtr& object) override;
};

} // namespace ferrowick
