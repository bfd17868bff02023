#include "registry/tables.h"

#include "ai/fsm_factory.h"
#include "ai/states/attack_states.h"
#include "ai/states/chase_states.h"
#include "ai/states/idle_states.h"
#include "ai/states/seek_states.h"
#include "ai/states/skill_states.h"
#include "ai/states/special_states.h"
#include "registry/table_row.h"

namespace ferrowick {

// The behaviours that a state-machine file can name as a state's "logic".
void fillStateTable(FSMFactory& factory) {
    TABLE_ROW(factory, AIFlyFuzzy);
    TABLE_ROW(factory, AIFlyToRandomPosition);
    TABLE_ROW(factory, AIGrowAlly);
    TABLE_ROW(factory, AIMoveToRandomPosition);
    TABLE_ROW(factory, AISwitchFlyLand);
    TABLE_ROW(factory, AIThrowRock);
    TABLE_ROW(factory, AIActiveSkill);
    TABLE_ROW(factory, AIAttackMelee);
    TABLE_ROW(factory, AIAttackRange);
    TABLE_ROW(factory, AIAttackRangeAhead);
    TABLE_ROW(factory, AIBuilderTurretCreate);
    TABLE_ROW(factory, AIChaseMelee);
    TABLE_ROW(factory, AIChaseMonster);
    TABLE_ROW(factory, AIChasePosition);
    TABLE_ROW(factory, AIChaseRange);
    TABLE_ROW(factory, AIIdle);
    TABLE_ROW(factory, AIIdleMove);
    TABLE_ROW(factory, AIRandomRun);
    TABLE_ROW(factory, AISeek);
    TABLE_ROW(factory, AISeekAhead);
    TABLE_ROW(factory, AISeekMelee);
    TABLE_ROW(factory, AISeekRange);
    TABLE_ROW(factory, AISeekSkill);
    TABLE_ROW(factory, AIUnburrow);
}

} // namespace ferrowick
