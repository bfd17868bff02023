#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/gl_object.h"

/// Shader programs in GLSL ES 1.00. A program may use:
///
///     attribute vec4 a_position;   // design units; multiply by u_projection
///     attribute vec2 a_texCoord;
///     attribute vec4 a_color;      // tint and opacity, premultiplied
///     uniform mat4 u_projection;
///     uniform sampler2D u_texture; // premultiplied
///     uniform vec2 u_texelSize;    // one pixel of u_texture in texture coordinates
///
/// Fragments are premultiplied, and should be multiplied by the colour last, which is also what
/// makes an additive sprite additive. A default float precision is supplied.
namespace engine {

enum class VertexAttribute { Position, TexCoord, Color, Slot };

class ShaderState;

/// A linked pair of shaders. In a headless run it compiles nothing and counts as built.
class ShaderProgram {
public:
    /// Null, with one log line that mentions `label`, when the sources do not build.
    static std::shared_ptr<ShaderProgram> build(std::string_view label, const std::string& vertexSource,
                                                const std::string& fragmentSource);

    /// Makes the program current for drawing an area of `visible` design units.
    void use(Size visible) const;
    /// Hands the current program its other uniforms.
    void apply(const ShaderState& state, Size textureSize) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    void findUniforms();

    GlObject gl_;
    int projectionLocation_ = -1;
    int texelSizeLocation_ = -1;
    std::vector<Uniform> uniforms_;
};

using ShaderProgramPtr = std::shared_ptr<const ShaderProgram>;

/// A program with one set of uniform values; any number of states can share a program. Names that
/// the program lacks are ignored, and uniforms never set are 0. Neighbouring sprites with equal
/// states and the same texture are drawn together.
class ShaderState {
public:
    explicit ShaderState(ShaderProgramPtr program) : program_(std::move(program)) {}

    const ShaderProgramPtr& program() const { return program_; }

    void set(std::string_view name, float value) { set(name, Vec4{value, 0, 0, 0}); }
    void set(std::string_view name, Vec2 value) { set(name, Vec4{value, 0, 0}); }
    void set(std::string_view name, Vec3 value) { set(name, Vec4{value, 0}); }
    void set(std::string_view name, Vec4 value);
    /// The value as set, padded with zeros.
    Vec4 get(std::string_view name) const;

    bool operator==(const ShaderState&) const = default;

private:
    ShaderProgramPtr program_;
    std::map<std::string, Vec4, std::less<>> values_;
};

/// The program cached under `name`, built from the two asset files on the first request. Null, with
/// one log line, when a file is missing or does not build.
ShaderProgramPtr loadShader(std::string_view name, std::string_view vertexFile, std::string_view fragmentFile);

void clearShaders();

} // namespace engine
