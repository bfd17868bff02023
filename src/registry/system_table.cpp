/*
 * Lists the system classes in the order in which they take their turns. registerGameClasses calls
 * this after the component table and only while the system factory is empty, so a second call
 * leaves the order untouched. Nothing here sorts the classes, so a line's place is its rank. The
 * list falls into four runs, each nearly alphabetical by itself, and sorting across the breaks
 * between them would change which system acts first. A new system goes where its turn should come,
 * not where its name would fall.
 */
#include "registry/tables.h"

#include "ai/ai_system.h"
#include "ai/fsm_system.h"
#include "core/ecs/logic_system.h"
#include "core/ecs/system_factory.h"
#include "core/physics/collision_system.h"
#include "core/physics/physics_system.h"
#include "core/tween/action_system.h"
#include "render/animation/animation_systems.h"
#include "render/shaders/shader_systems.h"
#include "systems/battle/air_drop_system.h"
#include "systems/battle/brindor_manager_system.h"
#include "systems/battle/extra_loot_systems.h"
#include "systems/battle/loot_system.h"
#include "systems/battle/quest_system.h"
#include "systems/battle/self_touch_system.h"
#include "systems/battle/spawn_wave_system.h"
#include "systems/combat/area_effect_systems.h"
#include "systems/combat/armor_systems.h"
#include "systems/combat/attack_system.h"
#include "systems/combat/charge_systems.h"
#include "systems/combat/combat_system.h"
#include "systems/combat/explosion_systems.h"
#include "systems/combat/heal_system.h"
#include "systems/combat/impact_systems.h"
#include "systems/combat/knock_out_system.h"
#include "systems/combat/lightning_systems.h"
#include "systems/combat/regeneration_systems.h"
#include "systems/motion/appearance_systems.h"
#include "systems/motion/beam_systems.h"
#include "systems/motion/decoration_systems.h"
#include "systems/motion/follower_systems.h"
#include "systems/motion/lifetime_systems.h"
#include "systems/motion/movement_system.h"
#include "systems/motion/physics_systems.h"
#include "systems/motion/stance_systems.h"
#include "systems/motion/teleport_system.h"
#include "systems/motion/trajectory_systems.h"
#include "systems/skills/auto_play_system.h"
#include "systems/skills/creation_systems.h"
#include "systems/skills/skill_manager_system.h"
#include "systems/skills/skill_system.h"
#include "systems/skills/trigger_system.h"
#include "systems/status/attack_buff_systems.h"
#include "systems/status/attention_systems.h"
#include "systems/status/concealment_systems.h"
#include "systems/status/control_systems.h"
#include "systems/status/damage_systems.h"
#include "systems/status/damnation_system.h"
#include "systems/status/element_systems.h"
#include "systems/status/hit_chance_systems.h"
#include "systems/status/hit_growth_systems.h"
#include "systems/status/hit_reaction_systems.h"
#include "systems/status/push_systems.h"
#include "systems/status/recovery_systems.h"
#include "systems/status/skill_modifier_systems.h"
#include "systems/status/stat_modifier_systems.h"
#include "systems/status/survival_systems.h"

