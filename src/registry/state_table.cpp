/*
 * Gives the state-machine factory its behaviour classes, one add for each. registerGameClasses
 * runs it last of the three tables and only while the factory is empty, so a later call adds
 * nothing to a table that is already filled.
 */
#include "registry/tables.h"

#include "ai/fsm_factory.h"
#include "ai/states/attack_states.h"
#include "ai/states/chase_states.h"
#include "ai/states/idle_states.h"
#include "ai/states/seek_states.h"
#include "ai/states/skill_states.h"
#include "ai/states/special_states.h"

namespace ferrowick {

// The behaviours that a state-machine file can name as a state's "logic".
void fillStateTable(FSMFactory& factory) {
    factory.add<AIFlyFuzzy>();
    factory.add<AIFlyToRandomPosition>();
    factory.add<AIGrowAlly>();
    factory.add<AIMoveToRandomPosition>();
    factory.add<AISwitchFlyLand>();
    factory.add<AIThrowRock>();
    // A second alphabetical run starts here. The six above form a run of their own, so look
    // through both before adding a class.
    factory.add<AIActiveSkill>();
    factory.add<AIAttackMelee>();
    factory.add<AIAttackRange>();
    factory.add<AIAttackRangeAhead>();
    factory.add<AIBuilderTurretCreate>();
    factory.add<AIChaseMelee>();
    factory.add<AIChaseMonster>();
    factory.add<AIChasePosition>();
    factory.add<AIChaseRange>();
    factory.add<AIIdle>();
    factory.add<AIIdleMove>();
    factory.add<AIRandomRun>();
    factory.add<AISeek>();
    factory.add<AISeekAhead>();
    factory.add<AISeekMelee>();
    factory.add<AISeekRange>();
    factory.add<AISeekSkill>();
    factory.add<AIUnburrow>();
}

} // namespace ferrowick
