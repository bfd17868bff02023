/*
 * Puts taunts and charms on enemies around a holder through one shared template, which returns how
 * many it gave so that a caller can keep count.
 */
#include "components/effects/control_givers.h"

#include "components/combat/radius_filter.h"
#include "components/combat/target_seeking.h"
#include "components/effects/crowd_control.h"

#include <limits>

namespace ferrowick {

template <class Receiver>
int AreaControl::afflictAround(const GameObjectPtr& holder, int limit) const {
    auto victims = enemiesByTag(holder, getAffectTags(), {}, Among::All);
    RadiusFilter{
        .radius = getRange(), .space = RadiusFilter::Space::Ground, .includesRim = false, .reachesUnplaced = true}
        .apply(*holder, victims);

    int given = 0;
    for (const GameObjectPtr& victim : victims) {
        // Tested before giving, so a limit of zero or less gives nothing.
        if (given >= limit)
            break;
        // Whoever fails this test does not use up the limit.
        if (areEnemies(*holder, *victim)) {
            victim->add<Receiver>([&](Receiver& control) {
                control.setDuration(getDuration());
                control.setTarget(holder);
            });
            ++given;
        }
    }
    return given;
}

void BuffTauntComp::skillTaunt() {
    const int given = afflictAround<TakeTauntComp>(getGameObject(), getLimitSizeTaunt());
    // The limit is what is left over all calls: 5 with 3 given leaves 2.
    setLimitSizeTaunt(getLimitSizeTaunt() - given);
}

bool BuffCharmComp::onAttach(const GameObjectPtr& holder) {
    // Here zero or less means no limit, unlike for a taunt, so it is replaced before the shared
    // loop sees it.
    afflictAround<TakeCharmComp>(holder,
                                 getLimitSizeCharm() > 0 ? getLimitSizeCharm() : std::numeric_limits<int>::max());
    return true;
}

} // namespace ferrowick
