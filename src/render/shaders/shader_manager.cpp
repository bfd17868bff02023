/*
 * Finds shader types by name, builds a uniform state for a type, and puts looks on sprites or
 * takes them off. Names and types are looked up in one table, so a new look needs a row there
 * before either search can find it. Removal goes through the component: it falls back to the
 * default look, and if the object has other shader components it is then taken off and the last
 * one left is applied again.
 */
#include "render/shaders/shader_manager.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/graphics/shader.h"
#include "engine/scene/sprite.h"
#include "render/shaders/shader_comps.h"

namespace ferrowick {
namespace {

// `file` takes the name unless a row says otherwise, so it must be declared after `name`. The row
// for `grayScale` does so, and loads `shaders/grayscale.vsh` and `shaders/grayscale.fsh`.
struct ShaderInfo {
    ShaderType type;
    std::string_view name;
    std::string_view file = name;
};

constexpr ShaderInfo kShaders[] = {
    {ShaderType::Default, "default"},
    {ShaderType::Outline, "outline"},
    {ShaderType::OutlineDynamic, "outlineDynamic"},
    {ShaderType::GrayScale, "grayScale", "grayscale"},
    {ShaderType::LinearGrayScale, "linearGrayScale", "linearGrayscale"},
    {ShaderType::Focus, "focus"},
    {ShaderType::Ice, "ice"},
    {ShaderType::Poison, "poison"},
    {ShaderType::PoisonLow, "poison_low"},
    {ShaderType::Slow, "slow"},
    {ShaderType::TargetSkill, "target_skill"},
    {ShaderType::FlickeringOnceTime, "flickering_oncetime"},
    {ShaderType::Destroy, "destroy"},
    {ShaderType::PaperBrown, "paper_brown"},
    {ShaderType::ColorizeGrey, "colorize_grey"},
    {ShaderType::ColorizeOrange, "colorize_orange"},
    {ShaderType::ColorizeYellow, "colorize_yellow"},
};

} // namespace

std::optional<ShaderType> ShaderManager::findType(std::string_view name) {
    const auto* info = std::ranges::find(kShaders, name, &ShaderInfo::name);
    return info == std::end(kShaders) ? std::nullopt : std::optional(info->type);
}

// Each successful call wraps the program in a new state, so objects with the same look keep
// uniforms of their own. A type without a row, such as `None`, gives null just as a failed build
// does.
ShaderStatePtr ShaderManager::makeState(ShaderType type) {
    const auto* info = std::ranges::find(kShaders, type, &ShaderInfo::type);
    if (info == std::end(kShaders))
        return nullptr;
    auto program = engine::loadShader(info->name, fmt::format("shaders/{}.vsh", info->file),
                                      fmt::format("shaders/{}.fsh", info->file));
    return program ? std::make_shared<engine::ShaderState>(std::move(program)) : nullptr;
}

// The default shader looks like none, and a sprite without one shares its draw call with its neighbours.
void ShaderManager::dress(engine::Sprite& sprite, ShaderType type, const ShaderStatePtr& state) {
    sprite.setShader(type == ShaderType::Default ? nullptr : state);
}

void ShaderManager::removeShader(const GameObject& object, ShaderType type) {
    for (ShaderComp* shader : object.getComponents<ShaderComp>())
        if (shader->getCurrentShader() == type)
            removeShader(*shader);
}

void ShaderManager::removeShader(ShaderComp& shader) {
    // Fetched before the component is taken off, because the object is still needed afterwards.
    const GameObjectPtr object = shader.getGameObject();
    // For a lone component this is the whole removal: it stays attached with the default look and
    // no time limit.
    shader.setCurrentShader(ShaderType::Default);
    shader.setDuration(ShaderComp::kEndless);
    if (!object || object->getComponentCount<ShaderComp>() == 1)
        return;

    shader.removeFromObject();
    // The default look has just cleared the sprite they share, so the remaining look must be
    // selected again. If `Ice` was added before `Outline`, removing `Outline` brings `Ice` back,
    // with its uniforms started afresh.
    if (auto* last = object->getComponentAt<ShaderComp>(-1))
        last->setCurrentShader(last->getCurrentShader());
}

} // namespace ferrowick
