/*
 * Scatters a burst of effects around an object. For each active GenerateFxComp, generateFx gets
 * the offsets from layOut, spawns a randomly picked prefab for each and has setOut place and vary
 * it. Rows and columns are evenly spaced along one axis and random across it, while the other
 * layouts are filled point by point through loneliestPoint. The burst is then switched off, and
 * removed if it asks for that.
 */
#include "systems/motion/decoration_systems.h"

#include "components/effects/area_effects.h"
#include "components/effects/lifetime.h"
#include "core/math/pick.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"
#include "engine/base/random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ferrowick {
namespace {

using Layout = GenerateFxComp::FxPositionType;

/// A cloud takes each of its points from this many tries, which spreads it evenly without making it regular.
constexpr int kTriesPerPoint = 6;
// The gap of a candidate while no point is taken yet, and the cap on every gap after that.
constexpr float kFarAway = 10000;
/// A row or a column always has both of its ends.
constexpr int kShortestLine = 2;

// The range is centred on zero: 100 gives values from -50 to 50.
float anywhereIn(float range) { return engine::random::real(-range / 2, range / 2); }

Vec2 randomPoint(const GenerateFxComp& burst) {
    if (burst.getPositionType() != Layout::Disc)
        return {anywhereIn(burst.getRangeX()), anywhereIn(burst.getRangeY())};

    // The X range is the disc's diameter. It is made positive because no point could pass the
    // loop's test with a negative one, and the loop would not end. Points outside the circle are
    // drawn again, which keeps the spread even over the disc.
    const float diameter = std::abs(burst.getRangeX());
    Vec2 point;
    do
        point = {anywhereIn(diameter), anywhereIn(diameter)};
    while (glm::length(point) > diameter / 2);
    return point;
}

// Rates each candidate by its distance to the nearest point taken: of two with gaps of 12 and 30,
// the second wins. The best gap starts below zero, so the first candidate is accepted even on top
// of a taken point.
Vec2 loneliestPoint(const GenerateFxComp& burst, const std::vector<Vec2>& taken) {
    Vec2 best{0};
    float bestGap = -1;
    for (int attempt = 0; attempt < kTriesPerPoint; ++attempt) {
        const Vec2 candidate = randomPoint(burst);
        float gap = kFarAway;
        for (const Vec2 other : taken)
            gap = std::min(gap, glm::distance(candidate, other));
        if (gap > bestGap) {
            best = candidate;
            bestGap = gap;
        }
    }
    return best;
}

std::vector<Vec2> layOut(const GenerateFxComp& burst) {
    const Layout layout = burst.getPositionType();
    const bool isLine = layout == Layout::Row || layout == Layout::Column;
    const int count = isLine ? std::max(burst.getNum(), kShortestLine) : burst.getNum();

    std::vector<Vec2> offsets;
    for (int i = 0; i < count; ++i) {
        // Puts the first and last points on the range's edges: 3 points over 100 land at -50, 0
        // and 50. Only lines use it, and they have at least two points, so the divisor is not
        // zero.
        const auto along = [&](float range) {
            return static_cast<float>(i) * range / static_cast<float>(count - 1) - range / 2;
        };
        if (layout == Layout::Row)
            offsets.emplace_back(along(burst.getRangeX()), anywhereIn(burst.getRangeY()));
        else if (layout == Layout::Column)
            offsets.emplace_back(anywhereIn(burst.getRangeX()), along(burst.getRangeY()));
        else
            offsets.push_back(loneliestPoint(burst, offsets));
    }
    return offsets;
}

void setOut(GameObject& effect, const GenerateFxComp& burst, Vec2 place) {
    if (auto* transform = effect.get<TransformComp>()) {
        transform->setPosition(place);
        if (burst.getIsRandomScale())
            transform->setScale(engine::random::real(burst.getScaleMinMax().x, burst.getScaleMinMax().y));
        if (burst.getIsRandomFlip())
            transform->setIsFliped(engine::random::between(0, 1) == 1);
    }
    // The effect takes over the area's duration only if the burst asks for it and its object has
    // an EffectComp.
    if (const auto* area = burst.sibling<EffectComp>(); area && burst.getPassDuration())
        destroyAfter(effect, area->getDuration());
}

} // namespace

void GenerateFxSystem::update(float) {
    for (const auto& burst : components()) {
        if (!burst->getIsActive())
            continue;
        generateFx(*burst);
        burst->setIsActive(false);
        if (burst->getIsSelfRemove())
            burst->removeFromObject();
    }
}

void GenerateFxSystem::generateFx(const GenerateFxComp& burst) {
    const auto* centre = burst.sibling<TransformComp>();
    // The number is checked before layOut, which would raise a row of none to two points, and the
    // list before pickOne has to choose from it.
    if (!centre || burst.getNum() < 1 || burst.getListFxName().empty())
        return;
    for (const Vec2 offset : layOut(burst))
        if (const GameObjectPtr effect = spawn(pickOne(burst.getListFxName())))
            setOut(*effect, burst, centre->getRenderedPosition() + offset);
}

} // namespace ferrowick
