/*
 * Turns two source texts into a linked GL program, records where its uniforms live, and fills them
 * from a `ShaderState` for drawing. With GL at hand, `build` compiles both shaders, links them and
 * lets `findUniforms` set the samplers and note the other locations. `use` has to come before
 * `apply`, because GL writes uniforms to whichever program is current. `loadShader` keeps programs
 * by name until `clearShaders` empties the cache.
 */
#include "engine/graphics/shader.h"

#include <array>
#include <numeric>

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"
#include "engine/graphics/draw_list.h"

namespace engine {
namespace {

/// In the order of `VertexAttribute`.
constexpr std::array kAttributeNames{"a_position", "a_texCoord", "a_color", "a_slot"};

// Goes in front of the fragment source, as GLSL ES 1.00 gives fragment floats no default
// precision. `#line` restarts the count, so that these lines do not shift the numbers in compile
// errors. A fragment file cannot have its own `#version` line, which would have to come first.
constexpr const char* kFragmentPreamble = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#line 1
)";

constexpr int kTextCapacity = 256;

// Holds full shares, so a program stays built even while no state uses it.
NameMap<ShaderProgramPtr> cache;

/// The first line of what the driver has to say about a shader or a program.
std::string complaint(decltype(&glGetShaderInfoLog) readLog, GLuint object) {
    std::array<char, kTextCapacity> text{};
    readLog(object, kTextCapacity, nullptr, text.data());
    const std::string_view all = text.data();
    // Without a line break `find` gives npos, and `substr` then takes the whole text.
    return std::string(all.substr(0, all.find('\n')));
}

/// Compiles and attaches one shader. Returns what is wrong with it, if anything.
std::optional<std::string> attach(GLuint program, GLenum kind, const std::string& source) {
    // Deletes the shader on every way out. Once attached, GL keeps it until the program is deleted
    // too.
    const GlObject shader(glCreateShader(kind), [](GLuint name) { glDeleteShader(name); });
    const char* text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        return complaint(glGetShaderInfoLog, shader.name());
    glAttachShader(program, shader.name());
    return std::nullopt;
}

std::optional<std::string> link(GLuint program) {
    // Must come before linking, which is when bindings take effect. With the same locations in
    // every program, one vertex layout fits them all.
    for (GLuint index = 0; index < kAttributeNames.size(); ++index)
        glBindAttribLocation(program, index, kAttributeNames[index]);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        return complaint(glGetProgramInfoLog, program);
    return std::nullopt;
}

} // namespace

std::shared_ptr<ShaderProgram> ShaderProgram::build(std::string_view label, const std::string& vertexSource,
                                                    const std::string& fragmentSource) {
    auto program = std::make_shared<ShaderProgram>();
    std::optional<std::string> fault;
    // Tested before GL is, so that a headless run reports an empty source as well.
    if (vertexSource.empty() || fragmentSource.empty()) {
        fault = "a file is missing";
    } else if (isGlAvailable()) {
        const GLuint name = glCreateProgram();
        // Owned at once, so that a failed compile or link deletes the GL program together with
        // `program`.
        program->gl_ = GlObject(name, [](GLuint doomed) { glDeleteProgram(doomed); });
        fault = attach(name, GL_VERTEX_SHADER, vertexSource);
        if (!fault)
            fault = attach(name, GL_FRAGMENT_SHADER, kFragmentPreamble + fragmentSource);
        if (!fault)
            fault = link(name);
        if (!fault)
            program->findUniforms();
    }
    if (!fault)
        return program;
    warn("cannot build the shader {}: {}", label, *fault);
    return nullptr;
}

void ShaderProgram::findUniforms() {
    std::array<GLint, DrawCall::kMaxTextures> units{};
    std::iota(units.begin(), units.end(), 0);

    // `glUniform1iv` below writes to the current program, so this one must be current first.
    glUseProgram(gl_.name());
    GLint count = 0;
    glGetProgramiv(gl_.name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, kTextCapacity> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(gl_.name(), index, kTextCapacity, nullptr, &length, &type, text.data());
        const std::string name = text.data();
        const GLint location = glGetUniformLocation(gl_.name(), text.data());
        // Samplers count from unit 0: a plain one reads unit 0, an array of 4 reads units 0 to 3.
        // The program remembers this, so drawing need not set it again.
        if (type == GL_SAMPLER_2D)
            glUniform1iv(location, std::min(length, DrawCall::kMaxTextures), units.data());
        else if (name == "u_projection")
            projectionLocation_ = location;
        else if (name == "u_texelSize")
            texelSizeLocation_ = location;
        else
            uniforms_.push_back({name, location, type});
    }
}

void ShaderProgram::use(Size visible) const {
    glUseProgram(gl_.name());
    // Puts the origin at the bottom left: for an area of 800 by 600, (0, 0) maps to (-1, -1) and
    // (400, 300) to (0, 0).
    const glm::mat4 projection = glm::ortho(0.0f, visible.width, 0.0f, visible.height);
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, glm::value_ptr(projection));
}

void ShaderProgram::apply(const ShaderState& state, Size textureSize) const {
    // A texture of 200 by 100 gives 0.005 and 0.01. If the program lacks the uniform, the location
    // is still -1, which GL ignores.
    glUniform2f(texelSizeLocation_, 1 / textureSize.width, 1 / textureSize.height);
    for (const Uniform& uniform : uniforms_) {
        // Written even when the state never set it, as zeros; otherwise the value of another state
        // that shares the program would remain.
        const Vec4 value = state.get(uniform.name);
        switch (uniform.type) {
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, glm::value_ptr(value)); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, glm::value_ptr(value)); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, glm::value_ptr(value)); break;
        default: glUniform1f(uniform.location, value.x);
        }
    }
}

void ShaderState::set(std::string_view name, Vec4 value) {
    // The map compares string views directly, so changing a known value builds no string.
    if (const auto found = values_.find(name); found != values_.end())
        found->second = value;
    else
        values_.emplace(name, value);
}

Vec4 ShaderState::get(std::string_view name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? Vec4{0} : found->second;
}

ShaderProgramPtr loadShader(std::string_view name, std::string_view vertexFile, std::string_view fragmentFile) {
    // The cache goes by `name` alone: for a name already cached, the two file names are not looked
    // at.
    return findOrLoad(cache, name, [&] {
        return ShaderProgram::build(fmt::format("{} + {}", vertexFile, fragmentFile), files::readAsset(vertexFile),
                                    files::readAsset(fragmentFile));
    });
}

void clearShaders() { cache.clear(); }

} // namespace engine