namespace ferrowick {

// The order is a rule of the game: systems update, meet new components and hear events in it, so it also decides
// in which order a hit's damage is modified.
void fillSystemTable(SystemFactory& factory) {
    factory.add<ActionSystem>();
    // AnimatorSystem publishes AnimateTriggerEvent from inside its update, so a blow is announced
    // before the systems below have updated in that frame, AttackSystem among them. The other way
    // round, a parameter that one of them sets during its update is tested by the animator's step
    // in the next frame. Moving this line to the end would turn both relations about.
    factory.add<AnimatorSystem>();
    factory.add<CollisionSystem>();
    factory.add<CParticleSystem>();
    factory.add<FSMSystem>();
    factory.add<LogicSystem>();
    factory.add<PhysicsSystem>();
    factory.add<ShaderDestroySystem>();
    factory.add<ShaderSystem>();
    // SubSpriteSystem has no update of its own, so its place counts only for meeting components
    // and hearing events. On SystemStatusEvent it takes its turn after AnimatorSystem and
    // CParticleSystem.
    factory.add<SubSpriteSystem>();
    // A second run starts here. These seven update before AISystem and AttackSystem but after
    // FSMSystem, so what StunSystem changes during its update is there for AttackSystem in the
    // same frame, while FSMSystem has already had its turn. Sorted into the long run below,
    // StunSystem would come after AttackSystem.
    factory.add<BuffTauntSystem>();
    factory.add<CharmSystem>();
    factory.add<FearSystem>();
    factory.add<FreezeSystem>();
    factory.add<RootSystem>();
    factory.add<StunSystem>();
    factory.add<TauntSystem>();
    // A third run, still ahead of the long one: KnockOutSystem takes its turn before CombatSystem
    // and DamageSystem, although its name would sort behind both.
    factory.add<BuffStunEffectViralSystem>();
    factory.add<ChangeAnimDurationSystem>();
    factory.add<CreateMonsterInAirSystem>();
    factory.add<CreateObjectWhenExplosionSystem>();
    factory.add<GoreSystem>();
    factory.add<KnockOutSystem>();
    factory.add<LinkEffectSystem>();
    factory.add<MakeBlindSystem>();
    factory.add<SpinSystem>();
    // The fourth and longest run starts here. Order matters wherever two systems change the same
    // number: of a hit of 100, halving first and then taking off 10 leaves 40, while taking off 10
    // first and then halving leaves 45. Renaming a class is therefore no reason to move its line.
    factory.add<AfterImpactSystem>();
    factory.add<AISystem>();
    factory.add<ArmorSystem>();
    factory.add<AttackBlockedSystem>();
    factory.add<AttackSystem>();
    factory.add<AutoPlaySystem>();
    factory.add<BlockDamageSystem>();
    factory.add<BonusDamageAttackingSystem>();
    factory.add<BreakSystem>();
    factory.add<BuffBlockDamageSystem>();
    factory.add<BuffContinuousShotSystem>();
    factory.add<BuffCreateDoubleObjectSystem>();
    factory.add<BuffCreateObjectSystem>();
    factory.add<BuffCurrentCoolDownSystem>();
    factory.add<BuffDamnationSystem>();
    factory.add<BuffEffectViralSystem>();
    factory.add<BuffElementSystem>();
    factory.add<BuffEnergyRegenSystem>();
    factory.add<BuffGiveLootWhenDeadSystem>();
    factory.add<BuffHealRegenSystem>();
    factory.add<BuffKOSystem>();
    factory.add<BuffLootSystem>();
    factory.add<BuffMissSystem>();
    factory.add<BuffMultiShotSystem>();
    factory.add<BuffPenetrationShotSystem>();
    factory.add<BuffSkillEnergySystem>();
    factory.add<BurrowSystem>();
    // This line breaks the alphabet. Sorted, it would stand before BuffBlockDamageSystem and so
    // take its turn ahead of the Buff systems of this run rather than after them.
    factory.add<BrindorManagerSystem>();
    factory.add<CombatSystem>();
    factory.add<CreateCollisionBoxSystem>();
    factory.add<CreateObjectFollowSystem>();
    factory.add<CriticalSystem>();
    factory.add<CurveMoveSystem>();
    factory.add<CustomPhysicSystem>();
    factory.add<DamageSystem>();
    factory.add<DestroyAfterGroundedSystem>();
    factory.add<DestroySystem>();
    factory.add<EffectMovementSystem>();
    factory.add<EffectSystem>();
    factory.add<EffectViralSystem>();
    factory.add<ElementSystem>();
    factory.add<EnergyRegenSystem>();
    factory.add<EnergyStealSystem>();
    factory.add<EnergySystem>();
    factory.add<EvasionSystem>();
    factory.add<ExplosionSystem>();
    factory.add<ExplosionWhenDeadSystem>();
    factory.add<ExtraArmorSystem>();
    factory.add<ExtraAttackSpeedSystem>();
    factory.add<ExtraCoolDownSystem>();
    factory.add<ExtraDamageSystem>();
    factory.add<ExtraElementSystem>();
    factory.add<ExtraHealSystem>();
    factory.add<ExtraLifeTimeSystem>();
    factory.add<ExtraMovementSystem>();
    factory.add<FollowerSystem>();
    factory.add<ForceSystem>();
    factory.add<FxLootSystem>();
    factory.add<GenerateFxSystem>();
    factory.add<GraphicFireStraightSystem>();
    factory.add<GroundedSystem>();
    factory.add<HeadbuttSystem>();
    factory.add<HealRegenSystem>();
    factory.add<HealSystem>();
    factory.add<HpRemoveSystem>();
    factory.add<IceElementEffectSystem>();
    // IgnoreArmorSystem comes long after ArmorSystem, so on an event that both hear, ArmorSystem
    // has already had its turn.
    factory.add<IgnoreArmorSystem>();
    factory.add<ImmortalSystem>();
    factory.add<IncreaseArmorSystem>();
    factory.add<IncreaseAttackSpeedSystem>();
    factory.add<IncreaseBonusDamageSystem>();
    factory.add<IncreaseDamageSystem>();
    factory.add<InvisibleSystem>();
    factory.add<LaserFireGroundSystem>();
    factory.add<LifeStealSystem>();
    factory.add<LifeTimeSystem>();
    factory.add<LightningStrikeSystem>();
    factory.add<LootByHitSystem>();
    factory.add<LootSystem>();
    factory.add<MissSystem>();
    factory.add<ModifyRangeAttackSystem>();
    factory.add<MovementSystem>();
    factory.add<OwnerSystem>();
    factory.add<PenetrationSystem>();
    factory.add<PoisonDamageSystem>();
    factory.add<PoisonElementEffectSystem>();
    factory.add<QuestSystem>();
    factory.add<RageSystem>();
    factory.add<ReflectDamageSystem>();
    factory.add<RefObjCreatedSystem>();
    factory.add<RetrieveSystem>();
    factory.add<ReviveSystem>();
    factory.add<RocketMovementSystem>();
    factory.add<RotateSystem>();
    factory.add<SelfTouchSystem>();
    factory.add<ShadowSystem>();
    factory.add<SkillBlockedSystem>();
    factory.add<SkillManagerSystem>();
    factory.add<SkillSystem>();
    factory.add<SpawnWaveSystem>();
    factory.add<StatusSystem>();
    factory.add<TakeKnockBackSystem>();
    factory.add<TeleportSystem>();
    factory.add<TouchManagerSystem>();
    factory.add<TriggerSystem>();
    factory.add<UntargetSystem>();
    factory.add<UpdatePhysicSystem>();
    factory.add<WindElementEffectSystem>();
    // In last place, ZOrderSystem updates when the rest of the table has done so, and meets what
    // MovementSystem and PhysicsSystem left in this frame. A line added below it would act on the
    // frame after it.
    factory.add<ZOrderSystem>();
}

} // namespace ferrowick
