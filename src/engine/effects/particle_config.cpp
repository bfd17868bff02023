/*
 * Turns particle files into shared, cached settings. Small readers fetch a number, a spread or a
 * colour by key and supply a fallback for what the file leaves out. Some fallbacks come from
 * settings read earlier, so the order of the reads matters. Files without a usable picture share
 * one generated dot, built when it is first needed.
 */
#include "engine/effects/particle_config.h"

#include <algorithm>

#include "engine/base/color.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/name_map.h"
#include "engine/base/value.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr int kDotPixels = 32;
constexpr float kFullByte = 255;

NameMap<ParticleConfigPtr> cache;
SpriteFramePtr dot;

SpriteFramePtr softDot() {
    if (dot)
        return dot;
    constexpr float kRadius = kDotPixels / 2.0f;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < kDotPixels; ++y) {
        for (int x = 0; x < kDotPixels; ++x) {
            // Measures from pixel centres: column 0 lies at 0.5 - 16 = -15.5. Corners come to
            // about 1.37 radii, where smoothstep is held at 1 and the cover is 0.
            const float distance = glm::length(Vec2{x, y} + 0.5f - kRadius) / kRadius;
            const float cover = 1 - glm::smoothstep(0.0f, 1.0f, distance);
            // Every channel gets the cover, so the colour fades to black together with the alpha.
            pixels.insert(pixels.end(), Image::kChannels, static_cast<std::uint8_t>(cover * kFullByte));
        }
    }
    auto texture = std::make_shared<Texture>(kDotPixels, kDotPixels);
    texture->write(0, 0, kDotPixels, kDotPixels, pixels);
    return dot = makeSpriteFrame({}, std::move(texture));
}

ParticleConfig readConfig(const Value& file) {
    const auto number = [&file](std::string_view key, float fallback = 0) {
        // Tests for null because a missing number would read as 0 and hide the fallback.
        return file[key].isNull() ? fallback : file[key].asFloat();
    };
    const auto spread = [&number](const std::string& key, Spread fallback = {}) {
        // A missing variance is 0, whatever the fallback holds.
        return Spread{number(key, fallback.value), number(key + "Variance")};
    };
    const auto color = [&file](std::string_view key, Vec4 fallback) {
        const auto parsed = Color::parse(file[key].asString());
        return parsed ? Vec4{parsed->r, parsed->g, parsed->b, parsed->a} / kFullByte : fallback;
    };

    ParticleConfig config;
    config.picture = findPicture(file["texture"].asString());
    if (!config.picture)
        config.picture = softDot();
    config.additive = file["additive"].asBool();
    config.alignToMotion = file["alignToMotion"].asBool();
    if (!file["maxParticles"].isNull())
        config.maxParticles = std::max(file["maxParticles"].asInt(), 0);
    config.burst = file["burst"].asInt();
    config.duration = number("duration", config.duration);
    config.life = spread("life", config.life);
    // Needs the particle limit and the life from above: 100 particles that live 2 seconds give 50
    // a second. Without a positive life the default is 0, which avoids the division.
    config.rate =
        number("rate", config.life.value > 0 ? static_cast<float>(config.maxParticles) / config.life.value : 0);
    config.x = spread("x");
    config.y = spread("y");
    config.angle = spread("angle");
    config.speed = spread("speed");
    config.gravity = {number("gravityX"), number("gravityY")};
    config.radialAcceleration = spread("radialAcceleration");
    config.tangentialAcceleration = spread("tangentialAcceleration");
    config.drag = number("drag");
    config.startSize = spread("startSize", config.startSize);
    // Stays unset when the key is absent, which is different from an end size of 0; a variance
    // alone does not set it.
    if (!file["endSize"].isNull())
        config.endSize = spread("endSize");
    config.rotation = spread("rotation");
    config.spin = spread("spin");
    config.startColor = color("startColor", config.startColor);
    // By default a particle fades out in its own start colour, so the start colour must be read
    // first.
    config.endColor = color("endColor", Vec4{Vec3(config.startColor), 0});
    config.fadeIn = number("fadeIn");
    return config;
}

} // namespace

ParticleConfigPtr loadParticleConfig(std::string_view file) {
    // An empty name means no particles: it gives null without a warning and never reaches the
    // cache.
    if (file.empty())
        return nullptr;
    return findOrLoad(cache, file, [file]() -> ParticleConfigPtr {
        const Value content = parsePropertyList(files::readAsset(file));
        if (!content.isNull())
            return std::make_shared<ParticleConfig>(readConfig(content));
        warn("cannot read the particle file {}", file);
        return nullptr;
    });
}

// Drops only the references held here; a configuration in use keeps its picture, and the next file
// that needs the dot builds a new one.
void clearParticleConfigs() {
    cache.clear();
    dot.reset();
}

} // namespace engine
