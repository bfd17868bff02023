#include "components/combat/element.h"
#include "components/combat/health.h"
#include "components/combat/radius_filter.h"
#include "components/combat/skill.h"
#include "components/combat/skill_component_data.h"
#include "components/combat/skill_manager.h"
#include "components/combat/target_seeking.h"
#include "components/combat/targeting.h"
#include "components/effects/markers.h"
#include "core/ecs/game_object.h"
#include "core/scene/transform_comp.h"
#include "engine/base/random.h"
#include "game/play_areas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

// Whom a skill reaches: the search at each use, and the aura that reaches units that come later.

namespace ferrowick {
namespace {

/// The pairs of deck slots that stand side by side.
constexpr std::array<std::pair<int, int>, 6> kNeighbouringSlots{{{1, 2}, {2, 3}, {4, 5}, {4, 6}, {7, 8}, {7, 9}}};

bool areNeighbours(const GameObject& first, const GameObject& second) {
    const auto* one = first.get<IndexComp>();
    const auto* other = second.get<IndexComp>();
    return one && other && std::ranges::count(SkillComp::getBesideIndex(one->getIndex()), other->getIndex()) > 0;
}

/// Behind a projectile stands its shooter.
GameObjectPtr lastHitterOf(const GameObject& unit) {
    const auto* health = unit.get<HealComp>();
    if (!health)
        return nullptr;
    const GameObjectPtr& hitter = health->getObjectLastHit();
    return hitter && hitter->containTag(Tag::Projectile) ? health->getOwnerLastHit() : hitter;
}

bool hasCreated(const GameObject& unit, const GameObjectPtr& object) {
    const auto* manager = unit.get<SkillManagerComp>();
    return manager && std::ranges::count(manager->getCreatedObjects(), object) > 0;
}

/// The reach of a skill that affects those within its radius, on the ground.
std::optional<RadiusFilter> reachOf(const SkillComp& skill) {
    if (skill.getAreaAffectType() != SkillComp::AreaAffectType::WithinRadius)
        return std::nullopt;
    return RadiusFilter{.radius = skill.getAffectRadius(), .space = RadiusFilter::Space::Ground};
}

} // namespace

std::vector<int> SkillComp::getBesideIndex(int index) {
    std::vector<int> neighbours;
    for (const auto& [one, other] : kNeighbouringSlots)
        if (one == index || other == index)
            neighbours.push_back(one == index ? other : one);
    return neighbours;
}

void SkillComp::findTargets() {
    targets_.clear();
    // The search sees everyone who has come so far, so the aura is left with those who come after it.
    auraCandidates_.clear();
    const GameObjectPtr owner = getGameObject();
    if (!owner)
        return;

    switch (getTargetType()) {
    case TargetType::Chosen: pushTarget(getTarget()); break;
    case TargetType::AimedArea:
    case TargetType::ByTag:
        findTargetsByTag(owner);
        limitTargets();
        break;
    case TargetType::CurrentTarget:
        if (const GameObjectPtr target = liveTargetOf(*owner)) {
            setTarget(target);
            pushTarget(target);
        }
        break;
    case TargetType::LastHitter: pushTarget(lastHitterOf(*owner)); break;
    case TargetType::CreatedObjects:
        if (const auto* manager = owner->get<SkillManagerComp>())
            for (const GameObjectPtr& created : manager->getCreatedObjects())
                if (checkTargetHoldingComponent(created))
                    pushTarget(created);
        break;
    }
}

void SkillComp::pushTarget(const GameObjectPtr& object) {
    if (object && !object->containTag(Tag::Projectile))
        targets_.push_back(object);
}

void SkillComp::findTargetsByTag(const GameObjectPtr& owner) {
    // Only the unit's own side and the other are searched: any other kind finds nobody.
    if (getUnitAffectType() != UnitAffectType::Allies && getUnitAffectType() != UnitAffectType::Enemies)
        return;
    const Among among = getIsTargetableRequire() ? Among::Targetable : Among::All;
    // Most searches come right after the lists have let go of what they held, and then nobody need be looked for.
    const bool isHoldingAny = isCurrentListHoldingAny();
    // A crowd's search keeps a few of thousands, so each is tested where it stands instead of in a copy of the side.
    // A reach is tested by the search itself, before the tags, since it rules out most of a crowd.
    const std::optional<RadiusFilter> reach = reachOf(*this);
    const auto visit = [&](const GameObjectPtr& candidate) {
        if (checkTargetElement(*candidate) && (reach || checkTargetPosition(*candidate)) &&
            (!isHoldingAny || checkTargetHoldingComponent(candidate)) && (candidate != owner || getIsSelfInclude()))
            pushTarget(candidate);
    };
    visitByTag(owner, getUnitAffectType(), AffectTags_, ExcludeAffectTags_, among, reach ? &*reach : nullptr, visit);
}

void SkillComp::limitTargets() {
    constexpr int kAllPercent = 100;
    const int found = static_cast<int>(targets_.size());
    int wanted = found;
    if (getNumberTargetType() == NumberTargetType::Percent)
        wanted = found * getNumberTarget() / kAllPercent;
    else if (getNumberTargetType() == NumberTargetType::Count)
        wanted = getNumberTarget();
    if (wanted < 1 || wanted >= found)
        return;

    std::vector<GameObjectPtr> remaining = std::exchange(targets_, {});
    for (int drawn = 0; drawn < wanted; ++drawn) {
        const auto pick = remaining.begin() + engine::random::between(0, found - drawn - 1);
        targets_.push_back(*pick);
        remaining.erase(pick);
    }
}

bool SkillComp::checkTargetElement(const GameObject& object) const {
    // Most skills take every element. The element's place lies apart from the places that a search reads, so it is
    // looked up only for a skill that asks.
    if (getAffectedElement() == ElementType::None)
        return true;
    const auto* element = object.get<ElementComp>();
    return element && element->getElementType() == getAffectedElement();
}

bool SkillComp::checkTargetPosition(const GameObject& object) const {
    switch (getAreaAffectType()) {
    case AreaAffectType::WithinRadius: return reachOf(*this)->reaches(*peekGameObject(), object);
    case AreaAffectType::NeighbouringSlots: return areNeighbours(*peekGameObject(), object);
    default: return true;
    }
}

bool SkillComp::isCurrentListHoldingAny() const {
    bool isHolding = false;
    currentLists().forEach([&](const SkillComponentData& list) { isHolding = isHolding || list.isHoldingAny(); });
    return isHolding;
}

bool SkillComp::checkTargetHoldingComponent(const GameObjectPtr& object) const {
    bool isHeld = false;
    currentLists().forEach([&](const SkillComponentData& list) { isHeld = isHeld || list.checkHoldingObject(object); });
    return !isHeld;
}

void SkillComp::offerToAura(const GameObjectPtr& unit) {
    if (!getIsAura() || (getSkillType() != SkillType::Passive && !getIsChanneling()))
        return;
    // An aura that is switched off would otherwise collect every unit of every battle.
    std::erase_if(auraCandidates_, [](const GameObjectPtr& candidate) { return !isInPlay(candidate); });
    auraCandidates_.push_back(unit);
}

void SkillComp::onAura() {
    if (auraCandidates_.empty())
        return;
    const std::vector<GameObjectPtr> candidates = std::exchange(auraCandidates_, {});
    const GameObjectPtr owner = getGameObject();
    const ITargetSeeking* seeking = PlayAreas::getTargetSeeking();
    if (!owner || !seeking)
        return;

    for (const GameObjectPtr& candidate : candidates) {
        if (candidate != owner &&
            seeking->checkTarget(owner, candidate, UnitAffectType_, AffectTags_, ExcludeAffectTags_,
                                 IsTargetableRequire_) &&
            (getTargetType() != TargetType::CreatedObjects || hasCreated(*owner, candidate)) &&
            checkTargetElement(*candidate) && checkTargetPosition(*candidate))
            pushTarget(candidate);
    }
    addCompTarget(currentLists());
    targets_.clear();
}

} // namespace ferrowick
