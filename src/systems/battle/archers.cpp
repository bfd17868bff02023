/*
 * Derives a whole formation from one archer level. The constructor reduces the level to steps_,
 * from which the tier and the number of promoted places follow, and field spawns an archer for
 * each occupied place.
 */
#include "systems/battle/archers.h"

#include "components/combat/level.h"
#include "components/combat/stats.h"
#include "components/combat/targeting.h"
#include "core/prefab/spawn.h"
#include "core/scene/transform_comp.h"

#include <fmt/format.h>

#include <algorithm>

namespace ferrowick {
namespace {

constexpr int kPlaces = 12;
constexpr int kRows = 3;
constexpr int kTiers = 4;
constexpr int kLevelsPerPromotion = 3;

constexpr Vec2 kOrigin{450, 270};
constexpr Vec2 kColumnStep{-50, 0};
constexpr Vec2 kRowStep{10, 20};
/// Each row looks for targets from a lane of its own.
constexpr float kFirstLane = 150;
constexpr float kLaneWidth = 100;

constexpr float kScale = 0.88f;
constexpr float kSwellPerLevel = 0.04f;

constexpr int kAcceleratingLevels = 500;
constexpr float kDamagePerLevel = 0.125f;
constexpr float kDamageAcceleration = 0.00025f;
constexpr float kLateDamagePerLevel = 0.375f;

} // namespace

// Integer division drops unfinished promotions: level 12 gives 12 steps, and levels 15 to 17 give
// 13.
ArcherFormation::ArcherFormation(int level)
    : level_(level), steps_(level <= kPlaces ? level : kPlaces + (level - kPlaces) / kLevelsPerPromotion) {}

std::string ArcherFormation::prefabName(int number) { return fmt::format("Archer_{}", number); }

// The cap at 3 keeps tier + 1, the highest prefab number that field uses, at 4.
int ArcherFormation::getTier() const { return std::min(steps_ / kPlaces, kTiers - 1); }

int ArcherFormation::getArcherLevel() const { return std::max(level_ - kPlaces, 0) + 1; }

float ArcherFormation::getDamageBonus() const {
    const int gained = getArcherLevel() - 1;
    const auto early = static_cast<float>(std::min(gained, kAcceleratingLevels));
    const float late = static_cast<float>(gained) - early;
    // With 100 levels gained this is 12.5 + 2.5 = 15. At 500 the curve has reached a slope of
    // 0.125 + 0.25 = 0.375, the late rate, so growth goes on without a jump.
    return kDamagePerLevel * early + kDamageAcceleration * early * early + kLateDamagePerLevel * late;
}

void ArcherFormation::field(float floor) const {
    const int tier = getTier();
    // Level 20 makes 14 steps, so tier 1 with 2 promoted: places 0 and 1 get Archer_2, the others
    // Archer_1, and place 2 swells to 0.88 + 2 * 0.04 = 0.96.
    const int promoted = std::min(steps_ - tier * kPlaces, kPlaces);
    // Below level 12 this can be negative, but the tier is 0 then and the value goes unused.
    const auto swell = static_cast<float>((level_ - kPlaces) % kLevelsPerPromotion);
    for (int place = kPlaces - 1; place >= 0; --place) {
        if (place < promoted)
            createArcher(tier + 1, place, floor, kScale);
        else if (tier > 0)
            createArcher(tier, place, floor, place == promoted ? kScale + kSwellPerLevel * swell : kScale);
    }
}

void ArcherFormation::createArcher(int number, int place, float floor, float scale) const {
    // Places fill columns of three: place 4 is column 1, row 1, at x 450 - 50 + 10 = 410 and y 270
    // + 20 = 290.
    const int column = place / kRows;
    const auto row = static_cast<float>(place % kRows);
    const Vec3 position(kOrigin + kColumnStep * static_cast<float>(column) + kRowStep * row, floor);

    spawnAt(prefabName(number), position, [&](const GameObjectPtr& archer) {
        if (auto* level = archer->get<LevelComp>()) {
            level->setLevel(getArcherLevel());
            if (auto* damage = archer->get<DamageComp>())
                damage->setDamage(damage->getDamage() + getDamageBonus());
        }
        if (auto* transform = archer->get<TransformComp>())
            transform->setScale(scale);
        if (auto* ai = archer->get<AIComp>())
            ai->setIdlePosition({position.x, kFirstLane + kLaneWidth * row, floor});
    });
}

} // namespace ferrowick
