/*
 * Registers 195 component classes with a factory, one `add` call each, in a fixed sequence without
 * conditions. The sequence itself is the data: a class gets its number from where its row stands,
 * and no number is written beside it. Moving, inserting or removing a row therefore renumbers
 * other classes without any compile error. The order of the includes has no such effect and may
 * change freely.
 */
#include "registry/tables.h"

#include "ai/fsm_comp.h"
#include "components/combat/attack.h"
#include "components/combat/attack_modifiers.h"
#include "components/combat/auto_play.h"
#include "components/combat/element.h"
#include "components/combat/energy.h"
#include "components/combat/health.h"
#include "components/combat/hit_growth.h"
#include "components/combat/hit_modifiers.h"
#include "components/combat/level.h"
#include "components/combat/on_hit.h"
#include "components/combat/ranged_attack.h"
#include "components/combat/skill.h"
#include "components/combat/skill_entries.h"
#include "components/combat/skill_manager.h"
#include "components/combat/stat_modifiers.h"
#include "components/combat/stats.h"
#include "components/combat/targeting.h"
#include "components/effects/appearance.h"
#include "components/effects/area_effects.h"
#include "components/effects/battle_state.h"
#include "components/effects/buffs.h"
#include "components/effects/control_givers.h"
#include "components/effects/creation.h"
#include "components/effects/crowd_control.h"
#include "components/effects/element_effects.h"
#include "components/effects/following.h"
#include "components/effects/lifetime.h"
#include "components/effects/loot.h"
#include "components/effects/markers.h"
#include "components/effects/movement.h"
#include "components/effects/ownership.h"
#include "components/effects/placement.h"
#include "components/effects/special_moves.h"
#include "components/effects/status.h"
#include "components/effects/transfers.h"
#include "components/effects/visual_effects.h"
#include "core/ecs/component_factory.h"
#include "core/physics/collision_box_comp.h"
#include "core/physics/physics_comp.h"
#include "core/scene/render_comp.h"
#include "core/scene/transform_comp.h"
#include "core/trigger/trigger_comp.h"
#include "core/tween/action_comp.h"
#include "render/animation/animator_comp.h"
#include "render/drawables/effect_drawables.h"
#include "render/drawables/flat_drawables.h"
#include "render/drawables/sub_visuals.h"
#include "render/shaders/shader_comps.h"
#include "render/size_comp.h"
#include "render/sound/sound_comp.h"

