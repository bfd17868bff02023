/*
 * Reads animation files with tinyxml2 and files the result in the engine's cache, from which the
 * other methods build actions by name. Loading takes the sprite sheets first, because each
 * animation resolves its frames by name at once and keeps the frames it found. Lookups by name all
 * pass through `getAnimate`, so a miss is logged in one place.
 */
#include "render/animation/frame_animation_library.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <tinyxml2.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace ferrowick {
namespace {

using tinyxml2::XMLElement;

// Null both for a missing child and for one without text. The text belongs to the document and
// lasts only as long as it does.
const char* textOfChild(const XMLElement& parent, const char* name) {
    const XMLElement* child = parent.FirstChildElement(name);
    return child ? child->GetText() : nullptr;
}

void loadAnimation(const XMLElement& element, std::string_view path, std::string_view prefix) {
    const char* name = textOfChild(element, "name");
    const char* delay = textOfChild(element, "delay");
    if (!name || !delay) {
        engine::warn("{}:{}: an animation needs a name and a delay", path, element.GetLineNum());
        return;
    }

    engine::FrameAnimation animation{.secondsPerFrame = std::strtof(delay, nullptr)};
    // Only the first entry is sought by tag; whatever elements follow it count as frames too. A
    // missing frame is skipped without a gap, so the animation gets shorter by one
    // `secondsPerFrame`.
    for (auto* entry = element.FirstChildElement("spriteFrame"); entry; entry = entry->NextSiblingElement()) {
        if (auto frame = engine::findSpriteFrame(entry->GetText() ? entry->GetText() : ""))
            animation.frames.push_back(std::move(frame));
        else
            engine::warn("{}:{}: missing sprite frame", path, entry->GetLineNum());
    }
    engine::addFrameAnimation(std::string(prefix) + name, std::move(animation));
}

} // namespace

void FrameAnimationLibrary::loadAnimations(std::string_view path, std::string_view prefix) {
    const std::string text = engine::files::readAsset(path);
    tinyxml2::XMLDocument document;
    // Empty text is a parse error to tinyxml2, so it ends here too.
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        engine::warn("{}: missing or damaged animation file", path);
        return;
    }
    const tinyxml2::XMLConstHandle root(document.RootElement());

    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The sheets are the children of the root's first element, whatever its tag, and their paths
    // are relative to the folder of the XML file. The handles pass null along, so an absent
    // element just means no loop.
    for (auto* sheet = root.FirstChildElement().FirstChildElement().ToElement(); sheet;
         sheet = sheet->NextSiblingElement())
        if (sheet->GetText())
            engine::loadSpriteSheet((folder / sheet->GetText()).string());

    const auto first = root.FirstChildElement("animations").FirstChildElement("animation");
    for (auto* element = first.ToElement(); element; element = element->NextSiblingElement())
        loadAnimation(*element, path, prefix);
}

std::optional<engine::Animate> FrameAnimationLibrary::getAnimate(std::string_view name) {
    return getAnimate(engine::findFrameAnimation(name), name);
}

std::optional<engine::Animate> FrameAnimationLibrary::getAnimate(engine::FrameAnimationPtr animation,
                                                                 std::string_view name) {
    if (animation)
        return engine::Animate(std::move(animation));
    // An empty name counts as having no animation, so it gives nothing without a log line.
    if (!name.empty())
        engine::warn("missing frame animation {}", name);
    return std::nullopt;
}

engine::SpriteFramePtr FrameAnimationLibrary::getFirstFrame(std::string_view name) {
    const auto animate = getAnimate(name);
    return animate ? animate->firstFrame() : nullptr;
}

void FrameAnimationLibrary::loop(engine::Node& sprite, std::string_view name) {
    // Comes before the lookup, so an unknown name leaves the sprite without actions.
    sprite.stopAllActions();
    if (const auto animate = getAnimate(name))
        sprite.run(engine::act::forever(*animate));
}

} // namespace ferrowick
