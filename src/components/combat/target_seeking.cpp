/*
 * Forwards the tag searches to the service that `PlayAreas` holds, asking for it in each call, so
 * that no pointer to it is kept here between calls.
 */
#include "components/combat/target_seeking.h"

#include "game/play_areas.h"

namespace ferrowick {

ITargetSeeking::Objects enemiesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                                     Among among) {
    // The service takes a flag in place of `Among`: `Targetable` becomes true, `All` false.
    if (const ITargetSeeking* service = PlayAreas::getTargetSeeking())
        return service->getEnemiesByTag(seeker, include, exclude, among == Among::Targetable);
    return {};
}

ITargetSeeking::Objects alliesByTag(const GameObjectPtr& seeker, const TagMasks& include, const TagMasks& exclude,
                                    Among among) {
    if (const ITargetSeeking* service = PlayAreas::getTargetSeeking())
        return service->getAlliesByTag(seeker, include, exclude, among == Among::Targetable);
    return {};
}

void visitByTag(const GameObjectPtr& seeker, SkillComp::UnitAffectType side, const TagMasks& include,
                const TagMasks& exclude, Among among, const RadiusFilter* reach, const ITargetSeeking::Visitor& visit) {
    // Without a service `visit` is not called at all, so whatever a caller gathers in it must
    // already be valid when empty.
    if (const ITargetSeeking* service = PlayAreas::getTargetSeeking())
        service->visitByTag(seeker, side, include, exclude, among == Among::Targetable, reach, visit);
}

} // namespace ferrowick