namespace ferrowick {

// A row's position is its class's type number.
void fillComponentTable(ComponentFactory& factory) {
    // Everything below counts from this row, so a row put above it would shift all 195 numbers by
    // one.
    factory.add<ActionComp>();
    factory.add<ActionSequenceComp>();
    factory.add<AnimatorComp>();
    factory.add<CollisionBoxComp>();
    factory.add<BuffTauntComp>();
    factory.add<FreezeComp>();
    factory.add<StunComp>();
    factory.add<TakeFreezeComp>();
    factory.add<TakeStunComp>();
    factory.add<TakeTauntComp>();
    factory.add<FearComp>();
    factory.add<TakeFearComp>();
    // An alphabetical run starts here, at the 13th row, and ends with `TransferPositionComp` at
    // the 50th. The table holds several such runs one after another and is not sorted as a whole.
    // Sorting it would merge the runs and give most classes another number.
    factory.add<AttackBlockedComp>();
    factory.add<BuffBlockDamageComp>();
    factory.add<BuffContinuousShotComp>();
    factory.add<BuffCreateDoubleObjectComp>();
    factory.add<BuffCreateObjectComp>();
    factory.add<BuffCurrentCoolDownComp>();
    factory.add<BuffDamnationComp>();
    factory.add<BuffEffectViralComp>();
    factory.add<BuffElementComp>();
    factory.add<BuffEnergyRegenComp>();
    factory.add<BuffGiveLootWhenDeadComp>();
    factory.add<BuffHealRegenComp>();
    factory.add<BuffKOComp>();
    factory.add<BuffLootComp>();
    factory.add<BuffMissComp>();
    factory.add<BuffMultiShotComp>();
    factory.add<BuffPenetrationShotComp>();
    factory.add<BuffSkillEnergyComp>();
    factory.add<BurrowComp>();
    factory.add<DamageBaseHpComp>();
    factory.add<EffectComp>();
    factory.add<ExplosionWhenDeadComp>();
    factory.add<FireCreatedObjectComp>();
    factory.add<ForceComp>();
    factory.add<HeadbuttComp>();
    factory.add<InvisibleComp>();
    factory.add<LaserFireGroundComp>();
    factory.add<LightningStrikeComp>();
    factory.add<SkillBlockedComp>();
    // This row and the next differ by a few letters in their names, and `add` takes no argument
    // that could reveal a mix-up. Swapping them compiles and silently exchanges the 42nd and 43rd
    // numbers.
    factory.add<TransferDamageBaseHpComp>();
    factory.add<TransferDamageComp>();
    factory.add<TransferDestroyComp>();
    factory.add<TransferEffectComp>();
    factory.add<TransferElementComp>();
    factory.add<TransferFreezeComp>();
    factory.add<TransferHealComp>();
    factory.add<TransferLifeTimeComp>();
    factory.add<TransferPositionComp>();
    // Stands at the 51st row, far from `BuffEffectViralComp` at the 20th, and has to stay here
    // despite the similar name. Moved up to the 21st, it would push `BuffElementComp` to the 22nd
    // and each row after that down by one, as far as `TransferPositionComp`, which would become
    // the 51st.
    factory.add<BuffStunEffectViralComp>();
    factory.add<ChangeAnimDurationComp>();
    factory.add<CreateMonsterInAirComp>();
    factory.add<CreateObjectWhenExplosionComp>();
    factory.add<GoreComp>();
    factory.add<LinkEffectComp>();
    factory.add<MakeBlindComp>();
    factory.add<SpinComp>();
    // The longest alphabetical run begins here, with 75 rows up to `ZOrderComp`. It looks like the
    // natural home for a new class, but a row added inside it would renumber the rest of the run
    // and the 62 rows that follow.
    factory.add<AfterImpactComp>();
    factory.add<AIComp>();
    factory.add<ArmorComp>();
    factory.add<BlockDamageComp>();
    factory.add<BrindorManagerComp>();
    factory.add<CreateCollisionBoxComp>();
    factory.add<CreateObjectFollowComp>();
    factory.add<CriticalComp>();
    factory.add<CurveMoveComp>();
    factory.add<DamageComp>();
    factory.add<DelaySkillComp>();
    factory.add<DestroyAfterGroundedComp>();
    factory.add<DestroyComp>();
    factory.add<EffectMovementComp>();
    factory.add<EffectViralComp>();
    factory.add<ElementComp>();
    factory.add<ElementStatComp>();
    factory.add<EnergyComp>();
    factory.add<EnergyRegenComp>();
    factory.add<EnergyStealComp>();
    factory.add<EvasionComp>();
    factory.add<ExplosionComp>();
    factory.add<ExtraArmorComp>();
    factory.add<ExtraAttackSpeedComp>();
    factory.add<ExtraCoolDownComp>();
    factory.add<ExtraDamageComp>();
    factory.add<ExtraElementComp>();
    factory.add<ExtraHealComp>();
    factory.add<ExtraLifeTimeComp>();
    factory.add<ExtraMovementComp>();
    factory.add<FollowerComp>();
    factory.add<FxHitComp>();
    factory.add<FxLootComp>();
    factory.add<GenerateFxComp>();
    factory.add<GroundedComp>();
    // Deleting a row does as much harm as inserting one. Without this 94th row, `HealRegenComp`
    // would take over its number and the 101 rows below would each move up by one.
    factory.add<HealComp>();
    factory.add<HealRegenComp>();
    factory.add<IndexComp>();
    factory.add<InfoComp>();
    factory.add<LevelComp>();
    factory.add<LifeStealComp>();
    factory.add<LifeTimeComp>();
    factory.add<LootComp>();
    factory.add<MeleeAttackComp>();
    factory.add<MissComp>();
    factory.add<MovementComp>();
    factory.add<OwnerComp>();
    factory.add<PenetrationComp>();
    factory.add<PoisonComp>();
    factory.add<PostEffectExplosionComp>();
    factory.add<QuestComp>();
    factory.add<RangeAttackComp>();
    factory.add<RefObjCreatedComp>();
    factory.add<ResistanceCrowdControlComp>();
    factory.add<RetrieveComp>();
    factory.add<RobotComp>();
    factory.add<RocketMovementComp>();
    factory.add<RotateComp>();
    factory.add<SelfTouchComp>();
    factory.add<ShadowComp>();
    factory.add<SizeComp>();
    factory.add<SkillComp>();
    factory.add<SkillManagerComp>();
    factory.add<SkillUpgradeComp>();
    factory.add<SoundComp>();
    factory.add<SpawnWaveComp>();
    factory.add<StatusComp>();
    factory.add<TakeEffectMovementComp>();
    factory.add<TakeEffectViralComp>();
    // Similar names are no guide to position: `KnockBackComp` comes 62 rows further down, at the
    // 190th.
    factory.add<TakeKnockBackComp>();
    factory.add<TargetableComp>();
    factory.add<TargetComp>();
    factory.add<TeamComp>();
    factory.add<TouchManagerComp>();
    factory.add<ZOrderComp>();
    // The alphabet starts again here, at the 134th row, for 15 rows ending with `TransformComp`.
    // Many of these classes share a prefix with a neighbour, such as `SubTextComp` and `TextComp`,
    // so check the whole name before editing a row.
    factory.add<BMTextComp>();
    factory.add<FSMComp>();
    factory.add<NodeComp>();
    factory.add<ParticleComp>();
    factory.add<PhysicsComp>();
    factory.add<PhysicsMaterialComp>();
    factory.add<RenderComp>();
    factory.add<ShaderComp>();
    factory.add<SpriteComp>();
    factory.add<SubBMTextComp>();
    factory.add<SubParticleComp>();
    factory.add<SubSpriteComp>();
    factory.add<SubTextComp>();
    factory.add<TextComp>();
    factory.add<TransformComp>();
    // From this 149th row to the end the order is no longer alphabetical. The position of these 47
    // rows can't be worked out from their names, so a lost order could not be rebuilt by sorting.
    factory.add<PoisonElementEffectComp>();
    factory.add<WindElementEffectComp>();
    factory.add<UntargetComp>();
    factory.add<ShaderDestroyComp>();
    factory.add<SeekingWeightComp>();
    factory.add<TriggerComp>();
    factory.add<TransferPhysicComp>();
    factory.add<ModifyRangeAttackComp>();
    factory.add<AttackComp>();
    factory.add<GraphicFireStraightComp>();
    factory.add<SpriteNineScaleComp>();
    factory.add<UpdatePhysicComp>();
    factory.add<BreakComp>();
    factory.add<HpRemoveComp>();
    factory.add<RageComp>();
    factory.add<IncreaseAttackSpeedComp>();
    factory.add<SwitchAttackComp>();
    factory.add<ModifySkillComp>();
    factory.add<UpdateTargetFromSkillComp>();
    factory.add<TeleportComp>();
    factory.add<IceElementEffectComp>();
    factory.add<IncreaseArmorComp>();
    factory.add<KnockOutComp>();
    factory.add<CustomPhysicComp>();
    factory.add<RootComp>();
    factory.add<TakeRootComp>();
    factory.add<UpdateDestroyComp>();
    // The one class here whose name lacks the `Comp` ending, so a search for that ending in class
    // names passes it by. It still takes a number, the 176th, like its neighbours.
    factory.add<CreateObjectOnDestroy>();
    factory.add<ChangeSubSpriteAnimComp>();
    factory.add<AutoPlayComp>();
    factory.add<TransferDataComp>();
    factory.add<TransferFollowerComp>();
    factory.add<BuffCharmComp>();
    factory.add<TakeCharmComp>();
    factory.add<JumpComp>();
    factory.add<BonusDamageAttackingComp>();
    factory.add<ReflectDamageComp>();
    factory.add<IncreaseDamageComp>();
    factory.add<IgnoreArmorComp>();
    factory.add<LootByHitComp>();
    factory.add<ReviveComp>();
    factory.add<KnockBackComp>();
    factory.add<GroupingComp>();
    // One of three rows whose names begin with "Poison", after the 107th and the 149th. They are
    // separate classes with separate numbers, and this one is the 192nd.
    factory.add<PoisonDamageComp>();
    factory.add<IncreaseBonusDamageComp>();
    factory.add<ImmortalComp>();
    // The 195th and last row. A new class belongs below it, as the 196th, because that is the one
    // place where a row can be added without changing an existing number. Its header must be
    // included above as well.
    factory.add<ArmatureComp>();
}

} // namespace ferrowick
