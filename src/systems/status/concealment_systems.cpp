#include "systems/status/concealment_systems.h"

#include "components/combat/amount.h"
#include "components/combat/health.h"
#include "core/scene/render_comp.h"

namespace ferrowick {
namespace {

constexpr int kInvisibleOpacity = 150;

void setOpacity(const GameObject& unit, int opacity) {
    if (auto* render = unit.get<RenderComp>())
        render->setOpacity(opacity);
}

void reveal(GameObject& unit) {
    if (!unit.removeFirst<InvisibleComp>())
        return;
    setOpacity(unit, RenderComp::kOpaque);
    unit.add<TargetableComp>();
}

float lossOf(const HpRemoveComp& toll, const HealComp& health) {
    switch (toll.getHpAffectType()) {
    case HpRemoveComp::HpAffectType::Flat: return toll.getHp();
    case HpRemoveComp::HpAffectType::PercentOfMax: return percentOf(health.getMaxHP(), toll.getHp());
    // Divided first, so that the whole of it leaves exactly nothing.
    case HpRemoveComp::HpAffectType::PercentOfCurrent: return health.getCurrentHP() * (toll.getHp() / kFullPercent);
    }
    return 0;
}

} // namespace

void InvisibleSystem::onJoin(const GameObjectPtr& unit) { setOpacity(*unit, kInvisibleOpacity); }

void InvisibleSystem::onHit(const HitEvent& hit) {
    if (hit.target)
        reveal(*hit.target);
}

void HpRemoveSystem::onGrounded(const GroundedEvent& landing) {
    auto* toll = componentOf<HpRemoveComp>(landing.object);
    auto* health = componentOf<HealComp>(landing.object);
    if (!toll || !health || toll->getHpRemoveType() != HpRemoveComp::HpRemoveType::OnLanding)
        return;
    reveal(*landing.object);
    health->changeCurrentHP(-lossOf(*toll, *health));
    toll->removeFromObject();
}

void UntargetSystem::update(float dt) {
    // Borrows the components, which the registry keeps until the frame ends even if a step removes them. The walk
    // reads no more than the component, so the components to come are fetched on the way.
    constexpr std::size_t kFetchAhead = 8;
    const auto walk = components().borrowed();
    for (auto cursor = walk.begin(); cursor != walk.end(); ++cursor) {
        if (const UntargetComp* coming = cursor.ahead(kFetchAhead))
            __builtin_prefetch(coming);
        UntargetComp& elusive = **cursor;
        // A disabled one waits, as the unit's look-up would not find it.
        if (!elusive.getIsEnable())
            continue;
        float time = elusive.getCurrentTime() + dt;
        if (!elusive.getIsTargetable() && time > elusive.getDelayTime()) {
            time -= elusive.getDelayTime();
            elusive.peekGameObject()->add<TargetableComp>();
            elusive.setIsTargetable(true);
        } else if (elusive.getIsTargetable() && time >= elusive.getInterval()) {
            time -= elusive.getInterval();
            if (auto* targetable = elusive.sibling<TargetableComp>())
                targetable->unTargetAllAttacker();
        }
        elusive.setCurrentTime(time);
    }
}

} // namespace ferrowick
